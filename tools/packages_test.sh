#!/usr/bin/env bash
# tools/packages.sh against a fake dpkg, apt-get, sudo and id on PATH: what it finds missing,
# what it installs and how, and the command it prints when it may not install.
set -u
script=$(cd "$(dirname "$0")" && pwd)/packages.sh
source "$(dirname "$0")/../tests/checks.sh"

fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
cat >"$fakes/dpkg-query" <<'EOF'
#!/usr/bin/env bash
# Answers from $FAKE/installed, lines of "package architecture".
status=0
for name in "${@:3}"; do
  package=${name%%:*} arch=${name#*:}
  [[ $name == *:* ]] || arch='[^ ]*'
  grep -x "$package $arch" "$FAKE/installed" | sed 's/$/ install ok installed/' || status=1
done
exit $status
EOF
cat >"$fakes/dpkg" <<'EOF'
#!/usr/bin/env bash
case $1 in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) cat "$FAKE/foreign" ;;
  *) echo "${SUDO:+sudo }dpkg $*" >>"$FAKE/log" ;;
esac
EOF
# Logs how it was called; without package lists ($FAKE/lists missing) it knows no package
# until its update, and with $FAKE/broken it fails even then.
cat >"$fakes/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "${SUDO:+sudo }${DEBIAN_FRONTEND:+$DEBIAN_FRONTEND }${DEBCONF_NOWARNINGS:+quiet }apt-get \
${*/DPkg::Lock::Timeout=600/lock}" >>"$FAKE/log"
[[ " $* " == *" update "* ]] && { touch "$FAKE/lists"; exit 0; }
[[ -f $FAKE/lists && ! -f $FAKE/broken ]] && exit 0
echo "E: Unable to locate package ${*: -1}"
exit 100
EOF
cat >"$fakes/sudo" <<'EOF'
#!/usr/bin/env bash
[[ $FAKE_SUDO == yes ]] || exit 1
shift
[[ $1 == true ]] || SUDO=1 "$@"
EOF
cat >"$fakes/id" <<'EOF'
#!/usr/bin/env bash
echo "$FAKE_UID"
EOF
chmod +x "$fakes"/*
export FAKE=$fakes
unset DEBIAN_FRONTEND SUDO

# run UID SUDO INSTALLED FOREIGN GROUP...: the script's output, its status and the fakes' log.
# apt has its package lists unless LISTS=no, and fails to install if BROKEN=yes.
run() {
  local uid=$1 sudo=$2 installed=$3 foreign=$4
  shift 4
  tr ' ' '\n' <<<"$installed" | sed 's/:/ /; /^$/d' >"$fakes/installed"
  echo "$foreign" >"$fakes/foreign"
  : >"$fakes/log"
  rm -f "$fakes/lists" "$fakes/broken"
  [[ ${LISTS:-} == no ]] || touch "$fakes/lists"
  [[ ${BROKEN:-} != yes ]] || touch "$fakes/broken"
  output=$(FAKE_UID=$uid FAKE_SUDO=$sudo PATH="$fakes:$PATH" bash "$script" install "$@" 2>&1)
  status=$?
  log=$(cat "$fakes/log")
}

everything="cmake:amd64 ninja-build:amd64 g++:amd64 make:amd64 pkg-config:amd64
  libncurses-dev:amd64 libmpfr-dev:amd64 ncurses-base:all ncurses-bin:amd64"

check_context="all installed"
run 1000 no "$everything" "" build run
expect "output" "$output" ""
expect "status" "$status" 0
expect "log" "$log" ""

check_context="not root, no sudo"
run 1000 no "${everything/libmpfr-dev:amd64/} libmpfr-dev:arm64" arm64 build run
expect "output" "$output" "Ixen needs packages that are not installed: libmpfr-dev
Install them with:
    sudo apt-get install libmpfr-dev"
expect "status" "$status" 1
expect "nothing installed" "$log" ""

check_context="not root, no sudo, a new architecture"
run 1000 no "" "" armhf
expect "command" "$(tail -1 <<<"$output")" "    sudo dpkg --add-architecture armhf && sudo \
apt-get update && sudo apt-get install g++-arm-linux-gnueabihf qemu-user libncurses-dev:armhf \
libmpfr-dev:armhf libgtest-dev:armhf libgmock-dev:armhf libvterm-dev:armhf"
expect "status" "$status" 1

check_context="root, the package lists current"
run 0 no "${everything/ncurses-base:all/}" "" build run
expect "output" "$output" "tools/packages.sh: installing ncurses-base"
expect "status" "$status" 0
expect "log" "$log" "noninteractive quiet apt-get -qq -o lock install -y ncurses-base"

check_context="root, a fresh system without package lists"
LISTS=no run 0 no "${everything/ make:amd64/}" "" build
expect "output" "$output" "tools/packages.sh: installing make"
expect "status" "$status" 0
expect "log" "$log" "noninteractive quiet apt-get -qq -o lock install -y make
noninteractive quiet apt-get -qq -o lock update
noninteractive quiet apt-get -qq -o lock install -y make"

check_context="root, apt fails"
BROKEN=yes run 0 no "${everything/ make:amd64/}" "" build
expect "output" "$output" "tools/packages.sh: installing make
E: Unable to locate package make
E: Unable to locate package make"
expect "status" "$status" 1

check_context="password-less sudo, a new architecture"
run 1000 yes "g++-aarch64-linux-gnu:amd64 qemu-user:amd64 libncurses-dev:arm64
  libmpfr-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64" "i386" arm64
expect "output" "$output" "tools/packages.sh: installing libvterm-dev:arm64"
expect "log" "$log" "sudo dpkg --add-architecture arm64
sudo noninteractive quiet apt-get -qq -o lock update
sudo noninteractive quiet apt-get -qq -o lock install -y libvterm-dev:arm64"

check_context="no dpkg-query"
output=$(PATH=/nonexistent "$BASH" "$script" install build run test 2>&1)
expect "status" "$?" 0
expect "output" "$output" ""

check_context="unknown group"
PATH="$fakes:$PATH" bash "$script" install build tests >/dev/null 2>&1
expect "status" "$?" 2

finish "packages: all checks passed"
