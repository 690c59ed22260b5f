#!/usr/bin/env bash
# Fails when a file includes a header from a layer that its own layer may not use.
#   check_layers.sh ROOT GRAPH
# GRAPH is the layer graph as CMake writes it from each layer's DEPS (build/layers.txt): one
# line a layer, its folder and then the folders of the layers it links, as absolute paths or
# relative to ROOT. A layer may use itself and every layer it reaches through DEPS.
set -u
root=$(cd "${1:?usage: check_layers.sh ROOT GRAPH}" && pwd)
graph=${2:?usage: check_layers.sh ROOT GRAPH}
cd "$root" || exit 2

declare -A deps=() reach=()
while read -r layer rest; do
  [[ -n $layer ]] || continue
  deps[${layer#"$root"/}]=${rest//"$root"\//}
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
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r included; do
      # Tests, their fixtures and the fuzzers may use the test support (the machine in
      # memory among it) besides their own layer's.
      [[ $file =~ _(test\.cpp|test\.h|fixture\.h|fuzzer\.cpp)$ && $included == tests/support/* ]] &&
        continue
      top=$(LayerOf "$included")
      if [[ $allowed != *" ${top:-none} "* ]]; then
        echo "$file includes $included, from a layer $layer may not use"
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done
exit $status
