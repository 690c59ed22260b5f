#!/usr/bin/env bash
# Writes WebAssembly as a script that gives its bytes, in base64, as kIxenWasm.
# Usage: wasm_script.sh IN.wasm OUT.js
set -euo pipefail
{
  printf "'use strict';\n// The program's WebAssembly, in base64.\nconst kIxenWasm = '"
  base64 -w 0 "$1"
  printf "';\n"
} >"$2"
