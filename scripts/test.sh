#!/usr/bin/env bash
# Sets up and builds Kalvoris, then runs every test (headless: offscreen Qt,
# dummy audio), and last the short libFuzzer run of the saved-game reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 300)
bash scripts/fuzz.sh
