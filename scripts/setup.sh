#!/usr/bin/env bash
# Installs what is missing (Debian, as root), then configures and builds
# Kalvoris in Release into build/. A second run reuses the build; options
# given (-DNAME=VALUE) are applied to it.
set -euo pipefail
cd "$(dirname "$0")/.."

# The game's own: the build tools and libraries, its sound font and fonts, and
# Qt's wayland platform, with which it runs natively on a Wayland desktop.
packages=(g++ cmake make pkg-config ccache qt6-base-dev qt6-svg-dev qt6-wayland libsdl2-mixer-dev
          timgm6mb-soundfont fonts-liberation2 fonts-dejavu-core)
# The tests': GoogleTest and Google Benchmark, and the desktop tests' servers
# (Xvfb bare, with openbox, and weston inside an Xvfb) with the programs that
# drive and look at them (xdotool, xprop/xdpyinfo, ImageMagick's import).
packages+=(libgtest-dev libbenchmark-dev xvfb openbox weston xdotool x11-utils imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kalvoris-ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
ccache -M 5G >/dev/null 2>&1 || true
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
elif [ $# -gt 0 ]; then
  cmake -S . -B build "$@" >/dev/null
fi
cmake --build build -j "$(nproc)"
