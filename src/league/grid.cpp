#include "league/grid.h"

#include "league/league_data.h"

static bool is_home_cell(char c) { return c == '+' || (c >= 'A' && c <= 'I'); }

int away_opponent(int d, int t)
{
    char c = schedule[d][t];
    // A letter past the last team names no one.
    return c >= 'a' && c - 'a' < NUM_TEAMS ? c - 'a' : -1;
}

int home_opponent(int d, int t)
{
    const char *row = schedule[d];
    if (!is_home_cell(row[t]))
        return -1;
    char letter = static_cast<char>('a' + t);
    for (int k = 0; k < NUM_TEAMS; k++)
        if (row[k] == letter)
            return k;
    return -1;
}

const char *game_note(int d, int h)
{
    char c = schedule[d][h];
    // A letter past the note table carries no note rather than reading past it.
    if (c < 'A' || c > 'I' || c - 'A' >= NUM_NOTES)
        return nullptr;
    return notes[c - 'A'];
}

int no_games(int d)
{
    int empty = 1;
    for (int t = 0; t < NUM_TEAMS; t++)
        if (schedule[d][t] != '-')
            empty = 0;
    return empty;
}
