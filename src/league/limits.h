// The limits of a season that the program and the season reader share: how
// many teams, divisions, notes and lines of each kind a season may have, its
// longest texts in bytes of UTF-8, and what a read of a season file may use.
// Every table and buffer sized for a season is sized from here.
#pragma once

#include <cstddef>

constexpr int MAX_TEAMS = 64;    // a team is named in the grid by one character (cell_code.h)
constexpr int MAX_DIVS = 26;     // room for the division membership flags
constexpr int MAX_DIV_SIZE = 64; // member slots a division row can hold: every team
constexpr int MAX_NOTES = 9;     // note letters 'A' to 'I'

// The longest texts: room for 60 letters of a two-byte script in a name. The
// calendar's titles are sized for two names of MAX_NAME_BYTES with their words
// ("... Home vs. ..."), and for the season's title.
constexpr int MAX_TITLE_BYTES = 128;      // the season's title
constexpr int MAX_CREDIT_BYTES = 128;     // the credit line
constexpr int MAX_CITY_BYTES = 96;        // a team's city
constexpr int MAX_NAME_BYTES = 128;       // a team's or a division's name
constexpr int MAX_NOTE_BYTES = 192;       // a game note's or a date note's text
constexpr int MAX_PERIOD_NAME_BYTES = 64; // the word for one period

// A season runs from a date to a date less than a year later.
constexpr int MAX_SEASON_DAYS = 366;

// Lines a season file may repeat, each kept in a table of the reader: a date
// note, a period (of one day at least) and a row for each day of the longest
// season; a game for each team on each day, twice what a season without
// faults can hold; and the games files of its games lines.
constexpr int MAX_DATE_NOTES = MAX_SEASON_DAYS;
constexpr int MAX_PERIODS = MAX_SEASON_DAYS;
constexpr int MAX_ROW_LINES = MAX_SEASON_DAYS;
constexpr int MAX_GAMES = MAX_SEASON_DAYS * MAX_TEAMS;
constexpr int MAX_GAMES_FILES = 16;
// Where and when games are played: the neutral sites a season names, the
// words a time may end with for its zone, and the longest arena name and
// game id in bytes.
constexpr int MAX_SITES = 64;
constexpr int MAX_ZONE_WORDS = 16;
constexpr int MAX_ARENA_BYTES = 128;
constexpr int MAX_ID_BYTES = 64;
constexpr int MAX_PHASES = 32;      // named phases of a season's games
constexpr int MAX_PHASE_BYTES = 64; // a named phase's text

// What one read of a season may use: the season file and its games files
// together, and the findings it keeps (the first ones in order; the rest are
// counted). A finding shows at most MAX_SHOWN_BYTES of a text it quotes from
// a file.
constexpr std::size_t MAX_SEASON_INPUT_BYTES = std::size_t{16} << 20; // 16 MiB
constexpr int MAX_FINDINGS = 1000;
constexpr std::size_t MAX_SHOWN_BYTES = 60;
