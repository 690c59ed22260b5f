#!/usr/bin/env bash
# The bash completion, sourced as bash-completion sources it: what it offers for options,
# calculation names, their values and the file of a batch.
# Usage: completion_test.sh PATH-TO-completion-file PATH-TO-ixen
set -u
completion=$1
ixen=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/checks.sh"

# The completion runs the program by the name typed, found on the PATH.
mkdir "$scratch/bin"
ln -s "$ixen" "$scratch/bin/ixen"
PATH=$scratch/bin:$PATH
source "$completion"
expect "registered" "$(complete -p ixen)" "complete -o filenames -F _ixen ixen"

# offers WORD... : what the completion offers for the last word of the command line.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _ixen ixen "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  echo "${COMPREPLY[*]}"
}
# The same, sorted, for files, which come in no fixed order.
offers_sorted() {
  offers "$@" | tr ' ' '\n' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//' 
}

expect "names" "$(offers ixen '')" "ohms-voltage ohms-current ohms-resistance power-wattage \
power-voltage power-current ac-pp ac-rms ac-peak resonance"
expect "names after options" "$(offers ixen -t -s ohms-)" "ohms-voltage ohms-current ohms-resistance"
expect "one name" "$(offers ixen ac-r)" "ac-rms"
expect "long options" "$(offers ixen --)" "--terse --scientific --engineering --batch --help --version"
expect "short options" "$(offers ixen -t -)" "-t --terse -s --scientific -e --engineering -b --batch --help --version"
expect "values" "$(offers ixen ohms-current 12 '')" ""
expect "values after --" "$(offers ixen -- ohms-current '')" ""
touch "$scratch/table.txt" "$scratch/tables.txt"
expect "batch file" "$(offers_sorted ixen -t --batch "$scratch/table")" \
  "$scratch/table.txt $scratch/tables.txt"
expect "batch after -tb" "$(offers ixen -tb "$scratch/tables")" "$scratch/tables.txt"
cd "$scratch" && expect "batch from standard input" "$(offers_sorted ixen -b '')" "- bin table.txt tables.txt"

finish "bash completion: all checks passed"
