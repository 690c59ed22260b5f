#!/usr/bin/env bash
# IXEN.DOC reads in any pager: plain printable ASCII, lines of at most 79 columns, and its
# first line names the program's version. What it says of the menus, the calculators and
# the messages is checked against the program by app/docs_test.cpp.
# Usage: doc_file_test.sh PATH-TO-IXEN.DOC VERSION
set -u
doc=$1
version=$2
source "$(dirname "$0")/checks.sh"

if LC_ALL=C grep -n '[^ -~]' "$doc" >/dev/null; then
  fail "characters other than printable ASCII, on lines $(LC_ALL=C grep -n '[^ -~]' "$doc" |
    cut -d: -f1 | tr '\n' ' ')"
fi
long=$(awk 'length > 79 { printf "%d (%d) ", FNR, length }' "$doc")
[[ -z $long ]] || fail "lines longer than 79 columns: $long"
[[ $(tail -c 1 "$doc" | od -An -c | tr -d ' ') == '\n' ]] || fail "the last line has no end"

[[ $(head -1 "$doc") == *" Ixen $version" ]] || fail "the first line does not name Ixen $version"

finish "IXEN.DOC: all checks passed"
