#!/usr/bin/env bash
# End to end in real terminal emulators on a private Xvfb display, each with its default
# settings: xterm, rxvt-unicode and sakura (a VTE terminal), each skipped where it is not
# installed. Keys come from xdotool through the X server's test extension, as from a keyboard,
# to the focused window. What the program sends is logged by script(1) between the terminal
# and the program, and read back through the terminal in memory.
# - Each terminal opens at its default size, 80x24, and the program asks the window for 80x25.
#   rxvt-unicode takes the request, and is 80x24 again after F1. xterm's defaults refuse it
#   (disallowedWindowOps), and so does sakura: the program shows the small-window notice
#   until the window is a row taller, as a user makes it, and leaves that size at exit. xterm
#   with allowWindowOps takes the request, and gets its old size back.
# - Then Alt+O, V, 2, Enter, 3, Enter must show 6.000000 and F1 end the program with status 0.
#   xterm sends Alt+letter as the letter with the eighth bit set by default; the program asks
#   it for Esc-prefixed Meta, saving the user's setting first and giving it back at the end.
# - A suspend and SIGTERM give xterm's Meta setting back as well.
# Usage: xterm_test.sh PATH-TO-ixen PATH-TO-vt_replay
# Exits 77 (skipped) where Xvfb, xdotool or all three terminals are missing, or no X server
# starts.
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

for tool in Xvfb xdotool perl script; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
terminals=()
for tool in xterm urxvt sakura; do
  if command -v "$tool" >/dev/null; then
    terminals+=("$tool")
  else
    echo "skipped: $tool is not installed"
  fi
done
((${#terminals[@]})) || skip "no terminal emulator to test is installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/ixen-xterm.XXXXXX")
xvfb_pid=''
terminal_pid=''

# Whether the processes have ended (a child of this script stays a zombie until waited for).
_gone() {
  local pid state
  for pid in "$@"; do
    state=$(ps -o stat= -p "$pid")
    [[ -z $state || $state == Z* ]] || return 1
  done
  return 0
}

# Ends the program, script(1) and the terminal, each by the number it was started with, and
# waits until they are gone; stop_all the X server too.
stop_terminal() {
  local pids=()
  [[ -s $work/pid ]] && pids+=("$(cat "$work/pid")")
  [[ -s $work/script.pid ]] && pids+=("$(cat "$work/script.pid")")
  [[ -n $terminal_pid ]] && pids+=("$terminal_pid")
  ((${#pids[@]})) || return 0
  kill "${pids[@]}" 2>/dev/null
  wait_until 5 _gone "${pids[@]}" || kill -KILL "${pids[@]}" 2>/dev/null
  [[ -n $terminal_pid ]] && wait "$terminal_pid" 2>/dev/null
  terminal_pid=''
}
stop_all() {
  stop_terminal
  [[ -n $xvfb_pid ]] || return 0
  kill "$xvfb_pid" 2>/dev/null
  wait_until 5 _gone "$xvfb_pid" || kill -KILL "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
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

# The program as each terminal runs it: under script(1), which logs what it sends, and the
# wrapper that records its process number and status; afterwards the terminal's size, as
# "ROWS COLUMNS", written again and again until the terminal has gone.
cat >"$work/run.sh" <<EOF
echo \$\$ >'$work/script.pid'
exec script -q -f -c "perl '$run_status' '$work' keep-hup '$ixen'; \
while stty size >'$work/size.new'; do mv '$work/size.new' '$work/size'; sleep 0.1; done" \
'$work/log'
EOF

# Starts the terminal (the words of its command line) with the program in it, a fresh log,
# status and size; waits for the program's first screen, whichever it is, and the window,
# and gives the window the keyboard's focus.
start_terminal() {
  stop_terminal
  rm -f "$work/log" "$work/pid" "$work/script.pid" "$work/status" "$work/size" "$work/screen"
  window=''
  # Nothing of the user's: no resource files from the home folder or the environment, and
  # not the terminal the test was started from (its own session, input from /dev/null).
  setsid env -i PATH="$PATH" HOME="$work" LC_ALL=C.UTF-8 DISPLAY=":$display" \
    "$@" </dev/null >"$work/terminal.log" 2>&1 &
  terminal_pid=$!
  if ! wait_until "$wait_seconds" _first_screen; then
    fail "nothing showed: $(head -c 500 "$work/terminal.log")"
    return 1
  fi
  wait_until "$wait_seconds" _window || { fail "the terminal's window was not found"; return 1; }
  DISPLAY=":$display" xdotool windowfocus --sync "$window" 2>>"$work/xdotool.log"
}

readonly notice='Ixen needs a window of at least 80x25; this one is 80x24.'
_first_screen() {
  _showed 'ESC Clear' || _showed "$notice" 24
}

# Whether the log, played through a terminal in memory (80x25, or 80xROWS), showed TEXT.
_showed() {
  [[ -s $work/log ]] && "$replay" 80 "${2:-25}" "$work/log" "$1" >"$work/screen"
}

_window() {
  window=$(DISPLAY=":$display" xdotool search --onlyvisible --pid "$terminal_pid" 2>/dev/null |
    head -n 1)
  [[ -n $window ]]
}

# Sends key presses to the focused window, as a keyboard does.
keys() {
  DISPLAY=":$display" xdotool key "$@" 2>>"$work/xdotool.log"
}

# Makes the window a row taller, as a user dragging its edge does: later than a terminal
# answers the window-size request (WindowResize::kAnswerTime, 2 s), as a user is.
grow_by_a_row() {
  local WIDTH HEIGHT
  sleep 2.5
  eval "$(DISPLAY=":$display" xdotool getwindowgeometry --shell "$window")"
  DISPLAY=":$display" xdotool windowsize "$window" "$WIDTH" $((HEIGHT + HEIGHT / 24 + 1))
}

# How often the log holds BYTES; whether it holds them at least COUNT times.
_times() {
  grep -aoF "$1" "$work/log" | wc -l
}
_at_least() {
  (($(_times "$1") >= $2))
}

# Waits until the program has ended with STATUS.
expect_end() {
  wait_until "$wait_seconds" test -s "$work/status"
  expect "the program's status" "$(cat "$work/status" 2>/dev/null)" "$1"
}

_size_is() {
  [[ $(cat "$work/size" 2>/dev/null) == "$1" ]]
}

readonly meta_set=$'\e[?1036s\e[?1036h' meta_back=$'\e[?1036r'
readonly asked_to_grow=$'\e[8;25;80t' asked_back=$'\e[8;24;80t'

# The first run in a terminal at its default 80x24, started by the remaining words; FIRST is
# how the program shows first: "resized" (the terminal took the window-size request) or
# "notice". Then the keys of a first calculation, and F1.
check_first_run() {
  local first=$1
  check_context=$2
  shift 2
  start_terminal "$@" || return
  expect "window-size requests" "$(_times "$asked_to_grow")" 1
  if [[ $first == resized ]]; then
    wait_until "$wait_seconds" _showed 'ESC Clear' || fail "not resized: the notice shows"
  else
    _showed 'ESC Clear' && fail "resized: the start-up screen shows at once"
    _showed "$notice" 24 || fail "no notice"
    grow_by_a_row
    wait_until "$wait_seconds" _showed 'ESC Clear' || fail "no start-up screen once resized"
  fi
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
  if [[ $first == resized ]]; then
    wait_until "$wait_seconds" _size_is "24 80" || fail "the old size was not given back"
    expect "old size asked for" "$(_times "$asked_back")" 1
  else
    wait_until "$wait_seconds" _size_is "25 80" || fail "the user's size was not kept"
    expect "old size asked for" "$(_times "$asked_back")" 0
  fi
  if [[ $check_context == xterm* ]]; then
    expect "Meta asked for" "$(_times "$meta_set")" 1
    expect "Meta given back" "$(_times "$meta_back")" 1
  fi
  stop_terminal
}

# A suspend gives the Meta setting back and the resume asks again; so does SIGTERM's exit.
check_signals() {
  check_context="xterm, signals"
  start_terminal xterm -geometry 80x25 -e sh "$work/run.sh" || return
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
  stop_terminal
}

window=''
for terminal in "${terminals[@]}"; do
  case $terminal in
    xterm)
      check_first_run notice xterm xterm -e sh "$work/run.sh"
      check_first_run resized "xterm with allowWindowOps" \
        xterm -xrm 'XTerm*allowWindowOps: true' -e sh "$work/run.sh"
      check_signals
      ;;
    urxvt) check_first_run resized rxvt-unicode urxvt -e sh "$work/run.sh" ;;
    sakura) check_first_run notice sakura sakura -x "sh $work/run.sh" ;;
  esac
done
finish "terminal emulators end to end (${terminals[*]}): all checks passed"
