#!/usr/bin/env bash
# schedule(1) against the program it documents: lint-clean under groff and
# mandoc, an entry for every option of the help text, exactly the season's
# teams and divisions (as seasonc lists them), and the version of -v.
#   man_test.sh <program> <season's code lists> <built page> [<page in the source tree>]
# With the third argument (a build of the season the page was written for),
# the page in the tree must be the one the build installs.
set -u
program=$1
codes=$2
page=$3
source_page=${4:-}
. "$(dirname "$0")/help_text.sh"
. "$(dirname "$0")/season_codes.sh"

command -v groff >/dev/null || { echo "SKIP: groff is not installed"; exit 77; }

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Lint: no warning at all from either formatter.
out=$(groff -man -ww -z "$page" 2>&1) || fail "groff exits $?"
[ -z "$out" ] || fail "groff warns: $out"
if command -v mandoc >/dev/null; then
    out=$(mandoc -Tlint -Wwarning "$page" 2>&1) || fail "mandoc -Tlint: $out"
fi

# Every option of the help text heads an entry (.TP, then .B or .BI \-x).
options=$(help_options)
[ -n "$options" ] || fail "no options found in $program -h"
entries=$(awk '/^\.SH OPTIONS/ { on = 1; next } /^\.SH/ { on = 0 }
               on && tagged { print } { tagged = on && /^\.TP/ }' "$page")
for option in $options; do
    grep -q -- "^\.BI\? \\\\${option}\( \|$\)" <<<"$entries" ||
        fail "option $option of the help text has no entry in OPTIONS"
done

# The team and division lists hold exactly the season's entries, in order.
for list in teams divisions; do
    expected=$(code_entries "$codes" $list)
    [ -n "$expected" ] || fail "no $list found in $codes"
    actual=$(awk -v list="$list" '
        $0 == ".\\\" begin " list { on = 1; next }
        $0 == ".\\\" end " list { on = 0 }
        on && /^\.B / { code = substr($0, 4); getline name; print code " " name }' "$page")
    [ "$expected" = "$actual" ] ||
        fail "$list differ from the season's:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
done

# The page's version is the program's.
version=$("$program" -v | sed -n '1s/.* v\([0-9.]*\) by .*/\1/p')
grep -q "^\.TH SCHEDULE 1 [^ ]* \"schedule $version\"" "$page" ||
    fail "the page's .TH line does not name version $version"

if [ -n "$source_page" ]; then
    diff -u "$source_page" "$page" >/dev/null ||
        fail "$source_page is not what this build installs (update its lists):"$'\n'"$(diff -u "$source_page" "$page")"
fi

[ $failures -eq 0 ] && echo "schedule(1) agrees with $program -h and $codes"
exit $((failures > 0))
