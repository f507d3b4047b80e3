#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
PARKING_TEST_DEPS=1 bash scripts/deps.sh
bash scripts/build.sh
ctest --preset default
