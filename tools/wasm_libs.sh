#!/usr/bin/env bash
# GMP and MPFR for WebAssembly, built with emscripten from Debian's own source packages.
#   tools/wasm_libs.sh          prints the folder holding include/ and lib/ (libgmp.a,
#                               libmpfr.a), building the libraries first when that folder does
#                               not exist yet
#   tools/wasm_libs.sh folder   prints that folder's name only, building nothing (it may not
#                               exist yet)
#   tools/wasm_libs.sh entries  prints the deb-src entries it adds when apt has none (apt's
#                               sources are read under $APT_ROOT, / unless set)
# The folder is a cache outside the clone, under $XDG_CACHE_HOME (or ~/.cache), named after the
# two source versions and the emscripten version, so another clone or a later run on this
# machine reuses it. Everything but the folder's name goes to standard error.
set -euo pipefail

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/ixen/wasm-libs
apt=${APT_ROOT:-}/etc/apt

# Runs a command as root, directly or through password-less sudo.
AsRoot() {
  if [[ $(id -u) == 0 ]]; then
    "$@"
  elif sudo -n true 2>/dev/null; then
    sudo -n "$@"
  else
    echo "tools/wasm_libs.sh: needs root (or password-less sudo) for: $*" >&2
    return 1
  fi
}

# The deb-src entries matching the configured Debian or Ubuntu archive's deb entries: apt-get
# source needs them, and a minimal system has none. Deb822 stanzas (*.sources) become deb-src
# stanzas, one-line entries (*.list) deb-src lines; other archives, which may publish no
# sources, and disabled stanzas are left out.
Deb822Entries() {
  local file
  for file in "$apt"/sources.list.d/*.sources; do
    [[ -f $file && $file != */ixen-deb-src.sources ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*\/(debian|ubuntu)\/?([ \n]|$)/ &&
      !/(^|\n)Enabled: *no/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
  done
}

OneLineEntries() {
  local file
  for file in "$apt"/sources.list "$apt"/sources.list.d/*.list; do
    [[ -f $file && $file != */ixen-deb-src.list ]] || continue
    sed -nE 's,^deb( \[[^]]*\])? ([^ ]*/(debian|ubuntu)/? .*),deb-src\1 \2,p' "$file"
  done
}

# Each file of entries to add, after a line naming it.
SourceEntries() {
  local deb822 lines
  deb822=$(Deb822Entries)
  lines=$(OneLineEntries)
  [[ -z $deb822 ]] || printf '# ixen-deb-src.sources\n%s\n' "$deb822"
  [[ -z $lines ]] || printf '# ixen-deb-src.list\n%s\n' "$lines"
}

# Adds the deb-src entries and reads the lists, only when apt cannot find the sources yet.
EnsureSourceEntries() {
  apt-get source --print-uris -qq gmp >/dev/null 2>&1 && return 0
  local deb822 lines
  deb822=$(Deb822Entries)
  lines=$(OneLineEntries)
  if [[ -z $deb822 && -z $lines ]]; then
    echo "tools/wasm_libs.sh: no Debian or Ubuntu archive in apt's sources to add deb-src for" >&2
    return 1
  fi
  echo "tools/wasm_libs.sh: adding deb-src entries for the configured archive" >&2
  [[ -z $deb822 ]] || printf '%s\n' "$deb822" | AsRoot tee "$apt/sources.list.d/ixen-deb-src.sources" >/dev/null
  [[ -z $lines ]] || printf '%s\n' "$lines" | AsRoot tee "$apt/sources.list.d/ixen-deb-src.list" >/dev/null
  AsRoot apt-get -qq -o DPkg::Lock::Timeout=600 update >&2
}

# The version of a source package apt would fetch, from its .dsc file's name.
SourceVersion() {
  apt-get source --print-uris -qq "$1" | sed -nE "s/.* $1_([^ ]*)\\.dsc .*/\\1/p" | head -n 1
}

# An empty doc/Makefile.in: GMP's configure lists doc/, which Debian's source package leaves out.
StubGmpDoc() {
  mkdir -p doc
  printf '%s:\n\t@:\n' all install install-data install-exec uninstall check clean distclean \
    mostlyclean maintainer-clean >doc/Makefile.in
}

# Builds both libraries into $1 from sources fetched into the folder $2.
Build() {
  local prefix=$1 work=$2 jobs
  jobs=$(nproc)
  jobs=${JOBS:-$jobs}
  (cd "$work" && apt-get source -qq gmp mpfr4 >&2)
  (
    cd "$work"/gmp-*/
    StubGmpDoc
    emconfigure ./configure --host=none --disable-assembly --disable-shared --enable-static \
      --disable-cxx --prefix="$prefix" CC_FOR_BUILD=gcc CFLAGS=-O2
    emmake make -j "$jobs"
    emmake make install
  ) >&2
  (
    cd "$work"/mpfr4-*/
    emconfigure ./configure --host=none --disable-shared --enable-static --disable-thread-safe \
      --with-gmp="$prefix" --prefix="$prefix" CFLAGS=-O2
    emmake make -j "$jobs" -C src
    emmake make -C src install
  ) >&2
}

# The cache folder for the sources apt would fetch and the emscripten installed.
Folder() {
  local gmp mpfr emscripten
  gmp=$(SourceVersion gmp)
  mpfr=$(SourceVersion mpfr4)
  emscripten=$(emcc -dumpversion)
  echo "$cache_root/gmp-${gmp}_mpfr-${mpfr}_emscripten-$emscripten"
}

main() {
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  EnsureSourceEntries
  local folder
  folder=$(Folder)
  if [[ ! -f $folder/lib/libmpfr.a ]]; then
    echo "tools/wasm_libs.sh: building GMP and MPFR for WebAssembly in $folder" >&2
    # Built under a name of its own and renamed when whole, so a build stopped half-way or
    # another one running at the same time leaves no half-built folder under the final name.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    local part=$folder.part.$$
    Build "$part" "$work"
    mv -T "$part" "$folder" 2>/dev/null || rm -rf "$part"
  fi
  echo "$folder"
}

case ${1:-} in
  entries) SourceEntries ;;
  folder) Folder ;;
  *) main ;;
esac
