#!/usr/bin/env bash
# completions/help-lists.awk, which the completions run on the help text of a
# season read at run time, gives back the lists seasonc writes for that season
# (seasonc --codes), for programs of seasons whose help text lays its lists
# out in different ways: a last line of one or two entries, texts longer than
# their column, 64 teams, periods after the lists.
#   help_lists_test.sh <help-lists.awk> <program> <its code lists> [<program> <code lists>]...
set -u
awk_program=$1
shift

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

seasons=0
while [ $# -ge 2 ]; do
    program=$1 codes=$2
    shift 2
    seasons=$((seasons + 1))
    expected=$(grep -E '^(team|division)'$'\t' "$codes")
    [ -n "$expected" ] || fail "no teams or divisions in $codes"
    actual=$("$program" -h | awk -f "$awk_program") || fail "$program -h | awk fails"
    [ "$actual" = "$expected" ] ||
        fail "${program##*/}: the lists read from its help text differ from $codes:"$'\n'"$(
            diff <(echo "$expected") <(echo "$actual"))"
done

[ $failures -eq 0 ] && echo "help-lists.awk reads the lists of $seasons seasons' help texts"
exit $((failures > 0))
