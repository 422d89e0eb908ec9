#!/usr/bin/env bash
# Runs a Windows program in the project's Wine prefix: natively, or under QEMU where the kernel runs no 32-bit
# programs. ORVIX_EMULATE=1 forces QEMU.
#
#   wine.sh PROGRAM [ARGUMENT...]
#   wine.sh --mode                  prints "native" or "emulated"
source "$(dirname "$0")/environment.sh"

if [[ ${1:?usage: wine.sh PROGRAM [ARGUMENT...]} == --mode ]]; then
  if emulated; then echo emulated; else echo native; fi
elif [[ -z ${ORVIX_DESKTOP:-} ]]; then
  exec "$root/scripts/desktop.sh" "$root/scripts/wine.sh" "$@"
elif emulated; then
  exec "$emulator/lib/wine/wine-preloader" "$emulator/lib/wine/wine" "$@"
else
  exec /usr/lib/wine/wine "$@"
fi
