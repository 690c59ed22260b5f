#!/usr/bin/env bash
# Compiles the program's sources for the web page (every layer but the terminal back end,
# without the tests and the fuzzers) with emscripten, syntax only, so that code the native
# compiler takes and emscripten's clang 14 and libc++ 14 do not is found by `make test`, not
# only by `make web`. Exits 77 (skipped) without emscripten or GMP and MPFR built for it.
# Usage: check_web_compiles.sh ROOT GENERATED-DIR
set -u
root=$(cd "${1:?usage: check_web_compiles.sh ROOT GENERATED-DIR}" && pwd)
generated=${2:?usage: check_web_compiles.sh ROOT GENERATED-DIR}
cd "$root" || exit 2

if ! command -v em++ >/dev/null; then
  echo "skipped: no em++ (the web group of tools/packages.sh)"
  exit 77
fi
libs=$(bash tools/wasm_libs.sh folder 2>/dev/null)
if [[ ! -f $libs/include/mpfr.h ]]; then
  echo "skipped: GMP and MPFR for WebAssembly not built yet (make web builds them)"
  exit 77
fi

mapfile -t layers < <(grep -l '^ixen_layer(' */CMakeLists.txt | xargs -n 1 dirname | grep -vx terminal)
sources=(web_main.cpp)
for layer in "${layers[@]}"; do
  for file in "$layer"/*.cpp; do
    [[ -e $file && $file != *_test.cpp && $file != *_fuzzer.cpp ]] && sources+=("$file")
  done
done
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 em++ -std=c++20 -fsyntax-only \
  -Wall -Wextra -Wpedantic -Werror -I. -I"$generated" -I"$libs/include"
status=$?
((status == 0)) || { echo "the sources above do not compile for the web page"; exit 1; }
echo "all ${#sources[@]} sources compile for the web page"
