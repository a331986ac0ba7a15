// The tables of one season as its data file defines them. Every season file
// (this build's and each test fixture's) defines exactly these names; the rest
// of the program reads them only through the queries of league.h and grid.h.
#pragma once

constexpr int MAX_TEAMS = 64;    // a team is named in the grid by one character (cell_code.h)
constexpr int MAX_DIVS = 26;     // room for the division membership flags
constexpr int MAX_DIV_SIZE = 64; // member slots a division row can hold: every team
constexpr int MAX_NOTES = 9;     // note letters 'A' to 'I'
// The longest texts a season gives, in bytes, as the season compiler takes
// them (tools/seasonc/season.h): the reports that copy them are sized for these.
constexpr int MAX_TITLE_BYTES = 128; // the season's title
constexpr int MAX_NAME_BYTES = 128;  // a team's or a division's name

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

extern const int NUM_TEAMS;   // rows of teams, cells in every grid row
extern const int NUM_DIVS;    // rows of divisions
extern const int DIV_SIZE;    // member slots per division in use
extern const int NUM_PERIODS; // -1: no periods; 0: periods in use but none defined
extern const int NUM_NOTES;   // entries of notes
extern const int NUM_ROWS;    // rows of schedule: one per day of the season

extern const char INFO_NAME[];   // the schedule's title
extern const char INFO_BY[];     // credit for the schedule data
extern const char START_DATE[];  // "m/d/yyyy"
extern const char END_DATE[];    // "m/d/yyyy"
extern const char START_DOW[];   // weekday name of START_DATE
extern const char PERIOD_NAME[]; // the word for one period, such as "week"

extern const team teams[];
extern const division divisions[];
extern const char *const notes[];
extern const date_note_row date_notes[]; // ended by a row whose month is 0
extern const period_row periods[];       // NUM_PERIODS rows (at least one row is stored)
extern const char *const schedule[];     // NUM_ROWS rows of NUM_TEAMS cells
