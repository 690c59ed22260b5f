#!/usr/bin/env bash
# The Debian and Ubuntu packages that building, running and testing Ixen need, in one place.
#   tools/packages.sh list GROUP...      the groups' packages, one a line
#   tools/packages.sh missing GROUP...   those of them not installed, one a line
#   tools/packages.sh install GROUP...   installs the missing ones as root or with password-less
#                                        sudo; otherwise prints the command to type and fails
# On a system without dpkg-query, missing and install do nothing: CMake reports what it lacks.
set -euo pipefail

# The compiler, the build tools and the libraries the program links.
build=(cmake ninja-build g++ make pkg-config libncurses-dev libmpfr-dev)
# The terminal descriptions the program reads at start-up.
run=(ncurses-base ncurses-bin)
# The unit tests, the terminal emulators that judge the screen (xterm on a virtual X server,
# keys sent by xdotool), the manual page and package checks (col comes from bsdextrautils;
# the tests' perl is the essential perl-base), and bc, which the batch is measured beside.
test=(libgtest-dev libbenchmark-dev libvterm-dev tmux man-db groff-base bsdextrautils
  dpkg-dev file bc xvfb xterm xdotool)
# The fuzzers and the clang build (the GCC sanitizer build needs nothing beyond g++).
fuzz=(clang clang-14 libclang-rt-14-dev)
# The aarch64 cross build, its tests run under qemu.
aarch64=(g++-aarch64-linux-gnu qemu-user libncurses-dev:arm64 libmpfr-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libvterm-dev:arm64)
# Optional: faster rebuilds.
cache=(ccache)

usage() {
  echo "usage: $0 list|missing|install GROUP... (groups: build run test fuzz aarch64 cache)" >&2
  exit 2
}

# The packages of the named groups, each once, in order.
Packages() {
  local group
  declare -A seen=()
  for group in "$@"; do
    local -n names=$group
    local name
    for name in "${names[@]}"; do
      [[ -n ${seen[$name]:-} ]] || echo "$name"
      seen[$name]=1
    done
  done
}

# Those of the packages that are not installed. A name without an architecture means the
# machine's own (or a package for all architectures), not another architecture's copy.
Missing() {
  local native
  native=$(dpkg --print-architecture)
  declare -A installed=()
  local package arch status
  while read -r package arch status; do
    [[ $status == "install ok installed" ]] || continue
    installed[$package:$arch]=1
    if [[ $arch == "$native" || $arch == all ]]; then installed[$package]=1; fi
  done < <(dpkg-query -W -f='${Package} ${Architecture} ${Status}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    [[ -n ${installed[$package]:-} ]] || echo "$package"
  done
}

# The foreign architectures the packages name that dpkg does not know yet.
NewArchitectures() {
  local known
  known=" $(dpkg --print-foreign-architectures | tr '\n' ' ') "
  printf '%s\n' "$@" | sed -n 's/^[^:]*://p' | sort -u | while read -r arch; do
    [[ $known == *" $arch "* ]] || echo "$arch"
  done
}

Install() {
  local -a missing architectures as_root=()
  mapfile -t missing < <(Missing "$@")
  ((${#missing[@]})) || return 0
  mapfile -t architectures < <(NewArchitectures "${missing[@]}")
  if [[ $(id -u) != 0 ]]; then
    if ! sudo -n true 2>/dev/null; then
      local command='' arch
      for arch in "${architectures[@]}"; do
        command+="sudo dpkg --add-architecture $arch && sudo apt-get update && "
      done
      echo "Ixen needs packages that are not installed: ${missing[*]}"
      echo "Install them with:"
      echo "    ${command}sudo apt-get install ${missing[*]}"
      return 1
    fi
    as_root=(sudo -n)
  fi
  echo "tools/packages.sh: installing ${missing[*]}"
  for arch in "${architectures[@]}"; do "${as_root[@]}" dpkg --add-architecture "$arch"; done
  "${as_root[@]}" apt-get update -qq >/dev/null
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" \
    >/dev/null
}

(($# >= 2)) || usage
mode=$1
shift
for group in "$@"; do
  [[ $group =~ ^(build|run|test|fuzz|aarch64|cache)$ ]] || usage
done
mapfile -t packages < <(Packages "$@")
if [[ $mode == list ]]; then
  printf '%s\n' "${packages[@]}"
elif [[ $mode != missing && $mode != install ]]; then
  usage
elif command -v dpkg-query >/dev/null; then
  if [[ $mode == missing ]]; then Missing "${packages[@]}"; else Install "${packages[@]}"; fi
fi
