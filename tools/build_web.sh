#!/usr/bin/env bash
# Builds Ixen for a web page into BUILD/site (make web): the page's npm packages as the lock
# file pins them, GMP and MPFR for WebAssembly (tools/wasm_libs.sh, from its cache when it
# has them), then the program with emscripten.
#   tools/build_web.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: build_web.sh BUILD}
# Debian's emscripten runs its optimizer with node, which finds acorn among Debian's modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if ! command -v npm >/dev/null; then
  echo "make web needs npm: sudo apt-get install npm" >&2
  exit 1
fi
# Installed again only when the lock file is newer than what is installed.
if [[ ! browser/node_modules/.package-lock.json -nt browser/package-lock.json ]]; then
  (cd browser && npm ci --no-audit --no-fund --loglevel=error)
fi

libs=$(bash tools/wasm_libs.sh)
if [[ ! -f $build/CMakeCache.txt ]]; then
  emcmake cmake -S . -B "$build" $(command -v ninja >/dev/null && echo -G Ninja) \
    -DIXEN_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
    -DMPFR_INCLUDE_DIR="$libs/include" -DMPFR_LIBRARY="$libs/lib/libmpfr.a" \
    -DGMP_LIBRARY="$libs/lib/libgmp.a" -DIXEN_XTERM_DIR="$PWD/browser/node_modules/@xterm/xterm"
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}"
