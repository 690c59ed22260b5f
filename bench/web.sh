#!/usr/bin/env bash
# Measures the web page in headless Chromium (browser/check/bench.js) and writes the figures
# as the last section of bench/RESULTS.md, "In a browser", in place of the one before.
# Usage: web.sh SITE-DIR [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$(cd "$1" && pwd)
results=$root/bench/RESULTS.md
section=$(cd "$root/browser" && node check/bench.js "$site" "${2:-15}")
kept=$(sed '/^## In a browser/,$d' "$results" 2>/dev/null || true)
{
  if [[ -n $kept ]]; then
    printf '%s\n\n' "$kept"
  fi
  echo "$section"
} >"$results"
echo "wrote $results"
