#!/usr/bin/env bash
# The command line's batch beside bc: LINES lines of "ohms-current A B" with six-decimal
# operands through `ixen --batch`, and the same LINES divisions in bc with scale=20, run in
# turn RUNS times each after one warm-up run of each; and the same batch with -e (engineering
# form) in the same runs. Prints Markdown tables of the median times and their ratios; the
# targets are a ratio of at most 1 to bc and of at most 1.2 of -e to the plain batch.
# Usage: batch_vs_bc.sh PATH-TO-ixen [LINES [RUNS]]
set -euo pipefail
ixen=$1
lines=${2:-100000}
runs=${3:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

awk -v n="$lines" 'BEGIN {
  srand(1)
  for (i = 0; i < n; i++) printf "%.6f %.6f\n", rand() * 1000, 0.001 + rand() * 1000
}' >"$scratch/pairs"
awk '{ print "ohms-current", $1, $2 }' "$scratch/pairs" >"$scratch/batch.txt"
{
  echo scale=20
  awk '{ print $1 "/" $2 }' "$scratch/pairs"
} >"$scratch/bc.txt"

# The wall-clock seconds of one run; its output is counted, in lines, into $scratch/count.
seconds() {
  local TIMEFORMAT=%R
  { time "$@" </dev/null | wc -l >"$scratch/count"; } 2>&1
}
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ixen_times=()
bc_times=()
engineering_times=()
for ((run = 0; run <= runs; run++)); do
  ixen_time=$(seconds "$ixen" --batch "$scratch/batch.txt")
  ixen_lines=$(<"$scratch/count")
  bc_time=$(seconds bc -q "$scratch/bc.txt")
  bc_lines=$(<"$scratch/count")
  engineering_time=$(seconds "$ixen" -e --batch "$scratch/batch.txt")
  engineering_lines=$(<"$scratch/count")
  ((run > 0)) || continue
  ixen_times+=("$ixen_time")
  bc_times+=("$bc_time")
  engineering_times+=("$engineering_time")
done
if ((ixen_lines != lines || bc_lines != lines || engineering_lines != lines)); then
  echo "expected $lines answers, got $ixen_lines from ixen, $engineering_lines from ixen -e" \
    "and $bc_lines from bc" >&2
  exit 1
fi

ixen_median=$(median "${ixen_times[@]}")
bc_median=$(median "${bc_times[@]}")
ratio=$(awk -v a="$ixen_median" -v b="$bc_median" 'BEGIN { printf "%.2f", a / b }')
met=$(awk -v r="$ratio" 'BEGIN { print (r <= 1) ? "yes" : "no" }')
echo "Medians of $runs runs after 1 warm-up run, $lines lines, wall-clock seconds."
echo
echo "| Figure | ixen --batch | bc, scale=20 | ixen / bc | Target | Met |"
echo "|---|---:|---:|---:|---|---|"
echo "| $lines divisions (s) | $ixen_median | $bc_median | $ratio | <= 1.0 | $met |"

engineering_median=$(median "${engineering_times[@]}")
engineering_ratio=$(awk -v a="$engineering_median" -v b="$ixen_median" 'BEGIN { printf "%.2f", a / b }')
engineering_met=$(awk -v r="$engineering_ratio" 'BEGIN { print (r <= 1.2) ? "yes" : "no" }')
echo
echo "The same batch with -e, results in engineering form, in the same runs:"
echo
echo "| Figure | ixen -e --batch | ixen --batch | -e / plain | Target | Met |"
echo "|---|---:|---:|---:|---|---|"
echo "| $lines divisions (s) | $engineering_median | $ixen_median | $engineering_ratio | <= 1.2 | $engineering_met |"
