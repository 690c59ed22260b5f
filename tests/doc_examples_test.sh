#!/usr/bin/env bash
# The command-line examples of IXEN.DOC, the manual page and the README, run: each "$ " line
# of an example block through bash, with the built program as `ixen`, and what it writes on
# both outputs compared with the lines the file shows under it.
# Usage: doc_examples_test.sh PATH-TO-ixen PROJECT-SOURCE-DIR
set -u
ixen=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/checks.sh"

# The examples' `ixen` is the built program, in the shell that runs each of them.
program=$(realpath "$ixen")
ixen() { "$program" "$@"; }
export program
export -f ixen

# Splits the text on standard input into cases in folder $1: N.command holds the command of
# an example that runs ixen (alone or at the end of a pipe from printf), N.output the lines
# under it that have its indentation, up to a blank line or the next "$ " line.
split_examples() {
  mkdir "$1"
  awk -v dir="$1" '
    function close_case() { if (command != "") { close(output); command = "" } }
    /^ *\$ / { close_case() }
    /^ *\$ (ixen |printf [^|]*\| ixen )/ {
      match($0, /^ */); indent = RLENGTH; ++n
      command = substr($0, indent + 3); output = dir "/" n ".output"
      print command > (dir "/" n ".command"); close(dir "/" n ".command")
      printf "" > output
      next
    }
    command != "" {
      match($0, /^ */)
      if ($0 ~ /^ *$/ || RLENGTH != indent) close_case(); else print substr($0, indent + 1) > output
    }'
}

examples=0
check_examples() {
  local where=$1 folder=$scratch/$1 command got found=0
  for command in "$folder"/*.command; do
    [[ -e $command ]] || break
    found=$((found + 1))
    examples=$((examples + 1))
    got=$(cd "$scratch" && bash -c "$(cat "$command")" 2>&1 </dev/null)
    expect "$where: \$ $(cat "$command")" "$got" "$(cat "${command%.command}.output")"
  done
  ((found > 0)) || fail "$where has no examples"
}

split_examples "$scratch/IXEN.DOC" <"$source_dir/doc/IXEN.DOC"
check_examples IXEN.DOC
split_examples "$scratch/README.md" <"$source_dir/README.md"
check_examples README.md
if command -v man >/dev/null; then
  LC_ALL=C MANWIDTH=200 man -P cat -l "$source_dir/doc/ixen.1" 2>/dev/null | col -bx |
    split_examples "$scratch/ixen.1"
  check_examples ixen.1
fi

finish "$examples examples of IXEN.DOC, ixen.1 and README.md: all checks passed"
