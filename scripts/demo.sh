#!/usr/bin/env bash
# Builds build/OrvixAuto.dll, registers it under Wine, and runs the examples against the stand-in client.
source "$(dirname "$0")/environment.sh"
enter_release_desktop "$@"

# cscript exits with 0 even after an error, so an example has worked only if its last line says so.
run_example() {
  say "Running examples/$1"
  local output
  output=$(timeout 120 scripts/wine.sh "${@:2}" 2>&1 | tr -d '\r') || output+=$'\n(it ended with an error)'
  printf '%s\n' "$output"
  [[ $output == *$'\nDone.' ]] || fail "examples/$1 did not run to its end"
}

say "Starting the stand-in client"
exec {client}< <(exec scripts/wine.sh build/StandInClient.exe)
read -r -t 120 -u "$client" || fail "the stand-in client did not start"

run_example tour.vbs cscript //nologo 'examples\tour.vbs'
run_example profile.js cscript //nologo 'examples\profile.js'
run_example WatchCall.cpp build/WatchCall.exe
