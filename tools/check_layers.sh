#!/usr/bin/env bash
# Fails when a file includes a header from a layer that its own layer may not use.
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2

declare -A allowed=(
  [platform]="platform"
  [platform/terminal]="platform"
  [framework]="platform framework"
  [console]="platform console"
  [screen]="platform console screen"
  [calculators]="platform console screen calculators"
  [pages]="platform console screen pages"
  [app]="platform framework console screen pages calculators app"
)

status=0
for layer in "${!allowed[@]}"; do
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r included; do
      top=${included%%/*}
      [ "$included" != "${included#platform/terminal/}" ] && top=platform/terminal
      [ "$top" = "$layer" ] && continue
      # Tests may use the test-support library besides their own layer's.
      [[ $file == *_test.cpp && $included == tests/support/* ]] && continue
      if [[ " ${allowed[$layer]} " != *" $top "* ]]; then
        echo "$file includes $included, from a layer $layer may not use"
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done
exit $status
