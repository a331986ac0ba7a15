#!/usr/bin/env bash
# cmake --install into a scratch DESTDIR, then the installed program, man pages
# and completions used from there as a user's shell would find them.
#   install_test.sh <build folder> <built program>
set -u
build=$1
program=$2

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The staged tree and the install's log, each in a temp folder of its own.
root=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$root" "$logs"' EXIT
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$logs/install.log" 2>&1; then
    cat "$logs/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
usr=$root/usr

# Every file in its standard place.
installed=$usr/bin/schedule
[ -x "$installed" ] || fail "no program at usr/bin/schedule"
pages=("$usr"/share/man/man1/schedule.1* "$usr"/share/man/man5/schedule-season.5*)
[ -f "${pages[0]}" ] || fail "no schedule(1) in usr/share/man/man1"
[ -f "${pages[1]}" ] || fail "no schedule-season(5) in usr/share/man/man5"
# Exactly these files: seasonc, a tool of the build, is not installed;
# schedule-season(5), the season file's form, is, for the users of -f.
listed=$(cd "$root" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
expected="./usr/bin/schedule ./usr/share/bash-completion/completions/schedule"
expected+=" ./usr/share/doc/schedule/changelog.Debian.gz ./usr/share/doc/schedule/copyright"
expected+=" ./usr/share/fish/vendor_completions.d/schedule.fish"
expected+=" ./usr/share/lintian/overrides/schedule ./usr/share/man/man1/${pages[0]##*/}"
expected+=" ./usr/share/man/man5/${pages[1]##*/}"
expected+=" ./usr/share/zsh/vendor-completions/_schedule "
[ "$listed" = "$expected" ] || fail "installed files: $listed; expected: $expected"
[ -f "$usr/share/bash-completion/completions/schedule" ] ||
    fail "no bash completion in usr/share/bash-completion/completions"
[ -f "$usr/share/zsh/vendor-completions/_schedule" ] ||
    fail "no zsh completion in usr/share/zsh/vendor-completions"

# The installed program runs and answers as the built one does.
for args in "-v" "-h" "1/20" "-n5 bos 2/1" "-C 2" "5/4" "-tzzz"; do
    # shellcheck disable=SC2086 # the arguments are words
    expected=$(exec -a schedule "$program" $args 2>&1; echo "status $?")
    # shellcheck disable=SC2086
    actual=$(exec -a schedule "$installed" $args 2>&1; echo "status $?")
    [ "$expected" = "$actual" ] || fail "installed 'schedule $args' differs from the built program"
done
"$installed" -v | grep -q '^Sports schedule program v' || fail "installed 'schedule -v' prints no version"

# The licence, as Debian's copyright file, and the changelog, compressed.
copyright=$usr/share/doc/schedule/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'Copyright: 2026 the schedule developers' "$copyright" ||
    fail "the copyright file names no holder"
gzip -dc "$usr/share/doc/schedule/changelog.Debian.gz" | head -1 | grep -q '^schedule (' ||
    fail "changelog.Debian.gz is no Debian changelog"

# The man pages, as man reads them: compressed or not, they format without a
# warning from groff or mandoc.
for page in "${pages[@]}"; do
    name=${page##*/}
    name=${name%.gz}
    out=$(gzip -dcf "$page" | groff -man -ww -Tascii 2>&1 >/dev/null)
    [ -z "$out" ] || fail "installed $name warns: $out"
    if command -v mandoc >/dev/null; then
        out=$(gzip -dcf "$page" | mandoc -Tlint -Wwarning 2>&1) || fail "mandoc -Tlint $name: $out"
    fi
    heading=$(tr a-z A-Z <<<"${name%.*}(${name##*.})")
    gzip -dcf "$page" | groff -man -Tascii -P-c 2>/dev/null | grep -q "^$heading" ||
        fail "installed $name does not format"
done

# bash-completion loads the completion on demand from the installed folder.
if [ -r /usr/share/bash-completion/bash_completion ]; then
    loaded=$(XDG_DATA_DIRS=$usr/share bash -c '
        . /usr/share/bash-completion/bash_completion
        complete -r schedule 2>/dev/null
        __load_completion schedule && complete -p schedule' 2>&1)
    [ "$loaded" = "complete -F _schedule schedule" ] ||
        fail "bash-completion does not load the installed completion: $loaded"
fi

# zsh's compinit finds it in the vendor folder; compinit writes no dump file (-D,
# and no -d after it, which would turn dumping back on).
if command -v zsh >/dev/null; then
    found=$(zsh -f -c 'fpath=("$1" $fpath); autoload -Uz compinit; compinit -u -D
                       print -r -- ${_comps[schedule]:-none}' zsh "$usr/share/zsh/vendor-completions")
    [ "$found" = "_schedule" ] || fail "zsh does not find the installed completion: $found"
fi

# fish loads it from the vendor folder under a folder of XDG_DATA_DIRS, with a
# home, configuration and data of its own and the installed program on PATH.
if command -v fish >/dev/null; then
    fish_home=$(mktemp -d)
    found=$(HOME=$fish_home XDG_CONFIG_HOME=$fish_home/config XDG_DATA_HOME=$fish_home/data \
        XDG_CACHE_HOME=$fish_home/cache XDG_DATA_DIRS=$usr/share PATH=$usr/bin:$PATH \
        fish -c 'complete -C "schedule -oj"; functions --details __schedule_candidates' 2>&1)
    rm -rf "$fish_home"
    [ "$found" = $'-ojson\tprint the games as JSON data\n'"$usr/share/fish/vendor_completions.d/schedule.fish" ] ||
        fail "fish does not load the installed completion: $found"
fi

[ $failures -eq 0 ] && echo "installed into $root: program, man pages and completions work"
exit $((failures > 0))
