#!/usr/bin/env bash
# Builds the client, packs the sample game and plays it against its loopback server.
# usage: ./run.sh [client options]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" default halcyra halcyra-sample-server sample lua-reference

# The server picks free ports, and once it listens prints the launch arguments that lead the sample to them.
exec {announcement}< <(exec "$build/bin/halcyra-sample-server" "$build/sample/update")
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
if ! read -r -t 30 -u "$announcement" -a addresses; then
  echo "The sample's server did not start." >&2
  exit 1
fi

play() {
  local separator=(--) source=()
  [[ " $* " == *" -- "* ]] && separator=()
  # A developer run reads loose scripts from the sample's source folder.
  [[ " $* " == *" --dev "* && " $* " != *" --source"* ]] && source=(--source "$root/sample/game")
  "$build/bin/halcyra" --game "$build/sample" "${source[@]}" "$@" "${separator[@]}" "${addresses[@]}"
}

# A window, or options that say what to do without one.
if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} || " $* " =~ \ --(headless|help)\  ]]; then
  play "$@"
elif [[ " $* " =~ \ --(script|frames)[\ =] ]]; then
  echo "There is no display: running off screen."
  play --headless "$@"
else
  echo "There is no display: playing the sample's tour off screen."
  screenshots=$build/screenshots
  rm -rf "$screenshots" "$build/tour-data"
  mkdir -p "$screenshots"
  addresses+=("screenshots=$screenshots")
  data=(--data "$build/tour-data")
  [[ " $* " =~ \ --data[\ =] ]] && data=()
  play --headless "${data[@]}" --script "$root/sample/tour.lua" "$@"
  if [[ " $* " != *" --dev "* && " $* " != *" --edition"* ]]; then
    # Then the developer tools, in a developer run of the same tour.
    rm -rf "$build/tour-dev-data"
    play --headless --dev --data "$build/tour-dev-data" --script "$root/sample/tour.lua" "$@"
    # And the whole tour once more in the part of the other product: the sample is the PC edition, and here plays
    # the Android one, whose packaged files come through the platform's asset manager.
    rm -rf "$build/tour-android-data"
    mkdir -p "$screenshots/android"
    addresses=("${addresses[@]/#screenshots=*/screenshots=$screenshots/android}")
    play --headless --edition android --data "$build/tour-android-data" --script "$root/sample/tour.lua" "$@"
  fi
  echo "The screenshots are in $screenshots"
fi
