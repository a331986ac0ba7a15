#!/usr/bin/env bash
# The man page and completions that cmake/season-codes.cmake makes from a
# season's code lists, for texts that CMake, roff, zsh and fish each read in
# their own way: a ';' (a CMake list separator), a backslash, a ':' and a quote, a
# '[', and a text that begins with a dot.
#   season_codes_test.sh <project folder>
set -u
source_dir=$1

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\t%s\n' season '.Odd; season' >"$work/codes"
printf '%s\t%s\t%s\n' dates 10/6 4/17 team aaa 'Semi;colon' team bbb "Back\\slash: 'quoted'" \
    team ccc '[Bracket' division ddd '.Dot start' >>"$work/codes"

make()
{
    cmake -DCODES="$work/codes" -DMODE="$1" -DINPUT="$source_dir/$2" -DOUTPUT="$work/$3" \
        -P "$source_dir/cmake/season-codes.cmake" || fail "season-codes.cmake $1 $2"
}
make man man/schedule.1 man
make template completions/schedule.bash.in bash
make template completions/_schedule.in zsh
make template completions/schedule.fish.in fish

# block NAME: the lines of the man page between its begin and end comments.
block()
{
    awk -v name="$1" '$0 == ".\\\" end " name { on = 0 } on { print }
                      $0 == ".\\\" begin " name { on = 1 }' "$work/man"
}
expected=$(printf '%s\n' '.TP 6' '.B aaa' 'Semi;colon' '.TP 6' '.B bbb' "Back\\eslash: 'quoted'" \
    '.TP 6' '.B ccc' '[Bracket')
[ "$(block teams)" = "$expected" ] || fail "man page teams:"$'\n'"$(block teams)"
expected=$(printf '%s\n' '.TP 6' '.B ddd' '\&.Dot start')
[ "$(block divisions)" = "$expected" ] || fail "man page divisions:"$'\n'"$(block divisions)"
expected=$(printf '%s\n' 'This build carries the season' '.I \&.Odd; season' '(10/6 to 4/17).')
[ "$(block season)" = "$expected" ] || fail "man page season:"$'\n'"$(block season)"

grep -qx '    local teams=(aaa bbb ccc)' "$work/bash" || fail "bash teams: $(grep teams= "$work/bash")"
grep -qx '    local divisions=(ddd)' "$work/bash" || fail "bash divisions: $(grep divisions= "$work/bash")"

# What zsh reads from the arrays: each entry's code and description.
if command -v zsh >/dev/null; then
    got=$(zsh -fc 'eval "$(sed -n "/^teams=(/,/^)/p;/^divisions=(/,/^)/p" "$1")"
                   print -rl -- $teams $divisions' zsh "$work/zsh")
    expected=$(printf '%s\n' 'aaa:Semi;colon' "bbb:Back\\\\slash\\: 'quoted'" 'ccc:[Bracket' \
        'ddd:.Dot start')
    [ "$got" = "$expected" ] || fail "zsh entries:"$'\n'"$got"
fi

# What fish reads from its lists: each code and its text, as the completion
# describes them.
if command -v fish >/dev/null; then
    got=$(env -u SCHEDULE_FILE HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/cache" fish --no-config -c 'source $argv[1]; __schedule_codes schedule ""' \
        "$work/fish")
    expected=$(printf '%s\t%s\t%s\n' team aaa 'Semi;colon' team bbb "Back\\slash: 'quoted'" \
        team ccc '[Bracket' division ddd '.Dot start')
    [ "$got" = "$expected" ] || fail "fish entries:"$'\n'"$got"
fi

[ $failures -eq 0 ] && echo "season-codes.cmake writes odd texts as roff, bash, zsh and fish read them"
exit $((failures > 0))
