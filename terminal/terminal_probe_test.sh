#!/usr/bin/env bash
# End to end: the terminal probe on a real terminal emulator (tmux at 80x25). Checks glyphs
# and colours at each colour depth, decoded keys, mouse and paste, exit code 0 on F1 and
# that the terminal comes back as it was.
# Usage: terminal_probe_test.sh PATH-TO-terminal_probe
set -u
# shellcheck source=tests/e2e/tmux_lib.sh
source "$(dirname "$0")/../tests/e2e/tmux_lib.sh"

probe=$(realpath "$1")
[[ -x $probe ]] || { echo "no probe program at $1"; exit 1; }
work=$TMUX_WORK
# shellcheck source=tests/checks.sh
source "$(dirname "$0")/../tests/checks.sh"

# The probe between two shell steps that record the terminal modes; afterwards the shell
# reads one line, to show how a paste reaches it.
start_probe() {
  local command
  command=$(printf 'stty -g >%q/before; echo shell-before; %q; rc=$?; stty -g >%q/after; ' \
    "$work" "$probe" "$work")
  # shellcheck disable=SC2016 # expanded by the pane's shell
  command+='echo probe-exit=$rc; IFS= read -r line; printf "read:%s\n" "$line" | cat -v; exit $rc'
  TMUX_TERM=$1 tmux_start 80 25 "env NO_COLOR=$2 bash -c '$command'"
}

# F1 ends the probe with 0; the terminal is left as the shell had it (with its screen back,
# where there is an alternate screen).
finish_probe() {
  tmux_keys F1
  tmux_wait_text probe-exit= || { fail "the probe did not end on F1"; return; }
  tmux_wait_text probe-exit=0 1 || fail "exit code: $(tmux_screen | grep probe-exit)"
  if [[ $1 == yes ]]; then
    tmux_screen | grep -q shell-before || fail "the shell's screen did not come back"
    tmux_screen | grep -q 'probe 80x25' && fail "the probe's screen is still shown"
  fi
  expect_terminal_back "$work/before" "$work/after"
  expect "exit status" "$(tmux_wait_exit)" 0
}

# Glyphs and, per column of row 0, the style at each depth: 16 colours, 8 colours, none.
glyphs='A┌─┐│└┘░☺ ⌂éπΩ√²'
styles=(
  # 16 colours              8 colours                       no colour
  'fg=11 bg=4|fg=3 bg=4 bold|fg=- bg=- bold'                  # A   1Eh
  'fg=0 bg=7|fg=0 bg=7|fg=- bg=- reverse'                     # ┌   70h (to ┘)
  'fg=0 bg=7|fg=0 bg=7|fg=- bg=- reverse'
  'fg=0 bg=7|fg=0 bg=7|fg=- bg=- reverse'
  'fg=0 bg=7|fg=0 bg=7|fg=- bg=- reverse'
  'fg=0 bg=7|fg=0 bg=7|fg=- bg=- reverse'
  'fg=0 bg=7|fg=0 bg=7|fg=- bg=- reverse'
  'fg=4 bg=7|fg=4 bg=7|fg=- bg=- reverse'                     # ░   71h
  'fg=9 bg=0|fg=1 bg=0 bold|fg=- bg=- bold'                   # ☺   0Ch
  'fg=15 bg=1|fg=7 bg=1 bold|fg=- bg=- bold'                  # NUL 4Fh
  'fg=8 bg=0|fg=0 bg=0 bold|fg=- bg=- bold'                   # ⌂   08h
  'fg=3 bg=0|fg=3 bg=0|fg=- bg=-'                             # é   06h
  'fg=7 bg=0|fg=7 bg=0|fg=- bg=-'                             # π   07h
  'fg=15 bg=7|fg=7 bg=7 bold|fg=- bg=- bold reverse'          # Ω   7Fh
  'fg=10 bg=2|fg=2 bg=2 bold|fg=- bg=- bold'                  # √   2Ah
  'fg=5 bg=6|fg=5 bg=6|fg=- bg=-'                             # ²   35h
)

corner_styles=('fg=15 bg=4' 'fg=7 bg=4 bold' 'fg=- bg=- bold')  # ┘ 1Fh

check_cells() {
  local depth=$1 col expected
  local LC_ALL=C.UTF-8
  for ((col = 0; col < ${#styles[@]}; col++)); do
    IFS='|' read -ra expected <<<"${styles[col]}"
    expect "cell $col" "$(tmux_cell 0 "$col")" "${glyphs:col:1} ${expected[depth]}"
  done
  expect "bottom-right cell" "$(tmux_cell 24 79)" "┘ ${corner_styles[depth]}"
}

# The probe numbers the events it lists; this counts them.
events_seen=0

expect_event() {
  events_seen=$((events_seen + 1))
  tmux_text_within "#$events_seen $2" "$TMUX_WAIT_SECONDS" ||
    fail "$1: expected '#$events_seen $2'; $(tmux_screen | grep "#$events_seen ")"
}

# Sends keys to the probe and keeps what the probe writes meanwhile in $work/output.
keys_with_output() {
  local event=$1
  shift
  _tmux pipe-pane -o -t e2e "cat >$work/output"
  tmux_keys "$@"
  expect_event "$*" "$event"
  _tmux pipe-pane -t e2e
}

# A flush after one event sends the cells that changed and nothing else.
check_only_changes_sent() {
  keys_with_output "key 2D78" x
  grep -q "#$events_seen key 2D78" "$work/output" || fail "the new row was not sent"
  grep -q 'probe 80x25' "$work/output" && fail "unchanged cells were sent again"
  local size
  size=$(wc -c <"$work/output")
  ((size < 100)) || fail "one row's change took $size bytes"
}

# A tone rings the terminal's bell, or on the Linux console sets the bell's pitch and length
# first and cuts it short at tone off.
check_tone() {
  keys_with_output "key 1474" t
  local sound=$'\a'
  [[ $1 == console ]] && sound=$'\e[10;799]\e[11;1999]\a\e[10;0]\a\e[10]\e[11]'
  grep -qF "$sound" "$work/output" || fail "tone: $(cat -v "$work/output")"
  [[ $1 == bell ]] && grep -qF $'\e[10;799]' "$work/output" && fail "console tone on $term"
}

# What is sent (K: tmux key names, B: bytes with backslash escapes, P: a bracketed paste of
# such bytes), then the events the probe lists for it. The probe reads as a run loop does,
# so é, a letter with the eighth bit set, is Alt+I; € (not in CP437) is typed as ?. Ctrl+Z,
# the terminal's suspend character, is no key: it suspends (program_terminal_test).
inputs=(
  'K:F2|key 3C00' 'K:F3|key 3D00' 'K:F4|key 3E00' 'K:F5|key 3F00' 'K:F6|key 4000'
  'K:F7|key 4100' 'K:F8|key 4200' 'K:F9|key 4300' 'K:F10|key 4400'
  'B:\e[12~|key 3C00' 'B:\e[[C|key 3D00' 'B:\eOS|key 3E00'
  'K:Up|key 4800' 'K:Down|key 5000' 'K:Left|key 4B00' 'K:Right|key 4D00'
  'K:Home|key 4700' 'K:End|key 4F00'
  'K:M-o|key 1800' 'K:M-O|key 1800' 'K:C-a|key 1E01' 'K:C-s|key 1F13' 'K:C-d|key 2004'
  'K:C-f|key 2106' 'K:C-c|key 2E03' 'B:\x1c|key 2B1C' 'K:C-q|key 1011'
  'K:C-v|key 2F16' 'K:C-o|key 180F'
  'K:Escape|key 011B' 'K:Enter|key 1C0D' 'K:BSpace|key 0E08' 'K:Tab|key 0F09'
  'K:x|key 2D78' 'K:-l é|key 1700' 'K:-l Ω░|key 00EA,key 00B0' 'K:-l €x|key 353F,key 2D78'
  'B:\eOu\eOM|key 0635,key 1C0D' 'B:\xc2\x9b15~|key 3F00'
  'B:\e[1;5A\e[99~q|key 8D00,key 1071'
  'B:\e[<0;5;3M|mouse press 4 2' 'B:\e[<32;7;4M|mouse move 6 3'
  'B:\e[<0;7;4m|mouse release 6 3' 'B:\e[<2;9;9M\e[<0;9;9M|mouse press 8 8'
  'P:x\eOP\e[15~y\nz|key 2D78,key 1579,key 1C0D,key 2C7A'
)

# The bytes as hex numbers on one line, for send-keys -H.
hex_bytes() {
  printf '%b' "$1" | od -An -v -tx1 | tr '\n' ' '
}

check_input() {
  local entry send event
  local -a keys events
  for entry in "${inputs[@]}"; do
    send=${entry%%|*}
    IFS=',' read -ra events <<<"${entry#*|}"
    case $send in
      K:*) read -ra keys <<<"${send#K:}" && tmux_keys "${keys[@]}" ;;
      B:*) read -ra keys <<<"$(hex_bytes "${send#B:}")" && tmux_keys -H "${keys[@]}" ;;
      P:*)
        _tmux set-buffer -b probe "$(printf '%b' "${send#P:}")"
        _tmux paste-buffer -p -b probe -t e2e
        ;;
    esac
    for event in "${events[@]}"; do expect_event "$send" "$event"; done
  done
}

# TERM, NO_COLOR, mode shown, depth column of the style table, whether the terminal can hide
# its cursor, whether it has an alternate screen, how it sounds a tone.
variants=(
  'xterm-256color||colour|0|yes|yes|bell'
  'xterm||colour|1|yes|yes|bell'
  'xterm-256color|1|black-and-white|2|yes|yes|bell'
  'xterm-mono||monochrome|2|no|yes|bell'
  'linux||colour|1|yes|no|console'
)
for entry in "${variants[@]}"; do
  IFS='|' read -r term no_colour mode depth hides_cursor alternate tone <<<"$entry"
  check_context="$term${no_colour:+ NO_COLOR}"
  events_seen=0
  start_probe "$term" "$no_colour"
  if ! tmux_wait_text "probe 80x25 $mode"; then
    fail "the probe did not start"
    continue
  fi
  check_cells "$depth"
  [[ $alternate == yes ]] && expect "alternate screen" "$(tmux_value '#{alternate_on}')" 1
  [[ $hides_cursor == yes ]] && expect "cursor hidden" "$(tmux_value '#{cursor_flag}')" 0
  expect "mouse reports" "$(tmux_value '#{mouse_button_flag}#{mouse_sgr_flag}')" 11
  if [[ $term == xterm-256color && -z $no_colour ]]; then
    check_only_changes_sent
    check_input
  fi
  check_tone "$tone"
  finish_probe "$alternate"
done

finish "all terminal probe checks passed"
