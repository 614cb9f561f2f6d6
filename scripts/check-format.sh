#!/usr/bin/env bash
# Fails when a C++ file is not as clang-format would write it.
# usage: check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
[[ ${1:-} == --fix ]] && mode=(-i)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -r -n 50 -P "$(nproc)" clang-format "${mode[@]}"
