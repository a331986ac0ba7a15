#!/usr/bin/env bash
# The bash completion of schedule, run as bash runs it: the command line is
# split into COMP_WORDS, the function fills COMPREPLY.
#   bash_completion_test.sh <season's code lists> <completion file>
set -u
codes=$1
completion=$2
. "$(dirname "$0")/season_codes.sh"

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
    "schedule -|-v -h -C -m -S -H -A -n -t -d -oics -ojson -ocsv"
    "schedule -n|"
    "schedule -o|-oics -ojson -ocsv"
    "schedule -oj|-ojson"
    "schedule -ocsv -H p|phl pit pac"
    "schedule -n5 p|phl pit pac"
    "schedule -C -H -A n|njd nyi nyr nea"
    "schedule -C -m bos n|njd nyi nyr nea"
    "schedule -S bos n|njd nyi nyr nea"
    "schedule bos p|phl pit pac"
    "schedule -tbos -dpac -|-v -h -C -m -S -H -A -n -t -d -oics -ojson -ocsv"
    "schedule bos nyr b|"
    "schedule -tbos nea -t|"
    "schedule -C 2 b|"
    "schedule 2/1 -|"
    "schedule -v b|"
    "schedule -h b|"
    "schedule |$teams$divisions"
)
for c in "${cases[@]}"; do
    line=${c%%|*}
    expected=${c#*|}
    expected=${expected% }
    actual=$(complete_line "$line")
    [ "$actual" = "$expected" ] || fail "'$line': expected '$expected', got '$actual'"
done

[ $failures -eq 0 ] && echo "bash completion: ${#cases[@]} cases pass"
exit $((failures > 0))
