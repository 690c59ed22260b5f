#!/usr/bin/env bash
# The built program's options, with no terminal anywhere: standard input from /dev/null and
# both outputs to files. --help and --version must answer without opening the terminal (which
# would fail here with status 1), and a wrong option must fail with status 2.
# Usage: options_test.sh PATH-TO-ixen PROJECT-VERSION
set -u
ixen=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/checks.sh"

# check ARGUMENTS STATUS STDOUT STDERR: the outputs as bash regular expressions on the whole
# text (so '' means empty).
check() {
  local arguments=$1 status=$2 out err got
  # shellcheck disable=SC2086
  "$ixen" $arguments </dev/null >"$scratch/out" 2>"$scratch/err"
  got=$?
  out=$(cat "$scratch/out"; echo .)
  err=$(cat "$scratch/err"; echo .)
  ((got == status)) || fail "ixen $arguments: status $got, expected $status"
  [[ $out =~ ^$3\.$ ]] || fail "ixen $arguments: standard output: ${out%.}"
  [[ $err =~ ^$4\.$ ]] || fail "ixen $arguments: standard error: ${err%.}"
  [[ $out$err != *$'\e'* ]] || fail "ixen $arguments: escape sequences written"
}

check "--version" 0 "Ixen ${version//./\\.}"$'\n' ''
check "--help" 0 'Usage: ixen .*Exit status:.*128\+N.*'$'\n' ''
check "--bogus" 2 '' "ixen: unknown option '--bogus'"$'\n'"Try 'ixen --help'\\."$'\n'
check "--version -v" 2 '' "ixen: unknown option '-v'"$'\n.*'
check "" 1 '' 'ixen: [^'$'\n'']+'$'\n'

finish "ixen options: all checks passed"
