# shellcheck shell=bash
# Sourced by the other scripts: where things are, and how Wine runs on this machine.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
emulator="$root/build/wine/emulator"

export WINEPREFIX="$root/build/wine/prefix"
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or HTML engine to download, no menu entries on the host, and no debugger for a crash to wait for.
export WINEDLLOVERRIDES='mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d'
export LC_ALL=C.UTF-8

say() { printf '== %s\n' "$*"; }

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# True where the kernel runs no 32-bit programs, or when ORVIX_EMULATE=1 asks for emulation anyway.
emulated() { [[ ${ORVIX_EMULATE:-} == 1 ]] || ! /usr/lib/wine/wine --version &>/dev/null; }

# build PRESET [TARGET...]
build() {
  say "Building ($1)"
  (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1" --target "${@:2}") ||
    fail "the $1 build failed"
}

# Sets up, builds what ships, and runs the calling script again on a desktop where the DLL is registered.
enter_release_desktop() {
  if [[ -z ${ORVIX_DESKTOP:-} ]]; then
    "$root/scripts/setup.sh"
    build release all
    exec "$root/scripts/desktop.sh" "$0" "$@"
  fi
  cd "$root"
  say "Registering build/OrvixAuto.dll"
  timeout 120 scripts/wine.sh regsvr32 /s 'build\OrvixAuto.dll' || fail "regsvr32 failed"
}
