#!/usr/bin/env bash
# Sets up and builds Kalvoris, then runs every test: the rules and windows
# headless (offscreen Qt, dummy audio), the desktop tests on two real X servers
# (Xvfb, bare and with a window manager), and last the short libFuzzer run of
# the saved-game reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
source scripts/xservers.sh
kv_start_xservers
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 300)
bash scripts/fuzz.sh
