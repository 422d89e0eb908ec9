#!/usr/bin/env bash
# Measures build/OrvixAuto.dll against the bare wire, and prints a table. It judges nothing: a busy machine spoils it.
source "$(dirname "$0")/environment.sh"
enter_release_desktop "$@"

# Both processes and Wine's server share one core, or the scheduler's choices would drown what is measured.
core=$(taskset -cp $$ | grep -oE '[0-9]+$')
for process in /proc/[0-9]*; do
  if grep -qzxF "WINEPREFIX=$WINEPREFIX" "$process/environ" 2>/dev/null; then
    taskset -acp "$core" "${process#/proc/}" &>/dev/null || true
  fi
done

say "Measuring ($(scripts/wine.sh --mode), pinned to one core, medians of alternating rounds)"
imports=$(i686-w64-mingw32-objdump -p build/OrvixAuto.dll | sed -n 's/.*DLL Name: //p' | sort -f | xargs)
echo '| work | library | baseline | measured | at most |'
echo '|---|---|---|---|---|'
timeout 900 scripts/wine.sh build/Benchmark.exe | tr -d '\r' || fail "the benchmark failed"
echo "| the DLL, stripped | | | $(($(stat -c %s build/OrvixAuto.dll) / 1024)) KB | 3 MB |"
printf '\nIt imports %s.\n' "$imports"
