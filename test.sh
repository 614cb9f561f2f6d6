#!/usr/bin/env bash
# Builds everything and runs every test. Needs no display, sound card or network.
# usage: ./test.sh [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/build.sh default
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
