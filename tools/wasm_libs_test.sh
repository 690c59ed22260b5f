#!/usr/bin/env bash
# The deb-src entries tools/wasm_libs.sh adds for apt-get source, from apt's sources in a
# folder of the test's own: Debian's and Ubuntu's archives in both formats become deb-src
# entries; other archives, disabled stanzas, comments and entries added before are left out.
set -u
script=$(cd "$(dirname "$0")" && pwd)/wasm_libs.sh
source "$(dirname "$0")/../tests/checks.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/etc/apt/sources.list.d"

cat >"$root/etc/apt/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://mirror.example/debian/
Suites: trixie
Components: main
Enabled: no
EOF
cat >"$root/etc/apt/sources.list.d/vendor.sources" <<'EOF'
Types: deb
URIs: https://vendor.example/apt
Suites: stable
Components: main
EOF
cat >"$root/etc/apt/sources.list" <<'EOF'
deb http://archive.ubuntu.com/ubuntu/ jammy main universe
# deb http://deb.debian.org/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/vendor.gpg] https://vendor.example/apt stable main
deb [arch=amd64] http://ports.ubuntu.com/ubuntu jammy main
EOF
echo 'deb-src http://old.example/debian bookworm main' \
  >"$root/etc/apt/sources.list.d/ixen-deb-src.list"

expected='# ixen-deb-src.sources
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
# ixen-deb-src.list
deb-src http://archive.ubuntu.com/ubuntu/ jammy main universe
deb-src [arch=amd64] http://ports.ubuntu.com/ubuntu jammy main'
expect "entries for Debian's and Ubuntu's archives" "$(APT_ROOT=$root bash "$script" entries)" \
  "$expected"

rm "$root"/etc/apt/sources.list.d/debian.sources "$root"/etc/apt/sources.list
expect "no archive of Debian or Ubuntu" "$(APT_ROOT=$root bash "$script" entries)" ""

finish "wasm_libs: all checks passed"
