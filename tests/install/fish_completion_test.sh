#!/usr/bin/env bash
# The fish completion of schedule, as fish runs it: fish finds it by the
# command's name in its completion path and answers complete -C for a command
# line. fish runs in a temp folder that is its home and its configuration,
# data and cache folders, so it reads no user's configuration and writes only
# there.
#   fish_completion_test.sh <season's code lists> <folder holding schedule.fish>
set -u
codes=$1
folder=$2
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
# fish loads a command's completion only when the command exists.
mkdir "$home/bin"
printf '#!/bin/sh\n' >"$home/bin/schedule"
chmod +x "$home/bin/schedule"
export PATH=$home/bin:$PATH

# Season files for -f, in the folder fish runs in.
files=$home/files
mkdir -p "$files/leagues"
touch "$files/a.season" "$files/b.season" "$files/2025.season" "$files/leagues/x.season"
cd "$files" || exit 1

out=$(fish --no-execute "$folder/schedule.fish" 2>&1) || fail "fish cannot read schedule.fish: $out"

# complete_all LINE...: fish's answers for the last word of each LINE, from
# one fish: answers[k] holds the lines of the k-th, one candidate and its
# description a line. fish's messages go to $home/stderr.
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
    done < <(fish -c 'set -g fish_complete_path $argv[1] $fish_complete_path
                      for line in $argv[2..]; complete -C $line; echo "<end>"; end' \
        "$folder" "$@" 2>>"$home/stderr")
}

teams=$(code_entries "$codes" teams | cut -d' ' -f1)
divisions=$(code_entries "$codes" divisions | cut -d' ' -f1)
all_t=$(sed 's/^/-t/' <<<"$teams")
all_d=$(sed 's/^/-d/' <<<"$divisions")
options="-v -h -C -m -H -A -f -oics -ojson -ocsv"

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
    "schedule -f 2025.season b|bos buf"
    "schedule -f a.season bos nyr b|"
    "schedule -fa.season -C -m bos n|njd nyi nyr nea"
    "schedule -f a.season -|$options"
    "schedule 2/1 -f |"
    "schedule -v -f |"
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

[ -s "$home/stderr" ] && fail "fish printed on stderr: $(cat "$home/stderr")"
[ $failures -eq 0 ] && echo "fish completion: $((${#cases[@]} + ${#described[@]})) cases pass"
exit $((failures > 0))
