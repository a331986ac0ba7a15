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
};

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
    short meeting;        // K of the identity VIS-HOST-K: the K-th game of the visitor at the host
    unsigned char status; // a game_status
    bool at_site;         // played at a neutral site (a site line), not at the host's
    // Its texts, as offsets into the season's fact_texts, -1 for none: a row
    // holds no pointer, so a compiled-in season's table needs no relocation.
    int id;    // the league's own id of the game; -1: VIS-HOST-K is its identity
    int venue; // the arena's name, or -1
    int zone;  // the IANA name of the venue's zone, or -1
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
};

// The season the program was built with.
extern const season_data BUILT_IN_SEASON;
