#!/usr/bin/env bash
# Every test has a stable, readable name: none carries the bytes of its parameter, which
# change from build to build (a parameterised test without a name generator or PrintTo).
# Usage: test_names_test.sh BUILD-DIR
set -u
names=$(ctest --test-dir "$1" -N) || { echo "ctest -N failed"; exit 1; }
unstable=$(grep -E 'byte object <' <<<"$names")
[[ -z $unstable ]] || { echo "tests named by their parameter's bytes:"; echo "$unstable"; exit 1; }
echo "$(grep -c 'Test *#' <<<"$names") test names, all stable"
