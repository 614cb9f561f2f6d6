#!/usr/bin/env bash
# Installs those of scripts/packages.txt that are missing; does nothing when all are present.
# usage: install-packages.sh [--checks]   With --checks, also the tools that only .ci/run needs.
set -euo pipefail
list=$(dirname "$0")/packages.txt

last='/^# Only the checks/'
[[ ${1:-} == --checks ]] && last='$'
mapfile -t wanted < <(sed -n "1,${last}p" "$list" | grep -E '^[a-z0-9]')

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: make sure that the equivalents of $list are installed." >&2
  exit 0
fi

mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
  <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "Installing packages needs root or sudo." >&2; exit 1; }
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
