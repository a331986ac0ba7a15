#!/usr/bin/env zsh
# The zsh completion of schedule: compinit picks it up for the command, and
# its choices, with zsh's completion helpers replaced by stand-ins that record
# what would be offered.
#   zsh_completion_test.zsh <season's code lists> <folder holding _schedule>
#                           <program of another season> <its code lists>
emulate -L zsh
setopt err_return no_unset extended_glob
codes=$1
folder=$2
other_program=$3
other_codes=$4
unset SCHEDULE_FILE XDG_CONFIG_HOME
. ${0:h}/season_codes.sh

integer failures=0
fail() { print -r -- "FAIL: $*"; (( failures++ )) || true }

# compinit without a dump file (-D): it reads its options in order, and a -d
# after -D would turn dumping back on and move the dump over the file named.
# It runs with a home of its own, a temp folder where, as root, a null device
# node stands where the dump would go by default: compinit must write nothing
# there, and must leave that node and /dev/null the devices they are.
home=$(mktemp -d)
trap 'rm -rf -- $home' EXIT
HOME=$home ZDOTDIR=$home
(( EUID == 0 )) && mknod -m 666 $home/.zcompdump c 1 3
fpath=($folder $fpath)
autoload -Uz compinit
null_was_device=0
[[ -c /dev/null ]] && null_was_device=1
compinit -u -D
[[ ${_comps[schedule]:-} == _schedule ]] ||
  fail "compinit does not complete schedule with _schedule: '${_comps[schedule]:-}'"
if (( null_was_device )); then
  [[ -c /dev/null ]] || fail "compinit replaced /dev/null"
else
  fail "/dev/null was no character device before compinit ran: something else replaced it"
fi
if (( EUID == 0 )); then
  [[ -c $home/.zcompdump ]] || fail "compinit replaced the device node at its dump's place"
fi
written=($home/*(DN^%c))
(( $#written == 0 )) || fail "compinit wrote into its home: $written"
unsetopt err_return

# season_codes FILE KIND: the codes of KIND (team or division) in a season's
# code lists (seasonc --codes: fields separated by tabs), in order.
season_codes() {
  local kind code rest
  while IFS=$'\t' read -r kind code rest; do
    [[ $kind == $2 ]] && print -r -- $code
  done < $1
  return 0
}
teams=($(season_codes $codes team)) divisions=($(season_codes $codes division))
(( $#teams && $#divisions )) || fail "no codes in $codes"

# Stand-ins: compset -P moves a matching prefix of PREFIX to IPREFIX;
# _describe (-t TAG DESCRIPTION ARRAY [compadd options]) offers the entries
# of ARRAY that match PREFIX, marked with a trailing "+" when added with no
# space after them (-S ''); _files offers "<files:PREFIX>" after IPREFIX, the
# file names that zsh would complete there.
offered=()
compset() {
  [[ $1 == -P && $PREFIX == ${~2}* ]] || return 1
  local moved=${(M)PREFIX##${~2}}
  IPREFIX+=$moved
  PREFIX=${PREFIX#$moved}
}
_describe() {
  local entry word mark=
  [[ ${@[5,-1]} == "-S " ]] && mark=+
  for entry in ${(P)4}; do
    word=${entry%%:*}
    [[ $word == $PREFIX* ]] && offered+=($IPREFIX$word$mark)
  done
  return 0
}
_message() { return 0 }
_files() { offered+=("$IPREFIX<files:$PREFIX>") }
autoload -Uz _schedule

# complete LINE: what is offered for the last word of LINE ("" after a blank).
complete() {
  words=(${=1})
  [[ $1 == *' ' ]] && words+=('')
  CURRENT=$#words
  PREFIX=${words[CURRENT]} IPREFIX= offered=()
  _schedule
  print -r -- "${offered[*]}"
}

cases=(
  "schedule b|bos buf"
  "schedule n|njd nyi nyr nea"
  "schedule -t|${(j: :)${(@)teams/#/-t}}"
  "schedule -tb|-tbos -tbuf"
  "schedule -d|${(j: :)${(@)divisions/#/-d}}"
  "schedule -da|-datl"
  "schedule -|-v -h -C -m -S -T -H -A -f -I -oics -ojson -ocsv -n+ -t+ -d+"
  "schedule -t bo|"
  "schedule -t |"
  "schedule -d a|"
  "schedule -d |"
  "schedule -tbos -d |"
  "schedule -n|"
  "schedule -o|-oics -ojson -ocsv"
  "schedule -oj|-ojson"
  "schedule -ocsv -H p|phl pit pac"
  "schedule -n5 -H p|phl pit pac"
  "schedule bos nyr b|"
  "schedule -C -m bos n|njd nyi nyr nea"
  "schedule -S bos n|njd nyi nyr nea"
  "schedule -T bos n|njd nyi nyr nea"
  "schedule -tbos nea -t|"
  "schedule -C 2 b|"
  "schedule -v b|"
  "schedule |${(j: :)teams} ${(j: :)divisions}"
  # Season files after -f, attached or in the next word; the file's name is
  # no code and no date, whatever it begins with.
  "schedule -f |<files:>"
  "schedule -f lea|<files:lea>"
  "schedule -f|-f<files:>"
  "schedule -fleagues/x|-f<files:leagues/x>"
  "schedule -tbos -f b|<files:b>"
  "schedule -f a.season -f b|<files:b>"
  "schedule -f a.season bos nyr b|"
  "schedule 2/1 -f |"
  "schedule -v -f |"
  # The games file of -I, then a teams file, and nothing after them.
  "schedule -I |<files:>"
  "schedule -I|-I<files:>"
  "schedule -I a.season |<files:>"
  "schedule -Ia.season |<files:>"
  "schedule -I a.season b.season |"
  "schedule -Ia.season b.season |"
)
for c in $cases; do
  line=${c%%|*} expected=${c#*|}
  actual=$(complete $line)
  [[ $actual == $expected ]] || fail "'$line': expected '$expected', got '$actual'"
done

# The codes of a season file read at run time: those the program lists for it
# in its help text, asked of the command being completed, here a stand-in for
# the program that prints the help text of another season's program.
program_stand_in $home/bin $home/calls $other_program
mkdir $home/plain
mkdir -p $home/configured/.config/schedule $home/xdg/schedule $home/xdg-empty
touch $home/configured/.config/schedule/season $home/xdg/schedule/season
HOME=$home/plain

other_teams=($(season_codes $other_codes team))
other_divisions=($(season_codes $other_codes division))
other_all="${(j: :)other_teams} ${(j: :)other_divisions}"
(( $#other_teams )) && [[ $other_teams != $teams ]] ||
  fail "the other season's teams are none or this season's: $other_teams"

# environment | line | expected | the program's arguments, one run a ";"
season_cases=(
  "|schedule -f x.season |$other_all|-fx.season -h"
  "|schedule -fx.season -t|${(j: :)${(@)other_teams/#/-t}}|-fx.season -h"
  "|schedule -fa.season -f x.season -d|${(j: :)${(@)other_divisions/#/-d}}|-fx.season -h"
  "|schedule -f ~/x.season |$other_all|-f$home/plain/x.season -h"
  "|schedule -f 2025.season |$other_all|-f2025.season -h"
  "|schedule -fa.season -C -m bos |$other_all|-fa.season -h"
  "|schedule -f bad.season ||-fbad.season -h"
  "|schedule -f x.season bos nyr ||"
  "|schedule -f x.season -|-v -h -C -m -S -T -H -A -f -I -oics -ojson -ocsv -n+ -t+ -d+|"
  "|schedule b|bos buf|"
  "SCHEDULE_FILE=x.season|schedule |$other_all|-h"
  "SCHEDULE_FILE=|schedule b|bos buf|"
  "XDG_CONFIG_HOME=$home/xdg|schedule |$other_all|-h"
  "HOME=$home/configured|schedule |$other_all|-h"
  "HOME=$home/configured XDG_CONFIG_HOME=|schedule |$other_all|-h"
  "HOME=$home/configured XDG_CONFIG_HOME=$home/xdg-empty|schedule b|bos buf|"
)
local environment calls actual_calls
for c in $season_cases; do
  IFS='|' read -r environment line expected calls <<<$c
  : >$home/calls
  actual=$( [[ -z $environment ]] || export ${=environment}; complete $line )
  actual_calls=${(j:;:)${(f)"$(<$home/calls)"}}
  [[ $actual == $expected && $actual_calls == $calls ]] ||
    fail "'$line' with '$environment': expected '$expected' from '$calls'," \
         "got '$actual' from '$actual_calls'"
done

# The season's entries as _describe shows them: each code with its city or
# name, a ':' in either escaped.
described=$(
  complete 'schedule -' >/dev/null # defines the completion's functions
  SCHEDULE_FILE=x.season
  teams=() divisions=()
  _schedule_season_codes schedule ''
  print -rl -- $teams $divisions)
expected=$(awk -F '\t' '$1 == "team" || $1 == "division" { gsub(/:/, "\\:"); print $2 ":" $3 }' $other_codes)
[[ $described == $expected ]] ||
  fail "the season file's entries:"$'\n'"$described"$'\n'"expected:"$'\n'"$expected"

(( failures == 0 )) && print "zsh completion: $(( $#cases + $#season_cases + 1 )) cases pass"
exit $(( failures > 0 ))
