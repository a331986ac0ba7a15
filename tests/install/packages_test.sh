#!/usr/bin/env bash
# tools/packages.sh, the Debian package check and install of the README's
# commands and CI, against stand-ins for dpkg-query, apt-get and id in a temp
# folder: only missing packages are installed, with one apt-get update per
# run, only as root; otherwise the missing ones are named and the command stops.
#   packages_test.sh <tools/packages.sh>
set -u
library=$1

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
# dpkg-query -W -f=... PKG: "installed" for the packages listed in $INSTALLED.
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for p in $INSTALLED; do [ "$p" = "$3" ] && { printf installed; exit 0; }; done
exit 1
STUB
# apt-get: records its arguments, one call a line.
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$APT_LOG"
STUB
# id -u: the user id in $FAKE_UID.
cat >"$stubs/id" <<'STUB'
#!/bin/sh
echo "$FAKE_UID"
STUB
chmod +x "$stubs"/*

# run UID INSTALLED SCRIPT: runs SCRIPT in bash with the library sourced;
# sets out (stdout and stderr), status and log (apt-get's calls).
run()
{
    : >"$stubs/apt.log"
    out=$(PATH=$stubs:$PATH FAKE_UID=$1 INSTALLED=$2 APT_LOG=$stubs/apt.log \
        SCHEDULE_APT_UPDATED='' bash -c ". '$library'; $3" 2>&1)
    status=$?
    log=$(sed 's/-o DPkg::Lock::Timeout=[0-9]* //' "$stubs/apt.log")
}

run 0 "cmake g++ make" "need_packages cmake g++ make"
[ $status -eq 0 ] && [ -z "$log" ] || fail "nothing missing: status $status, apt-get: $log"

run 0 "g++" "need_packages cmake g++ make"
[ $status -eq 0 ] || fail "root, two missing: status $status: $out"
[ "$log" = $'update\ninstall -y cmake make' ] || fail "root, two missing: apt-get: $log"

# Two calls in one run, and a command started by it: one update.
run 0 "" "need_packages cmake; install_packages zsh; bash -c '. \"$library\"; need_packages faketime'"
[ "$log" = $'update\ninstall -y cmake\ninstall -y zsh\ninstall -y faketime' ] ||
    fail "one run: more than one update: $log"

run 1000 "g++" "need_packages cmake g++ make; echo went on"
[ $status -eq 1 ] || fail "not root, missing: status $status"
[ -z "$log" ] || fail "not root: apt-get ran: $log"
[[ $out == *"missing Debian packages: cmake make"* ]] || fail "not root: missing ones not named: $out"
[[ $out != *"went on"* ]] || fail "not root: the command went on"

run 1000 "g++" "install_packages zsh || echo optional missing; missing_packages zsh valgrind g++"
[ "$out" = $'optional missing\nzsh\nvalgrind' ] || fail "optional packages: $out"

[ $failures -eq 0 ] && echo "packages.sh: every case passes"
exit $((failures > 0))
