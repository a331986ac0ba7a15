// The reader's own state, shared by its parts and by nothing else: the lines
// of a season file as read (texts point into the text buffer), the findings
// being gathered, and the steps of a read: the statements of the season file,
// its games files, then the checks that build the grid.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string_view>

#include "league/cell_code.h"
#include "league/limits.h"
#include "reader/reader.h"

// The number of a team or division code, three lowercase letters: 0 to CODES - 1.
constexpr int CODES = 26 * 26 * 26;
// The number of a code, or -1 for a text that is not one.
int code_number(std::string_view text);

struct calendar_date {
    int month;
    int day;
    int year;
};

struct team_line {
    const char *code;
    const char *city;
    const char *name;
    int line;
};

struct division_line {
    const char *code;
    const char *name;
    const char *first_member; // the members are words of the line, each ended by a 0
    int num_members;
    int line;
};

struct note_line {
    const char *text;
    std::size_t length;
    int line;
};

struct date_note_line {
    int month;
    int day;
    const char *text;
    int line;
};

struct period_line {
    int month;
    int day;
    int length;
    int line;
};

// A game of a game line or of a games file; its teams by code number, as the
// season file names them or as a games file's name resolved to a team's code.
struct game_line {
    int line;
    short visitor;
    short host;
    unsigned short year; // the year a games file gives; 0 in a season file
    unsigned char month;
    unsigned char day;
    char note; // 0 when the game carries no note
    unsigned char source;
};

struct row_line {
    int month;
    int day;
    const char *cells;
    int num_cells;
    int line;
};

// Everything a season file says, in the order it says it; line 0 marks a
// statement that is absent. Lines past a table's room are counted, not kept.
// The counts and texts come first: a new read clears them alone.
struct season_lines {
    const char *title;
    int title_line;
    const char *credit;
    int credit_line;
    calendar_date start;
    const char *start_dow;
    int start_line;
    calendar_date end;
    int end_line;
    const char *period_name;
    int period_name_line; // 0: the season uses no periods
    int fixture_line;     // 0: not a fixture
    bool for_build;       // read for seasonc: see read_season_file
    int num_teams;        // team lines kept
    int num_team_lines;   // team lines, kept or not
    int extra_team_line;  // the line of the first team past MAX_TEAMS
    int num_divisions;
    int num_notes;
    int num_date_notes;
    int num_periods;
    int num_games;
    int num_files;
    int num_rows;

    team_line teams[MAX_TEAMS];
    // Divisions past MAX_DIVS + 1 lines are not kept: the builder stops at the
    // division that is one too many.
    division_line divisions[MAX_DIVS + 1];
    note_line notes[MAX_NOTES];
    date_note_line date_notes[MAX_DATE_NOTES];
    period_line periods[MAX_PERIODS];
    game_line games[MAX_GAMES];
    games_file files[MAX_GAMES_FILES];
    row_line rows[MAX_ROW_LINES];
};

extern season_lines lines;

// Findings: each one formatted into a kept slot, in order, or counted.
#if defined(__GNUC__)
#define READER_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define READER_PRINTF(f, a)
#endif
void add_finding(int line, int source, bool is_check, bool is_total, const char *format, ...)
    READER_PRINTF(5, 6);
void add_finding_v(int line, int source, bool is_check, bool is_total, const char *format,
                   va_list args) READER_PRINTF(5, 0);
// Findings so far, kept or not, and errors among them.
int findings_so_far();
int errors_so_far();

// The length of the UTF-8 character at the start of `text`, 1 to 4; 0 when it
// does not begin with a whole, shortest, valid encoding of a character.
std::size_t utf8_length(std::string_view text);

// Room for a text as a finding shows it: MAX_SHOWN_BYTES bytes, each shown in
// at most four characters ("\xff"), "..." and the closing 0.
constexpr std::size_t SHOWN_SIZE = MAX_SHOWN_BYTES * 4 + 4;
// Writes `text` as a finding shows it into `out` (`size` bytes, 0-ended):
// printable characters as they are, control characters and bytes that are not
// UTF-8 as \n, \t, \r or \xHH, and at most `most` bytes of the text, cut
// before a whole character and followed by "..." when it is longer. Returns `out`.
const char *shown(char *out, std::size_t size, std::string_view text,
                  std::size_t most = MAX_SHOWN_BYTES);

// A text as a finding shows it, in a buffer of its own.
struct shown_text {
    char text[SHOWN_SIZE];
    explicit shown_text(std::string_view t) { shown(text, sizeof text, t); }
};

// "month/day" into a buffer of its own.
struct date_words {
    char text[32];
    date_words(int month, int day);
    date_words(int month, int day, int year);
};

// The steps of a read. Each appends its findings.
void read_statements(char *text, std::size_t size);
// Reads the games file of the k-th games line (`source`); lays its games into
// the grid while `quiet`, a quiet build, stays unspoiled (see begin_quiet_build).
void read_games_file(char *text, std::size_t size, int source, bool &quiet);
// Checks the lines against one another and lays the games into the grid;
// fills `out` (teams, grid and tables) as far as the checks allow. `laid`:
// a quiet build laid the rows and every game already, unspoiled.
void build_season(season_data &out, bool laid);
// A quiet build, which lays the rows and the games into the grid as the
// games files are read and reports nothing, so that a season without faults
// is built as it is read: begins it with the rows and the games of the season
// file, then lays each game of a games file. Each is false once a fault has
// spoiled it; build_season then lays them all again and reports the faults.
bool begin_quiet_build();

// The grid of the season being built, with what lays a game into it.
struct season_grid {
    // The day index of each month/day: -1 outside the season, -2 for a date
    // that does not exist in the season's years.
    short day_index[13][32];
    int year_of_month[13]; // the year a month of the season lies in
    char rows[MAX_SEASON_DAYS][MAX_TEAMS + 1];
    int row_given[MAX_SEASON_DAYS]; // the line that gave a day as a row; 0 if none
    // The game each team plays on a day, to find a second one: its index +
    // busy_base + 1, so that what an earlier read or build left, busy_base
    // or less, is no game; busy_base grows past them at each new grid.
    unsigned busy[MAX_SEASON_DAYS][MAX_TEAMS];
    unsigned busy_base;
    int home[MAX_TEAMS]; // each team's home and away games in the grid
    int away[MAX_TEAMS];
};

extern season_grid grid;

// The day index of a real date in a quiet build's season: -1 outside it.
inline int quiet_day(int year, int month, int day)
{
    return year == grid.year_of_month[month] ? grid.day_index[month][day] : -1;
}

// Lays a game of a games file, of teams v and h (by their place) on day d
// with note letter `note` (0 for none), into a quiet build's grid; false for
// a game that would give a finding, which spoils it.
inline bool quiet_game(int v, int h, int d, char note)
{
    if (d < 0 || v == h || grid.row_given[d] != 0)
        return false;
    // A grid laid quietly holds whole games only: a team already in a game
    // that day has its cell taken (busy, which finds which game, is left to
    // the build that reports it).
    char *row = grid.rows[d];
    if (row[v] != '-' || row[h] != '-')
        return false;
    row[v] = TEAM_CELLS[h];
    row[h] = note != 0 ? note : '+';
    grid.away[v]++;
    grid.home[h]++;
    return true;
}

// The findings of a new read; and the findings gathered, put in `out`.
void reset_findings();
void publish_findings(season_read &out);
// The names of the teams, indexed again for the games files of a new read.
void reset_games_files();
