#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the game
# (for example --frames 600 or --data /tmp/save).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec build/parking "$@"
