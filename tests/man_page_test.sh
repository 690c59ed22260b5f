#!/usr/bin/env bash
# The manual page renders without a single warning from man and groff, names the program's
# version and every text of the menu bar, the menus and the status line.
# Usage: man_page_test.sh PATH-TO-ixen.1 PROJECT-VERSION PATH-TO-commands.cpp
set -u
page=$1
version=$2
menus=$3
source "$(dirname "$0")/checks.sh"

for locale in C.UTF-8 C; do
  warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  status=$?
  if ((status != 0)) || [[ -n $warnings ]]; then
    fail "man --warnings in $locale: status $status"$'\n'"$warnings"
  fi
done

if ! grep -qx "\.TH IXEN 1 \"[0-9-]*\" \"Ixen ${version//./\\.}\" \"User Commands\"" "$page"; then
  fail "the title line does not name Ixen $version: $(grep '^\.TH' "$page")"
fi

# One long line per paragraph, spaces squeezed, so that a text is found wherever it breaks.
text=$(LC_ALL=C MANWIDTH=1000 man -l "$page" 2>/dev/null | col -b | tr -s ' ')
count=0
while IFS= read -r label; do
  label=${label//\~/}
  count=$((count + 1))
  if [[ $text != *"$label"* ]]; then
    fail "the menu text '$label' is not in the manual page"
  fi
done < <(grep -o '"[^"]*~[^"]*"' "$menus" | tr -d '"')
if ((count < 20)); then
  fail "only $count menu texts found in $menus"
fi

finish "manual page: all checks passed"
