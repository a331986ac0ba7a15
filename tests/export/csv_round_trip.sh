#!/usr/bin/env bash
# A season rebuilt from its own whole-league CSV export has the same tables:
# the statements of the season file without its game lines, a games statement
# naming the export, and seasonc's canonical dump of both compared.
#
#   csv_round_trip.sh PROGRAM SEASONC SEASON_FILE
set -euo pipefail
program=$1 seasonc=$2 season=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$program" -ocsv >"$dir/games.csv"
{
  grep -v '^[0-9]' "$season"
  echo 'games "games.csv"'
} >"$dir/rebuilt.season"
"$seasonc" --dump "$season" >"$dir/original.dump"
"$seasonc" --dump "$dir/rebuilt.season" >"$dir/rebuilt.dump"
if ! cmp -s "$dir/original.dump" "$dir/rebuilt.dump"; then
  echo "FAIL: the season rebuilt from its CSV export differs:"
  diff "$dir/original.dump" "$dir/rebuilt.dump" | head -20
  exit 1
fi
games=$(($(wc -l <"$dir/games.csv") - 1))
echo "the $games games of the CSV export rebuild the same season"
