#!/usr/bin/env bash
# The bash completion of schedule, run as bash runs it: the command line is
# split into COMP_WORDS, the function fills COMPREPLY. It runs in a temp
# folder that is its home, with no season file in the environment.
#   bash_completion_test.sh <season's code lists> <completion file>
#                           <program of another season> <its code lists>
set -u
codes=$1
completion=$2
other_program=$3
other_codes=$4
. "$(dirname "$0")/season_codes.sh"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir "$home/plain"
export HOME=$home/plain
unset SCHEDULE_FILE XDG_CONFIG_HOME

# Load it the way an interactive shell has it: after bash-completion.
if [ -r /usr/share/bash-completion/bash_completion ]; then
    . /usr/share/bash-completion/bash_completion
fi
. "$completion"

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[[ $(complete -p schedule 2>/dev/null) == "complete -F _schedule schedule" ]] ||
    fail "schedule is not completed by _schedule: $(complete -p schedule 2>&1)"

# complete_line LINE: COMPREPLY for the last word of LINE ("" after a blank).
complete_line()
{
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$1
    COMP_POINT=${#1}
    COMPREPLY=()
    _schedule schedule "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    echo "${COMPREPLY[*]}"
}

teams=$(code_entries "$codes" teams | cut -d' ' -f1 | tr '\n' ' ')
divisions=$(code_entries "$codes" divisions | cut -d' ' -f1 | tr '\n' ' ')
all_t=$(for t in $teams; do printf -- '-t%s ' "$t"; done)
all_d=$(for d in $divisions; do printf -- '-d%s ' "$d"; done)

# line | expected candidates
cases=(
    "schedule b|bos buf"
    "schedule n|njd nyi nyr nea"
    "schedule p|phl pit pac"
    "schedule bo|bos"
    "schedule zz|"
    "schedule -t|${all_t% }"
    "schedule -tb|-tbos -tbuf"
    "schedule -tnea|"
    "schedule -d|${all_d% }"
    "schedule -da|-datl"
    "schedule -t bo|"
    "schedule -t |"
    "schedule -d a|"
    "schedule -d |"
    "schedule -tbos -d |"
    "schedule -|-v -h -C -m -S -T -H -A -n -t -d -f -I -oics -ojson -ocsv"
    "schedule -n|"
    "schedule -o|-oics -ojson -ocsv"
    "schedule -oj|-ojson"
    "schedule -ocsv -H p|phl pit pac"
    "schedule -n5 p|phl pit pac"
    "schedule -C -H -A n|njd nyi nyr nea"
    "schedule -C -m bos n|njd nyi nyr nea"
    "schedule -S bos n|njd nyi nyr nea"
    "schedule -T bos n|njd nyi nyr nea"
    "schedule bos p|phl pit pac"
    "schedule -tbos -dpac -|-v -h -C -m -S -T -H -A -n -t -d -f -I -oics -ojson -ocsv"
    "schedule bos nyr b|"
    "schedule -tbos nea -t|"
    "schedule -C 2 b|"
    "schedule 2/1 -|"
    "schedule -v b|"
    "schedule -h b|"
    "schedule |$teams$divisions"
    # A season file's name is no code and no date, whatever it begins with.
    "schedule -f a.season bos nyr b|"
    "schedule -f a.season -|-v -h -C -m -S -T -H -A -n -t -d -f -I -oics -ojson -ocsv"
)
for c in "${cases[@]}"; do
    line=${c%%|*}
    expected=${c#*|}
    expected=${expected% }
    actual=$(complete_line "$line")
    [ "$actual" = "$expected" ] || fail "'$line': expected '$expected', got '$actual'"
done

# Season files after -f, attached or in the next word, from a folder of its
# own; a folder's name ends in a slash in the attached form, where bash cannot
# tell it is one. Compared sorted, as bash shows them.
files=$home/files
mkdir -p "$files/leagues"
touch "$files/a.season" "$files/b.season" "$files/2025.season" "$files/leagues/x.season" \
    "$files/my league.season"
cd "$files" || exit 1
# line | expected candidates, sorted
file_cases=(
    "schedule -f a|a.season"
    "schedule -f 2|2025.season"
    "schedule -f l|leagues"
    "schedule -f leagues/|leagues/x.season"
    "schedule -fa|-fa.season"
    "schedule -fl|-fleagues/"
    "schedule -fleagues/|-fleagues/x.season"
    "schedule -f|-f2025.season -fa.season -fb.season -fleagues/ -fmy league.season"
    "schedule -tbos -f b|b.season"
    "schedule -f a.season -f b|b.season"
    "schedule -f zz|"
    "schedule 2/1 -f |"
    "schedule -v -f |"
    "schedule -t -f|"
    # The games file of -I, then a teams file, and nothing after them.
    "schedule -I a|a.season"
    "schedule -Ia|-Ia.season"
    "schedule -I|-I2025.season -Ia.season -Ib.season -Ileagues/ -Imy league.season"
    "schedule -I a.season b|b.season"
    "schedule -Ia.season b|b.season"
    "schedule -I a.season b.season |"
    "schedule -Ia.season b.season |"
    "schedule -tbos -I a.season 2|2025.season"
)
for c in "${file_cases[@]}"; do
    line=${c%%|*}
    expected=${c#*|}
    complete_line "$line" >/dev/null
    actual=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
    [ "$actual" = "$expected" ] || fail "'$line': expected '$expected', got '$actual'"
done
# A name with a blank is one candidate.
complete_line "schedule -fmy" >/dev/null
[ "${#COMPREPLY[@]}" = 1 ] && [ "${COMPREPLY[0]}" = "-fmy league.season" ] ||
    fail "'schedule -fmy': expected one candidate '-fmy league.season', got: ${COMPREPLY[*]}"

# The codes of a season file read at run time: those the program lists for it
# in its help text, asked of the command being completed, here a stand-in for
# the program that prints the help text of another season's program.
program_stand_in "$home/bin" "$home/calls" "$other_program"
mkdir -p "$home/configured/.config/schedule" "$home/xdg/schedule" "$home/xdg-empty"
touch "$home/configured/.config/schedule/season" "$home/xdg/schedule/season"

other_teams=$(code_entries "$other_codes" teams | cut -d' ' -f1 | paste -sd' ')
other_divisions=$(code_entries "$other_codes" divisions | cut -d' ' -f1 | paste -sd' ')
other_t=$(for t in $other_teams; do printf -- '-t%s ' "$t"; done)
other_d=$(for d in $other_divisions; do printf -- '-d%s ' "$d"; done)
[ -n "$other_teams" ] && [ "$other_teams" != "$(echo $teams)" ] ||
    fail "the other season's teams are none or this season's: $other_teams"

# environment | line | expected candidates | the program's arguments, one run a ";"
season_cases=(
    "|schedule -f x.season |$other_teams $other_divisions|-fx.season -h"
    "|schedule -fx.season -t|${other_t% }|-fx.season -h"
    "|schedule -fa.season -f x.season -d|${other_d% }|-fx.season -h"
    "|schedule -f ~/x.season |$other_teams $other_divisions|-f$HOME/x.season -h"
    "|schedule -f bad.season ||-fbad.season -h"
    "|schedule -f 2025.season |$other_teams $other_divisions|-f2025.season -h"
    "|schedule -fa.season -C -m bos |$other_teams $other_divisions|-fa.season -h"
    "|schedule -f x.season bos nyr ||"
    "|schedule -f x.season -|-v -h -C -m -S -T -H -A -n -t -d -f -I -oics -ojson -ocsv|"
    "|schedule b|bos buf|"
    "SCHEDULE_FILE=x.season|schedule |$other_teams $other_divisions|-h"
    "SCHEDULE_FILE=|schedule b|bos buf|"
    "SCHEDULE_FILE=x.season|schedule -f y.season -t|${other_t% }|-fy.season -h"
    "XDG_CONFIG_HOME=$home/xdg|schedule |$other_teams $other_divisions|-h"
    "HOME=$home/configured|schedule |$other_teams $other_divisions|-h"
    "HOME=$home/configured XDG_CONFIG_HOME=|schedule |$other_teams $other_divisions|-h"
    "HOME=$home/configured XDG_CONFIG_HOME=$home/xdg-empty|schedule b|bos buf|"
)
for c in "${season_cases[@]}"; do
    IFS='|' read -r environment line expected calls <<<"$c"
    : >"$home/calls"
    # shellcheck disable=SC2086 # the environment is words
    actual=$([ -z "$environment" ] || export $environment; complete_line "$line")
    actual_calls=$(paste -sd';' "$home/calls")
    [ "$actual" = "$expected" ] && [ "$actual_calls" = "$calls" ] ||
        fail "'$line' with '$environment': expected '$expected' from '$calls'," \
            "got '$actual' from '$actual_calls'"
done

[ $failures -eq 0 ] &&
    echo "bash completion: $((${#cases[@]} + ${#file_cases[@]} + 1 + ${#season_cases[@]})) cases pass"
exit $((failures > 0))
