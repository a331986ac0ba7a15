#include "league/grid.h"

#include "league/cell_code.h"
#include "league/league.h"

static bool is_home_cell(char c) { return c == '+' || (c >= 'A' && c <= 'I'); }

int home_opponent(int d, int t)
{
    const char *row = league().schedule[d];
    if (!is_home_cell(row[t]))
        return -1;
    return row_visitor(row, t, league().num_teams);
}

const char *game_note(int d, int h)
{
    char c = league().schedule[d][h];
    // A letter past the note table carries no note rather than reading past it.
    if (c < 'A' || c > 'I' || c - 'A' >= league().num_notes)
        return nullptr;
    return league().notes[c - 'A'];
}

int no_games(int d)
{
    int empty = 1;
    for (int t = 0; t < league().num_teams; t++)
        if (league().schedule[d][t] != '-')
            empty = 0;
    return empty;
}

const game_facts *game_facts_of(int d, int h)
{
    const season_data &s = league();
    if (s.num_facts == 0)
        return nullptr;
    // A day holds at most one game a host: a few rows, in host order.
    for (int k = s.day_facts[d]; k < s.day_facts[d + 1]; k++)
        if (s.facts[k].host == h)
            return &s.facts[k];
    return nullptr;
}

const char *fact_text(int offset) { return offset >= 0 ? league().fact_texts + offset : nullptr; }
