#!/usr/bin/env bash
# End to end: values as written, typed into build/ixen in tmux. At Find Voltage, "2 mV" at
# the current prompt is refused in light red and the prompt is written again; "2 mA" and
# "4k7" then give the result of 0.002 and 4700. At Calculate Resonance, "100 µH" typed in
# UTF-8 (the console reads µ in its code page) and "2n2" give the result of 100e-6 and 2.2e-9;
# so does µ typed as the byte B5h in an ISO-8859-1 locale. Started as "ixen -e", Find Current
# with 3.3 and 10M writes its current in nanoamps.
# Usage: values_test.sh PATH-TO-ixen
set -u
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/../checks.sh"

ixen=$1
export LC_ALL=C.UTF-8
prompt='      Input the current in amps:  '

# Runs one calculator in the locale that $locale sets (none: the C.UTF-8 of the tests): KEYS
# open it.
locale=''
start_calculator() {
  tmux_start 80 25 "$locale$(printf '%q' "$ixen")"
  tmux_wait_text 'F1 Exit' || return 1
  tmux_keys "$@"
}
# Types one entry line, its bytes as they are.
enter() {
  # shellcheck disable=SC2046 # one argument a byte
  tmux_keys -H $(printf '%s' "$1" | od -An -tx1)
  tmux_keys Enter
}

start_calculator M-o
tmux_wait_text 'Find Resistance' || exit 1
tmux_keys v
tmux_wait_text 'Input the current in amps:' || exit 1
enter '2 mV'
tmux_wait_text 'not in amps' || exit 1
# Output-area rows 6 to 8 (screen rows 14 to 16): the entry, the message, the prompt again.
expect "entry row" "$(row_text 14)" "    $prompt""2 mV"
expect "message" "$(row_text 15)" "          2 mV is in volts, not in amps. Please type it again."
expect "message in light red" "$(tmux_cell 14 10)" "2 fg=9 bg=0"
expect "prompt again" "$(row_text 16)" "    ${prompt%  }"
expect "prompt again in light grey" "$(tmux_cell 15 10)" "I fg=7 bg=0"
enter '2 mA'
tmux_wait_text 'Input the resistance in ohms:' || exit 1
enter '4k7'
tmux_wait_text 'Menus now enabled.' || exit 1
written=$(tmux_screen | grep -o 'The voltage is .*')
tmux_keys F1

start_calculator M-o
tmux_wait_text 'Find Resistance' || exit 1
tmux_keys v
tmux_wait_text 'Input the current in amps:' || exit 1
enter '0.002'
tmux_wait_text 'Input the resistance in ohms:' || exit 1
enter '4700'
tmux_wait_text 'Menus now enabled.' || exit 1
expect "2 mA times 4k7" "$written" "$(tmux_screen | grep -o 'The voltage is .*')"
expect "the product" "$written" "The voltage is            9.400000 volts."
tmux_keys F1

# Resonance with the entries given; sets $frequency to the frequency line.
run_resonance() {
  start_calculator M-r
  tmux_wait_text 'Calculate Resonance' || return 1
  tmux_keys c
  tmux_wait_text 'L =' || return 1
  enter "$1"
  tmux_wait_text 'C =' || return 1
  enter "$2"
  tmux_wait_text 'Please continue or exit.' || return 1
  frequency=$(tmux_screen | grep -o 'The resonant frequency is .*')
  tmux_keys F1
}
run_resonance '100 µH' '2n2' || exit 1
written=$frequency
run_resonance '100e-6' '2.2e-9' || exit 1
expect "100 µH and 2n2" "$written" "$frequency"
[[ $frequency =~ ^The\ resonant\ frequency\ is\ +[0-9]+\.[0-9]{8}$ ]] ||
  fail "no frequency: '$frequency'"

# The locale is compiled into the test's folder: few systems have an 8-bit one installed.
if localedef -i en_US -f ISO-8859-1 "$TMUX_WORK/en_US.ISO-8859-1" >/dev/null 2>&1; then
  locale="env -u LC_ALL -u LC_CTYPE LOCPATH=$(printf '%q' "$TMUX_WORK") LANG=en_US.ISO-8859-1 "
  run_resonance $'100 \xB5H' '2n2' || exit 1
  expect "100 µH in ISO-8859-1" "$frequency" "$written"
else
  echo "no ISO-8859-1 locale (its sources come with the Debian package locales): not typed"
fi

tmux_start 80 25 "$(printf '%q' "$ixen") -e"
tmux_wait_text 'F1 Exit' || exit 1
tmux_keys M-o
tmux_wait_text 'Find Resistance' || exit 1
tmux_keys c
tmux_wait_text 'Input the voltage in volts:' || exit 1
enter '3.3'
tmux_wait_text 'Input the resistance in ohms:' || exit 1
enter '10M'
tmux_wait_text 'Menus now enabled.' || exit 1
expect "ixen -e: 3.3 V over 10M" "$(row_text 18)" "          The current is          330.000000 nanoamps."
tmux_keys F1

finish "values end to end: all checks passed"
