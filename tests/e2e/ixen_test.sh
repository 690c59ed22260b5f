#!/usr/bin/env bash
# End to end: build/ixen in tmux at 80x25. The start-up screen with its colours, Alt+O
# opening the Ohms Law box, F4 showing the Ohm's law page, F1 ending with exit code 0 and
# the terminal given back.
# Usage: ixen_test.sh PATH-TO-ixen
set -u
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/../checks.sh"

ixen=$1
# The colour set's roles, as the terminal shows them: $desktop, $normal, $hot, $selected,
# $selected_hot and $shadow ("fg=0 bg=7").
eval "$("${IXEN_COLOUR_ROLES:?the colour_roles program, which ctest names}")" || exit 1
# Run from a shell, as a user would, so that its screen and modes come back afterwards; the
# shell then waits for a line, keeping the pane open to be read.
tmux_start 80 25 "bash -c 'echo shell-before; $(printf '%q' "$ixen"); echo ixen-exit=\$?; read -r _'"
tmux_wait_text 'F1 Exit' || exit 1

# The pages' own colours, as ANSI numbers: black 0, green 2, light grey 7, yellow 11, light
# blue 12.
expect "menu bar text" "$(tmux_screen | sed -n 1p)" \
  "  Menu: Information  Controls  Ohms Law  Power Law  AC conversions  Resonance"
expect "menu bar blank" "$(tmux_cell 0 0)" "  $normal"
expect "hot letter I" "$(tmux_cell 0 8)" "I $hot"
expect "desktop pattern" "$(tmux_cell 1 0)" "░ $desktop"
expect "desktop pattern row 8" "$(tmux_cell 7 79)" "░ $desktop"
expect "title box" "$(tmux_cell 13 20)" "I fg=0 bg=2"
expect "status line" "$(tmux_screen | sed -n 25p)" \
  " F1 Exit  F2 Info  F3 Ard  F4 Ohms  F5 Power  F6 Resonance  F10 Menu  ESC Clear"
expect "status key label" "$(tmux_cell 24 1)" "F $hot"
expect "status text" "$(tmux_cell 24 4)" "E $normal"

tmux_keys M-o
tmux_wait_text 'Find Resistance' || exit 1
expect "box top" "$(row 2 30 52)" " ┌───────────────────┐ "
expect "box entry" "$(row 3 30 52)" " │ Ohms Law Help  F4 │ "
expect "box bottom" "$(row 7 30 52)" " └───────────────────┘ "
expect "highlighted hot letter" "$(tmux_cell 2 32)" "O $selected_hot"
expect "highlighted entry" "$(tmux_cell 2 33)" "h $selected"
expect "shadow" "$(tmux_cell 3 53)" "░ $shadow"

tmux_keys F4
tmux_wait_text 'What is the Ohms Law?' || exit 1
expect "box closed" "$(tmux_cell 2 32)" "░ $desktop"
expect "dash line in light grey" "$(tmux_cell 9 5)" "- fg=7 bg=0"
expect "body in light blue" "$(tmux_cell 10 6)" "W fg=12 bg=0"
expect "signature in yellow" "$(tmux_cell 21 16)" "A fg=11 bg=0"
expect "page row" "$(row 13 5 73)" \
  "  Ohms Law states that Voltage is equal to the product of the current"

tmux_keys F1
tmux_wait_text 'ixen-exit=' || exit 1
expect "exit status" "$(tmux_screen | grep -o 'ixen-exit=.*')" "ixen-exit=0"
tmux_screen | grep -q shell-before || expect "the shell's screen back" "no" "yes"
expect "alternate screen after exit" "$(tmux_value '#{alternate_on}')" 0
expect "cursor after exit" "$(tmux_value '#{cursor_flag}')" 1
expect "mouse reports after exit" "$(tmux_value '#{mouse_button_flag}#{mouse_sgr_flag}')" 00

finish "ixen end to end: all checks passed"
