#!/usr/bin/env bash
# Installs what the game needs, builds it (Release, the game alone, in
# build-play/) and starts it; build-play/bin is its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --player
exec build-play/bin/KV "$@"
