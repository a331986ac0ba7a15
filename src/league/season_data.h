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
};

// The season the program was built with.
extern const season_data BUILT_IN_SEASON;
