#!/usr/bin/env bash
# Builds everything and runs every test: a release build with GCC, then a build with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer that runs the same tests and each
# fuzzer for a few seconds on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON -DVX_FUZZ=ON \
  -DVX_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/asan --output-on-failure -j "$jobs"

seconds=${VX_FUZZ_SECONDS:-5}
for fuzzer in build/asan/fuzz/fuzz_*; do
  [[ -x $fuzzer ]] || continue
  name=${fuzzer##*/fuzz_}
  corpus=fuzz/corpus/$name
  work=$(mktemp -d)
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$work/" "$work" "$corpus" \
    >"$work.log" 2>&1 \
    || { cat "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
echo "all tests passed"
