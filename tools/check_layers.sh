#!/usr/bin/env bash
# Fails when a file includes a header from a layer that its own layer may not use, or when a
# layer reaches one it must stay apart from.
#   check_layers.sh ROOT GRAPH [LAYER:OTHER]...
# GRAPH is the layer graph as CMake writes it from each layer's DEPS (build/layers.txt): one
# line a layer, its folder and then the folders of the layers it links, then after a "|" those
# its tests link besides, as absolute paths or relative to ROOT. A layer may use itself and
# every layer it reaches through DEPS; its tests also those they reach through the others.
# Each LAYER:OTHER fails when LAYER reaches OTHER through DEPS.
set -u
usage="usage: check_layers.sh ROOT GRAPH [LAYER:OTHER]..."
root=$(cd "${1:?$usage}" && pwd)
graph=${2:?$usage}
cd "$root" || exit 2

declare -A deps=() testDeps=() reach=()
while read -r layer rest; do
  [[ -n $layer ]] || continue
  layer=${layer#"$root"/}
  rest=${rest//"$root"\//}
  deps[$layer]=${rest%%|*}
  [[ $rest == *'|'* ]] && testDeps[$layer]=${rest#*|}
done <"$graph"
((${#deps[@]})) || { echo "no layers in $graph"; exit 2; }

# Reachable LAYER: the layer and every layer below it, once each, space-separated.
Reachable() {
  local layer=$1 dep
  if [[ -z ${reach[$layer]:-} ]]; then
    local all=" $layer "
    for dep in ${deps[$layer]:-}; do
      Reachable "$dep" >/dev/null
      for dep in ${reach[$dep]}; do [[ $all == *" $dep "* ]] || all+="$dep "; done
    done
    reach[$layer]=$all
  fi
  echo "${reach[$layer]}"
}

# The layer that holds a path: the longest layer folder it lies in.
LayerOf() {
  local path=$1 layer best=''
  for layer in "${!deps[@]}"; do
    [[ $path == "$layer"/* && ${#layer} -gt ${#best} ]] && best=$layer
  done
  echo "$best"
}

status=0
for layer in "${!deps[@]}"; do
  allowed=$(Reachable "$layer")
  forTests=$allowed
  for dep in ${testDeps[$layer]:-}; do forTests+=$(Reachable "$dep"); done
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] || continue
    mayUse=$allowed
    [[ $file =~ _(test\.cpp|test\.h|fixture\.h)$ ]] && mayUse=$forTests
    while IFS= read -r included; do
      # Tests, their fixtures and the fuzzers may use the test support (the machine in
      # memory among it) besides their own layer's.
      [[ $file =~ _(test\.cpp|test\.h|fixture\.h|fuzzer\.cpp)$ && $included == tests/support/* ]] &&
        continue
      top=$(LayerOf "$included")
      if [[ $mayUse != *" ${top:-none} "* ]]; then
        echo "$file includes $included, from a layer $layer may not use"
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done
for pair in "${@:3}"; do
  layer=${pair%%:*} other=${pair#*:}
  if [[ -z ${deps[$layer]+set} ]]; then
    echo "no layer $layer in $graph"
    status=1
  elif [[ $(Reachable "$layer") == *" $other "* ]]; then
    echo "$layer reaches $other through its DEPS, which it must not"
    status=1
  fi
done
exit $status
