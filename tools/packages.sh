#!/usr/bin/env bash
# The Debian and Ubuntu packages that building, running and testing Ixen need, in one place.
#   tools/packages.sh list GROUP...      the groups' packages, one a line
#   tools/packages.sh missing GROUP...   those of them not installed, one a line
#   tools/packages.sh install GROUP...   installs the missing ones as root or with password-less
#                                        sudo (root needs no sudo); otherwise prints the command
#                                        to type and fails
# On a system without dpkg-query, missing and install do nothing: CMake reports what it lacks.
set -euo pipefail

# The compiler, the build tools and the libraries the program links.
build=(cmake ninja-build g++ make pkg-config libncurses-dev libmpfr-dev)
# The terminal descriptions the program reads at start-up.
run=(ncurses-base ncurses-bin)
# The unit tests, the terminal descriptions of direct-colour terminals (ncurses-term), the
# terminal emulators that judge the screen (tmux and GNU screen; xterm, rxvt-unicode and
# sakura on a virtual X server, keys sent by xdotool), the manual page checks (col comes from
# bsdextrautils; the tests' perl is the essential perl-base) and the package's, bc, which the
# batch is measured beside, the locale sources from which the tests compile 8-bit locales of
# their own, and bash-completion, which the completion test loads.
test=(libgtest-dev libbenchmark-dev libvterm-dev ncurses-term tmux screen man-db groff-base
  bsdextrautils lintian bc xvfb xterm rxvt-unicode sakura xdotool locales bash-completion)
# The Debian package: dpkg-shlibdeps and file read the program's library dependencies.
package=(dpkg-dev file)
# The fuzzers and the clang build (the GCC sanitizer build needs nothing beyond g++).
fuzz=(clang clang-14 libclang-rt-14-dev)
# The cross builds, one group a Debian architecture: the cross compiler, the target's libraries
# (adding the architecture to dpkg) and qemu-user, which runs the tests.
cross_libraries=(libncurses-dev libmpfr-dev libgtest-dev libgmock-dev libvterm-dev)
arm64=(g++-aarch64-linux-gnu qemu-user "${cross_libraries[@]/%/:arm64}")
armhf=(g++-arm-linux-gnueabihf qemu-user "${cross_libraries[@]/%/:armhf}")
i386=(g++-i686-linux-gnu qemu-user "${cross_libraries[@]/%/:i386}")
ppc64el=(g++-powerpc64le-linux-gnu qemu-user "${cross_libraries[@]/%/:ppc64el}")
# The web page (make web, make test-web): emscripten with the acorn module its optimizer
# loads, dpkg-dev and m4 to unpack and configure GMP's and MPFR's sources, Node.js for the
# page's packages and the tests, Chromium and a monospace font to run the page in.
web=(emscripten node-acorn binaryen dpkg-dev m4 nodejs chromium fonts-dejavu-core)
# Optional: faster rebuilds.
cache=(ccache)
groups='build run test package fuzz arm64 armhf i386 ppc64el web cache'

usage() {
  echo "usage: $0 list|missing|install GROUP... (groups: $groups)" >&2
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
  # The package lists are read again for a new architecture, or when apt does not know a
  # package or cannot fetch it (a fresh system has no lists yet).
  local log status=0
  log=$(mktemp)
  if ((${#architectures[@]})) || ! QuietApt install -y "${missing[@]}"; then
    QuietApt update && QuietApt install -y "${missing[@]}" || status=1
  fi
  ((status == 0)) || cat "$log"
  rm -f "$log"
  return $status
}

# apt-get, as Install's as_root, saying nothing unless it fails (its output goes to Install's
# log): no questions, no debconf warnings (a minimal system has no apt-utils), and a wait
# while another install holds dpkg's lock.
QuietApt() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes \
    apt-get -qq -o DPkg::Lock::Timeout=600 "$@" >>"$log" 2>&1
}

(($# >= 2)) || usage
mode=$1
shift
for group in "$@"; do
  [[ " $groups " == *" $group "* ]] || usage
done
mapfile -t packages < <(Packages "$@")
if [[ $mode == list ]]; then
  printf '%s\n' "${packages[@]}"
elif [[ $mode != missing && $mode != install ]]; then
  usage
elif command -v dpkg-query >/dev/null; then
  if [[ $mode == missing ]]; then Missing "${packages[@]}"; else Install "${packages[@]}"; fi
fi
