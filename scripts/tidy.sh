#!/usr/bin/env bash
# Runs clang-tidy over the DLL's sources, or over the given files.
source "$(dirname "$0")/environment.sh"

"$root/scripts/setup.sh"
build tidy orvix_idl
cd "$root"

options=(--quiet -p build/tidy --extra-arg=--target=i686-w64-mingw32 --extra-arg=-Wno-everything)
while read -r folder; do
  options+=("--extra-arg=-isystem$folder")
done < <(i686-w64-mingw32-g++-posix -E -v -x c++ /dev/null 2>&1 | grep '^ /.*/include/c++')

say "Running clang-tidy"
{ if (($#)); then printf '%s\n' "$@"; else find platform link conversion browser model -name '*.cpp'; fi; } |
  xargs -P "$(nproc)" -n 1 clang-tidy "${options[@]}" 2> >(grep -v 'generated\.$' >&2) ||
  fail "clang-tidy has complaints"
