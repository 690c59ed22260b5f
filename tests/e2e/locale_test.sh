#!/usr/bin/env bash
# End to end: build/ixen in tmux under a UTF-8 locale and under the C locale. In UTF-8 the
# frame and the desktop are Unicode box drawing and shades, and typed é reaches the entry;
# in C they are drawn with the terminal's line-drawing set (tmux reports its letters), and
# typed é, which arrives as UTF-8 all the same, reaches the entry too, shown as ? since
# only ASCII goes out there; 10 µH so typed is read as 10E-6 henries.
# Usage: locale_test.sh PATH-TO-ixen
set -u
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/../checks.sh"

ixen=$1
export LC_ALL=C.UTF-8

# Opens the Ohms Law box, checks the frame and the pattern beside it, then types 1, é (as
# UTF-8 bytes) and 2 at the first prompt of Find Voltage.
check_locale() {
  local lang=$1 top=$2 side=$3 bottom=$4 pattern=$5 typed=$6
  tmux_start 80 25 "env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES LANG=$lang $(printf '%q' "$ixen")"
  tmux_wait_text 'F1 Exit' || return 1
  tmux_keys M-o
  tmux_wait_text 'Find Resistance' || return 1
  expect "$lang: box top" "$(row 2 30 52)" "$top"
  expect "$lang: box side" "$(row 4 30 52)" "$side"
  expect "$lang: box bottom" "$(row 7 30 52)" "$bottom"
  expect "$lang: desktop pattern" "$(row 8 1 4)" "$pattern"
  expect "$lang: no stand-in characters" "$(tmux_screen | grep -c '?')" 0
  box_row=$(tmux_capture | sed -n 2p | cat -v)
  tmux_keys v
  tmux_wait_text 'Input the current in amps:' || return 1
  tmux_keys 1
  tmux_keys -H c3 a9
  tmux_keys 2
  tmux_wait_text "amps:  $typed" || return 1
  expect "$lang: typed" "$(tmux_screen | grep -o 'amps:  .*')" "amps:  $typed"
}

# Calculate Resonance with 10 µH (the micro sign as UTF-8 bytes, as a terminal sends it
# whatever the locale) and 100 nF.
check_resonance() {
  local lang=$1
  tmux_start 80 25 "env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES LANG=$lang $(printf '%q' "$ixen")"
  tmux_wait_text 'F1 Exit' || return 1
  tmux_keys M-r
  tmux_wait_text 'Calculate Resonance' || return 1
  tmux_keys c
  tmux_wait_text 'L =' || return 1
  tmux_keys 1 0 Space
  tmux_keys -H c2 b5
  tmux_keys H Enter
  tmux_wait_text 'C =' || return 1
  tmux_keys 1 0 0 Space n F Enter
  tmux_wait_text 'resonant frequency is' || return 1
  expect "$lang: 10 µH and 100 nF" "$(tmux_screen | grep -o 'resonant frequency is .*')" \
    "resonant frequency is     159154.94305085"
}

check_locale C.UTF-8 " ┌───────────────────┐ " " │ Find Voltage      │ " \
  " └───────────────────┘ " "░░░░" "1é2"
check_locale C " lqqqqqqqqqqqqqqqqqqqk " " x Find Voltage      x " \
  " mqqqqqqqqqqqqqqqqqqqj " "aaaa" "1?2"
check_resonance C
check_resonance POSIX
# The letters are in the line-drawing set: with the colours tmux reports that set as shift
# out (^N) and back (^O).
for drawn in "^Naaaaaaaaaaaaaaaaaaaaaaaaaaaaa" "^Nlqqqqqqqqqqqqqqqqqqqk^O"; do
  [[ $box_row == *"$drawn"* ]] || expect "C: drawn in the line-drawing set" "$box_row" \
    "a row with $drawn"
done

finish "locale end to end: all checks passed"
