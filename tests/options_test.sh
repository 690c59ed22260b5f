#!/usr/bin/env bash
# The built program's command line, with no terminal anywhere: a session of its own (no
# controlling terminal), standard input from /dev/null or a pipe and both outputs to files.
# --help, --version and the calculations must answer without opening the terminal (which
# would fail here with status 1); write errors must not pass for success; a batch must answer
# each line as it arrives.
# Usage: options_test.sh PATH-TO-ixen PROJECT-VERSION
set -u
ixen=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/checks.sh"

usage=$'\n''Usage: ixen \[-t\] \[-s\|-e\] CALCULATION VALUE\.\.\.  or  ixen \[-t\] \[-s\|-e\] -b \[FILE\]'$'\n'"Try 'ixen --help'\\."$'\n'

# check STATUS STDOUT STDERR ARGUMENT...: the outputs as bash regular expressions on the whole
# text (so '' means empty).
check() {
  local status=$1 out_pattern=$2 err_pattern=$3 got out err
  shift 3
  check_context="ixen $*"
  setsid -w "$ixen" "$@" </dev/null >"$scratch/out" 2>"$scratch/err"
  got=$?
  out=$(cat "$scratch/out"; echo .)
  err=$(cat "$scratch/err"; echo .)
  ((got == status)) || fail "status $got, expected $status"
  [[ $out =~ ^$out_pattern\.$ ]] || fail "standard output: ${out%.}"
  [[ $err =~ ^$err_pattern\.$ ]] || fail "standard error: ${err%.}"
  [[ $out$err != *$'\e'* ]] || fail "escape sequences written"
}

check 0 "Ixen ${version//./\\.}"$'\n' '' --version
check 0 'Usage: ixen.*ohms-current.*Exit status:.*128\+N.*'$'\n' '' --help
check 2 '' "ixen: unknown option '--bogus'$usage" --bogus
check 2 '' "ixen: unknown option '-v'$usage" --version -v
check 2 '' "ixen: unknown calculation 'ohms'$usage" ohms 1 2
check 2 '' "ixen: -s and -e cannot be used together$usage" -s -e ohms-current 3.3 10M
check 0 'The current is 0\.002553 amps\.'$'\n' '' ohms-current 12 4700
check 0 '325\.220000 650\.440000'$'\n' '' -t ac-rms 230
check 1 'The current is infinite \(division by zero\)'$'\n' \
  'ixen: the result is infinite \(division by zero\)'$'\n' ohms-current 12 0
check 1 '' "ixen: '\\\\033\[2J' is not a number"$'\n' ohms-current $'\e[2J' 1
check 1 '0\.002553'$'\n''\? '"'x' is not a number"$'\n''1\.000000 0\.70710678'$'\n' \
  "ixen: line 2: 'x' is not a number"$'\n' -t -b <(printf 'ohms-current 12 4k7\nohms-current x 1\nac-pp 2\n')
check 1 '' 'ixen: [^'$'\n'']+'$'\n'

# A full disk and a closed pipe: a message and a status that is not 0.
check_context=''
for arguments in --version --help "ohms-voltage 2 3"; do
  # shellcheck disable=SC2086
  "$ixen" $arguments >/dev/full 2>"$scratch/err"
  status=$?
  ((status != 0)) || fail "ixen $arguments >/dev/full: status 0"
  grep -q '^ixen: cannot write the output: ' "$scratch/err" ||
    fail "ixen $arguments >/dev/full: $(cat "$scratch/err")"
done
# An endless batch into a pipe closed after one line: it stops at the first failed write
# (timeout's status 124 would say it went on reading).
yes 'ohms-voltage 2 3' | timeout 60 "$ixen" -b 2>"$scratch/err" | head -1 >/dev/null
status=${PIPESTATUS[1]}
((status == 1)) || fail "batch into a closed pipe: status $status"
grep -q '^ixen: cannot write the output: ' "$scratch/err" ||
  fail "batch into a closed pipe: $(cat "$scratch/err")"

# A line of 100 MB in a batch, with 30 MB of memory in all: refused, and the run goes on.
# Not where the sanitizers or an emulator need far more address space than that.
if [[ -z ${IXEN_NO_MEMORY_LIMIT:-} ]]; then
  out=$( (ulimit -v 30000
    { head -c 100000000 /dev/zero | tr '\0' 1; echo; echo 'ohms-voltage 2 3'; } |
      "$ixen" -b 2>"$scratch/err"))
  status=$?
  check_context="a line of 100 MB"
  expect "status" "$status" 1
  expect "output" "$out" "The voltage is 6.000000 volts."
  expect "message" "$(cat "$scratch/err")" "ixen: line 1: longer than 4096 characters"
  check_context=''
fi

# A batch from a slow writer: each answer comes before the next line is written.
wait_for_lines() {
  local count=$1 tries
  for ((tries = 0; tries < 200; tries++)); do
    (($(wc -l <"$scratch/batch.out") >= count)) && return 0
    sleep 0.05
  done
  fail "batch: no answer to line $count while the writer waits: $(cat "$scratch/batch.out")"
}
mkfifo "$scratch/in"
"$ixen" --batch - <"$scratch/in" >"$scratch/batch.out" 2>"$scratch/batch.err" &
batch=$!
exec 3>"$scratch/in"
echo 'ohms-voltage 2 3' >&3
wait_for_lines 1
printf '# a comment\nohms-current 1 4.7x\n\nac-pp 2\n' >&3
wait_for_lines 3
exec 3>&-
wait "$batch"
status=$?
expect "batch status" "$status" 1
expect "batch output" "$(cat "$scratch/batch.out")" "The voltage is 6.000000 volts.
The peak value of the sinewave is 1.000000
The RMS value of the sinewave is 0.70710678"
expect "batch messages" "$(cat "$scratch/batch.err")" "ixen: line 3: '4.7x' is not a number"

finish "ixen command line: all checks passed"
