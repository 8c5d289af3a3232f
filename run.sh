#!/usr/bin/env bash
# Sets up a Debian 12 machine for the program, builds it, then either starts
# it (no argument) or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
packages=(cmake g++ ninja-build pkgconf qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6 libgl-dev libbenchmark-dev
          qt6-charts-dev qt6-svg-dev libofx-dev poppler-utils sqlite3 xvfb xauth
          desktop-file-utils appstream dpkg-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

werror=OFF
[ "$mode" = test ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_WERROR=$werror
cmake --build build

case "$mode" in
test)
    ctest --test-dir build --output-on-failure -j2
    ;;
*)
    exec build/vekplan
    ;;
esac
