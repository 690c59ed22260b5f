#!/usr/bin/env bash
# Install rules and the Debian package, from a built tree.
#   package_test.sh BUILD-DIR VERSION          install into a temporary prefix; build the
#                                              package there and check its files and fields
#   package_test.sh BUILD-DIR VERSION install  also install it with apt-get, run it and
#                                              remove it; only in CI as root (else skipped, 77)
# A cross build's programs run under the emulator in IXEN_EMULATOR (a command, e.g.
# qemu-aarch64); its package is for the machine the program was built for.
set -u
build=$1
version=$2
mode=${3:-}
source "$(dirname "$0")/checks.sh"
source=$(dirname "$0")/..

# The program runs with no input from the terminal the test was started from.
run() {
  # shellcheck disable=SC2086 # the emulator command may have arguments
  ${IXEN_EMULATOR:-} "$@" </dev/null
}

# The package's architecture, as CMake worked it out, and what the program's ELF header says
# for it: class, byte order, machine (and for armhf the hard-float ABI).
arch=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
declare -A elf=([amd64]="ELF64 little X86-64" [arm64]="ELF64 little AArch64"
  [armhf]="ELF32 little ARM hard-float" [i386]="ELF32 little 80386"
  [ppc64el]="ELF64 little PowerPC64" [s390x]="ELF64 big S/390")
header=$(readelf -h "$build/ixen")
header_field() { sed -n "s/^ *$1: *//p" <<<"$header"; }
abi=$(header_field Flags | grep -o hard-float)
machine="$(header_field Class) $(header_field Data | sed 's/.*, \(.*\) endian/\1/')"
machine+=" $(header_field Machine | awk '{print $NF}')${abi:+ $abi}"
[[ -n $arch ]] || { echo "FAIL: no package architecture in $build/CPackConfig.cmake"; exit 1; }
[[ -n ${elf[$arch]:-} ]] || { echo "FAIL: no ELF header known for the architecture '$arch'"; exit 1; }
expect "machine code for $arch" "$machine" "${elf[$arch]}"

if [[ $mode == install ]] && [[ ${CI:-} != true || $EUID != 0 ]]; then
  echo "skipped: installs a package on the system, so only in CI (CI=true) as root"
  exit 77
fi
if [[ $mode == install && $arch != "$(dpkg --print-architecture)" ]]; then
  echo "skipped: an $arch package does not install on this $(dpkg --print-architecture) system"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# apt reads the package as its own unprivileged user.
chmod 755 "$scratch"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null || exit 1
expect "installed files" "$(cd "$scratch/prefix" && find . ! -type d | sort | tr '\n' ' ')" \
  "./bin/ixen ./share/bash-completion/completions/ixen ./share/doc/ixen/IXEN.DOC \
./share/doc/ixen/changelog.gz ./share/doc/ixen/copyright ./share/man/man1/ixen.1.gz "
expect "installed program" "$(run "$scratch/prefix/bin/ixen" --version)" "Ixen $version"

if ! (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/package") \
  >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
deb=$scratch/package/ixen_${version}_$arch.deb
[[ -f $deb ]] || { echo "FAIL: no package $deb"; ls "$scratch/package"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" "$(field Package)" ixen
expect "Version" "$(field Version)" "$version"
expect "Architecture" "$(field Architecture)" "$arch"
expect "Maintainer" "$(field Maintainer)" "Ixen maintainers <maintainers@ixen.invalid>"
expect "Section" "$(field Section)" utils
expect "Priority" "$(field Priority)" optional
expect "Description" "$(field Description | head -1)" \
  "full-screen electronics calculator for the terminal"
# The names only, without the version constraints.
depends=$(field Depends | tr ',' '\n' | sed 's/ *(.*//; s/^ *//' | sort | tr '\n' ' ')
expect "Depends" "$depends" "libc6 libgcc-s1 libmpfr6 libstdc++6 libtinfo6 "

# Files as "mode owner path", directories left out.
expect "contents" "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | tr '\n' ';')" \
  "-rwxr-xr-x root/root ./usr/bin/ixen;\
-rw-r--r-- root/root ./usr/share/bash-completion/completions/ixen;\
-rw-r--r-- root/root ./usr/share/doc/ixen/IXEN.DOC;\
-rw-r--r-- root/root ./usr/share/doc/ixen/changelog.gz;\
-rw-r--r-- root/root ./usr/share/doc/ixen/copyright;\
-rw-r--r-- root/root ./usr/share/man/man1/ixen.1.gz;"
dpkg-deb -x "$deb" "$scratch/unpacked"
expect "packaged program" "$(run "$scratch/unpacked/usr/bin/ixen" --version)" "Ixen $version"
docs=$scratch/unpacked/usr/share
zgrep -q '^\.I /usr/share/doc/ixen/IXEN\.DOC$' "$docs/man/man1/ixen.1.gz" ||
  fail "the manual page does not name /usr/share/doc/ixen/IXEN.DOC"
for file in man/man1/ixen.1 doc/ixen/changelog; do
  cmp -s <(zcat "$docs/$file.gz") "$source/doc/${file##*/}" ||
    expect "packaged $file.gz" "differs" "doc/${file##*/} compressed"
done
for file in doc/ixen/IXEN.DOC:doc/IXEN.DOC doc/ixen/copyright:doc/copyright \
  bash-completion/completions/ixen:completion/ixen; do
  cmp -s "$docs/${file%:*}" "$source/${file#*:}" ||
    expect "packaged ${file%:*}" "differs" "the same as ${file#*:}"
done
expect "changelog's version" "$(sed -n '1s/^ixen (\(.*\)) .*/\1/p' "$source/doc/changelog")" \
  "$version"

# Debian's own checks, where lintian is installed: no error and no warning (once, not again
# before installing).
if [[ $mode != install ]] && command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian finds errors or warnings"; }
fi

[[ $mode == install ]] || finish "package: all checks passed"

if dpkg-query -W ixen >/dev/null 2>&1; then
  echo "FAIL: ixen is already installed on this system; not touching it"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; exit 1; }
expect "installed package runs" "$(/usr/bin/ixen --version </dev/null)" "Ixen $version"
expect "man finds the page" "$(man -w ixen)" /usr/share/man/man1/ixen.1.gz
# Unless dpkg is told to leave documentation out, as some container images do.
if ! grep -qs '^path-exclude.*/usr/share/doc' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/*; then
  [[ -f /usr/share/doc/ixen/IXEN.DOC ]] || expect "installed IXEN.DOC" "missing" "there"
fi
apt-get remove -y -qq ixen >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; exit 1; }
[[ ! -e /usr/bin/ixen ]] || expect "removed" "/usr/bin/ixen still there" "gone"
finish "package: all checks passed"
