#!/usr/bin/env bash
# Sets up and builds Kalvoris, then runs every test: the rules and windows
# headless (offscreen Qt, dummy audio), the desktop tests on three real display
# servers (Xvfb bare, Xvfb with a window manager, and the Wayland compositor
# weston inside an Xvfb of its own; scripts/xservers.sh), then the whole suite once more in a
# Debug build of its own under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), then the short libFuzzer run of the saved-game reader, and
# last both README commands once more in a fresh Debian 13 (scripts/fresh-debian.sh;
# KV_SKIP_FRESH_DEBIAN=1 leaves that out).
# Our code builds with -Werror here: a warning fails the run. The player's
# build (scripts/play.sh, build-play/) is another folder and never takes it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh -DKV_WERROR=ON -DKV_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# The set-up has installed every part the game uses when it runs (MIDI
# playback, the sound font, the fonts, the Wayland platform): a test that
# finds one missing fails here instead of skipping.
export KV_REQUIRE_RUNTIME=1
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
source scripts/xservers.sh
kv_start_xservers
(cd build && ctest --output-on-failure -j "$jobs" --timeout 300)

# The sanitizer run. The desktop tests stay with the main run: they ask a real
# display server about stacking, focus and repaint, which a slowed-down program only
# makes less certain, and the same windows run here offscreen.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kalvoris-ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKV_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 600 -E '^(bare|wm|wayland)\.')

bash scripts/fuzz.sh

[ "${KV_SKIP_FRESH_DEBIAN:-}" = 1 ] || bash scripts/fresh-debian.sh
