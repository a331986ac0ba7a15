#!/usr/bin/env bash
# A season of results rebuilt from its own CSV export is the same season:
# for each season file, its statements without its games and game lines, a
# games statement naming the export read at run time, and both compared by
# seasonc's canonical dump (which holds every result, decision and phase)
# and by the JSON export. The export gives every game its identity as an id,
# so an id of the form VIS-HOST-K, which is that identity, is left out of the
# dumps compared. The fixtures' own warnings are not what is tested here.
# And the dump, whose game lines give the results, read back is the same.
#
#   results_round_trip.sh PROGRAM SEASONC SEASON_FILE...
set -euo pipefail
program=$1 seasonc=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

for season in "$@"; do
  name=$(basename "$season" .season)
  "$program" -f "$season" -ocsv >"$dir/$name.csv" 2>/dev/null
  if ! grep -q ',final,' "$dir/$name.csv"; then
    echo "FAIL: $name: the CSV export holds no final game"
    exit 1
  fi
  {
    grep -v -e '^[0-9]' -e '^games ' "$season"
    echo "games \"$name.csv\""
  } >"$dir/$name.season"
  strip_identity() { sed -E 's/ id [a-z]{3}-[a-z]{3}-[0-9]+$//'; }
  "$seasonc" --dump "$season" 2>/dev/null | strip_identity >"$dir/$name.original.dump"
  "$seasonc" --dump "$dir/$name.season" 2>/dev/null | strip_identity >"$dir/$name.rebuilt.dump"
  if ! cmp -s "$dir/$name.original.dump" "$dir/$name.rebuilt.dump"; then
    echo "FAIL: $name: the season rebuilt from its CSV export differs:"
    diff "$dir/$name.original.dump" "$dir/$name.rebuilt.dump" | head -20
    exit 1
  fi
  # The dump's game lines, with their results, decisions and phases, read
  # back give the same dump.
  "$seasonc" --dump "$season" 2>/dev/null >"$dir/$name.lines.season"
  "$seasonc" --dump "$dir/$name.lines.season" 2>/dev/null >"$dir/$name.lines.dump"
  if ! cmp -s "$dir/$name.lines.season" "$dir/$name.lines.dump"; then
    echo "FAIL: $name: the season's dump read back dumps otherwise:"
    diff "$dir/$name.lines.season" "$dir/$name.lines.dump" | head -20
    exit 1
  fi
  "$program" -f "$season" -ojson >"$dir/$name.original.json" 2>/dev/null
  "$program" -f "$dir/$name.season" -ojson >"$dir/$name.rebuilt.json" 2>/dev/null
  if ! cmp -s "$dir/$name.original.json" "$dir/$name.rebuilt.json"; then
    echo "FAIL: $name: the JSON export of the rebuilt season differs:"
    diff "$dir/$name.original.json" "$dir/$name.rebuilt.json" | head -20
    exit 1
  fi
  games=$(($(wc -l <"$dir/$name.csv") - 1))
  echo "$name: the $games games of the CSV export rebuild the same season, results included"
done
