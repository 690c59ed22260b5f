#!/usr/bin/env bash
# Runs the whole-program bench beside its floor, the command line's batch beside bc and the
# micro benchmarks, and writes bench/RESULTS.md with the figures and a description of the
# machine.
# Usage: run.sh BUILD-DIR [process_bench options, e.g. --quick]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
shift
results=$root/bench/RESULTS.md

process=$("$build/bench/process_bench" --ixen "$build/ixen" --floor "$build/bench/ixen_floor" \
  --frames "$build/bench/frames.bin" "$@")
batch="(bc not installed: the batch was not measured beside it)"
if command -v bc >/dev/null; then
  batch=$(bash "$root/bench/batch_vs_bc.sh" "$build/ixen" "$build/bench/batch_floor")
fi
micro="(Google Benchmark not installed: micro benchmarks not built)"
if [[ -x $build/bench/micro_bench ]]; then
  micro=$("$build/bench/micro_bench" --benchmark_color=false 2>&1)
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
# The browser's section, which make bench-web writes, is kept as it was.
browser=$(sed -n '/^## In a browser/,$p' "$results" 2>/dev/null || true)
{
  echo "# Benchmark results"
  echo
  echo "Written by \`make bench\` on $(date -u '+%Y-%m-%d %H:%M UTC')."
  echo
  echo "- CPU: ${cpu:-unknown}"
  echo "- Cores: $(nproc)"
  echo "- Kernel: $(uname -srm)"
  type=$(sed -n "s/^CMAKE_BUILD_TYPE:[A-Z]*=//p" "$build/CMakeCache.txt")
  echo "- Build: ${type:-RelWithDebInfo}"
  echo
  echo "## The whole program in a pseudo-terminal, 80x25, TERM=xterm-256color"
  echo
  echo "The floor is bench/floor.cpp: a curses program that draws the same screens as Ixen,"
  echo "each in one refresh. Bytes are all that reach the terminal for a step; a menu box is"
  echo "opened with Alt+O and closed with a mouse click on the desktop (Esc would also clear)."
  echo "\`process_bench --trace PREFIX\` writes both byte streams, step by step, to read."
  echo
  echo "$process"
  echo
  echo "## The command line: a batch of divisions beside bc and beside plain C"
  echo
  echo "\`ixen --batch\` reads 10^5 lines \`ohms-current A B\` with six-decimal operands and"
  echo "writes each result line; bc (scale=20) does the same 10^5 divisions;"
  echo "bench/batch_floor.c, a C program with MPFR at the same precision that does only this"
  echo "job, reads the same lines and writes the same answers; \`ixen -e --batch\` writes each"
  echo "result in engineering form; and 10^5 lines of values near 1E4900 and 1E-4900 go"
  echo "through the batch beside the ordinary ones, all in the same run."
  echo
  echo "$batch"
  echo
  echo "## Micro benchmarks (in-memory machine)"
  echo
  echo '```'
  echo "$micro"
  echo '```'
  if [[ -n $browser ]]; then
    echo
    echo "$browser"
  fi
} >"$results"
echo "wrote $results"
