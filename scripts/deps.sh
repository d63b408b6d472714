#!/usr/bin/env bash
# Makes sure the Debian packages the build, the tests and the host need are installed:
# installs what is missing when run as root, otherwise prints the apt-get line and fails.
set -euo pipefail

# fonts-wine, fonts-liberation and fonts-dejavu-core hold the files the platform's font
# substitutes name (MS Sans Serif; Arial, Times New Roman, Courier New; System).
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  googletest libgtest-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fontconfig fonts-wine fonts-liberation fonts-dejavu-core
  libpng-dev libsqlite3-dev sqlite3 libsdl2-dev libx11-dev
  xvfb xauth xdotool libwmf-bin fonts-urw-base35
  # The Windows module (scripts/windows.sh): mingw-w64's compilers, with windres and objdump.
  g++-mingw-w64-i686 g++-mingw-w64-x86-64
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "missing packages; install them with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
