#!/usr/bin/env bash
# Sets up, builds with run-time checks on, checks the format and runs the tests. Arguments go to ctest.
source "$(dirname "$0")/environment.sh"

"$root/scripts/setup.sh"
build checked all

say "Checking the format and the reference"
"$root/scripts/format.sh" --check || fail "run scripts/format.sh"
"$root/scripts/reference.py" --check

say "Testing"
cd "$root"
scripts/desktop.sh ctest --preset checked "$@"
