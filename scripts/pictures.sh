#!/usr/bin/env bash
# Makes the bitmaps and the icon in resources/pictures/ from the drawings beside them. Run it after changing a drawing.
source "$(dirname "$0")/setup.sh"

install_drawing_tools
cd "$root/resources/pictures"
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

# bitmap NAME KEY: a bitmap has no opacity, so what is mostly transparent gets the colour KEY and the rest lies on white.
bitmap() {
  rsvg-convert "$1.svg" >"$scratch/png"
  pngtopam -alpha "$scratch/png" | pamthreshold -quiet -simple -threshold=0.3 | pamtopnm >"$scratch/mask"
  pngtopam -mix -background=white "$scratch/png" >"$scratch/colours"
  # shellcheck disable=SC2046
  ppmmake "$2" $(pamfile -size "$scratch/colours") | pamcomp -alpha="$scratch/mask" "$scratch/colours" - |
    ppmtobmp -quiet -bpp=24 >"$1.bmp"
}

# icon NAME SIZE...
icon() {
  local size
  for size in "${@:2}"; do
    rsvg-convert --width="$size" --height="$size" "$1.svg" | pngtopam -alphapam
  done | pamtowinicon -quiet >"$1.ico"
}

bitmap Logo white
bitmap Marks white
bitmap Toolbox rgb:c0/c0/c0
bitmap Zones rgb:00/80/80
icon Shield 16 32 48
