#!/usr/bin/env bash
# End to end: Ixen in tmux at the edges of what a terminal sends and suffers. Answers to
# queries and other string sequences, a paste that never ends, an arrow key split on a slow
# link, an Esc that tmux joins to the next key, editing an entry that wrapped, a status-line press while a menu is open, every
# signal that ends a process, a huge window size, the exit on a terminal without an
# alternate screen, and the cursor on terminals that cannot hide it.
# Usage: edges_test.sh PATH-TO-ixen [CHECK...]   (checks: the functions named check_*)
set -u
# shellcheck source=tests/e2e/tmux_lib.sh
source "$(dirname "$0")/tmux_lib.sh"
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/../checks.sh"

open_e2e "$1"
shift
# The colour set's roles, as the terminal shows them: $desktop, $normal, $hot, $selected,
# $selected_hot and $shadow ("fg=0 bg=7").
eval "$("${IXEN_COLOUR_ROLES:?the colour_roles program, which ctest names}")" || exit 1

# Ixen in an 80x25 pane, after the shell steps in SETUP, with the environment assignments
# that follow; "ixen-ended" is printed where the cursor is once it has ended, and the shell
# then waits for a line, so that the terminal's modes are read from a live pane. Started
# once START_TEXT shows.
START_TEXT='F1 Exit'
start_ixen() {
  local setup=$1 command
  shift
  rm -f "$work/pid" "$work/status"
  command=$(printf 'cd %q; ulimit -c 0; %s env %s perl %q . keep-hup %q; ' \
    "$work" "$setup" "$*" "$run_status" "$ixen")
  command+='printf "ixen-ended\\n"; read -r'
  tmux_start 80 25 "$command"
  tmux_wait_text "$START_TEXT" || { fail "the program did not start"; return 1; }
}

# Sends BYTES to the program as the terminal would.
send_bytes() {
  # shellcheck disable=SC2046 # one argument per byte
  tmux_keys -H $(printf '%s' "$1" | od -An -tx1)
}

_cell_is() {
  [[ $(tmux_cell "$1" "$2") == "$3" ]]
}

# Waits until the cell at ROW COL (0-based) is CELL.
wait_cell() {
  wait_until "$TMUX_WAIT_SECONDS" _cell_is "$@" && return 0
  fail "cell $1,$2 is '$(tmux_cell "$1" "$2")', not '$3'"
  return 1
}

expect_shell_back() {
  tmux_wait_text ixen-ended || { fail "the shell did not get the terminal back"; return; }
  expect_screen_modes_back
}

finish_with_f1() {
  tmux_keys F1
  expect "status" "$(ended_status "$TMUX_WAIT_SECONDS")" "exit 0"
  expect_shell_back
}

# Find Voltage, with 2 and 3: shows that the box was open and the entry empty.
expect_find_voltage() {
  tmux_wait_text 'Input the current in amps:' || { fail "no Find Voltage"; return 1; }
  expect "the entry is empty" "$(tmux_screen | grep -o 'amps:.*$')" "amps:"
  tmux_keys 2 Enter 3 Enter
  tmux_wait_text 'The voltage is' || return 1
  tmux_screen | grep -q 'The voltage is *6.000000 volts' || fail "wrong result"
  clear_page
}

# Esc clears the page, so that the next one's texts are its own.
_no_prompt() {
  ! tmux_screen | grep -q 'amps:'
}

clear_page() {
  tmux_keys Escape
  wait_until "$TMUX_WAIT_SECONDS" _no_prompt && return 0
  fail "the page was not cleared"
}

# A terminal's answers arriving while the Ohms Law box is open choose nothing and type
# nothing, also when they come in pieces with a pause (in seconds) between, or stop short
# and the input then stays quiet for a while; the box then takes V as Find Voltage. An
# ESC ] that the input stays quiet after is Alt+], and the V after it acts too. The
# pause is the input under test, not a wait for the program. Each stays far from the 1 s
# quiet that ends a string (a tmux call alone took 0.8 s at a load of 48 on 13 cores): the
# pauses inside a string are 0.15 s (well past the 40 ms Esc wait) and 0.4 s (past the
# 300 ms that once ended one), the quiet after an unterminated one 2.5 s.
check_string_sequences() {
  local name bytes pause rest
  start_ixen '' || return
  while IFS='|' read -r name bytes pause rest; do
    check_context=$name
    tmux_keys M-o
    tmux_wait_text 'Find Resistance' || continue
    send_bytes "$(printf '%b' "$bytes")"
    if [[ -n $pause ]]; then
      sleep "$pause"
      [[ -n $rest ]] && send_bytes "$(printf '%b' "$rest")"
    fi
    tmux_keys v
    expect_find_voltage
  done <<'EOF'
OSC colour answer|\e]11;rgb:0000/0000/0000\e\\
APC graphics answer|\e_Gi=31;OK\e\\
DCS capability answer|\eP+q544e\e\\
OSC ended by BEL|\e]10;rgb:ffff/ffff/ffff\a
OSC as an 8-bit control in UTF-8|\xc2\x9d11;rgb:0000/0000/0000\xc2\x9c
Alt+] alone, then the keys after it act|\e]|0.15|
APC with a pause in its body|\e_Gi=31|0.4|;OK\e\\
unterminated OSC|\e]11;rgb:00|2.5|
EOF
  check_context=''
  finish_with_f1
}

# A paste whose end marker never comes ends at the first key pressed after it: F1 acts.
check_open_paste() {
  check_context="open paste"
  start_ixen '' || return
  send_bytes $'\e[200~abc'
  tmux_keys F1
  tmux_wait_text ixen-ended || fail "F1 did not end the program"
  expect "status" "$(ended_status "$TMUX_WAIT_SECONDS")" "exit 0"
  expect_shell_back
}

# An arrow key whose ESC comes 800 ms before the rest: by default (40 ms) the Esc key, which
# closes the box; with ESCDELAY=2500, Down, which moves the highlight to Find Voltage. The gap
# is the input under test, not a wait for the program; it stays far from both limits, since a
# loaded machine stretches or shrinks it by a few tenths of a second.
check_escdelay() {
  local env
  for env in '' ESCDELAY=2500; do
    check_context="split Down arrow, ${env:-no ESCDELAY}"
    start_ixen '' "$env" || continue
    tmux_keys M-o
    tmux_wait_text 'Find Resistance' || continue
    send_bytes $'\e'
    sleep 0.8
    send_bytes '[B'
    if [[ -n $env ]]; then
      wait_cell 3 32 "F $selected"
    else
      wait_cell 1 31 "░ $desktop"
    fi
    finish_with_f1
  done
}

# Ixen in a tmux client inside the test's pane, so that the keys pass through tmux's own
# key reading, with its escape time (500 ms by default): an Esc that a key follows within it
# goes on joined to that key, as Alt+key. In an entry that is Esc, then the key: 29, Esc and
# 3 within 0.3 s give 3, and 3 times 3 is 9. The inner tmux has no status line, so the
# screen is Ixen's alone; its server ends with Ixen, or here.
check_esc_joined_by_tmux() {
  check_context="Esc joined to 3 by tmux"
  local inner=$work/inner-tmux
  tmux_start 80 25 "$(printf 'tmux -S %q -f /dev/null set-option -g status off \; set-option -g default-terminal %q \; new-session %q' \
    "$inner" "$TMUX_TERM" "$ixen")"
  if tmux_wait_text "$START_TEXT"; then
    tmux_keys M-o
    tmux_wait_text 'Find Resistance' && tmux_keys v
    tmux_wait_text 'Input the current in amps:' && tmux_keys 2 9
    if tmux_wait_text 'amps:  29'; then
      tmux_keys Escape
      sleep 0.2
      tmux_keys 3
      tmux_keys Enter 3 Enter
      tmux_wait_text 'The voltage is' &&
        expect "result" "$(tmux_screen | grep -o 'The voltage is .*')" \
          "The voltage is            9.000000 volts."
    fi
    tmux_keys F1
  else
    fail "the program did not start"
  fi
  tmux -S "$inner" kill-server 2>/dev/null
}

# The prompt leaves 37 columns; 37 ones and a 2 wrap. Every removal erases what it removes,
# on the row above too, and the screen shows exactly the entry.
check_wrapped_entry() {
  local ones
  ones=$(printf '%037d' 0 | tr 0 1)
  check_context="wrapped entry"
  start_ixen '' || return
  tmux_keys M-o
  tmux_wait_text 'Find Voltage' || return
  tmux_keys v
  tmux_wait_text 'Input the current in amps:' || return
  tmux_keys -l "${ones}2"
  wait_entry "${ones}2" || return
  tmux_keys BSpace BSpace 3
  wait_entry "${ones:1}3" || return
  tmux_keys C-a
  wait_entry "" || return
  tmux_keys C-f
  wait_entry "${ones:1}32" || return
  tmux_keys C-s
  wait_entry "${ones:1}3" || return
  # Apart, or ESC and the 4 would make Alt+4.
  tmux_keys Escape
  wait_entry "" || return
  tmux_keys 4 2
  wait_entry "42" || return
  tmux_keys Enter 3 Enter
  tmux_wait_text 'The voltage is' || return
  tmux_screen | grep -q 'The voltage is *126.000000 volts' || fail "wrong result"
  finish_with_f1
}

# The entry as the screen shows it: the prompt's row and the row below, columns 5 to 75,
# from the end of the prompt, without the blanks at the end.
entry_shown() {
  local screen row text
  screen=$(tmux_screen)
  row=$(grep -n 'Input the current in amps:' <<<"$screen" | cut -d: -f1)
  text=$(sed -n "${row}p" <<<"$screen")
  text=$(printf '%-71s' "${text:4:71}")$(sed -n "$((row + 1))p" <<<"$screen" | cut -c5-75)
  text=${text#"      Input the current in amps:  "}
  echo "${text%"${text##*[! ]}"}"
}

_entry_is() {
  [[ $(entry_shown) == "$1" ]]
}

wait_entry() {
  wait_until "$TMUX_WAIT_SECONDS" _entry_is "$1" && return 0
  fail "the entry shows '$(entry_shown)', not '$1'"
  return 1
}

# A press on the status line while the Ohms Law box is open highlights the item under the
# button; released away from the items, it chooses nothing and closes the menus.
check_status_press() {
  check_context="status-line press with a menu open"
  start_ixen '' || return
  tmux_keys M-o
  tmux_wait_text 'Find Resistance' || return
  send_bytes $'\e[<0;3;25M'
  wait_cell 24 2 "1 $selected_hot" || return
  send_bytes $'\e[<32;40;12M\e[<0;40;12m'
  wait_cell 1 31 "░ $desktop" || return
  expect "title no longer highlighted" "$(tmux_cell 0 31)" "O $hot"
  expect "status item" "$(tmux_cell 24 2)" "1 $hot"
  expect "no page" "$(tmux_screen | grep -c 'Ohms Law?')" 0
  finish_with_f1
}

# Every signal whose default ends the process gives the terminal back: the ending ones exit
# with 128+n, the crash ones die by the signal. (Not SIGILL, which never reaches a program
# under qemu-user when sent from outside, nor the real-time signals, which qemu-user numbers
# otherwise: this test runs there too. The unit tests of the signal guard cover them.)
check_signals() {
  local row signal ending number
  for row in USR1:exit USR2:exit ALRM:exit VTALRM:exit PROF:exit XCPU:exit XFSZ:exit \
    PWR:exit IO:exit PIPE:exit TRAP:signal SYS:signal; do
    IFS=: read -r signal ending <<<"$row"
    check_context="SIG$signal"
    start_ixen '' || continue
    kill -s "$signal" "$(ixen_pid)"
    number=$(kill -l "$signal")
    if [[ $ending == exit ]]; then
      expect "status" "$(ended_status "$TMUX_WAIT_SECONDS")" "exit $((128 + number))"
    else
      expect "status" "$(ended_status "$TMUX_WAIT_SECONDS")" "signal $number"
    fi
    expect_shell_back
  done
}

# COLUMNS=50000 LINES=50000 with no size from the kernel: the kept screen is capped and the
# program runs as on any large window.
check_huge_size() {
  check_context="50000x50000"
  # The window is smaller than the screen the program keeps: the rows below it fall on its
  # last row, where the status line is drawn last.
  START_TEXT='F6 Resonance' start_ixen 'stty cols 0 rows 0;' COLUMNS=50000 LINES=50000 || return
  tmux_keys F4
  tmux_wait_text 'What is the Ohms Law?' || return
  finish_with_f1
}

# Without an alternate screen the screen is cleared and the cursor put at the top left, so
# the shell goes on from there.
check_vt100_exit() {
  check_context="TERM=vt100"
  start_ixen '' TERM=vt100 || return
  tmux_keys F1
  expect "status" "$(ended_status "$TMUX_WAIT_SECONDS")" "exit 0"
  tmux_wait_text ixen-ended || return
  expect "the shell goes on at the top" "$(tmux_screen | sed -n 1p)" "ixen-ended"
}

# The cell just after TEXT where it shows, plus OFFSET columns, as "x,y" (0-based).
cell_after() {
  tmux_screen | awk -v text="$1" -v offset="$2" '
    (i = index($0, text)) { printf "%d,%d\n", i - 1 + length(text) + offset, NR - 1; exit }'
}

_cursor_is() {
  [[ $(tmux_value '#{cursor_x},#{cursor_y}') == "$1" ]]
}

# Waits until the cursor stands OFFSET columns after TEXT.
wait_cursor_after() {
  local want
  want=$(cell_after "$1" "$2")
  wait_until "$TMUX_WAIT_SECONDS" _cursor_is "$want" && return 0
  fail "the cursor is at $(tmux_value '#{cursor_x},#{cursor_y}'), not after '$1' ($want)"
}

# Terminals that cannot hide the cursor show it where the next typed character appears: at
# the prompt's end, after each echo, at the next prompt.
check_shown_cursor() {
  local term
  for term in vt100 xterm-mono; do
    check_context="TERM=$term"
    start_ixen '' TERM=$term || continue
    tmux_keys M-o
    tmux_wait_text 'Find Resistance' || continue
    tmux_keys v
    tmux_wait_text 'Input the current in amps:' || continue
    wait_cursor_after 'Input the current in amps:' 2
    tmux_keys 1 2
    tmux_wait_text 'amps:  12' || continue
    wait_cursor_after 'amps:  12' 0
    tmux_keys BSpace
    wait_until "$TMUX_WAIT_SECONDS" _text_gone 'amps:  12'
    wait_cursor_after 'amps:  1' 0
    tmux_keys Enter
    tmux_wait_text 'Input the resistance in ohms:' || continue
    wait_cursor_after 'Input the resistance in ohms:' 2
    tmux_keys 3 Enter
    tmux_wait_text 'The voltage is' || continue
    finish_with_f1
  done
}

_text_gone() {
  ! tmux_screen | grep -qF "$1"
}

checks=("$@")
((${#checks[@]})) ||
  checks=(string_sequences open_paste escdelay esc_joined_by_tmux wrapped_entry status_press
    signals huge_size vt100_exit shown_cursor)
for check in "${checks[@]}"; do
  "check_$check"
done
tmux_stop

finish "edges end to end: all checks passed"
