// The limits of a season that the program and the season reader share: how
// many teams, divisions and notes a season may have, and its longest texts in
// bytes of UTF-8. Every table and buffer sized for a season is sized from here.
#pragma once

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
