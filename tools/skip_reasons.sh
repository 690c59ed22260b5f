#!/usr/bin/env bash
# Prints why tests were skipped, from the log of the last ctest run (ctest's summary names a
# skipped test but not its reason): each line "skipped: REASON" that a test wrote, as
# "skipped: TEST: REASON".
# Usage: tools/skip_reasons.sh BUILD-FOLDER
set -u
log=$1/Testing/Temporary/LastTest.log
[[ -f $log ]] || exit 0
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
     /^skipped: / { sub(/^skipped: /, ""); print "skipped: " name ": " $0 }' "$log"
