# Helpers for end-to-end tests that run a program in a private tmux server, detached, so
# that no terminal is needed on standard input. Source this file from bash, before anything
# else, without arguments: it runs the script again under a deadline (see below).
#
#   tmux_start WIDTH HEIGHT COMMAND   run COMMAND (a shell command line) in a WIDTHxHEIGHT pane
#   tmux_keys ARGS...                 send-keys to the pane (key names, or -l TEXT, -H HEX...)
#   tmux_wait_text TEXT [SECONDS]     wait until TEXT is on the screen (a failure if it is not)
#   tmux_text_within TEXT SECONDS     whether TEXT comes on the screen within SECONDS
#   wait_until SECONDS COMMAND.. wait until COMMAND succeeds (it may read the screen)
#   tmux_screen / tmux_capture        the screen as plain text / with colour escapes
#   tmux_cell ROW COL                 one cell (0-based) as "CHAR fg=N bg=N[ bold][ reverse]"
#   tmux_value FORMAT                 a tmux format for the pane, e.g. '#{alternate_on}'
#   tmux_wait_exit [SECONDS]          wait until the command ends and print its exit status
#   tmux_stop                         end the server and wait until it and every process of
#                                     its pane are gone (also done on every exit)
#   $TMUX_WORK                        a private folder for the script, removed on exit
#
# Each tmux_start has a new server on its own socket, in a folder private to this process.
# The server runs in the foreground as a child of the script (tmux -D), so that a test
# runner that kills the script's process tree also finds the server and the pane's
# processes. The script runs under `timeout` with TMUX_DEADLINE seconds (set it below the
# runner's own limit); at the deadline, or on SIGTERM, SIGINT or SIGHUP, the exit trap stops
# the server and removes the folder. Every tmux call and every wait has a time limit, so a
# test fails instead of hanging.

if [[ -z ${_TMUX_UNDER_DEADLINE:-} ]]; then
  export _TMUX_UNDER_DEADLINE=1
  # In the foreground, so that Ctrl+C and the test runner's signals to its process group
  # still reach the script, whose trap cleans up.
  exec timeout --foreground -k 10 "${TMUX_DEADLINE:-100}" bash "$0" "$@"
fi

TMUX_SOCKET=${TMUX_SOCKET:-ixen-e2e}
TMUX_TERM=${TMUX_TERM:-xterm-256color}
TMUX_WAIT_SECONDS=${TMUX_WAIT_SECONDS:-10}
# A tmux call is given as long as a wait: a client cut short may lose its command (a key, a
# resize) unseen, and a server on a loaded machine can stall for seconds.
_TMUX_CALL_SECONDS=$TMUX_WAIT_SECONDS
_TMUX_TARGET=e2e
_TMUX_DIR=$(mktemp -d "${TMPDIR:-/tmp}/$TMUX_SOCKET.XXXXXX")
_TMUX_CASE=0
_TMUX_SERVER=''
_TMUX_PANE=0
TMUX_WORK=$_TMUX_DIR/work
mkdir "$TMUX_WORK"
unset TMUX
# The screens the tests expect are UTF-8 ones, whatever locale they were started in (a bare
# system sets none, and tmux then shows other characters as "_"); a test of another locale
# sets it in the pane's command.
export LC_ALL=C.UTF-8

_tmux_exit() {
  local status=$?
  # A second signal (a runner signals the whole process group, `timeout` passes it on
  # again) must not cut the clean-up short.
  trap '' TERM INT HUP
  trap - EXIT
  tmux_stop
  rm -rf "$_TMUX_DIR"
  exit "$status"
}
_tmux_signal() {
  echo "stopped by SIG$1 (at ${TMUX_DEADLINE:-100} s, the script's deadline, if TERM)" >&2
  exit 1
}
trap _tmux_exit EXIT
for _tmux_sig in TERM INT HUP; do
  # shellcheck disable=SC2064 # the signal's name now
  trap "_tmux_signal $_tmux_sig" "$_tmux_sig"
done

_tmux() {
  timeout "$_TMUX_CALL_SECONDS" tmux -S "$_TMUX_DIR/tmux-$_TMUX_CASE" -f /dev/null "$@" </dev/null
  local status=$?
  # A call cut short may have done its work or not: said, so that a failure shows its cause.
  ((status != 124)) || echo "tmux $1: no answer within $_TMUX_CALL_SECONDS s" >&2
  return $status
}

tmux_start() {
  local width=$1 height=$2 command=$3
  tmux_stop
  _TMUX_CASE=$((_TMUX_CASE + 1))
  local socket=$_TMUX_DIR/tmux-$_TMUX_CASE
  tmux -S "$socket" -f /dev/null -D </dev/null >/dev/null 2>&1 &
  _TMUX_SERVER=$!
  if ! wait_until "$TMUX_WAIT_SECONDS" test -S "$socket"; then
    echo "the tmux server did not start" >&2
    return 1
  fi
  # The pane's shell records the exit status (tmux itself does not always collect it) and
  # the pane stays after the command has ended, to be read, without a notice that would
  # scroll it (an option of tmux 3.3). The pane's processes carry the socket's path in
  # their environment, so that tmux_stop knows them.
  _tmux set-option -g remain-on-exit-format '' 2>/dev/null
  _tmux set-option -g default-terminal "$TMUX_TERM" \; \
    set-option -g remain-on-exit on \; \
    new-session -d -s "$_TMUX_TARGET" -x "$width" -y "$height" -e "TMUX_E2E_PANE=$socket" \
    "$command"$'\n'"echo \$? >$_TMUX_DIR/status-$_TMUX_CASE" || return 1
  _TMUX_PANE=$(tmux_value '#{pane_pid}')
}

# The processes of the current case's pane that are still there (found by their session,
# checked by the mark in their environment, since a process number may be reused).
_tmux_pane_processes() {
  local pid
  for pid in $(ps -e -o pid= -o sid= | awk -v sid="$_TMUX_PANE" '$2 == sid { print $1 }'); do
    grep -qzxF "TMUX_E2E_PANE=$_TMUX_DIR/tmux-$_TMUX_CASE" "/proc/$pid/environ" 2>/dev/null &&
      echo "$pid"
  done
}

_tmux_gone() {
  ! kill -0 "$_TMUX_SERVER" 2>/dev/null && [[ -z $(_tmux_pane_processes) ]]
}

tmux_stop() {
  [[ -n $_TMUX_SERVER ]] || return 0
  # Briefly: signals follow, and the clean-up after the deadline has only a few seconds.
  _TMUX_CALL_SECONDS=5 _tmux kill-server 2>/dev/null || kill "$_TMUX_SERVER" 2>/dev/null
  if ! wait_until 3 _tmux_gone; then
    echo "the tmux server or its pane did not end; killing them" >&2
    # shellcheck disable=SC2046 # a list of process numbers
    kill -KILL "$_TMUX_SERVER" $(_tmux_pane_processes) 2>/dev/null
    wait_until 2 _tmux_gone
  fi
  wait "$_TMUX_SERVER" 2>/dev/null
  rm -f "$_TMUX_DIR/tmux-$_TMUX_CASE"
  _TMUX_SERVER=''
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

# 0 when TEXT shows, 1 when not (yet), 2 when the server has gone. A capture that fails
# while the server lives (one that was too slow) is a "not yet".
_tmux_has_text() {
  local screen
  if ! screen=$(tmux_screen 2>&1); then
    kill -0 "$_TMUX_SERVER" 2>/dev/null && return 1
    echo "the tmux server has gone while waiting for: $1 ($screen)" >&2
    return 2
  fi
  grep -qF -- "$1" <<<"$screen"
}

# Whether TEXT shows within SECONDS; says nothing unless the server has gone.
tmux_text_within() {
  local text=$1 seconds=$2 tries status
  for ((tries = seconds * 20; tries >= 0; tries--)); do
    _tmux_has_text "$text"
    status=$?
    ((status == 0)) && return 0
    ((status == 2)) && return 1
    ((tries)) && sleep 0.05
  done
  return 1
}

# On timeout counts a failure (tests/checks.sh), saying what it waited for, and shows the
# screen: a script that goes on after a wait that failed still fails.
tmux_wait_text() {
  local text=$1 seconds=${2:-$TMUX_WAIT_SECONDS}
  tmux_text_within "$text" "$seconds" && return 0
  fail "timed out after ${seconds}s waiting for: $text"
  tmux_screen >&2
  return 1
}

tmux_wait_exit() {
  local seconds=${1:-$TMUX_WAIT_SECONDS} status=$_TMUX_DIR/status-$_TMUX_CASE
  if wait_until "$seconds" test -s "$status"; then
    cat "$status"
    return 0
  fi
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
