#!/usr/bin/env bash
# The manual page renders without a single warning from man and groff, and names the
# program's version.
# Usage: man_page_test.sh PATH-TO-ixen.1 PROJECT-VERSION
set -u
page=$1
version=$2
failures=0

for locale in C.UTF-8 C; do
  warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  status=$?
  if ((status != 0)) || [[ -n $warnings ]]; then
    echo "FAIL: man --warnings in $locale: status $status"
    echo "$warnings"
    failures=$((failures + 1))
  fi
done

if ! grep -qx "\.TH IXEN 1 \"[0-9-]*\" \"Ixen ${version//./\\.}\" \"User Commands\"" "$page"; then
  echo "FAIL: the title line does not name Ixen $version: $(grep '^\.TH' "$page")"
  failures=$((failures + 1))
fi

if ((failures)); then
  exit 1
fi
echo "manual page: no warnings"
