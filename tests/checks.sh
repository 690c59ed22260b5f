# Shared by the test scripts: count failed checks and end with the right status. A script may
# set check_context to name, in each failure, the case it is checking.
failures=0
check_context=''

fail() {
  echo "FAIL${check_context:+ [$check_context]}: $*"
  failures=$((failures + 1))
}

expect() {
  [[ $2 == "$3" ]] || fail "$1: expected '$3', got '$2'"
}

# Ends the script: status 1 after any failure, else 0 and the message.
finish() {
  if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "$1"
  exit 0
}
