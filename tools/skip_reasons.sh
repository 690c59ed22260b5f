#!/usr/bin/env bash
# Prints why tests, or parts of them, were skipped, from the JUnit report of a ctest run
# (ctest's summary names a skipped test but not its reason): each line "skipped: REASON" that
# a test wrote, as "skipped: TEST: REASON".
# Usage: tools/skip_reasons.sh JUNIT-REPORT
set -u
[[ -f $1 ]] || exit 0
awk '/<testcase name="/ { name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name) }
     { line = $0; sub(/^[ \t]*<system-out>/, "", line) }
     line ~ /^skipped: / { sub(/^skipped: /, "", line); print "skipped: " name ": " line }' "$1" |
  sed -e 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g'
