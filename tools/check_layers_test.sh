#!/usr/bin/env bash
# tools/check_layers.sh on a small tree: a layer may include what it reaches through its DEPS,
# and its tests what they reach through their own, nothing else; a sibling, a layer above and a
# path in no layer are refused. A layer that reaches one it must stay apart from fails.
set -u
script=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
source "$(dirname "$0")/../tests/checks.sh"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{base/inner,left,right,top,side}
# top links left and right; both link base; base/inner links base; side links base, and its
# tests left. Folders as CMake writes them, absolute, or relative to the root.
cat >"$tree/layers.txt" <<EOF
$tree/base
$tree/base/inner $tree/base
left base
$tree/right $tree/base
$tree/top $tree/left $tree/right
$tree/side $tree/base | $tree/left
EOF

# ExpectVerdict VERDICT STATUS OUTPUT MESSAGE: an allowed include passes in silence; a refused
# one fails, saying MESSAGE.
ExpectVerdict() {
  if [[ $1 == allowed ]]; then
    expect "status" "$2" 0
  else
    expect "status" "$2" 1
    expect "output" "$3" "$4"
  fi
}

while read -r includer included verdict; do
  check_context="$includer includes $included"
  rm -f "$tree"/*/*.cpp "$tree"/*/*.h "$tree"/base/inner/*.cpp
  echo "#include \"$included\"" >"$tree/$includer"
  output=$(bash "$script" "$tree" "$tree/layers.txt")
  ExpectVerdict "$verdict" $? "$output" \
    "$includer includes $included, from a layer ${includer%/*} may not use"
done <<'EOF'
top/a.cpp base/b.h allowed
top/a.cpp left/b.h allowed
left/a.cpp base/b.h allowed
base/inner/a.cpp base/b.h allowed
left/a_test.cpp tests/support/vt_screen.h allowed
left/a_test.h tests/support/memory_machine.h allowed
left/a_fixture.h tests/support/memory_machine.h allowed
left/a_fuzzer.cpp tests/support/memory_machine.h allowed
left/a.h tests/support/memory_machine.h refused
left/a.cpp right/b.h refused
base/a.cpp left/b.h refused
base/a.cpp base/inner/b.h refused
left/a.cpp tests/support/vt_screen.h refused
right/a.cpp elsewhere/b.h refused
side/a_test.cpp left/b.h allowed
side/a_fixture.h base/b.h allowed
side/a.cpp left/b.h refused
side/a_fuzzer.cpp left/b.h refused
top/a_test.cpp side/b.h refused
EOF

# LAYER:OTHER: a layer may not reach the one it must stay apart from, through any path.
rm -f "$tree"/*/*.cpp "$tree"/*/*.h
while read -r pair verdict message; do
  check_context="apart $pair"
  output=$(bash "$script" "$tree" "$tree/layers.txt" "$pair")
  ExpectVerdict "$verdict" $? "$output" "$message"
done <<EOF
left:right allowed
side:left allowed
top:base refused top reaches base through its DEPS, which it must not
nowhere:base refused no layer nowhere in $tree/layers.txt
EOF

# tools/check_portable.sh: only the C++ standard library's headers, tests and fuzzers aside.
portable=$(dirname "$script")/check_portable.sh
while read -r file header verdict; do
  check_context="$file includes <$header>"
  rm -f "$tree"/left/*
  echo "#include <$header>" >"$tree/left/$file"
  output=$(bash "$portable" "$tree/left")
  ExpectVerdict "$verdict" $? "$output" \
    "$tree/left/$file includes <$header>, which is not the C++ standard library's"
done <<'EOF'
a.cpp string allowed
a.h cstdio allowed
a.cpp term.h refused
a.h sys/ioctl.h refused
a_test.cpp unistd.h allowed
a_fuzzer.cpp unistd.h allowed
EOF

finish "layering check: all checks passed"
