#!/usr/bin/env bash
# Formats the C++ sources; with --check, fails on any that is not formatted.
source "$(dirname "$0")/environment.sh"

if [[ ${1:-} == --check ]]; then mode=(--dry-run --Werror); else mode=(-i); fi
cd "$root"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format "${mode[@]}"
