#!/usr/bin/env bash
# Installs what is missing (Debian, as root), then configures and builds
# Kalvoris in Release.
#
#   setup.sh --player          the game alone (its programs and media) into
#                              build-play/, as scripts/play.sh runs it: only the
#                              packages the game needs, warnings stay warnings
#   setup.sh [-DNAME=VALUE...] everything, the tests and benchmarks too, into
#                              build/, with the test tools; options given are
#                              applied to that build (scripts/test.sh gives
#                              -DKV_WERROR=ON)
#
# The two builds keep their own folders, so neither takes the other's settings
# nor rebuilds the other's work. CMAKE_BUILD_PARALLEL_LEVEL, when set, is the
# number of compile jobs (all cores otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

player=0
if [ "${1:-}" = "--player" ]; then
  player=1
  shift
fi

# What the game needs to build, and every part it uses when it runs, each by
# its name: a release may only recommend a part that another one depended on
# (Debian 13's SDL2_mixer only recommends FluidSynth, which plays the songs).
packages=(g++ cmake make pkg-config ccache qt6-base-dev qt6-svg-dev libsdl2-mixer-dev libxcb1-dev
          libfluidsynth3 timgm6mb-soundfont qt6-wayland fonts-liberation2 fonts-dejavu-core)
# What the tests need besides: the test libraries, the desktop tests' servers
# (Xvfb bare, with openbox, and weston inside an Xvfb) with the programs that
# drive and look at them (xdotool, xprop/xdpyinfo, ImageMagick's import), and debootstrap for the run
# in a fresh Debian (scripts/fresh-debian.sh).
if [ "$player" = 0 ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb openbox weston xdotool x11-utils imagemagick debootstrap)
fi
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
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ "$player" = 1 ]; then
  # Configured with its options every time: nothing left in the cache by hand
  # can make a warning fail the player's build.
  cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF -DKV_WERROR=OFF "$@" >/dev/null
  cmake --build build-play -j "$jobs"
  exit 0
fi
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
elif [ $# -gt 0 ]; then
  cmake -S . -B build "$@" >/dev/null
fi
cmake --build build -j "$jobs"
