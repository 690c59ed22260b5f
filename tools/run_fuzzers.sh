#!/usr/bin/env bash
# Runs every fuzzer built in BUILD/fuzzers (cmake -DIXEN_FUZZ=ON) for SECONDS each, JOBS at a
# time, each on a copy of its seed corpus (the folder NAME_corpus beside its source). Fails
# on any crash, leak, time-out or sanitizer report, showing the end of that fuzzer's log; the
# logs and any failing input are kept in BUILD/fuzz-runs. Prints each fuzzer's executions and
# coverage (libFuzzer's cov: edges and ft: features).
# Usage: run_fuzzers.sh BUILD [SECONDS] [JOBS]
set -u
build=$1 seconds=${2:-30} jobs=${3:-2}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
runs=$build/fuzz-runs
rm -rf "$runs"
mkdir -p "$runs"

run_one() {
  local fuzzer=$1 name seeds
  name=$(basename "$fuzzer")
  mkdir "$runs/$name"
  seeds=$(find "$source_dir" -path "$source_dir/build*" -prune -o -type d -name "${name}_corpus" -print)
  [[ -n $seeds ]] && cp "$seeds"/* "$runs/$name/"
  # One input may take at most 10 s; UBSan's reports end the run (the build does not recover).
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$runs/$name-" "$runs/$name" >"$runs/$name.log" 2>&1
  echo $? >"$runs/$name.status"
}

fuzzers=$(find "$build/fuzzers" -maxdepth 1 -type f -executable -name '*_fuzzer' | sort)
[[ -n $fuzzers ]] || { echo "no fuzzers in $build/fuzzers"; exit 1; }
for fuzzer in $fuzzers; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
  run_one "$fuzzer" &
done
wait

status=0
for fuzzer in $fuzzers; do
  name=$(basename "$fuzzer")
  log=$runs/$name.log
  if [[ $(cat "$runs/$name.status") == 0 ]]; then
    printf '%-22s %10s executions in %ss, %s\n' "$name" \
      "$(sed -n 's/^stat::number_of_executed_units: //p' "$log")" "$seconds" \
      "$(grep -a -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)"
  else
    echo "FAILED: $name (exit $(cat "$runs/$name.status")); the end of $log:"
    tail -40 "$log"
    status=1
  fi
done
exit $status
