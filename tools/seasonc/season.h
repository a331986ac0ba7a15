// The season compiler's model of a season: a copy, in the standard library's
// types, of the season value that the season reader (src/reader) makes of a
// season file, with the few facts seasonc's writers need beside it; the
// reader's findings as the reader gives them (season_finding); and the writers of the tables, the
// dump and the codes. Nothing here exits or prints; seasonc's main and the fuzz target share it.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/reader.h"
#include "season/date_core.h"

struct full_date {
    int month;
    int day;
    int year;
};

struct team_entry {
    std::string code;
    std::string city;
    std::string name;
};

struct division_entry {
    std::string code;
    std::string name;
    std::vector<std::string> members;
};

struct note_entry {
    char letter;
    std::string text;
};

struct date_note_entry {
    int month;
    int day;
    std::string text;
};

struct period_entry {
    int month;
    int day;
    int length;
};

struct games_file_entry {
    std::string name; // as the games statement writes it
};

// A venue line (a team's home arena) or a site line (a neutral site).
struct arena_entry {
    std::string code; // the team's code; empty for a site
    std::string name;
    std::optional<std::string> zone;
    std::optional<std::string> city; // a site's
};

// What a season file says, as the season value holds it.
struct season_source {
    std::string title;
    std::string credit;
    std::string start_text; // "M/D/YYYY"
    full_date start = {0, 0, 0};
    std::string start_dow;
    std::string end_text;
    full_date end = {0, 0, 0};
    std::string period_name;
    bool has_periods = false; // a period-name line: the season uses periods
    bool fixture = false;
    std::vector<team_entry> teams;
    std::vector<division_entry> divisions;
    std::vector<note_entry> notes;
    std::vector<date_note_entry> date_notes;
    std::vector<period_entry> periods;
    std::vector<games_file_entry> game_files;
    std::vector<arena_entry> venues;
    std::vector<arena_entry> sites;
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

// What the season says of one game beyond its day and teams (game_facts).
struct fact_entry {
    int day;
    int host;
    long long start_utc;
    int minutes;
    int status;
    bool at_site;
    std::optional<std::string> id;
    std::optional<std::string> venue;
    std::optional<std::string> zone;
    // Its start as a game line gives it back, after the teams and note:
    // "19:30", or with the zone's name when its venue has no zone;
    // "tbd"; an instant when the venue's time of day, read again, gives
    // another one; empty when it has no start.
    std::string start_word;
    // Its result (NO_GOALS in both for none), decision and phase.
    int visitor_goals = NO_GOALS;
    int host_goals = NO_GOALS;
    int decision = DECISION_NONE;
    int phase = PHASE_REGULAR;
    std::optional<std::string> phase_text;
};

// A season ready to be written: the source plus what was computed from it.
struct season_tables {
    season_source source;
    season_calendar calendar{};
    int div_size = 0;              // largest member count of a division
    int num_periods = -1;          // -1 when the season uses no periods
    std::vector<std::string> rows; // one per day of the season
    // The games' facts (none when the season gives none), with day_facts
    // as the season value has it; and the league's zone, game length and revision.
    std::vector<fact_entry> facts;
    std::vector<int> day_facts;
    std::optional<std::string> zone;
    int game_minutes = DEFAULT_GAME_MINUTES;
    int revision = 0;
    full_date revision_date = {0, 0, 0}; // year 0: the season's first day
    bool has_results = false;
    bool decisions_known = false;
    ranking_rules ranking = DEFAULT_RANKING;
};

// A copy of the season a read gave (complete when the read found no error).
season_tables copy_season(const season_read &read);

// Reads the games file a season names into `text`; false, with the reason in
// `why`, when it cannot.
using games_reader =
    std::function<bool(const std::string &name, std::string &text, std::string &why)>;

// Reads a season source with the season reader, as seasonc reads it for a
// build, and through `read` the games files it names (without a reader every
// games statement is an error), into `out`. Returns the reader's read, whose
// findings (season_finding, with season_fails and format_finding of
// reader/reader.h) stay valid until the next read; null, with the reason in
// `why`, for a text the reader refuses whole.
const season_read *compile_season(std::string_view text, season_tables &out,
                                  const games_reader &read = {}, std::string *why = nullptr);

// Every finding a read kept, one a line as seasonc prints them (the reader's
// format_finding): `file` is the season file; a finding of a games file names
// that file instead.
std::string findings_text(const std::string &file, const season_read &read);

// The path of a games file named `name` in the season file `season_file`:
// relative to the season file's folder unless it is absolute.
std::string games_path(const std::string &season_file, const std::string &name);

// The C++ tables of the program's season data; `source_name` goes in the header comment.
void write_tables(const season_tables &season, const std::string &source_name, std::ostream &out);

// The season in canonical text form: reading it back gives the same tables.
void write_dump(const season_tables &season, std::ostream &out);

// The season's codes for the man page and the shell completions, one line
// each, fields separated by a tab (no text of a season holds one):
// "season TITLE", "dates START END" (as M/D), then "team CODE CITY" for each
// team and "division CODE NAME" for each division, in the season's order.
void write_codes(const season_tables &season, std::ostream &out);
