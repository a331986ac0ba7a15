// The tables of one season as a compiled-in data file defines them. Every
// such file (this build's, made by seasonc, and each test fixture written as
// C++) defines exactly these names; built_in.cpp gathers them into the season
// value BUILT_IN_SEASON, through which alone the program reads them.
#pragma once

#include "league/season_data.h"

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

// The facts of the games, by day and then by host: NUM_FACTS rows (at least
// one row is stored), the games of day d from day_facts[d] to day_facts[d + 1] - 1
// (NUM_ROWS + 1 entries). A season that gives none has NUM_FACTS 0.
extern const int NUM_FACTS;
extern const game_facts facts[];
extern const int day_facts[];
extern const char FACT_TEXTS[];       // the texts the facts name by offset, each 0-ended
extern const char *const SEASON_ZONE; // the league's time zone, or null
extern const int GAME_MINUTES;        // a game's length for calendar end times
extern const int REVISION;            // the schedule's revision number
extern const int REVISION_YEAR;       // its date; 0: the season's first day
extern const int REVISION_MONTH;
extern const int REVISION_DAY;
// Results: whether any game has one, whether they say how each was decided,
// and the points and tie-breakers the standings rank by.
extern const bool HAS_RESULTS;
extern const bool DECISIONS_KNOWN;
extern const ranking_rules RANKING;
