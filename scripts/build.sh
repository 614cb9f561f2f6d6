#!/usr/bin/env bash
# Configures a preset when needed and builds it.
# usage: build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
folder=build-$preset
[[ $preset == default ]] && folder=build

# A compiler takes up to a gigabyte, so memory bounds the jobs as well as the cores do.
gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=$(($(nproc) < gigabytes ? $(nproc) : gigabytes))

[[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$((jobs > 0 ? jobs : 1))}" ${1:+--target "$@"}
