#!/usr/bin/env bash
# End to end: Ixen in tmux meeting what a terminal program meets every day. Signals from
# outside, suspend and resume, the terminal closed, resizes, pasted and hostile input, the
# keyboard's Ctrl+C, Ctrl+Z and Ctrl+\, and the start-up refusals.
# Usage: robust_test.sh PATH-TO-ixen [CHECK...]   (checks: the functions named check_*)
set -u
# shellcheck source=tests/e2e/tmux_lib.sh
source "$(dirname "$0")/tmux_lib.sh"
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/../checks.sh"
open_e2e "$1"
shift
# The colour set's roles, as the terminal shows them: $desktop ("fg=4 bg=7") and the others.
eval "$("${IXEN_COLOUR_ROLES:?the colour_roles program, which ctest names}")" || exit 1


# Ixen in a WIDTHxHEIGHT pane, between two shell steps that record the terminal modes;
# afterwards the shell reads one line, to show how a paste reaches it. ASAN_OPTIONS, when set,
# is the program's. start_ixen waits for its start-up screen, launch_ixen does not.
start_ixen() {
  launch_ixen "$@"
  tmux_wait_text 'F1 Exit' || fail "the program did not start"
}
launch_ixen() {
  local width=$1 height=$2 hup=${3:-keep-hup} command
  # The last case's processes are gone before its files go.
  tmux_stop
  rm -f "$work"/pid "$work"/status "$work"/before "$work"/after
  command=$(printf 'cd %q; stty -g >before; env ASAN_OPTIONS=%q perl %q . %q %q; ' \
    "$work" "${ASAN_OPTIONS:-}" "$run_status" "$hup" "$ixen")
  command+='stty -g >after; '
  # shellcheck disable=SC2016 # expanded by the pane's shell
  command+='echo ixen-ended; IFS= read -r line; printf "read:%s\n" "$line" | cat -v'
  tmux_start "$width" "$height" "$command"
}

# The terminal is as the shell had it (see checks.sh).
expect_shell_back() {
  tmux_wait_text ixen-ended || { fail "the shell did not get the terminal back"; return; }
  expect_terminal_back "$work/before" "$work/after"
}

# The screen, cell by cell: "CHAR fg=N bg=N[ bold][ reverse]" per line, "--" after each
# row. A blank's character colour is left out, since a blank shows none, and so are blanks at
# the end of a row, which tmux keeps or drops depending on how they were erased.
screen_cells() {
  local row height
  height=$(tmux_value '#{pane_height}')
  for ((row = 0; row < height; row++)); do
    tmux_cells "$row" | sed -E 's/^  fg=[^ ]+ (bg=[^ ]+)( bold)?/  \1/' |
      awk '/^  bg=/ { blanks = blanks $0 "\n"; next } { printf "%s%s\n", blanks, $0; blanks = "" }'
    echo '--'
  done
}

_screen_is() {
  [[ $(screen_cells) == "$1" ]]
}

# Waits until the screen is SCREEN (from screen_cells) again; says where it differs if not.
expect_same_screen() {
  wait_until "$TMUX_WAIT_SECONDS" _screen_is "$1" && return
  fail "$2: the screen differs: $(diff <(echo "$1") <(screen_cells) | head -6)"
}

# Puts text in the pane as a paste: bracketed, as the program asked for.
paste_text() {
  _tmux set-buffer -b paste -- "$1"
  _tmux paste-buffer -p -d -b paste -t "$_TMUX_TARGET"
}

start_entry() {
  tmux_keys M-o
  tmux_wait_text 'Find Voltage' || return 1
  tmux_keys v
  tmux_wait_text 'Input the current in amps:' || return 1
}

finish_with_f1() {
  tmux_keys F1
  expect "exit status" "$(ended_status "$TMUX_WAIT_SECONDS")" "exit 0"
}

# SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program with 128+n; SIGSEGV, SIGBUS, SIGFPE
# and SIGABRT kill it; either way the terminal comes back. Half of them come during an entry.
check_signals() {
  local row signal ending where number
  for row in TERM:exit:loop HUP:exit:entry INT:exit:loop QUIT:exit:entry \
    SEGV:signal:entry BUS:signal:loop FPE:signal:entry ABRT:signal:loop; do
    IFS=: read -r signal ending where <<<"$row"
    check_context="SIG$signal in the $where"
    start_ixen 80 25
    # The typed digits are shown, so read: none is left for the shell after the program.
    [[ $where == entry ]] && { start_entry && tmux_keys 1 2 && tmux_wait_text 'amps:  12' ||
      fail "no entry"; }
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

# Stopped from outside, by SIGTSTP, SIGTTIN or SIGTTOU (the program gives the terminal back
# first) or SIGSTOP (it cannot, and learns of it after the continue from the modes the shell
# set meanwhile), then continued by the shell's fg: the page and the entry in progress come
# back exactly, and the entry goes on.
# tmux leaves SIGTTIN and SIGTTOU ignored in its panes, and a program keeps a signal ignored
# that was ignored at its start; the program starts with them as a shell with job control
# leaves them, at their defaults.
check_suspend() {
  local stop before command defaults
  defaults=$(printf '%q ' perl -e '$SIG{TTIN} = $SIG{TTOU} = "DEFAULT"; exec @ARGV')
  for stop in TSTP TTIN TTOU STOP; do
    check_context="SIG$stop, then fg"
    # When the job stops, the shell sets its own modes again, as an interactive shell does.
    command=$(printf 'cd %q; stty -g >before; sh -c %q; echo stopped=$?; stty -g >after; ' \
      "$work" "echo \$\$ >pid; exec $defaults$(printf %q "$ixen")")
    command+='stty "$(cat before)"; '
    # The terminal may still be raw after SIGSTOP, so the go-ahead for fg is a file.
    command+='i=0; until [ -e go ] || [ $((i += 1)) -gt 400 ]; do sleep 0.05; done; fg; '
    command+='echo ixen-exit=$?'
    tmux_stop
    rm -f "$work/pid" "$work/go"
    tmux_start 80 25 "bash -c $(printf %q "set -m; $command")"
    tmux_wait_text 'F1 Exit' || { fail "the program did not start"; continue; }
    tmux_keys F4
    tmux_wait_text 'What is the Ohms Law?' || { fail "no Ohm's law page"; continue; }
    start_entry || { fail "no entry"; continue; }
    tmux_keys 1 2
    tmux_wait_text 'amps:  12' || { fail "the digits were not shown"; continue; }
    before=$(screen_cells)
    kill -s "$stop" "$(ixen_pid)"
    tmux_wait_text "stopped=$((128 + $(kill -l "$stop")))" || { fail "not stopped"; continue; }
    if [[ $stop != STOP ]]; then
      expect "alternate screen while stopped" "$(tmux_value '#{alternate_on}')" 0
      expect "cursor while stopped" "$(tmux_value '#{cursor_flag}')" 1
      expect "mouse while stopped" "$(tmux_value '#{mouse_button_flag}#{mouse_sgr_flag}')" 00
      [[ $(<"$work/before") == "$(<"$work/after")" ]] || fail "terminal modes differ while stopped"
    fi
    touch "$work/go"
    expect_same_screen "$before" "after fg"
    tmux_keys 3 Enter
    tmux_wait_text 'Input the resistance in ohms:' || { fail "the entry did not go on"; continue; }
    tmux_keys 2 Enter
    tmux_wait_text 'The voltage is' || { fail "no result after resume"; continue; }
    tmux_screen | grep -q 'The voltage is *246.000000 volts' || fail "wrong result after resume"
    tmux_keys F1
    tmux_wait_text 'ixen-exit=0' || fail "no exit code 0 after resume"
  done
}

# The terminal closed (the tmux server killed) in the run loop and during an entry, with
# SIGHUP as it comes and with SIGHUP ignored (then the read fails): ended soon (within a
# wait's time, which is longer for a sanitizer build or under an emulator).
check_hang_up() {
  local hup where status pid
  # In a sanitizer build, LeakSanitizer's check at exit (which stops the threads with ptrace)
  # hangs when the signals of the hang-up reach the process group meanwhile: on two cores in
  # 7 of 8 runs. The check is left out here; every other case keeps it.
  local ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  for hup in keep-hup ignore-hup; do
    for where in loop entry; do
      check_context="terminal closed in the $where, $hup"
      start_ixen 80 25 "$hup"
      [[ $where == entry ]] && { start_entry && tmux_keys 1 && tmux_wait_text 'amps:  1' ||
        fail "no entry"; }
      pid=$(ixen_pid)
      _tmux kill-server
      status=$(ended_status "$TMUX_WAIT_SECONDS")
      if [[ $status == still* ]]; then
        echo "server $(kill -0 "$_TMUX_SERVER" 2>&1 && echo alive || echo gone); the pane's processes:"
        ps -o pid,stat,wchan:24,args -s "$_TMUX_PANE"
        kill -KILL "$pid"
      fi
      if [[ $hup == keep-hup ]]; then
        # SIGHUP may come before the read fails, or after the terminal has been given back.
        [[ $status =~ ^(exit 129|exit 1|signal 1)$ ]] || fail "status: $status"
      else
        expect "status" "$status" "exit 1"
      fi
    done
  done
}

# The screen redrawn at 100x30: status line on row 30, pattern in the new column and on
# the old status row.
_redrawn_larger() {
  [[ $(row_text 30) == *'F1 Exit'* && $(tmux_cell 12 99) == "░ $desktop" &&
    $(tmux_cell 24 0) == "░ $desktop" ]]
}

# Larger, smaller and back, on a page and during an entry: larger keeps every cell and
# moves bar and status line; below 80x25 only the notice shows; back, all is as it was.
check_resize() {
  local where before screen page row
  for where in page entry; do
    check_context="resize on a $where"
    start_ixen 80 25
    tmux_keys F4
    tmux_wait_text 'What is the Ohms Law?' || continue
    [[ $where == entry ]] && { start_entry || continue; tmux_keys 1 2; tmux_wait_text 'amps:  12'; }
    before=$(screen_cells)
    page=$(for row in {9..24}; do row_text "$row"; done)

    _tmux resize-window -t "$_TMUX_TARGET" -x 100 -y 30
    wait_until "$TMUX_WAIT_SECONDS" _redrawn_larger || fail "not redrawn at 100x30"
    expect "status line on row 30" "$(row_text 30)" \
      " F1 Exit  F2 Info  F3 Ard  F4 Ohms  F5 Power  F6 Resonance  F10 Menu  ESC Clear"
    expect "menu bar" "$(row_text 1)" \
      "  Menu: Information  Controls  Ohms Law  Power Law  AC conversions  Resonance"
    expect "page kept" "$(for row in {9..24}; do row_text "$row"; done)" "$page"
    expect "new column" "$(tmux_cell 12 99)" "░ $desktop"
    expect "old status row" "$(tmux_cell 24 0)" "░ $desktop"

    _tmux resize-window -t "$_TMUX_TARGET" -x 70 -y 20
    tmux_wait_text 'Ixen needs a window of at least 80x25; this one is 70x20.'
    screen=$(tmux_screen | grep -v '^ *$')
    expect "only the notice" "${screen#"${screen%%[! ]*}"}" \
      "Ixen needs a window of at least 80x25; this one is 70x20."
    [[ $where == entry ]] && tmux_keys 3

    _tmux resize-window -t "$_TMUX_TARGET" -x 80 -y 25
    tmux_wait_text 'F1 Exit' || continue
    if [[ $where == entry ]]; then
      tmux_wait_text 'amps:  123' || continue
      tmux_keys BSpace
    fi
    expect_same_screen "$before" "back at 80x25"
    if [[ $where == entry ]]; then
      tmux_keys 3 Enter 2 Enter
      tmux_wait_text 'The voltage is' || continue
      tmux_screen | grep -q 'The voltage is *246.000000 volts' || fail "wrong result"
    fi
    finish_with_f1
    expect_shell_back
  done
}

# Started in a window below 80x25: only the notice, keys doing nothing but F1, until the window
# is large enough; then the start-up screen. tmux takes no window-size request: the window
# keeps its size until the user resizes it.
check_small_start() {
  local ending
  for ending in resize F1; do
    check_context="started at 70x20, then $ending"
    launch_ixen 70 20
    tmux_wait_text 'Ixen needs a window of at least 80x25; this one is 70x20.' || continue
    tmux_keys F4
    if [[ $ending == F1 ]]; then
      finish_with_f1
      expect_shell_back
      continue
    fi
    _tmux resize-window -t "$_TMUX_TARGET" -x 80 -y 25
    tmux_wait_text 'F1 Exit' || { fail "no start-up screen at 80x25"; continue; }
    tmux_screen | grep -q 'Ixen 2\.15' || fail "no title box"
    tmux_screen | grep -q 'What is the Ohms Law' && fail "F4 acted before the screen came"
    finish_with_f1
    expect_shell_back
  done
}

# A paste answers a prompt as typed characters: other control characters are dropped, CR
# or LF is Enter, 126 characters at most; escape sequences in a paste never act as keys,
# and hostile bytes never change the terminal's state.
check_paste() {
  check_context="paste"
  start_ixen 80 25
  paste_text $'\eOP\e[11~'
  # The keys after the paste are read after it.
  start_entry || { fail "a pasted F1 sequence ended the program"; return; }
  expect "still running" "$(ended_status 0)" "still running after 0 s"
  paste_text $'1\x012\x083\r'
  tmux_wait_text 'Input the resistance in ohms:' || return
  # Typed: ESC, CSI (9Bh) and DEL starting sequences, invalid UTF-8; then pasted.
  tmux_keys -H 1b 5b 3f 31 30 34 39 6c 9b 3f 32 35 68 7f ff fe c3 1b 5d 32 3b 6f 77 6e 65 64 07
  paste_text $'\e[?1049l\e[?25h\e]2;owned\a\x9b?1049l\x7f\xff\xfe\e[?1000h\n'
  tmux_wait_text 'Not a number' || return
  expect "alternate screen kept" "$(tmux_value '#{alternate_on}')" 1
  expect "cursor kept hidden" "$(tmux_value '#{cursor_flag}')" 0
  expect "mouse modes kept" "$(tmux_value '#{mouse_standard_flag}#{mouse_button_flag}')" 01
  expect "title kept" "$(tmux_value '#{pane_title}' | grep -c owned)" 0
  paste_text $'2\n'
  tmux_wait_text 'The voltage is' || return
  tmux_screen | grep -q 'The voltage is *246.000000 volts' || fail "wrong result"

  start_entry || return
  paste_text "$(printf '%0130d' 0 | tr 0 7)"
  paste_text $'\n'
  tmux_wait_text 'Input the resistance in ohms:' || return
  expect "digits kept" "$(tmux_screen | tr -cd 7 | wc -c)" 126
  paste_text $'2\n'
  tmux_wait_text 'The voltage is' || return
  finish_with_f1
  expect_shell_back
}

# Ctrl+C, Ctrl+Z and Ctrl+\ are keys like others: nothing in the run loop, ignored by an entry.
check_control_keys() {
  check_context="Ctrl+C, Ctrl+Z, Ctrl+\\"
  start_ixen 80 25
  tmux_keys C-c C-z "C-\\"
  start_entry || { fail "ended by a control key"; return; }
  expect "still running in the loop" "$(ended_status 0)" "still running after 0 s"
  tmux_keys 1 C-c C-z "C-\\" 2 Enter 3 Enter
  tmux_wait_text 'The voltage is' || return
  tmux_screen | grep -q 'The voltage is *36.000000 volts' || fail "wrong result"
  finish_with_f1
  expect_shell_back
}

# Refused at start with one line on standard error, exit code 1 and nothing sent to the
# terminal (the pane's output is logged from before the program starts).
check_refusals() {
  local row name size command message
  check_context="not a terminal"
  expect "message" "$("$ixen" </dev/null 2>&1 >/dev/null)" \
    "ixen: standard input and output must be a terminal"
  "$ixen" </dev/null >/dev/null 2>&1
  expect "status" "$?" 1
  while IFS='|' read -r name size command message; do
    check_context=$name
    tmux_stop
    rm -f "$work/log" "$work/err" "$work/rc"
    tmux_start "${size%x*}" "${size#*x}" \
      "stty -echo; read -r _; cd $(printf %q "$work"); $command 2>err; echo \$? >rc; echo shell-after"
    _tmux pipe-pane -o -t "$_TMUX_TARGET" "cat >$(printf %q "$work/log")"
    tmux_keys Enter
    tmux_wait_text shell-after || continue
    expect "status" "$(cat "$work/rc")" 1
    expect "message" "$(cat "$work/err")" "$message"
    # The shell's line comes after whatever the program sent.
    wait_until "$TMUX_WAIT_SECONDS" grep -q shell-after "$work/log"
    expect "bytes sent to the terminal" "$(tr -d '\r' <"$work/log")" shell-after
  done <<EOF
TERM unset|80x25|env -u TERM $(printf %q "$ixen")|ixen: TERM is not set, so the terminal type is unknown
TERM=nonsuch|80x25|env TERM=nonsuch $(printf %q "$ixen")|ixen: unknown terminal type nonsuch
TERM=dumb|80x25|env TERM=dumb $(printf %q "$ixen")|ixen: the terminal type dumb cannot place the cursor
output not a terminal|80x25|$(printf %q "$ixen") >/dev/null|ixen: standard input and output must be a terminal
EOF
}

checks=("$@")
((${#checks[@]})) || checks=(refusals signals suspend hang_up resize small_start paste control_keys)
for check in "${checks[@]}"; do
  "check_$check"
done
tmux_stop

finish "robust end to end: all checks passed"
