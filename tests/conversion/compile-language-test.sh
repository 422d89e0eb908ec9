#!/usr/bin/env bash
# Spoils a language table in each way that the build must refuse, and looks for the file and the key in the complaint.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d -t 'language test.XXXXXX')
trap 'rm -r "$folder"' EXIT
english=$root/resources/languages/en.txt table=$folder/xx.txt output=$folder/xx.lang
status=0

# compile EDIT [ENGLISH] compiles the English table as the sed program EDIT leaves it.
compile() {
  rm -f "$output"
  LC_ALL=C sed "$1" "$english" >"$table"
  "$root/scripts/compile-language.sh" "$table" "${2:-$english}" "$output" 2>&1
}

# refuses COMPLAINT EDIT [ENGLISH]
refuses() {
  local said
  if said=$(compile "${@:2}") || [[ $said != *"$table: $1"* || -e $output ]]; then
    echo "Expected a failure with \"$1\" and no output, but got: $said"
    status=1
  fi
}

refuses 'sUSER_SEX_MALE: missing key' '/^sUSER_SEX_MALE=/d'
refuses 'sUSER_SEX_MALE: missing key' 'd'
refuses 'sNEW: extra key' '1a sNEW=New'
refuses 'sUSER_SEX_MALE: repeated key' '/^sUSER_SEX_MALE=/p'
refuses 'sUSER_SEX_FEMALE: misordered key' '/^sUSER_SEX_FEMALE=/{h;d}; /^sUSER_SEX_MALE=/G'
refuses 'sUSER_SEX: misordered key' '/^sUSER_SEX_MALE=/a sUSER_SEX=Sex' "$table"
refuses 'sSECURITY_DIALOG_MESSAGE: missing placeholder %domain%' 's/%domain%/%Domain%/'
refuses 'sSECURITY_DIALOG_LABEL: extra placeholder %context%' '/^sSECURITY_DIALOG_LABEL=/s/$/ %context%/'
refuses 'sUSER_SEX_MALE Male: line' 's/^sUSER_SEX_MALE=/sUSER_SEX_MALE /'
refuses 'sUSER_SEX_MALE: not UTF-8' 's/=Male/=M\xE4nnlich/'

# What an editor on Windows does to a file makes no difference.
compile ''
mv "$output" "$folder/plain.lang"
compile '1s/^/\xEF\xBB\xBF/; s/$/\r/'
cmp "$output" "$folder/plain.lang"

exit $status
