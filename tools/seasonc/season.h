// The season compiler's model of a season source file: what the parser reads,
// the grid and calendar it builds from that, and the findings it reports.
// Nothing here exits or prints; seasonc's main and the fuzz target share it.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "season/date_core.h"

constexpr int SEASON_MAX_TEAMS = 64;   // a team is one character in the grid (cell_code.h)
constexpr int SEASON_MAX_DIVS = 26;    // rows the program keeps membership flags for
constexpr int SEASON_MAX_MEMBERS = 64; // member slots of one division row: every team
constexpr int SEASON_MAX_NOTES = 9;    // note letters 'A' to 'I'

// The longest texts, in bytes of UTF-8, that a season may give: room for 60
// letters of a two-byte script in a name. The program prints each one whole;
// its calendar titles (src/reports/calendar.cpp) are sized for two names of
// SEASON_MAX_NAME bytes with their words ("... Home vs. ..."), and for the
// season's title. The program keeps the same figures in league_data.h.
constexpr std::size_t SEASON_MAX_TITLE = 128;
constexpr std::size_t SEASON_MAX_CREDIT = 128;
constexpr std::size_t SEASON_MAX_CITY = 96;
constexpr std::size_t SEASON_MAX_NAME = 128; // a team's or a division's
constexpr std::size_t SEASON_MAX_NOTE = 192; // a game note's or a date note's
constexpr std::size_t SEASON_MAX_PERIOD_NAME = 64;

// One thing wrong with a season. An error stops generation; a check stops it too,
// unless the season is declared a fixture, which keeps such faults on purpose.
struct finding {
    int line; // 1-based line of the source; 0 for the file as a whole
    bool is_check;
    std::string text;
    int source = 0; // 0: the season file; k: the games file of its k-th games statement
    // A total over the whole season (a team's home and away games), which a
    // fault of one line also upsets: listed after the findings of single lines.
    bool is_total = false;
};

struct full_date {
    int month;
    int day;
    int year;
};

struct team_entry {
    std::string code;
    std::string city;
    std::string name;
    int line;
};

struct division_entry {
    std::string code;
    std::string name;
    std::vector<std::string> members;
    int line;
};

struct note_entry {
    char letter;
    std::string text;
    int line;
};

struct date_note_entry {
    int month;
    int day;
    std::string text;
    int line;
};

struct period_entry {
    int month;
    int day;
    int length;
    int line;
};

struct game_entry {
    int month;
    int day;
    std::string visitor;
    std::string host;
    char note; // 0 when the game carries no note
    int line;
    int year = 0;   // the year a games file gives; 0 in a season file
    int source = 0; // as in a finding: the file that gives the game
};

struct games_file_entry {
    std::string name; // as the games statement writes it
    int line;
};

struct row_entry {
    int month;
    int day;
    std::string cells;
    int line;
};

// Everything a source file says, in the order it says it; line 0 marks a
// statement that is absent.
struct season_source {
    std::string title;
    int title_line = 0;
    std::string credit;
    int credit_line = 0;
    std::string start_text; // as written, kept for the tables
    full_date start = {0, 0, 0};
    std::string start_dow;
    int start_line = 0;
    std::string end_text;
    full_date end = {0, 0, 0};
    int end_line = 0;
    std::string period_name;
    int period_name_line = 0; // 0: the season uses no periods
    int fixture_line = 0;     // 0: not a fixture
    std::vector<team_entry> teams;
    std::vector<division_entry> divisions;
    std::vector<note_entry> notes;
    std::vector<date_note_entry> date_notes;
    std::vector<period_entry> periods;
    std::vector<game_entry> games;
    std::vector<games_file_entry> game_files;
    std::vector<row_entry> rows;
    int num_lines = 0;
};

// The season calendar, computed by the program's date core as the program
// computes it at start-up: month tables adjusted for a leap end year, day
// indices from the start date.
struct season_calendar {
    month_tables months;
    season_span span;
    int end_year;
};

season_calendar make_calendar(const full_date &start, const full_date &end);
// Day index of a month and day valid in the calendar's tables; -1 outside the season.
int calendar_day_index(const season_calendar &cal, int month, int day);
void calendar_index_date(const season_calendar &cal, int index, int &month, int &day);
// 0 = Sunday ... 6 = Saturday, by the Gregorian calendar.
int weekday_of_date(const full_date &date);
// A date of year 1 or later that the Gregorian calendar has.
bool is_real_date(const full_date &date);

// "month/day" as the program prints a date; "month/day/year" of a full date.
std::string date_text(int month, int day);
std::string date_text(const full_date &date);

// A season ready to be written: the source plus what was computed from it.
struct season_tables {
    season_source source;
    season_calendar calendar;
    int div_size = 0;              // largest member count of a division
    int num_periods = -1;          // -1 when the season uses no periods
    std::vector<std::string> rows; // one per day of the season
    std::vector<int> row_line;     // the line that gave a day as a row; 0 if none
};

// Reads the games file a season names into `text`; false, with the reason in
// `why`, when it cannot.
using games_reader =
    std::function<bool(const std::string &name, std::string &text, std::string &why)>;

// Reads a season source, and through `read` the games files it names (without
// a reader every games statement is an error). Returns false when it holds an
// error; every finding, errors and checks alike, is appended to `found` in
// order of line, the season file's first and then each games file's, the
// totals of the season after the findings of single lines.
bool compile_season(std::string_view text, season_tables &out, std::vector<finding> &found,
                    const games_reader &read = {});

// True when the findings stop generation: any error, or a check in a season
// that is not a fixture.
bool findings_fail(const season_tables &season, const std::vector<finding> &found);

// One finding as seasonc prints it: "file:line: message", with "warning: "
// before the message of a check in a fixture season. `file` is the season
// file; a finding of a games file names that file instead.
std::string format_finding(const std::string &file, const season_tables &season, const finding &f);

// The C++ tables of the program's season data; `source_name` goes in the header comment.
void write_tables(const season_tables &season, const std::string &source_name, std::ostream &out);

// The season in canonical text form: reading it back gives the same tables.
void write_dump(const season_tables &season, std::ostream &out);

// The season's codes for the man page and the shell completions, one line
// each, fields separated by a tab (no text of a season holds one):
// "season TITLE", "dates START END" (as M/D), then "team CODE CITY" for each
// team and "division CODE NAME" for each division, in the season's order.
void write_codes(const season_tables &season, std::ostream &out);
