#include "reports/games.h"

#include "league/grid.h"
#include "league/league.h"

// The team's one game of the day: its home game first, then its away game.
static int team_game(int team, int home_only, int away_only, int day, game *out)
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
static int team_div_game(int team, int div, int home_only, int away_only, int day, game *out)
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

static int team_team_game(int team1, int team2, int home_only, int away_only, int day, game *out)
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

// Whether a division view takes the game of visitor t at host h. Each game is
// looked at once, through its visitor, so it is taken at most once.
static bool div_takes(int div, int home_only, int away_only, int t, int h)
{
    return (in_div(t, div) && !home_only) || (in_div(h, div) && !away_only);
}

// Two divisions: a div1 team visiting a div2 team unless -H, a div2 team
// visiting a div1 team unless -A; the same division twice ignores both flags.
static bool div_div_takes(int div1, int div2, int home_only, int away_only, int t, int h)
{
    bool same = div1 == div2;
    return (in_div(t, div1) && (same || !home_only) && in_div(h, div2)) ||
           (in_div(t, div2) && (same || !away_only) && in_div(h, div1));
}

int selection_games(const selection &sel, int home_only, int away_only, int day,
                    game (&games)[MAX_DAY_GAMES])
{
    switch (sel.kind) {
    case SEL_TEAM: return team_game(sel.first, home_only, away_only, day, games);
    case SEL_TEAM_TEAM:
        return team_team_game(sel.first, sel.second, home_only, away_only, day, games);
    case SEL_TEAM_DIV:
        return team_div_game(sel.first, sel.second, home_only, away_only, day, games);
    case SEL_NONE:
    case SEL_DIV:
    case SEL_DIV_DIV: break;
    }
    int count = 0;
    for (int t = 0; t < NUM_TEAMS && t < MAX_DAY_GAMES; t++) {
        int h = away_opponent(day, t);
        if (h == -1)
            continue;
        bool taken = sel.kind == SEL_NONE ||
                     (sel.kind == SEL_DIV && div_takes(sel.first, home_only, away_only, t, h)) ||
                     (sel.kind == SEL_DIV_DIV &&
                      div_div_takes(sel.first, sel.second, home_only, away_only, t, h));
        if (taken)
            games[count++] = {t, h};
    }
    return count;
}

int day_games(const selection &sel, int day, game (&games)[MAX_DAY_GAMES])
{
    return selection_games(sel, opts.home_only, opts.away_only, day, games);
}
