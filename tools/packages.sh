# Debian packages the project's commands need, checked and installed in one
# place. Sourced by tools/build, tests/run-all, .ci/run, fuzz/run and bench/run:
#   missing_packages PKG...  prints those of PKG that are not installed
#   install_packages PKG...  installs the missing ones when running as root
#                            (apt-get update once per run, then apt-get install
#                            -y); fails when some are missing and it is not root
#   need_packages PKG...     install_packages, or names the missing packages
#                            and stops the command
# Without dpkg (not Debian) nothing is checked or installed.

missing_packages()
{
    command -v dpkg-query >/dev/null || return 0
    local p
    for p in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || echo "$p"
    done
}

install_packages()
{
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    [ "$(id -u)" -eq 0 ] || return 1
    echo "Installing Debian packages: ${missing[*]}"
    # One update per run: commands that call each other share it.
    if [ -z "${SCHEDULE_APT_UPDATED:-}" ]; then
        apt-get -o DPkg::Lock::Timeout=600 update
        export SCHEDULE_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y "${missing[@]}"
}

need_packages()
{
    install_packages "$@" && return 0
    local missing
    mapfile -t missing < <(missing_packages "$@")
    echo "$0: missing Debian packages: ${missing[*]}" >&2
    echo "$0: run this as root to install them, or: apt-get install ${missing[*]}" >&2
    exit 1
}
