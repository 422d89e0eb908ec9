#!/usr/bin/env bash
# Photographs the permission prompt, both modes of the security settings and the control's face.
#
#   screenshots.sh [LANGUAGE [FOLDER]]   by default in English, into docs/
source "$(dirname "$0")/setup.sh"

install_drawing_tools
build checked OrvixAuto screenshots

folder=$(realpath -m "${2:-$root/docs}")
mkdir -p "$folder"
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
cd "$scratch"
ORVIX_LANGUAGE=${1:-en} "$root/scripts/wine.sh" "$root/build/checked/screenshots.exe" --gtest_brief=1
for picture in *.ppm; do pnmtopng -quiet -compression=9 "$picture" >"$folder/${picture%.ppm}.png"; done
