// The one place that decides which games a selection takes on a day, -H and -A
// applied. It returns games and prints nothing: the text reports, the calendar
// and the export formats only render what it returns.
#pragma once

#include "league/grid.h"
#include "league/league.h"
#include "options/query.h"

// One game of a day: the visitor, whose grid cell names the host.
struct game {
    int visitor;
    int host;
};

// A team visits at most one host a day, so a day has at most this many games.
constexpr int MAX_DAY_GAMES = MAX_TEAMS;

// The team's one game of the day: its home game first, then its away game.
inline int team_game(int team, int home_only, int away_only, int day, game *out)
{
    int v = home_opponent(day, team);
    if (v != -1 && !away_only) {
        *out = {v, team};
        return 1;
    }
    int h = away_opponent(day, team);
    if (h != -1 && !home_only) {
        *out = {team, h};
        return 1;
    }
    return 0;
}

// The team's game against a team of the division: its away game first.
inline int team_div_game(int team, int div, int home_only, int away_only, int day, game *out)
{
    int h = away_opponent(day, team);
    if (h != -1 && !home_only && in_div(h, div)) {
        *out = {team, h};
        return 1;
    }
    int v = home_opponent(day, team);
    if (v != -1 && !away_only && in_div(v, div)) {
        *out = {v, team};
        return 1;
    }
    return 0;
}

inline int team_team_game(int team1, int team2, int home_only, int away_only, int day, game *out)
{
    if (away_opponent(day, team1) == team2 && !home_only) {
        *out = {team1, team2};
        return 1;
    }
    if (away_opponent(day, team2) == team1 && !away_only) {
        *out = {team2, team1};
        return 1;
    }
    return 0;
}

// Writes the games of day 0 <= day < season_length that sel takes, with the
// home and away filters given, into games in the order of the day listing (by
// the visitor's index); returns how many. With no selection the filters play
// no part: every game of the day.
// Inline: the reports call it for every day, and a view that names its kind
// gets only that kind's test.
inline int selection_games(const selection &sel, int home_only, int away_only, int day,
                           game (&games)[MAX_DAY_GAMES])
{
    int count = 0;
    int last = league().num_teams < MAX_DAY_GAMES ? league().num_teams : MAX_DAY_GAMES;
    // The views of many games look at each game once, through its visitor, so
    // they take a game at most once and in the order of the day listing. The
    // flags are tested before the memberships, which cost a call each.
    switch (sel.kind) {
    case SEL_NONE: {
        // The day's row and the number of teams read once, as no game
        // written changes them.
        const char *row = league().schedule[day];
        int teams = league().num_teams;
        for (int t = 0; t < last; t++) {
            int h = cell_host(row[t], teams);
            if (h != -1)
                games[count++] = {t, h};
        }
        return count;
    }
    case SEL_TEAM: return team_game(sel.first, home_only, away_only, day, games);
    case SEL_DIV:
        // The division's teams visiting unless -H, hosting unless -A.
        for (int t = 0; t < last; t++) {
            int h = away_opponent(day, t);
            if (h != -1 &&
                ((!home_only && in_div(t, sel.first)) || (!away_only && in_div(h, sel.first))))
                games[count++] = {t, h};
        }
        return count;
    case SEL_TEAM_TEAM:
        return team_team_game(sel.first, sel.second, home_only, away_only, day, games);
    case SEL_TEAM_DIV:
        return team_div_game(sel.first, sel.second, home_only, away_only, day, games);
    case SEL_DIV_DIV: {
        // A first-division team visiting the second unless -H, a second-division
        // team visiting the first unless -A; the same division twice takes its
        // games whatever the flags.
        bool same = sel.first == sel.second;
        bool visiting = same || !home_only;
        bool hosting = same || !away_only;
        for (int t = 0; t < last; t++) {
            int h = away_opponent(day, t);
            if (h != -1 && ((visiting && in_div(t, sel.first) && in_div(h, sel.second)) ||
                            (hosting && in_div(t, sel.second) && in_div(h, sel.first))))
                games[count++] = {t, h};
        }
        return count;
    }
    }
    return count;
}

// selection_games with the selection and the filters (-H, -A) of a query.
inline int query_games(const query &q, int day, game (&games)[MAX_DAY_GAMES])
{
    return selection_games(q.sel, q.home_only, q.away_only, day, games);
}
