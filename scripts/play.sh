#!/usr/bin/env bash
# Sets up and builds Kalvoris, then starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/bin/KV "$@"
