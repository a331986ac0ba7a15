#!/usr/bin/env bash
# The fish completion of schedule, as fish runs it: fish finds it by the
# command's name in its completion path and answers complete -C for a command
# line. fish runs in a temp folder that is its home and its configuration,
# data and cache folders, so it reads no user's configuration and writes only
# there.
#   fish_completion_test.sh <season's code lists> <folder holding schedule.fish>
#                           <program of another season> <its code lists>
set -u
codes=$1
folder=$2
other_program=$3
other_codes=$4
. "$(dirname "$0")/season_codes.sh"

command -v fish >/dev/null || { echo "SKIP: fish is not installed"; exit 77; }

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
unset SCHEDULE_FILE
# fish loads a command's completion only when the command exists: here a
# stand-in for the program that prints the help text of another season's
# program.
program_stand_in "$home/bin" "$home/calls" "$other_program"

# Season files for -f, in the folder fish runs in.
files=$home/files
mkdir -p "$files/leagues"
touch "$files/a.season" "$files/b.season" "$files/2025.season" "$files/leagues/x.season"
cd "$files" || exit 1

out=$(fish --no-execute "$folder/schedule.fish" 2>&1) || fail "fish cannot read schedule.fish: $out"

# complete_all LINE...: fish's answers for the last word of each LINE, from
# one fish: answers[k] holds the lines of the k-th, one candidate and its
# description a line. fish's messages go to $home/stderr. It runs fish under
# the command in the array in_env, if any.
in_env=()
complete_all()
{
    answers=()
    local answer=() line
    while IFS= read -r line; do
        if [ "$line" = "<end>" ]; then
            answers+=("$(printf '%s\n' "${answer[@]}")")
            answer=()
        else
            answer+=("$line")
        fi
    done < <("${in_env[@]}" fish -c 'set -g fish_complete_path $argv[1] $fish_complete_path
                      for line in $argv[2..]; complete -C $line; echo "<end>"; end' \
        "$folder" "$@" 2>>"$home/stderr")
}

teams=$(code_entries "$codes" teams | cut -d' ' -f1)
divisions=$(code_entries "$codes" divisions | cut -d' ' -f1)
all_t=$(sed 's/^/-t/' <<<"$teams")
all_d=$(sed 's/^/-d/' <<<"$divisions")
options="-v -h -C -m -S -T -H -A -f -I -oics -ojson -ocsv"

# line | expected candidates (compared sorted: fish sorts them its own way)
cases=(
    "schedule b|bos buf"
    "schedule n|njd nyi nyr nea"
    "schedule bo|bos"
    "schedule zz|"
    "schedule |$(echo $teams $divisions)"
    "schedule -t|$(echo $all_t)"
    "schedule -tb|-tbos -tbuf"
    "schedule -d|$(echo $all_d)"
    "schedule -da|-datl"
    "schedule -t |"
    "schedule -d |"
    "schedule -|$options"
    "schedule -n|"
    "schedule -o|-oics -ojson -ocsv"
    "schedule -ocsv -H p|phl pit pac"
    "schedule -C -m bos n|njd nyi nyr nea"
    "schedule -T bos n|njd nyi nyr nea"
    "schedule bos nyr b|"
    "schedule -tbos nea -t|"
    "schedule -C 2 b|"
    "schedule 2/1 -|"
    "schedule -v b|"
    "schedule -h b|"
    # Season files after -f, attached or in the next word; the file's name is
    # no code and no date, whatever it begins with.
    "schedule -f |2025.season a.season b.season leagues/"
    "schedule -f a|a.season"
    "schedule -f leagues/|leagues/x.season"
    "schedule -f|-f2025.season -fa.season -fb.season -fleagues/"
    "schedule -fa|-fa.season"
    "schedule -fleagues/|-fleagues/x.season"
    "schedule -tbos -f b|b.season"
    "schedule -f a.season -f b|b.season"
    "schedule -f a.season bos nyr b|"
    "schedule -f a.season -|$options"
    "schedule 2/1 -f |"
    "schedule -v -f |"
    # The games file of -I, then a teams file, and nothing after them.
    "schedule -I |2025.season a.season b.season leagues/"
    "schedule -Ia|-Ia.season"
    "schedule -I a.season b|b.season"
    "schedule -Ia.season |2025.season a.season b.season leagues/"
    "schedule -I a.season b.season |"
    "schedule -Ia.season b.season |"
)
complete_all "${cases[@]%%|*}"
[ ${#answers[@]} -eq ${#cases[@]} ] || fail "fish answered ${#answers[@]} of ${#cases[@]} lines"
for k in "${!cases[@]}"; do
    expected=$(tr ' ' '\n' <<<"${cases[k]#*|}" | LC_ALL=C sort | paste -sd' ')
    actual=$(cut -f1 <<<"${answers[k]:-}" | LC_ALL=C sort | paste -sd' ')
    [ "$actual" = "$expected" ] ||
        fail "'${cases[k]%%|*}': expected '$expected', got '$actual'"
done

# Codes come with their cities and division names, as the season lists them.
first_team=$(code_entries "$codes" teams | head -1)
first_division=$(code_entries "$codes" divisions | head -1)
described=("schedule ${first_team%% *}|${first_team/ /$'\t'}"
    "schedule -t${first_team%% *}|-t${first_team/ /$'\t'}"
    "schedule -d${first_division%% *}|-d${first_division/ /$'\t'}")
complete_all "${described[@]%%|*}"
for k in "${!described[@]}"; do
    [ "${answers[k]:-}" = "${described[k]#*|}" ] ||
        fail "'${described[k]%%|*}': expected '${described[k]#*|}', got '${answers[k]:-}'"
done

# The codes of a season file read at run time: those the program lists for it
# in its help text, asked of the command being completed.
mkdir -p "$home/configured/.config/schedule" "$home/xdg/schedule" "$home/xdg-empty"
touch "$home/configured/.config/schedule/season" "$home/xdg/schedule/season"
other_teams=$(code_entries "$other_codes" teams | cut -d' ' -f1)
other_divisions=$(code_entries "$other_codes" divisions | cut -d' ' -f1)
other_all=$(echo $other_teams $other_divisions)
[ -n "$other_teams" ] && [ "$other_teams" != "$teams" ] ||
    fail "the other season's teams are none or this season's: $other_teams"

# environment (words for env) | line | expected | the program's arguments, one run a ";"
season_cases=(
    "|schedule -f x.season |$other_all|-fx.season -h"
    "|schedule -fx.season -t|$(sed 's/^/-t/' <<<"$other_teams" | paste -sd' ')|-fx.season -h"
    "|schedule -fa.season -f x.season -d|$(sed 's/^/-d/' <<<"$other_divisions" | paste -sd' ')|-fx.season -h"
    "|schedule -f ~/x.season |$other_all|-f$home/x.season -h"
    "|schedule -f 2025.season |$other_all|-f2025.season -h"
    "|schedule -fa.season -C -m bos |$other_all|-fa.season -h"
    "|schedule -f bad.season ||-fbad.season -h"
    "|schedule -f x.season bos nyr ||"
    "|schedule -f x.season -|$options|"
    "|schedule b|bos buf|"
    "SCHEDULE_FILE=x.season|schedule |$other_all|-h"
    "SCHEDULE_FILE=|schedule b|bos buf|"
    "XDG_CONFIG_HOME=$home/xdg|schedule |$other_all|-h"
    "HOME=$home/configured XDG_CONFIG_HOME=|schedule |$other_all|-h"
    "-u XDG_CONFIG_HOME HOME=$home/configured|schedule |$other_all|-h"
    "HOME=$home/configured XDG_CONFIG_HOME=$home/xdg-empty|schedule b|bos buf|"
)
for c in "${season_cases[@]}"; do
    IFS='|' read -r environment line expected calls <<<"$c"
    : >"$home/calls"
    # shellcheck disable=SC2206 # the environment is words
    in_env=(env $environment)
    complete_all "$line"
    in_env=()
    expected=$(tr ' ' '\n' <<<"$expected" | LC_ALL=C sort | paste -sd' ')
    actual=$(cut -f1 <<<"${answers[0]:-}" | LC_ALL=C sort | paste -sd' ')
    actual_calls=$(paste -sd';' "$home/calls")
    [ "$actual" = "$expected" ] && [ "$actual_calls" = "$calls" ] ||
        fail "'$line' with '$environment': expected '$expected' from '$calls'," \
            "got '$actual' from '$actual_calls'"
done

# A season file's codes come with their cities and division names.
in_env=(env SCHEDULE_FILE=x.season)
complete_all "schedule -t"
in_env=()
expected=$(awk -F '\t' '$1 == "team" { print "-t" $2 "\t" $3 }' "$other_codes" | LC_ALL=C sort)
[ "$(LC_ALL=C sort <<<"${answers[0]:-}")" = "$expected" ] ||
    fail "'schedule -t' with a season file: got '${answers[0]:-}'"

[ -s "$home/stderr" ] && fail "fish printed on stderr: $(cat "$home/stderr")"
[ $failures -eq 0 ] && echo "fish completion: $((${#cases[@]} + ${#described[@]} + ${#season_cases[@]} + 1)) cases pass"
exit $((failures > 0))
