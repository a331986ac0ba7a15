// A season as one read-only value: its texts, teams, divisions, notes,
// periods and the grid of its games. The season built into the program and a
// season read from a file at run time are values of this one type, and the
// reports read a season only through it (league.h, grid.h).
#pragma once

#include "league/limits.h"

struct team {
    const char *city; // printed in game lines and the help's team list
    const char *name; // the nickname, printed in report headers
    const char *code; // three letters, typed by users and shown in calendar cells
};

struct division {
    const char *name;                  // printed in report headers
    const char *members[MAX_DIV_SIZE]; // team codes; the first null slot ends the list
    const char *code;                  // three letters, typed by users
};

struct date_note_row {
    int month; // 0 ends the table
    int day;
    const char *text;
};

struct period_row {
    int day;    // day of month of the period's first day
    int month;  // month of the period's first day
    int length; // days in the period
};

// A game's status, as a published schedule gives it.
enum game_status : unsigned char {
    GAME_SCHEDULED,
    GAME_POSTPONED,
    GAME_CANCELLED,
    GAME_LIVE,  // under way
    GAME_FINAL, // played: with its result when the season gives one
};

// How a game with a result was decided.
enum game_decision : unsigned char {
    DECISION_NONE,       // no result, or a season that gives no decisions
    DECISION_REGULATION, // REG, or an empty mark beside a result
    DECISION_OVERTIME,   // OT, 2OT, ...
    DECISION_SHOOTOUT,   // SO
};

// The part of the season a game belongs to. The standings and the
// statistics count the regular season alone.
enum game_phase : unsigned char {
    PHASE_REGULAR,
    PHASE_PRESEASON,
    PHASE_PLAYOFFS,
    PHASE_NAMED, // a postseason phase of the season's own name (phase_text)
};

// No goals: the game has no result.
constexpr short NO_GOALS = -1;

// A game's start in its venue's zone, when it has none to give.
constexpr short NO_TIME = -1;  // the season gives no start time
constexpr short TIME_TBD = -2; // the start is to be decided

// What a season says of one game beyond its day and teams: its identity, its
// start, its venue and its status. A season that says none of it (no zone,
// venue, site, length, revision, time, id or status) has no rows of these,
// and every report prints it as a season of dates alone.
struct game_facts {
    int day;              // the game's day index
    int host;             // the host's team index: day and host name the game in the grid
    long long start_utc;  // the start, seconds since 1970-01-01T00:00:00Z, when minutes >= 0
    short minutes;        // the start in the venue's zone, minutes after 0:00; or NO_TIME, TIME_TBD
    unsigned char status; // a game_status
    bool at_site;         // played at a neutral site (a site line), not at the host's
    // Its texts, as offsets into the season's fact_texts, -1 for none: a row
    // holds no pointer, so a compiled-in season's table needs no relocation.
    int id;    // the league's own id of the game; -1: VIS-HOST-K is its identity
    int venue; // the arena's name, or -1
    int zone;  // the IANA name of the venue's zone, or -1
    // Its result: both goals, or NO_GOALS in both for a game without one.
    short visitor_goals;
    short host_goals;
    unsigned char decision; // a game_decision
    unsigned char phase;    // a game_phase
    int phase_text;         // PHASE_NAMED: the phase's name, as an offset; else -1
};

// What a result earns, in the order of a points statement.
enum points_kind { POINTS_WIN, POINTS_OT_WIN, POINTS_OT_LOSS, POINTS_LOSS, POINTS_TIE, NUM_POINTS };

// The rules that rank teams level on points, in the order of a tiebreak statement.
enum tiebreak_rule : unsigned char {
    TIEBREAK_PCT, // points percentage
    TIEBREAK_RW,  // regulation wins
    TIEBREAK_ROW, // regulation and overtime wins
    TIEBREAK_W,   // wins
    TIEBREAK_H2H, // points in the games among the tied teams
    TIEBREAK_GD,  // goal difference
    TIEBREAK_GF,  // goals for
    NUM_TIEBREAK_RULES,
};
constexpr int MAX_TIEBREAKS = 8;

// What a season that says nothing of points and tie-breakers ranks by: 2 2 1 0 1,
// then pct rw row w h2h gd gf.
struct ranking_rules {
    int points[NUM_POINTS];
    int num_tiebreaks;
    unsigned char tiebreaks[MAX_TIEBREAKS];
};
constexpr ranking_rules DEFAULT_RANKING = {
    {2, 2, 1, 0, 1},
    7,
    {TIEBREAK_PCT, TIEBREAK_RW, TIEBREAK_ROW, TIEBREAK_W, TIEBREAK_H2H, TIEBREAK_GD, TIEBREAK_GF},
};

// A game's length in a calendar when the season does not give one: 2:30.
constexpr int DEFAULT_GAME_MINUTES = 150;

struct season_data {
    const char *title;       // the schedule's title: every text naming the season uses it
    const char *credit;      // credit for the schedule data, printed by -v
    const char *start_date;  // "m/d/yyyy"
    const char *end_date;    // "m/d/yyyy"
    const char *start_dow;   // weekday name of start_date
    const char *period_name; // the word for one period, such as "week"
    int num_teams;           // rows of teams, cells in every grid row
    int num_divs;            // rows of divisions
    int div_size;            // member slots per division in use
    int num_periods;         // -1: no periods; 0: periods in use but none defined
    int num_notes;           // entries of notes
    int num_rows;            // rows of schedule: one per day of the season
    const team *teams;
    const division *divisions;
    const char *const *notes;
    const date_note_row *date_notes; // ended by a row whose month is 0
    const period_row *periods;       // num_periods rows
    const char *const *schedule;     // num_rows rows of num_teams cells

    // The facts of the games, when the season gives any (num_facts > 0): a
    // row for every game of the grid, by day and then by host. The games of
    // day d are rows day_facts[d] to day_facts[d + 1] - 1.
    int num_facts;
    const game_facts *facts;
    const int *day_facts; // num_rows + 1 entries; null when num_facts is 0
    // The texts the facts name, each 0-ended, one after another: a fact's
    // id, venue and zone are offsets into it.
    const char *fact_texts;
    const char *zone;  // the league's time zone, or null
    int game_minutes;  // a game's length for calendar end times
    int revision;      // the schedule's revision number, 0 or more
    int revision_year; // the date of that revision; 0: the season's first day
    int revision_month;
    int revision_day;

    // Results: a season that gives any has facts rows, with the goals and
    // decision of each final game.
    bool has_results;
    bool decisions_known;  // its results say how each game was decided
    ranking_rules ranking; // points by points_kind, tie-breakers by tiebreak_rule
};

// The season the program was built with.
extern const season_data BUILT_IN_SEASON;
