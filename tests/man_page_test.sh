#!/usr/bin/env bash
# The manual page renders without a single warning from man and groff and names the
# program's version. What it says of the menus, the calculators and the messages is checked
# against the program by app/docs_test.cpp.
# Usage: man_page_test.sh PATH-TO-ixen.1 PROJECT-VERSION
set -u
page=$1
version=$2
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

finish "manual page: all checks passed"
