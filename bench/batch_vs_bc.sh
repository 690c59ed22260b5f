#!/usr/bin/env bash
# The command line's batch beside bc and beside its floor: LINES lines of "ohms-current A B"
# with six-decimal operands through `ixen --batch`, the same LINES divisions in bc with
# scale=20, and the same lines through bench/batch_floor.c (plain C with MPFR, doing only this
# job); the same batch with -e (engineering form); and LINES lines of values near 1E4900 and
# 1E-4900 through `ixen --batch`. Each is run in turn RUNS times after one warm-up run of each.
# Prints Markdown tables of the median times and their ratios; the targets: at most 1 beside
# bc, at most 1.2 for -e beside the plain batch, at most 1.5 for the far values.
# Usage: batch_vs_bc.sh PATH-TO-ixen PATH-TO-batch_floor [LINES [RUNS]]
set -euo pipefail
ixen=$1
floor=$2
lines=${3:-100000}
runs=${4:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

awk -v n="$lines" 'BEGIN {
  srand(1)
  for (i = 0; i < n; i++) printf "%.6f %.6f\n", rand() * 1000, 0.001 + rand() * 1000
}' >"$scratch/pairs"
awk '{ print "ohms-current", $1, $2 }' "$scratch/pairs" >"$scratch/batch.txt"
# Results near 1E4909, written in the scientific form, and near 1E-4900, written as 0.000000.
awk '{
  if (NR % 2) print "ohms-current", $1 "e4900", $2 "e-10"; else print "ohms-voltage", $1 "e-4900", $2
}' "$scratch/pairs" >"$scratch/far.txt"
{
  echo scale=20
  awk '{ print $1 "/" $2 }' "$scratch/pairs"
} >"$scratch/bc.txt"

# The wall-clock seconds of one run; its output goes to $scratch/NAME.out.
seconds() {
  local TIMEFORMAT=%R name=$1
  shift
  { time "$@" </dev/null >"$scratch/$name.out"; } 2>&1
}
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

ixen_times=()
bc_times=()
floor_times=()
engineering_times=()
far_times=()
for ((run = 0; run <= runs; run++)); do
  ixen_time=$(seconds ixen "$ixen" --batch "$scratch/batch.txt")
  bc_time=$(seconds bc bc -q "$scratch/bc.txt")
  floor_time=$(seconds floor "$floor" "$scratch/batch.txt")
  engineering_time=$(seconds engineering "$ixen" -e --batch "$scratch/batch.txt")
  far_time=$(seconds far "$ixen" --batch "$scratch/far.txt")
  ((run > 0)) || continue
  ixen_times+=("$ixen_time")
  bc_times+=("$bc_time")
  floor_times+=("$floor_time")
  engineering_times+=("$engineering_time")
  far_times+=("$far_time")
done
ixen_lines=$(wc -l <"$scratch/ixen.out")
bc_lines=$(wc -l <"$scratch/bc.out")
engineering_lines=$(wc -l <"$scratch/engineering.out")
far_lines=$(wc -l <"$scratch/far.out")
if ((ixen_lines != lines || bc_lines != lines || engineering_lines != lines ||
  far_lines != lines)); then
  echo "expected $lines answers, got $ixen_lines, $engineering_lines (-e) and $far_lines (far)" \
    "from ixen and $bc_lines from bc" >&2
  exit 1
fi
# The floor does the same job: the same lines, byte for byte.
if ! cmp -s "$scratch/ixen.out" "$scratch/floor.out"; then
  echo "the floor's answers differ from ixen's" >&2
  exit 1
fi

ixen_median=$(median "${ixen_times[@]}")
bc_median=$(median "${bc_times[@]}")
floor_median=$(median "${floor_times[@]}")
engineering_median=$(median "${engineering_times[@]}")
far_median=$(median "${far_times[@]}")
# "yes" when the ratio $1 is at most $2.
met() {
  awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "yes" : "no" }'
}
bc_ratio=$(ratio "$ixen_median" "$bc_median")
engineering_ratio=$(ratio "$engineering_median" "$ixen_median")
far_ratio=$(ratio "$far_median" "$ixen_median")
echo "Medians of $runs runs after 1 warm-up run, $lines lines, wall-clock seconds."
echo
echo "| Figure | ixen --batch | bc, scale=20 | ixen / bc | Target | Met |"
echo "|---|---:|---:|---:|---|---|"
echo "| $lines divisions (s) | $ixen_median | $bc_median | $bc_ratio | <= 1.0 | $(met "$bc_ratio" 1) |"
echo
echo "| Figure | ixen --batch | C with MPFR | ixen / C | Target | Met |"
echo "|---|---:|---:|---:|---|---|"
echo "| $lines divisions (s) | $ixen_median | $floor_median | $(ratio "$ixen_median" "$floor_median") | - | - |"
echo
echo "| Figure | ixen -e --batch | ixen --batch | -e / plain | Target | Met |"
echo "|---|---:|---:|---:|---|---|"
echo "| $lines divisions (s) | $engineering_median | $ixen_median | $engineering_ratio | <= 1.2 | $(met "$engineering_ratio" 1.2) |"
echo
echo "| Figure | near 1E+-4900 | near 1 | far / near | Target | Met |"
echo "|---|---:|---:|---:|---|---|"
echo "| $lines lines through ixen --batch (s) | $far_median | $ixen_median | $far_ratio | <= 1.5 | $(met "$far_ratio" 1.5) |"
