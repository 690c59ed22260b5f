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

# Polls COMMAND every 50 ms until it succeeds (0) or SECONDS have passed (1).
wait_until() {
  local seconds=$1 tries
  shift
  for ((tries = seconds * 20; tries > 0; tries--)); do
    "$@" && return 0
    sleep 0.05
  done
  "$@"
}

# For the scripts that use tests/e2e/tmux_lib.sh:

# The opening of an end-to-end script whose first argument is PATH-TO-ixen: ixen is the
# program's full path, work the script's private folder, run_status the wrapper that records
# the program's end (tests/e2e/run_status.pl), and the locale is UTF-8.
open_e2e() {
  ixen=$(realpath "$1")
  [[ -x $ixen ]] || { echo "no program at $1"; exit 1; }
  work=$TMUX_WORK
  run_status=$(realpath "$(dirname "${BASH_SOURCE[0]}")")/e2e/run_status.pl
  export LC_ALL=C.UTF-8
}

# The program's process number and, once it has ended, its status line ("exit N" or
# "signal N"), from the files that tests/e2e/run_status.pl writes in $TMUX_WORK.
ixen_pid() {
  wait_until "${TMUX_WAIT_SECONDS:-10}" test -s "$TMUX_WORK/pid" && cat "$TMUX_WORK/pid"
}

# Waits at most SECONDS for the program to end.
ended_status() {
  if wait_until "$1" test -s "$TMUX_WORK/status"; then
    cat "$TMUX_WORK/status"
  else
    echo "still running after $1 s"
  fi
}

# Columns FROM to TO (1-based) of row ROW of the screen.
row() {
  local LC_ALL=C.UTF-8 line
  line=$(tmux_screen | sed -n "$1p")
  echo "${line:$2-1:$3-$2+1}"
}

# Row ROW (1-based) as text, without the blanks and desktop pattern at its end.
row_text() {
  tmux_screen | sed -n "$1p" | LC_ALL=C.UTF-8 sed -E 's/(░| )*$//'
}

# The screen modes are the shell's again: main screen, cursor shown, mouse reports off.
expect_screen_modes_back() {
  expect "alternate screen" "$(tmux_value '#{alternate_on}')" 0
  expect "cursor" "$(tmux_value '#{cursor_flag}')" 1
  expect "mouse reports" \
    "$(tmux_value '#{mouse_button_flag}#{mouse_any_flag}#{mouse_sgr_flag}')" 000
}

# The terminal is as the shell had it before the program: main screen, cursor shown, mouse
# reports off, the stty modes in files BEFORE and AFTER the same, and bracketed paste off (a
# paste reaches the shell as plain text: its next step reads a line and shows "read:LINE").
expect_terminal_back() {
  expect_screen_modes_back
  [[ $(<"$1") == "$(<"$2")" ]] || fail "terminal modes differ after exit"
  _tmux set-buffer -b shell 'zz'
  _tmux paste-buffer -p -b shell -t "$_TMUX_TARGET"
  tmux_keys Enter
  tmux_wait_text 'read:' || { fail "the shell did not read a line"; return; }
  expect "paste at the shell" "$(tmux_screen | grep -o 'read:.*')" 'read:zz'
}
