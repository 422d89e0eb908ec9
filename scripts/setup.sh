#!/usr/bin/env bash
# Installs whatever is missing to build and run the project on Debian 12, and makes the Wine prefix under build/.
source "$(dirname "$0")/environment.sh"

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

install_packages() {
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]} (this can take a few minutes)"
  as_root dpkg --add-architecture i386
  as_root apt-get -qq update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}" >/dev/null ||
    fail "the packages could not be installed"
}

# Only pictures.sh and screenshots.sh ask for these: the build takes the pictures as they are kept.
install_drawing_tools() { install_packages librsvg2-bin netpbm; }

# Debian 12's own QEMU is too old for Wine. The one from backports is static, so an unpacked copy will do, fetched
# with package lists of its own that leave the machine's sources alone.
fetch_qemu() {
  local mirror apt="$emulator/apt"
  # shellcheck disable=SC2016
  local query=(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm')
  [[ -n $("${query[@]}") ]] || as_root apt-get -qq update
  mirror=$("${query[@]}" | sed -n 1p)
  mkdir -p "$apt/lists/partial" "$apt/cache" "$apt/none"
  echo "deb [arch=$(dpkg --print-architecture)] $mirror bookworm-backports main" >"$apt/sources.list"
  local options=(-qq -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
  (cd "$apt" && apt-get "${options[@]}" update && apt-get "${options[@]}" download qemu-user/bookworm-backports) ||
    fail "QEMU could not be downloaded"
  dpkg-deb --fsys-tarfile "$apt"/qemu-user_*.deb | tar -x -C "$apt" ./usr/bin/qemu-i386
  mv "$apt/usr/bin/qemu-i386" "$emulator/qemu-i386"
  rm -r "$apt"
}

# Wine starts every process through the wine-preloader beside its loader, so that is where QEMU steps in.
lay_out_emulator() {
  mkdir -p "$emulator/lib/wine"
  ln -sfn /usr/lib/i386-linux-gnu "$emulator/lib/i386-linux-gnu"
  ln -sfn /usr/share "$emulator/share"
  cmp -s /usr/lib/wine/wine "$emulator/lib/wine/wine" || cp /usr/lib/wine/wine "$emulator/lib/wine/wine"
  # shellcheck disable=SC2016
  printf '%s\n' '#!/bin/sh' 'exec "${0%/*}/../../qemu-i386" "$@"' >"$emulator/lib/wine/wine-preloader"
  chmod +x "$emulator/lib/wine/wine-preloader"
}

install_packages g++-mingw-w64-i686-posix mingw-w64-tools libboost1.81-dev googletest cmake ninja-build \
  wine wine32:i386 libwine-dev:i386 fonts-wine xvfb xauth clang-format clang-tidy python3

if emulated; then
  install_packages wine64 # for its native wineserver
  if [[ ! -x $emulator/qemu-i386 ]]; then
    say "Fetching QEMU to run 32-bit Wine"
    fetch_qemu
  fi
  lay_out_emulator
fi

# The virtual display has no window manager. Told so, Wine draws the title bars itself and does not wait two seconds
# for one whenever a dialog closes.
if ! grep -qs '^"Managed"="N"' "$WINEPREFIX/user.reg"; then
  say "Making the Wine prefix"
  "$root/scripts/wine.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
fi

# Debian's Wine does not find its own fonts, and the dialogs are laid out for one of them.
fonts="$WINEPREFIX/drive_c/windows/Fonts"
[[ -e $fonts/tahoma.ttf ]] || ln -sf /usr/share/wine/fonts/* "$fonts/"
