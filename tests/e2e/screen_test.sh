#!/usr/bin/env bash
# End to end under GNU screen, itself in tmux. While the program in a window tracks the mouse,
# screen holds a lone Esc back until the next key (it waits to see whether a mouse report
# follows), so under screen (STY set) the program asks for no mouse: then Esc alone clears an
# entry, after screen's own wait for a key sequence (maptimeout, 300 ms by default), and the
# entry goes on: 29, Esc, 3, Enter, 3, Enter gives 9.000000.
# Usage: screen_test.sh PATH-TO-ixen
set -u
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/../checks.sh"

ixen=$1
screens=$TMUX_WORK/screens
mkdir -m 700 "$screens"
# screen's defaults but one: when its terminal goes (tmux_stop), screen ends with the program
# rather than detaching and running on.
echo 'autodetach off' >"$TMUX_WORK/screenrc"
prompt='Input the current in amps:'

# The entry is empty again: the prompt with nothing after it.
_cleared() {
  local row
  row=$(tmux_screen | grep -F "$prompt")
  [[ $row == *"$prompt" ]]
}

tmux_start 80 25 "SCREENDIR=$(printf %q "$screens") screen -c $(printf %q "$TMUX_WORK/screenrc") \
$(printf %q "$ixen")"
tmux_wait_text 'F1 Exit' || exit 1
expect "the mouse asked for under screen" \
  "$(tmux_value '#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}')" 000
tmux_keys M-o
tmux_wait_text 'Find Resistance' || exit 1
tmux_keys v
tmux_wait_text "$prompt" || exit 1
tmux_keys 2 9
tmux_wait_text "$prompt  29" || exit 1
tmux_keys Escape
wait_until 3 _cleared || fail "Esc alone did not clear the entry: $(tmux_screen | grep -F "$prompt")"
tmux_keys 3 Enter
tmux_wait_text 'Input the resistance in ohms:' || exit 1
tmux_keys 3 Enter
tmux_wait_text 'The voltage is' || exit 1
tmux_screen | grep -q 'The voltage is *9\.000000 volts' || fail "wrong result: $(tmux_screen)"
finish "GNU screen end to end: all checks passed"
