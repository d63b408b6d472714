#!/usr/bin/env bash
# The Windows build of the module, with mingw-w64.
#
#   scripts/windows.sh check      compiles (syntax only) the control's folders, the framework,
#                                 the platform's portable pieces and its Windows implementations
#                                 for i686 and x86_64 against the system's headers, and prints
#                                 each error once with a count per target
#   scripts/windows.sh build DIR  builds the module for both and writes DIR/i686/VXCmd32.OCX and
#                                 DIR/x86_64/VXCmd32.OCX, each checked to export exactly the four
#                                 functions of an in-process server
#
# Both targets are checked: on i686 COM methods and callbacks are __stdcall, so a declaration
# without STDMETHODCALLTYPE or CALLBACK compiles for x86_64 and fails only there.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD

targets=(i686 x86_64)
control_dirs=(control automation render interaction databinding designtime module resources)
# The registration of the module's resources with our platform (a PE file carries its own):
# built for Linux only.
linux_only='^resources/module_resources\.cpp$'

jobs=${VX_JOBS:-6}
tools=build/windows/tools

# The type library compiler is a program of the Linux build; it also writes VXCmdLib.h, which
# the control includes.
native_tools() {
    cmake -S . -B "$tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_BENCH=OFF >/dev/null
    cmake --build "$tools" -j "$jobs" --target vxtlbc vx_typelib_generated >/dev/null
}

need_mingw() {
    local target
    for target in "${targets[@]}"; do
        command -v "$target-w64-mingw32-g++-posix" >/dev/null && continue
        echo "mingw-w64 is missing; install it with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends g++-mingw-w64-i686 g++-mingw-w64-x86-64" >&2
        exit 1
    done
}

sources() {
    {
        for dir in "${control_dirs[@]}"; do find "$dir" -name '*.cpp'; done
        find platform/framework platform/portable platform/win32/src -name '*.cpp'
    } | grep -Ev "$linux_only" | sort
}

# Compiles one file for one target; prints its diagnostics, and as an error every header it
# reached in our Linux platform (the shims in platform/win32/include must stand for all of them).
check_file() {
    local target=$1 file=$2 generated=$3 log
    log=$("$target-w64-mingw32-g++-posix" -std=c++20 -fsyntax-only -Wall -Wextra -Wno-missing-field-initializers \
        -fmax-errors=200 -H -Iplatform/win32/include -Iplatform -I. -I"$generated" "$file" 2>&1) || true
    grep -v '^\.\+ ' <<<"$log" | grep -v '^Multiple include guards may be useful for:$' | grep -v "^$root/" || true
    grep '^\.\+ ' <<<"$log" | sed 's/^\.* //' |
        grep -E '(^|/)platform/(base|com|gdi|ole|propframe|system|typelib|window)/' |
        sed "s|^|$file: error: reaches the Linux platform's header |" || true
}
export -f check_file
export root

check() {
    local target out generated=$root/$tools/module/generated
    need_mingw
    native_tools
    local status=0
    for target in "${targets[@]}"; do
        out=$(sources | xargs -P "$jobs" -I{} bash -c 'check_file "$@"' _ "$target" {} "$generated")
        # Headers repeat their diagnostics in every file that includes them: each one once.
        local diagnostics count
        diagnostics=$(grep -E ': (error|warning): ' <<<"$out" | sort -u || true)
        count=$(grep -c . <<<"$diagnostics" || true)
        [[ -z $diagnostics ]] || sed "s|^|$target: |" <<<"$diagnostics"
        echo "$target: $(sources | wc -l) files, $count distinct errors and warnings"
        ((count == 0)) || status=1
    done
    return $status
}

# The names a module exports, one a line, as objdump lists them.
exports() {
    "$1-w64-mingw32-objdump" -p "$2" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p'
}

build() {
    local out=${1:?usage: $0 build DIR} target dir module
    [[ $out == /* ]] || out=$caller/$out
    need_mingw
    native_tools
    for target in "${targets[@]}"; do
        dir=build/windows/$target
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-$target.cmake" -DVX_TLBC="$root/$tools/bin/vxtlbc" >/dev/null
        cmake --build "$dir" -j "$jobs" --target vxmodule
        module=$out/$target/VXCmd32.OCX
        mkdir -p "$out/$target"
        cp "$dir/bin/VXCmd32.OCX" "$module"
        if [[ $(exports "$target" "$module" | tr '\n' ' ') != "DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer " ]]; then
            echo "$module exports something other than the four functions:" >&2
            exports "$target" "$module" >&2
            exit 1
        fi
        echo "$module"
    done
}

case "${1:-}" in
    check) check ;;
    build) build "${2:-}" ;;
    *) echo "usage: $0 check | build DIR" >&2; exit 2 ;;
esac
