#!/usr/bin/env zsh
# The zsh completion of schedule: compinit picks it up for the command, and
# its choices, with zsh's completion helpers replaced by stand-ins that record
# what would be offered.
#   zsh_completion_test.zsh <season's code lists> <folder holding _schedule>
emulate -L zsh
setopt err_return no_unset extended_glob
codes=$1
folder=$2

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

# The team and division codes of the season's code lists (seasonc --codes:
# fields separated by tabs), in order.
teams=() divisions=()
while IFS=$'\t' read -r kind code rest; do
  case $kind in
    (team) teams+=($code) ;;
    (division) divisions+=($code) ;;
  esac
done < $codes
(( $#teams && $#divisions )) || fail "no codes in $codes"

# Stand-ins: compset -P moves a matching prefix of PREFIX to IPREFIX;
# _describe (-t TAG DESCRIPTION ARRAY [compadd options]) offers the entries
# of ARRAY that match PREFIX, marked with a trailing "+" when added with no
# space after them (-S '').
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
  "schedule -|-v -h -C -m -S -H -A -oics -ojson -ocsv -n+ -t+ -d+"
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
  "schedule -tbos nea -t|"
  "schedule -C 2 b|"
  "schedule -v b|"
  "schedule |${(j: :)teams} ${(j: :)divisions}"
)
for c in $cases; do
  line=${c%%|*} expected=${c#*|}
  actual=$(complete $line)
  [[ $actual == $expected ]] || fail "'$line': expected '$expected', got '$actual'"
done

(( failures == 0 )) && print "zsh completion: $#cases cases pass"
exit $(( failures > 0 ))
