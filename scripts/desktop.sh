#!/usr/bin/env bash
# Runs a command with a virtual display and a booted Wine, and ends both, with every Windows process, afterwards.
#
#   desktop.sh COMMAND [ARGUMENT...]
source "$(dirname "$0")/environment.sh"

[[ -z ${ORVIX_DESKTOP:-} ]] || exec "$@"
export ORVIX_DESKTOP=1

# One desktop at a time: two would share the Wine server, hear each other's clients and end each other's processes.
mkdir -p "$WINEPREFIX"
exec {lock}>"$WINEPREFIX.lock"
flock "$lock"

exec {display}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null {lock}>&-)
xvfb=$!
finish() {
  wineserver -k || true
  wineserver -w
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap finish EXIT
trap 'exit 130' INT TERM

read -r -t 60 -u "$display" number || fail "Xvfb did not start"
export DISPLAY=":$number"

say "Starting Wine ($("$root/scripts/wine.sh" --mode))" >&2
wineserver --persistent {lock}>&-
timeout 300 "$root/scripts/wine.sh" wineboot &>/dev/null {lock}>&- || fail "Wine did not start"

"$@" {lock}>&-
