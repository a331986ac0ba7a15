// The standings (-T): the regular season's final games with results, counted
// day by day through the walk up to a day, the teams ranked by the season's
// points and tie-breakers, and written as a text table or as JSON or CSV data.
#pragma once

#include "league/limits.h"
#include "options/query.h"
#include "reports/walk.h"
#include "season/season.h"

// Ends the program with a message when the command line asks -T for what it
// does not do: -S, -H, -A, -C, -n, -oics, or two teams or divisions.
void check_standings_query(const query &q);

// The day index whose games the table is after: with no date, today's when
// today is in the season, else the season's last day; with one date (q's
// dates, read_dates in options.h), that day.
int standings_day(const query &q, const civil_date &today);

// How a game ended for one team, as its records, its streak and its last ten
// say it. Without decisions every loss is OUTCOME_LOSS.
enum game_outcome : unsigned char { OUTCOME_WIN, OUTCOME_LOSS, OUTCOME_OT_LOSS, OUTCOME_TIE };

// A team's games of each outcome: its wins, its losses in regulation, in
// overtime or a shootout, and its ties.
struct record_counts {
    int n[4]; // by game_outcome
    int w() const { return n[OUTCOME_WIN]; }
    int l() const { return n[OUTCOME_LOSS]; }
    int otl() const { return n[OUTCOME_OT_LOSS]; }
    int t() const { return n[OUTCOME_TIE]; }
};

constexpr int LAST_GAMES = 10; // the games of the last-ten record

// What a team's counted games add up to.
struct team_standing {
    int gp;
    int reg_wins; // RW: wins in regulation
    int ot_wins;  // wins in overtime, not in a shootout: ROW is reg_wins + ot_wins
    int points;   // by the season's points statement; 0 without decisions
    int gf;
    int ga;
    record_counts all;
    record_counts home;
    record_counts away;
    // How its last LAST_GAMES games ended, two bits a game, the last game
    // lowest; min(gp, LAST_GAMES) of them are counted.
    unsigned last_games;
    game_outcome streak_kind; // how its last game ended
    int streak;               // its games in a row that ended so, 0 before its first
};

// Whether the table knows how each game was decided: the season's results
// say so, or it has no results at all (every figure is 0).
bool standings_decided();

// Counts the games of days 0 to last_day through the walk and ranks the teams
// of sel: the league's for none or a team, the division's for a division.
// Writes their indices into order in rank order; returns how many. The
// figures stay until the next count (standing_of).
int rank_standings(const selection &sel, int last_day, int (&order)[MAX_TEAMS]);

// The figures of team t after the last count.
const team_standing &standing_of(int t);

// Writes the standings of q's selection after the games of day last_day, in
// q's format (FORMAT_TEXT, FORMAT_JSON or FORMAT_CSV): one walk over the
// league's games of days 0 to last_day counts them.
void report_standings(const query &q, int last_day);
