// The one place that decides which games a selection takes on a day, -H and -A
// applied. It returns games and prints nothing: the text reports, the calendar
// and the export formats only render what it returns.
#pragma once

#include "league/league_data.h"
#include "options/options.h"

// One game of a day: the visitor, whose grid cell names the host.
struct game {
    int visitor;
    int host;
};

// A team visits at most one host a day, so a day has at most this many games.
constexpr int MAX_DAY_GAMES = MAX_TEAMS;

// Writes the games of day 0 <= day < season_length that sel takes, with the
// home and away filters given, into games in the order of the day listing (by
// the visitor's index); returns how many. With no selection the filters play
// no part: every game of the day.
int selection_games(const selection &sel, int home_only, int away_only, int day,
                    game (&games)[MAX_DAY_GAMES]);

// selection_games with the filters of the command line (-H, -A).
int day_games(const selection &sel, int day, game (&games)[MAX_DAY_GAMES]);
