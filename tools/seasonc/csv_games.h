// Games read from a CSV file that a season names in a `games "FILE.csv"`
// statement: RFC 4180 with a header row, columns found by name, teams named by
// code, city, nickname or "city nickname".
#pragma once

#include "season.h"

// Reads the CSV text of the season's games file number `source` (1 for the
// first `games` statement) and appends its games to src.games. The faults of
// the file (form, columns, dates, teams, notes) are appended to `found` as
// errors of that source, in order of line.
void read_csv_games(std::string_view text, int source, season_source &src,
                    std::vector<finding> &found);

// The path of a games file named `name` in the season file `season_file`:
// relative to the season file's folder unless it is absolute.
std::string games_path(const std::string &season_file, const std::string &name);
