# Helpers for end-to-end tests that run a program in a private tmux server, detached, so
# that no terminal is needed on standard input. Source this file from bash.
#
#   tmux_start WIDTH HEIGHT COMMAND   run COMMAND (a shell command line) in a WIDTHxHEIGHT pane
#   tmux_keys ARGS...                 send-keys to the pane (key names, or -l TEXT, -H HEX...)
#   tmux_wait_text TEXT [SECONDS]     wait until TEXT is on the screen
#   tmux_screen / tmux_capture        the screen as plain text / with colour escapes
#   tmux_cell ROW COL                 one cell (0-based) as "CHAR fg=N bg=N[ bold][ reverse]"
#   tmux_value FORMAT                 a tmux format for the pane, e.g. '#{alternate_on}'
#   tmux_wait_exit [SECONDS]          wait until the command ends and print its exit status
#   tmux_stop                         end the server (also done on exit: a script that sets
#                                     its own EXIT trap calls it there)
#
# Every tmux call and every wait has a time limit, so a test fails instead of hanging.

TMUX_SOCKET=${TMUX_SOCKET:-ixen-e2e-$$}
TMUX_TERM=${TMUX_TERM:-xterm-256color}
TMUX_WAIT_SECONDS=${TMUX_WAIT_SECONDS:-10}
_TMUX_TARGET=e2e
trap tmux_stop EXIT

_tmux() {
  timeout 5 tmux -L "$TMUX_SOCKET" -f /dev/null "$@" </dev/null
}

tmux_start() {
  local width=$1 height=$2 command=$3
  unset TMUX
  tmux_stop
  _TMUX_DIR=$(mktemp -d)
  # The pane's shell records the exit status (tmux itself does not always collect it) and
  # the pane stays after the command has ended, to be read.
  _tmux start-server \; \
    set-option -g default-terminal "$TMUX_TERM" \; \
    set-option -g remain-on-exit on \; \
    new-session -d -s "$_TMUX_TARGET" -x "$width" -y "$height" \
    "$command"$'\n'"echo \$? >$_TMUX_DIR/status"
}

tmux_stop() {
  _tmux kill-server 2>/dev/null
  [[ -n ${_TMUX_DIR:-} ]] && rm -rf "$_TMUX_DIR"
  return 0
}

tmux_keys() {
  _tmux send-keys -t "$_TMUX_TARGET" "$@"
}

tmux_screen() {
  _tmux capture-pane -p -t "$_TMUX_TARGET"
}

tmux_capture() {
  _tmux capture-pane -p -e -N -t "$_TMUX_TARGET"
}

tmux_value() {
  _tmux display-message -p -t "$_TMUX_TARGET" "$1"
}

# Polls every 50 ms; on timeout says what it waited for and shows the screen.
tmux_wait_text() {
  local text=$1 seconds=${2:-$TMUX_WAIT_SECONDS} tries
  local screen
  for ((tries = seconds * 20; tries > 0; tries--)); do
    if ! screen=$(tmux_screen 2>&1); then
      echo "the tmux server has gone while waiting for: $text ($screen)" >&2
      return 1
    fi
    grep -qF -- "$text" <<<"$screen" && return 0
    sleep 0.05
  done
  echo "timed out after ${seconds}s waiting for: $text" >&2
  tmux_screen >&2
  return 1
}

tmux_wait_exit() {
  local seconds=${1:-$TMUX_WAIT_SECONDS} tries
  for ((tries = seconds * 20; tries > 0; tries--)); do
    if [[ -s $_TMUX_DIR/status ]]; then
      cat "$_TMUX_DIR/status"
      return 0
    fi
    sleep 0.05
  done
  echo "timed out after ${seconds}s waiting for the command to end" >&2
  return 1
}

# The cells of row ROW (0-based), one line each: "CHAR fg=N bg=N[ bold][ reverse]", with
# N an ANSI colour number or - for the terminal's default.
tmux_cells() {
  _tmux_decode_cells "$(_tmux capture-pane -p -e -N -t "$_TMUX_TARGET" -S "$1" -E "$1")"
}

tmux_cell() {
  tmux_cells "$1" | sed -n "$(($2 + 1))p"
}

_tmux_decode_cells() {
  local LC_ALL=C.UTF-8
  local line=$1 i=0 ch params fg=- bg=- bold='' reverse=''
  while ((i < ${#line})); do
    ch=${line:i:1}
    if [[ $ch != $'\e' ]]; then
      printf '%s fg=%s bg=%s%s%s\n' "$ch" "$fg" "$bg" "$bold" "$reverse"
      i=$((i + 1))
      continue
    fi
    params=${line:i+2}
    params=${params%%m*}
    i=$((i + ${#params} + 3))
    local -a codes
    IFS=';' read -ra codes <<<"${params:-0}"
    local k=0 code
    while ((k < ${#codes[@]})); do
      code=${codes[k]:-0}
      case $code in
        0) fg=- bg=- bold='' reverse='' ;;
        1) bold=' bold' ;;
        22) bold='' ;;
        7) reverse=' reverse' ;;
        27) reverse='' ;;
        3[0-7]) fg=$((code - 30)) ;;
        9[0-7]) fg=$((code - 90 + 8)) ;;
        39) fg=- ;;
        4[0-7]) bg=$((code - 40)) ;;
        10[0-7]) bg=$((code - 100 + 8)) ;;
        49) bg=- ;;
        38) fg=${codes[k + 2]} k=$((k + 2)) ;;
        48) bg=${codes[k + 2]} k=$((k + 2)) ;;
      esac
      k=$((k + 1))
    done
  done
}
