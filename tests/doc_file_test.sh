#!/usr/bin/env bash
# IXEN.DOC reads in any pager: plain printable ASCII, lines of at most 79 columns. It names
# the program's version, every text of the menu bar, the menus and the status line, and each
# message of the number entry and the calculations, as the program writes them.
# Usage: doc_file_test.sh PATH-TO-IXEN.DOC VERSION PATH-TO-commands.cpp PATH-TO-calculators/
set -u
doc=$1
version=$2
menus=$3
calculators=$4
source "$(dirname "$0")/checks.sh"

if LC_ALL=C grep -n '[^ -~]' "$doc" >/dev/null; then
  fail "characters other than printable ASCII, on lines $(LC_ALL=C grep -n '[^ -~]' "$doc" |
    cut -d: -f1 | tr '\n' ' ')"
fi
long=$(awk 'length > 79 { printf "%d (%d) ", FNR, length }' "$doc")
[[ -z $long ]] || fail "lines longer than 79 columns: $long"
[[ $(tail -c 1 "$doc" | od -An -c | tr -d ' ') == '\n' ]] || fail "the last line has no end"

# One long line, spaces squeezed, so that a text is found wherever it breaks.
text=$(tr -s ' \n' '  ' <"$doc")
names() {
  local name count=0
  while IFS= read -r name; do
    count=$((count + 1))
    [[ $text == *"$name"* ]] || fail "the $1 '$name' is not in $doc"
  done
  ((count >= $2)) || fail "only $count ${1}s found, expected $2 or more"
}
[[ $(head -1 "$doc") == *" Ixen $version" ]] || fail "the first line does not name Ixen $version"
names "menu text" 20 < <(grep -o '"[^"]*~[^"]*"' "$menus" | tr -d '"~')
names "fault text" 4 < <(sed -n '/FaultText(Fault/,/^}/p' "$calculators/checked_math.cpp" |
  grep -o '"[^"]*"' | tr -d '"')
names "entry message" 2 < <(sed -n '/Complaint(/,/^}/p' "$calculators/entry.cpp" |
  grep -o '"[^"]*"' | tr -d '"')

finish "IXEN.DOC: all checks passed"
