#!/usr/bin/env bash
# End to end in a real xterm on a private Xvfb display, xterm with its default resources plus
# allowSendEvents, so that it takes the keys xdotool sends to its window. In those defaults
# xterm sends Alt+letter as the letter with the eighth bit set; the program asks it for
# Esc-prefixed Meta, so Alt+O opens the Ohms Law menu. Alt+O, V, 2, Enter, 3, Enter must show
# 6.000000, read from xterm's own log through the terminal in memory; F1 must end the program
# with status 0, the user's Meta setting saved and set at start and given back at the end.
# A suspend and SIGTERM give the Meta setting back as well.
# Usage: xterm_test.sh PATH-TO-ixen PATH-TO-vt_replay
# Exits 77 (skipped) where Xvfb, xterm or xdotool is missing or no X server starts.
set -u
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/../checks.sh"

ixen=$(realpath "$1")
replay=$(realpath "$2")
run_status=$(realpath "$(dirname "$0")")/run_status.pl
wait_seconds=${XTERM_WAIT_SECONDS:-20}

skip() {
  echo "skipped: $*"
  exit 77
}

for tool in Xvfb xterm xdotool perl; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/ixen-xterm.XXXXXX")
xvfb_pid=''
xterm_pid=''

# Whether the processes have ended (a child of this script stays a zombie until waited for).
_gone() {
  local pid state
  for pid in "$@"; do
    state=$(ps -o stat= -p "$pid")
    [[ -z $state || $state == Z* ]] || return 1
  done
  return 0
}

# Ends the program, xterm and the X server, each by the number it was started with, and
# waits until they are gone.
stop_all() {
  local pids=() pid
  [[ -s $work/pid ]] && pids+=("$(cat "$work/pid")")
  [[ -n $xterm_pid ]] && pids+=("$xterm_pid")
  [[ -n $xvfb_pid ]] && pids+=("$xvfb_pid")
  ((${#pids[@]})) || return 0
  kill "${pids[@]}" 2>/dev/null
  wait_until 5 _gone "${pids[@]}" || kill -KILL "${pids[@]}" 2>/dev/null
  for pid in $xterm_pid $xvfb_pid; do
    wait "$pid" 2>/dev/null
  done
  xterm_pid=''
  xvfb_pid=''
}

on_exit() {
  local status=$?
  trap '' TERM INT HUP
  trap - EXIT
  stop_all
  rm -rf "$work"
  exit "$status"
}
trap on_exit EXIT
trap 'exit 1' TERM INT HUP

# Xvfb chooses a free display itself and writes its number once it takes connections.
_display_known() {
  (($(wc -l <"$work/display") > 0)) || _gone "$xvfb_pid"
}
: >"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" </dev/null \
  2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until "$wait_seconds" _display_known
display=$(tr -d '\n' <"$work/display")
if [[ -z $display ]] || _gone "$xvfb_pid"; then
  skip "no X server could be started: $(tail -n 3 "$work/xvfb.log")"
fi

# Starts xterm with the program in it, a fresh log and status, and waits for the start
# screen and xterm's window.
start_xterm() {
  rm -f "$work/log" "$work/pid" "$work/status" "$work/screen"
  window=''
  # Nothing of the user's: no resource files from the home folder or the environment, and
  # not the terminal the test was started from (its own session, input from /dev/null).
  setsid env -i PATH="$PATH" HOME="$work" LC_ALL=C.UTF-8 DISPLAY=":$display" \
    xterm -geometry 80x25 -xrm 'XTerm*allowSendEvents: true' -l -lf "$work/log" \
    -e perl "$run_status" "$work" keep-hup "$ixen" </dev/null 2>"$work/xterm.log" &
  xterm_pid=$!
  if ! wait_until "$wait_seconds" _showed 'ESC Clear'; then
    fail "the start screen did not show: $(cat "$work/xterm.log")"
    cat "$work/screen" 2>/dev/null
    return 1
  fi
  wait_until "$wait_seconds" _window || { fail "xterm's window was not found"; return 1; }
}

# Whether the log, played through the terminal in memory, showed TEXT at some point.
_showed() {
  [[ -s $work/log ]] && "$replay" 80 25 "$work/log" "$1" >"$work/screen"
}

_window() {
  window=$(DISPLAY=":$display" xdotool search --onlyvisible --pid "$xterm_pid" 2>/dev/null |
    head -n 1)
  [[ -n $window ]]
}

# Sends key presses to xterm's window.
keys() {
  DISPLAY=":$display" xdotool key --window "$window" "$@" 2>>"$work/xdotool.log"
}

# How often the log holds BYTES; whether it holds them at least COUNT times.
_times() {
  grep -aoF "$1" "$work/log" | wc -l
}
_at_least() {
  (($(_times "$1") >= $2))
}

# Waits until the program and xterm have ended, the program with STATUS.
expect_end() {
  wait_until "$wait_seconds" test -s "$work/status"
  expect "the program's status" "$(cat "$work/status" 2>/dev/null)" "$1"
  wait_until "$wait_seconds" _gone "$xterm_pid" || fail "xterm did not end with the program"
  wait "$xterm_pid" 2>/dev/null
  xterm_pid=''
}

readonly meta_set=$'\e[?1036s\e[?1036h' meta_back=$'\e[?1036r'

# The keys of a first calculation, and F1.
check_keys() {
  check_context=keys
  start_xterm || return
  keys alt+o v 2 Return 3 Return
  if wait_until "$wait_seconds" _showed '6.000000 volts.'; then
    grep -q '^ *The voltage is *6\.000000 volts\.$' "$work/screen" ||
      fail "the result is not where it belongs: $(cat "$work/screen")"
  else
    fail "no result after Alt+O, V, 2, Enter, 3, Enter; the screen:"
    cat "$work/screen"
  fi
  keys F1
  expect_end "exit 0"
  expect "Meta asked for" "$(_times "$meta_set")" 1
  expect "Meta given back" "$(_times "$meta_back")" 1
}

# A suspend gives the Meta setting back and the resume asks again; so does SIGTERM's exit.
check_signals() {
  check_context=signals
  start_xterm || return
  local pid
  # The wrapper writes the number after its fork, which may come after the program's screen.
  wait_until "$wait_seconds" test -s "$work/pid" || { fail "no process number"; return; }
  pid=$(cat "$work/pid")
  kill -TSTP "$pid"
  wait_until "$wait_seconds" _at_least "$meta_back" 1 || fail "the suspend kept Meta"
  kill -CONT "$pid"
  wait_until "$wait_seconds" _at_least "$meta_set" 2 || fail "the resume did not ask again"
  kill -TERM "$pid"
  expect_end "exit 143"
  expect "Meta given back" "$(_times "$meta_back")" 2
}

window=''
check_keys
check_signals
finish "xterm end to end: all checks passed"
