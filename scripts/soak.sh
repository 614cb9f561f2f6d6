#!/usr/bin/env bash
# The sample's endurance run: a long soak of play with restarts, whose measures must stay level, and kills of the
# client while it takes in an update, after each of which the next start must play.
# usage: scripts/soak.sh [--frames N] [--restarts N] [--kills N] [--seed N]   (defaults 50000, 50, 200)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" default halcyra halcyra-pack halcyra-sample-server sample >/dev/null
exec python3 "$root/scripts/soak.py" "$@"
