// Queries over the schedule grid: one row per day of the season, one cell per
// team. A day index d is 0..season_length-1 and a team index 0..NUM_TEAMS-1.
#pragma once

#include <cstdint>
#include <cstring>

#include "league/cell_code.h"
#include "league/league.h"
#include "league/season_data.h"

// The team each cell character names (-1 for none), looked up rather than
// searched: the reports ask for it once per team and day.
struct cell_table {
    std::int8_t team[256];
};
inline constexpr cell_table CELL_TABLE = [] {
    cell_table table{};
    for (int c = 0; c < 256; c++)
        table.team[c] = static_cast<std::int8_t>(cell_team(static_cast<char>(c)));
    return table;
}();

// The host a visitor's grid cell names in a season of num_teams teams, or -1
// when the cell names none: a character past the last team names no one.
inline int cell_host(char cell, int num_teams)
{
    int host = CELL_TABLE.team[static_cast<unsigned char>(cell)];
    return host < num_teams ? host : -1;
}

// The host that team t visits on day d, or -1 when t is not a visitor that
// day. Inline: the walk of a whole league asks it of every team every day.
inline int away_opponent(int d, int t)
{
    return cell_host(league().schedule[d][t], league().num_teams);
}
// The visitor of host t in a day's row of num_teams cells: the first cell
// naming t, or -1.
inline int row_visitor(const char *row, int t, int num_teams)
{
    const void *cell = memchr(row, TEAM_CELLS[t], static_cast<size_t>(num_teams));
    return cell == nullptr ? -1 : static_cast<int>(static_cast<const char *>(cell) - row);
}
// The visitor of host t on day d, or -1 (also when t's cell is not a host's).
int home_opponent(int d, int t);
// The note of host h's game on day d, or null when it carries none.
const char *game_note(int d, int h);
// 1 when every cell of day d is '-'.
int no_games(int d);
// The facts of host h's game on day d, or null when the season gives none.
const game_facts *game_facts_of(int d, int h);
// The text at `offset` in the season's fact_texts (a game_facts' id, venue
// or zone), or null for -1.
const char *fact_text(int offset);
