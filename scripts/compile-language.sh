#!/usr/bin/env bash
# compile-language.sh TABLE ENGLISH OUTPUT
# Checks a UTF-8 language table against the English one and writes it as the DLL carries it: UTF-16 LE with a
# byte-order mark and CR LF. Every fault is reported with its file and key.
set -euo pipefail
export LC_ALL=C
table=$1 english=$2 output=$3

# An editor on Windows may have left a byte-order mark and carriage returns.
lines() { sed '1s/^\xEF\xBB\xBF//; s/\r$//' "$1"; }

check() {
  TABLE=$table awk '
    function report(key, fault) {
      print ENVIRON["TABLE"] ": " key ": " fault >"/dev/stderr"
      failed = 1
    }

    # Adds `step` to the tally of each placeholder in the line.
    function tally(line, step, counts) {
      for (; match(line, /%[A-Za-z]+%/); line = substr(line, RSTART + RLENGTH)) {
        counts[substr(line, RSTART, RLENGTH)] += step
      }
    }

    function check_placeholders(key,    counts, name) {
      tally(english[key], 1, counts)
      tally($0, -1, counts)
      for (name in counts) {
        if (counts[name]) report(key, (counts[name] > 0 ? "missing" : "extra") " placeholder " name)
      }
    }

    # The order is that of the English table, where a key stands before every key that begins with it.
    function check_order(key,    earlier) {
      if (place[key] < place[previous]) report(key, "misordered key, it belongs before " previous)
      else for (earlier in seen) if (index(earlier, key) == 1) report(key, "misordered key, it belongs before " earlier)
      previous = key
    }

    { key = $0; sub(/=.*/, "", key) }
    NR == FNR { english[key] = $0; place[key] = FNR; next }
    !/^s[A-Z0-9_]+=[^\r]*$/ { report(key, "line " FNR " is not of the form sKEY=text"); next }
    key in seen { report(key, "repeated key"); next }
    !(key in english) { report(key, "extra key"); next }
    { check_order(key); check_placeholders(key); seen[key] }

    END {
      for (key in english) if (!(key in seen)) report(key, "missing key")
      exit failed
    }
  ' <(lines "$english") <(lines "$table")
}

encode() { lines "$table" | awk 'NR == 1 { printf "\357\273\277" } { print $0 "\r" }' | iconv -f UTF-8 -t UTF-16LE; }

check
encode >"$output" || {
  rm "$output"
  LC_ALL=C.UTF-8 grep -avx '.*' "$table" | while IFS='=' read -r key _; do echo "$table: $key: not UTF-8" >&2; done
  exit 1
}
