// The rules a day's row of the grid keeps when it is a set of whole, separate
// games: both halves of every game, one game a team, cells the program knows.
// The reader checks rows given as rows by them; seasonc's dump writes a row
// that keeps them as its games, and any other row cell by cell.
#pragma once

// True when `cells` (one cell per team, 0-ended) is a set of whole, separate
// games of a season of num_teams teams and num_notes notes.
bool row_is_whole_games(const char *cells, int num_teams, int num_notes);
