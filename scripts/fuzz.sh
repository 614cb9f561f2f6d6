#!/usr/bin/env bash
# Builds a fuzz target and runs it for a while, from a corpus that starts with the target's seeds and its kept
# findings. An input that fails lands in build-fuzz/findings/TARGET/; keep it, once mended, in fuzz/regressions/TARGET/.
# usage: fuzz.sh TARGET [SECONDS] [libFuzzer option...]   The targets are the names in fuzz/targets/.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: fuzz.sh TARGET [SECONDS] [libFuzzer option...]}
seconds=${2:-180}
shift $(($# < 2 ? $# : 2))
[[ -f fuzz/targets/$target.cpp ]] || { echo "There is no fuzz target '$target' in fuzz/targets/." >&2; exit 2; }

scripts/build.sh fuzz "fuzz-$target" "replay-$target"
corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings/$target
mkdir -p "$corpus" "$findings" "fuzz/regressions/$target"
[[ -n $(ls -A "$corpus") ]] || "build-fuzz/bin/replay-$target" --seeds "$corpus"

# New inputs go to the first folder only, so the kept findings are read and never written.
exec "build-fuzz/bin/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$corpus" "fuzz/regressions/$target"
