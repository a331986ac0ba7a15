// The reader's own state, shared by its parts and by nothing else: the lines
// of a season file as read (texts point into the text buffer), the findings
// being gathered, and the steps of a read: the statements of the season file,
// its games files, then the checks that build the grid. All of it is one
// reader_state, whose one instance reader.cpp keeps and gives to each step;
// no part of the reader keeps anything of a read elsewhere.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "league/cell_code.h"
#include "league/limits.h"
#include "reader/field_values.h"
#include "reader/reader.h"
#include "season/date_core.h"
#include "text/utf8.h"
#include "tz/zone.h"

struct reader_state;

// The number of a team or division code, three lowercase letters: 0 to CODES - 1.
constexpr int CODES = 26 * 26 * 26;
// The number of a code, or -1 for a text that is not one.
int code_number(std::string_view text);

// True when a and b (of one size) hold the same bytes, read in words that
// overlap: 8 bytes at a time, the last 8 overlapping the others; of a text of
// fewer, its first and last 4, or its first, middle and last byte.
[[gnu::always_inline]] inline bool same_bytes(const char *a, const char *b, std::size_t n)
{
    if (n < 4)
        return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
    if (n < 8) {
        std::uint32_t x[2];
        std::uint32_t y[2];
        std::memcpy(&x[0], a, 4);
        std::memcpy(&x[1], a + n - 4, 4);
        std::memcpy(&y[0], b, 4);
        std::memcpy(&y[1], b + n - 4, 4);
        return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
    }
    std::uint64_t x;
    std::uint64_t y;
    for (std::size_t k = 0; k + 8 < n; k += 8) {
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y)
            return false;
    }
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
}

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
    int source;              // 0: a team line; else the teams file's source (see teams_source)
    int number;              // the code's number (code_number)
    std::size_t city_length; // the bytes of city and name before their 0
    std::size_t name_length;
};

struct division_line {
    const char *code;
    const char *name;
    const char *first_member; // the members are words of the line, each ended by a 0
    int num_members;
    int line;
    int source; // 0: a division line; else the teams file's
};

struct note_line {
    const char *text;
    std::size_t length;
    int line;
};

// A date of the season file's lines is M/D, or YYYY-MM-DD with its year: the
// year is 0 for M/D.
struct date_note_line {
    int month;
    int day;
    int year;
    const char *text;
    int line;
};

struct period_line {
    int month;
    int day;
    int year;
    int length;
    int line;
};

// A game of a game line or of a games file; its teams by code number, as the
// season file names them or as a games file's name resolved to a team's code.
struct game_line {
    int line;
    short visitor;
    short host;
    unsigned short year; // the year its date gives (a games file's, YYYY-MM-DD); else 0
    unsigned char month;
    unsigned char day;
    char note; // 0 when the game carries no note
    unsigned char source;
    bool facts; // the game says more: see game_extra
};

// A time zone a statement names, and its handle once loaded (-1 before, or
// when it cannot be used).
struct zone_ref {
    const char *name; // 0-ended; null when none is named
    int handle;
};

// A team's home arena: venue CODE "ARENA" [ZONE], or a row of the teams file
// (whose arena may be null: a zone alone).
struct venue_line {
    const char *code;
    const char *arena;
    zone_ref zone;
    int line;
    int source; // 0: a venue line; else the teams file's
};

// A neutral site: site "ARENA" ["CITY"] ZONE.
struct site_line {
    const char *name;
    std::size_t length;
    zone_ref zone;
    int line;
    const char *city; // or null
    bool named;       // a game names it
};

// The columns of a games file. Those from COL_TIME to COL_VENUE are a game's
// facts; those after them, its result and phase. COL_MARK_A and COL_MARK_B
// have no name: they are the first two columns with an empty name in a file
// of results without a decision column, either of which may hold the
// decisions (see read_games_file).
enum games_column {
    COL_DATE,
    COL_VISITOR,
    COL_HOST,
    COL_NOTE,
    COL_TIME,
    COL_ZONE,
    COL_START,
    COL_START_UTC,
    COL_ID,
    COL_STATUS,
    COL_VENUE,
    COL_VISITOR_SCORE,
    COL_HOST_SCORE,
    COL_RESULT,
    COL_DECISION,
    COL_PHASE,
    COL_MARK_A,
    COL_MARK_B,
    NUM_COLUMNS
};

// Each column as a games line's mapping names it; empty for one it cannot
// name. (Arrays of characters, not pointers: a static program relocates no
// pointer of them at its start.)
inline constexpr char COLUMN_KEYS[NUM_COLUMNS][16] = {
    "date",       "visitor",   "host",     "note",   "time",  "zone",
    "start",      "start_utc", "id",       "status", "venue", "visitor_score",
    "host_score", "result",    "decision", "phase",  "",      "",
};

// A games line's COLUMN=HEADER: the header of the games file `source` that
// gives that column.
struct column_map {
    int source;
    int col;
    const char *header;
    std::size_t length;
    int line;
};
constexpr int MAX_COLUMN_MAPS = MAX_GAMES_FILES * NUM_COLUMNS;

// The column that the header field `header` of games file `source` names: by
// its games line's mapping, else (for a column the mapping does not name) by
// one of the column's own names in any case, a zone word after it left out
// ("Time (ET)"); -1 for none.
int games_column_of(reader_state &state, int source, std::string_view header);
// The column a mapping's COLUMN word names; -1 for none.
int column_by_key(std::string_view key);

// A word a time may end with for its zone: zone-word WORD ZONE.
struct zone_word_line {
    const char *word;
    std::size_t length;
    zone_ref zone;
    int line;
};

// What a game says beyond its date and teams, kept for a game whose `facts`
// is set: its start as written, where it is played, its status and id. Texts
// are 0-ended.
struct game_extra {
    long long start_utc;   // when given_start: the instant a games file gives
    const char *venue;     // the arena a games file names for it (not a site); or null
    const char *id;        // the league's id of the game, or null
    const char *zone_word; // a game line's zone word or zone name, until it is resolved
    const char *site_name; // a game line's `at` arena, until it is resolved
    int zone;              // the zone its time is written in; -1: its venue's
    int site;              // the site it is played at; -1: none
    short minutes;         // the time as written, minutes after 0:00; or NO_TIME, TIME_TBD
    unsigned char status;  // a game_status
    bool given_start;
    // Its result: both goals, or NO_GOALS in both; how it was decided (a
    // game_decision, DECISION_NONE when its source gives no decisions); its
    // phase, and for PHASE_NAMED the phase's name, 0-ended.
    short visitor_goals;
    short host_goals;
    unsigned char decision;
    unsigned char phase;
    const char *phase_text;
    // A result given to a postponed or cancelled game, which keeps none: a
    // check once the season is built (see check_results).
    bool result_dropped;
};

// The handle of a zone a statement names: -1 for none, or one that cannot be used.
inline int handle_of(const zone_ref &z) { return z.name != nullptr ? z.handle : -1; }

constexpr int SECONDS_PER_DAY = 86400;
// a mod b, from 0 to b - 1 for a b above 0, a below 0 too.
inline long long floor_mod(long long a, long long b) { return ((a % b) + b) % b; }

// A game_extra that says nothing yet.
constexpr game_extra NO_EXTRA = {
    0,     nullptr,  nullptr,  nullptr,       nullptr,       -1,      -1,   NO_TIME, GAME_SCHEDULED,
    false, NO_GOALS, NO_GOALS, DECISION_NONE, PHASE_REGULAR, nullptr, false};

struct row_line {
    int month;
    int day;
    int year;
    const char *cells;
    int num_cells;
    int line;
};

// The teams by their codes, indexed once a read when the teams are all read
// (the team lines and the teams file): the team of each code + 1, 0 for
// none, -1 for a code of several teams; the codes set, to clear them for the
// next read.
struct team_code_index {
    std::int8_t team[CODES];
    int codes[MAX_TEAMS];
    int num_codes;
    bool unique; // teams, and no two of one code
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
    // What the season says of when and where its games are played.
    bool has_facts; // any statement, word or column of these
    // The columns of facts other than a time and a zone that games may give,
    // a bit (column_bit) for each: those of the games files' headers,
    // and every one for a game line's facts.
    unsigned fact_columns;
    zone_ref zone; // the league's time zone
    int zone_line;
    int game_minutes;
    int length_line;
    int revision;
    calendar_date revision_date;
    int revision_line;
    int num_venues;
    int num_sites;
    int num_zone_words;
    zone_ref file_zones[MAX_GAMES_FILES]; // the zone of each games file's times
    // Results: any game with one; a source of results (a games file, or the
    // game lines) that gives no decisions; the game lines' marks, if any.
    bool has_results;
    // Any game whose facts name an arena, or whose result is dropped: what
    // the checks once the season is built look at.
    bool any_arena;
    bool any_result_dropped;
    bool results_without_decisions;
    bool game_line_results;
    bool game_line_marks;
    // The points and tiebreak statements, as ranking_rules holds them.
    ranking_rules ranking;
    int points_line;
    int tiebreak_line;
    // The zone a games file's time column names in its header; -1 for none.
    int header_zones[MAX_GAMES_FILES];
    int num_maps;
    int teams_line;   // the teams line; 0 for none
    int teams_source; // its place among the files + 1 (a source of findings)
    int year_hint;    // without start and end lines: the year of a games file's first date,
                      // else of the first game line that gives one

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
    venue_line venues[MAX_TEAMS];
    site_line sites[MAX_SITES];
    zone_word_line zone_words[MAX_ZONE_WORDS];
    column_map maps[MAX_COLUMN_MAPS];
    game_extra extras[MAX_GAMES]; // of the games whose `facts` is set
    // Of a games file's row that gives a time alone: the number + 1 of its
    // facts among the time table's records (fact_state), kept once for each
    // distinct time field; 0 for a game whose facts are its extras (a game
    // line's, and any other row's). A game line's is cleared once the
    // statements are read (settle_facts).
    unsigned char time_record[MAX_GAMES];
    team_code_index by_code;
};

// Indexes the teams read by their codes (see team_code_index).
void index_team_codes(reader_state &state);
// The first team of a code number, -1 for none.
int first_team_of_code(const reader_state &state, int code);
int team_of_code(const reader_state &state, int code);

// Findings: each one formatted into a kept slot, in order, or counted.
#if defined(__GNUC__)
#define READER_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define READER_PRINTF(f, a)
#endif
void add_finding(reader_state &state, int line, int source, bool is_check, bool is_total,
                 const char *format, ...) READER_PRINTF(6, 7);
void add_finding_v(reader_state &state, int line, int source, bool is_check, bool is_total,
                   const char *format, va_list args) READER_PRINTF(6, 0);
// Counts a finding, as add_finding does, and gives the room for its text
// (FINDING_TEXT_SIZE bytes, to be ended with a 0), or null when it is not shown.
char *finding_text(reader_state &state, int line, int source, bool is_check, bool is_total);
// False when a finding of this place and kind would be counted and not
// shown: past the findings kept, or a fixture's check that the caller of the
// read shows none of. Such a finding is counted, in its place, with no text:
// a caller may skip making the words it would have shown.
bool finding_formatted(reader_state &state, int line, int source, bool is_check, bool is_total);
// Counts a check at `line` of `source` that finding_formatted says is not
// shown, in the place add_finding gives it, without its text.
void add_unshown_check(reader_state &state, int line, int source);
// True when the read's checks are counted and never shown: a fixture's, for
// a caller that shows none (finding_formatted is false for each).
bool unshown_checks(const reader_state &state);
// Whether the caller of the read shows the checks of a fixture (their text is
// made only then); true unless a read says otherwise.
void show_fixture_checks(reader_state &state, bool shown);
// Findings so far, kept or not, and errors among them.
int findings_so_far(reader_state &state);
int errors_so_far(reader_state &state);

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
void read_statements(reader_state &state, char *text, std::size_t size);
// Reads the teams file of the teams line, the file of `source`: its teams
// before those of the team lines, its venues, zones and divisions.
void read_teams_file(reader_state &state, char *text, std::size_t size, int source);
// The year of the first date a games file writes; -1 for none.
int first_year_of(const char *text, std::size_t size);
// Reads the games file of the k-th games line (`source`) into the lines.
void read_games_file(reader_state &state, char *text, std::size_t size, int source);
// Checks the lines against one another and lays the games into the grid;
// fills `out` (teams, grid and tables) as far as the checks allow.
void build_season(reader_state &state, season_data &out);

// The team of each cell character, -1 for none: read through one table
// rather than cell_team's scan.
struct cell_team_table {
    signed char team[256];
};
constexpr cell_team_table make_cell_teams()
{
    cell_team_table t{};
    for (signed char &team : t.team)
        team = -1;
    for (int k = 0; k < CELL_TEAMS; k++)
        t.team[static_cast<unsigned char>(TEAM_CELLS[k])] = static_cast<signed char>(k);
    return t;
}
inline constexpr cell_team_table CELL_TEAMS_OF = make_cell_teams();
inline int team_of_cell(char c) { return CELL_TEAMS_OF.team[static_cast<unsigned char>(c)]; }

// The grid of the season being built, with what lays a game into it.
struct season_grid {
    // The day index of each month/day: -1 outside the season, -2 for a date
    // that does not exist in the season's years.
    short day_index[13][32];
    int year_of_month[13]; // the year a month of the season lies in
    char rows[MAX_SEASON_DAYS][MAX_TEAMS + 1];
    int row_given[MAX_SEASON_DAYS]; // the line that gave a day as a row; 0 if none
    // The first game each team plays on a day, to name it beside a second:
    // its index + 1, for the teams with a cell that day (each in a game); the
    // others' cells are of an earlier read. Kept only for a day that has a
    // team in two games, from the first that comes (busy_kept), and only
    // when such a check is shown (see unshown_checks).
    unsigned short busy[MAX_SEASON_DAYS][MAX_TEAMS];
    bool busy_kept[MAX_SEASON_DAYS];
    static_assert(MAX_GAMES <= 0xffff, "a game's index + 1 in a busy cell");
    static_assert(MAX_TEAMS <= 64, "a bit for each team in a day's sets of teams");
    // The hosts of the games laid on each day, a bit for each, and the last
    // game laid at each of them (index + 1; only those cells are of this
    // read); the teams in a second game that day (a fixture's clash).
    std::uint64_t hosts[MAX_SEASON_DAYS];
    unsigned short host_game[MAX_SEASON_DAYS][MAX_TEAMS];
    std::uint64_t twice[MAX_SEASON_DAYS];
    int home[MAX_TEAMS]; // each team's home and away games in the grid
    int away[MAX_TEAMS];
};

// Room for the longest message: two texts shown whole and the words around them.
constexpr std::size_t FINDING_TEXT_SIZE = 640;

// A finding's place in the order: see findings.cpp.
struct finding_place {
    int kind; // 0: a single line; 1: a season total; 2: a whole file
    int source;
    int line;
    int at; // the findings before it in the read, to keep those of one place in order
};

// A check counted in its place and never shown: see finding_slots.
struct unshown_check {
    finding_place where;
    bool is_total;
};

struct finding_slot {
    finding_place where;
    int line;
    int source;
    bool is_check;
    bool is_total;
    char text[FINDING_TEXT_SIZE];
};

// The findings of a read, each formatted once into a kept slot, in order.
struct finding_slots {
    finding_slot slots[MAX_FINDINGS];
    int order[MAX_FINDINGS]; // the slots in use, in the findings' order
    int kept;
    int found;  // every finding of the read, kept or not
    int errors; // every error of the read
    int dropped_errors;
    int dropped_checks;
    season_finding published[MAX_FINDINGS];
    bool fixture_checks_hidden; // see read_season_file
    // The checks no one is shown (unshown_checks) while the findings fit in
    // the slots, their places alone: see findings.cpp.
    unshown_check unshown[MAX_FINDINGS];
    int num_unshown;
};

// The season being built, and the value's tables, reused by every read.
struct season_build {
    month_tables months;
    season_span span;
    int end_year;
    int length; // days of the season; 0 until its dates are good
    const char *schedule[MAX_SEASON_DAYS];
    // The teams are known by their codes (lines.by_code): teams, and no two
    // of one code. The team of each code + 1 as the build sees it: none at
    // all unless `indexed`.
    bool indexed;
    const std::int8_t *team_of;
    // No team for any code, when codes are not unique: zeros left in the
    // program's bss, not 17 KiB of them in its image, which every run maps.
    std::int8_t no_teams[CODES];
    int div_size;
    team teams[MAX_TEAMS];
    division divisions[MAX_DIVS];
    const char *notes[MAX_NOTES];
    date_note_row date_notes[MAX_DATE_NOTES + 1];
    period_row periods[MAX_PERIODS];
    char start_date[32];
    char end_date[32];
};

// The names of the teams as a games file writes them, in two tables. In the
// first, each name a row wrote, by the hash of its bytes as they are, with the
// team it was found to name: a games file mostly writes a name as an earlier
// row does. In the second, made at the first name that needs it in a read,
// the season's names (each team's code, city, nickname and "city nickname"):
// a name of ASCII characters by its hash in any case, since two such names are
// the same name in any case only when those hashes agree; a name with other
// bytes may be the same name as one of another length, as the rule of case
// goes, so those are compared with every name, through same_name.
struct name_entry {
    std::uint64_t hash;
    const char *text; // null for an empty slot
    std::size_t length;
    int team;
    // Of a name that is not ASCII: whether its folded form is, so that it
    // may be the same name as an ASCII one (as the Kelvin sign is a k).
    bool folds_to_ascii;
};

constexpr int SLOT_BITS = 11;
constexpr int SLOTS = 1 << SLOT_BITS; // eight times the names at most: few share a slot
constexpr int MAX_NAMES = MAX_TEAMS * 4;
// The names the games files write as they are: twice the names of a season.
constexpr int MAX_EXACT_NAMES = 2 * MAX_NAMES;
constexpr std::size_t COMBINED_SIZE = MAX_CITY_BYTES + 1 + MAX_NAME_BYTES + 1;

// The first slot of a hash: its top bits, the best mixed.
inline int slot_of(std::uint64_t hash) { return static_cast<int>(hash >> (64 - SLOT_BITS)); }

struct name_table {
    name_entry slots[SLOTS];
    int used[MAX_NAMES]; // the slots in use, to clear them for the next read
    int num_used;

    void clear()
    {
        for (int k = 0; k < num_used; k++)
            slots[used[k]].text = nullptr;
        num_used = 0;
    }
    void add(const name_entry &e)
    {
        int at = slot_of(e.hash);
        while (slots[at].text != nullptr)
            at = (at + 1) % SLOTS;
        slots[at] = e;
        used[num_used++] = at;
    }
};

// The first table: each name by the bytes it has, in the slot of its hash
// or the next (a name whose slots others took is found the long way), with
// the one team that it names.
struct alignas(64) exact_name { // a slot's place is a shift of its number
    std::uint64_t first;        // its name_words
    std::uint64_t last;
    const char *text; // null for an empty slot
    std::uint32_t length;
    int single; // the one team it names
};

struct team_names {
    exact_name exact[SLOTS];
    int exact_used[MAX_EXACT_NAMES]; // the slots in use, to clear them for the next read
    int num_exact;
    name_table any_case; // the ASCII names
    name_entry others[MAX_NAMES];
    int num_others;
    int num_ascii_others; // of the others, those whose folded form is ASCII
    char combined[MAX_TEAMS][COMBINED_SIZE];
    short code_of[MAX_TEAMS]; // each team's code number
    bool made;                // for this read
    bool indexed;             // the names in any case, for this read
    // No city or nickname may be a code in any case: a code in capitals
    // names its code's team alone.
    bool codes_alone;
};

constexpr int NUM_MARK_COLUMNS = 2;
// (file_marks) The marks of each game of a games file in its columns of an empty name, a
// game_decision by game, until the file's end shows which column holds them.

// The divisions a teams file's division and conference columns give, each
// distinct value one; their codes and members are kept here.
struct file_division {
    const char *name;
    char code[4];
    char members[MAX_TEAMS * 4];
    int num_members;
    int line;
};

struct teams_file_state {
    team_line teams[MAX_TEAMS];
    venue_line venues[MAX_TEAMS];
    file_division divisions[2][MAX_DIVS + 1]; // of the division column, then the conference's
    int num_divisions[2];
};

// Every text a game's facts name, 0-ended, the season value's fact_texts:
// the name of each zone a game is played in, the arena of each venue and site
// line, and an id and an arena of each game (a game line's own arena, the
// arena a games file names for it).
constexpr std::size_t POOL_SIZE =
    static_cast<std::size_t>(MAX_ZONES) * (MAX_ZONE_NAME + 1) +
    static_cast<std::size_t>(MAX_TEAMS + MAX_SITES) * (MAX_ARENA_BYTES + 1) +
    static_cast<std::size_t>(MAX_SITES) * (MAX_ARENA_BYTES + 2 + MAX_CITY_BYTES + 1) +
    static_cast<std::size_t>(MAX_GAMES) * (MAX_ID_BYTES + 1 + MAX_ARENA_BYTES + 1) +
    static_cast<std::size_t>(MAX_PHASES) * (MAX_PHASE_BYTES + 1);

// The ids of a read, by hash: the game that first gave each. A slot of an
// earlier read (its `read` is not this one's) is empty.
constexpr int ID_SLOTS = 1 << 16;
static_assert(ID_SLOTS >= 2 * MAX_GAMES, "room for every game's id");
struct id_slot {
    unsigned read;
    int game;
};

// The zone of the last zone column's value, read once for the rows that repeat it.
struct zone_memo {
    char name[MAX_SHOWN_BYTES + 1];
    std::size_t length; // 0: none
    int handle;
};

// The phase of the last phase column's field, which most rows repeat.
struct phase_memo {
    char text[MAX_PHASE_BYTES];
    std::size_t length; // 0: none
    int phase;
};

// The time of the last time column's field, and the zone of its zone word
// (-1 for none), which the games of a day mostly repeat.
struct time_memo {
    char text[16];
    std::size_t length; // 0: none
    int minutes;
    int zone;
    bool has_word; // the field ends with a zone word
};

// The time fields of the rows of games files that give a time alone, each
// distinct field once with the facts it gives (NO_EXTRA but for its time and
// zone): see read_time_facts. An entry is a field's bytes as field_words
// reads them.
struct time_entry {
    std::uint64_t first;
    std::uint64_t last;
    // Its length, and the games file whose zone a time without one is in:
    // length + 32 x source (a field of the table is at most 16 bytes).
    std::uint64_t key;
    // The key again for a field that gives a fact, a time checked at no
    // host; else none (~0): the one read_time_facts takes as it is.
    std::uint64_t quick_key;
    unsigned char record; // its number among the records + 1
    bool any;             // the field gives a fact
    // Its time is at a venue whose zone may make it a fault: a host's zone
    // is checked for each game (see time_checked).
    bool by_host;
};
constexpr int MAX_TIME_RECORDS = 32;
struct time_table {
    time_entry entries[MAX_TIME_RECORDS];
    game_extra records[MAX_TIME_RECORDS];
    int count;
    const time_entry *found; // the entry found last; entries[0], of no key, before any
};

// The last start a games file's start column gave a game at a venue of a
// zone, kept for the games after it there: an instant of 17 to 24 bytes as
// three words (its first 8, next 8 and last 8), the date of the row it was
// checked against, and the instant and clock time it gave.
struct start_memo {
    std::uint64_t first;
    std::uint64_t middle;
    std::uint64_t last;
    std::size_t length;
    unsigned read;      // the read that kept it
    std::uint32_t date; // the row's year, month and day as one number
    long long utc;
    int minutes;
};

// The zone words every season knows (ET, CT, MT, PT, AT, UTC; see fact_values.cpp).
constexpr int NUM_KNOWN_WORDS = 6;

// A date's day counted from 1970-01-01, kept for the next look-up of the
// same date: most rows of a games file repeat the dates of the row before.
struct day_memo {
    std::uint64_t date; // the date as one number; 0 for none
    long long days;
};

// The date part of an instant YYYY-MM-DDTHH:MM:SSZ: its first 8 bytes as a
// word and the two after them (+ 0x10000: 0 for none); and its day counted
// from 1970-01-01.
struct instant_day {
    std::uint64_t year_month;
    std::uint32_t day;
    long long days;
};

// What the values of the games' facts keep over a read.
struct fact_state {
    // The named phases of a read, each kept once in the pool.
    const char *phase_names[MAX_PHASES];
    int num_phases;

    id_slot id_slots[ID_SLOTS];
    unsigned this_read;

    // The venue line of each team (its place in the team lines), or -1.
    short team_venue[MAX_TEAMS];
    // The arena a games file last named for each host, to keep it once.
    const char *last_arena[MAX_TEAMS];
    std::size_t last_arena_length[MAX_TEAMS]; // its bytes, when last_arena is not null
    // The days of the last row's date and of its start's date.
    day_memo row_day;
    day_memo start_day;
    // The date parts of the last two such instants a start column gave: the
    // starts of a day's games mostly lie on two dates.
    instant_day instant_days[2];
    int next_instant_day;
    // Each zone's offset span of its last look-up by a row, and the read that
    // made it: the next rows' starts mostly lie in it too. (A read loads its
    // zones once, from begin_zones on: a span of this read is of its zones.)
    struct {
        unsigned read;
        offset_span span;
    } zone_spans[MAX_ZONES];
    bool zones_begun;
    zone_memo last_zone;
    phase_memo last_phase;
    time_memo last_time;
    time_table times;
    start_memo starts[MAX_ZONES];
    // The zones of the known zone words once loaded by this read (-3 before).
    int known_zones[NUM_KNOWN_WORDS];
    // The pool of fact texts (see pooled), and the bytes of it in use.
    char pool[POOL_SIZE];
    std::size_t pool_used;
};

// The checks of where games are played (checks.cpp): the venues that name
// no site already warned about (once each); the arenas games name that are no
// site, each with its first host. The games that name an arena other than
// the last one their host's games named, in order, noted as the facts are
// read (note_arena), with that last arena of each host (a team's place).
struct arena_use {
    const char *name;
    int host;
    bool warned;
};
struct check_state {
    const char *warned_venues[MAX_SITES];
    int num_warned;
    arena_use uses[MAX_GAMES];
    int arena_games[MAX_GAMES];
    int num_arena_games;
    const char *last_arena[MAX_TEAMS];
};

// The table of the games' facts and what makes it (facts.cpp): the rows of
// the table and the first of each day; each site's place and each zone's name in the pool; and the
// arenas of the venue and site lines as published.
struct fact_table {
    game_facts rows[MAX_GAMES];
    int day_rows[MAX_SEASON_DAYS + 1];
    int site_place[MAX_SITES];
    int zone_text[MAX_ZONES];
    season_arena venues[MAX_TEAMS];
    season_arena sites[MAX_SITES];
};

// The files a read reads (reader.cpp): their texts in one buffer, each
// followed by a 0, one after the other, and room past them for the scans of a
// games file, which read up to 31 bytes past its end (and its names, read 8
// bytes at a time).
constexpr std::size_t READ_PADDING = 256;
constexpr std::size_t READ_BUFFER_SIZE =
    MAX_SEASON_INPUT_BYTES + MAX_GAMES_FILES + 1 + READ_PADDING;
struct read_files {
    char text_buffer[READ_BUFFER_SIZE];
    std::size_t used;        // bytes of the buffer in use
    std::size_t input_bytes; // bytes of the files read, toward MAX_SEASON_INPUT_BYTES
    char failure[128];       // why a season file could not be read, until the next read
    // The season file being read from disk, its links followed, and its games
    // files beside it; the path of the one being read, and of a games file.
    const char *season_path;
    char followed[8192];
    char path[8192];
    // The texts of the files the lines name, their sizes, and why each that
    // is not could not be read (kept: strerror's text is overwritten).
    char *texts[MAX_GAMES_FILES];
    std::size_t sizes[MAX_GAMES_FILES];
    char whys[MAX_GAMES_FILES][128];
};

// Everything a read keeps, in one place: one instance, in reader.cpp.
struct reader_state {
    read_files files;
    season_read result;
    season_lines lines;
    season_grid grid;
    season_build build;
    team_names names;
    teams_file_state teams_file;
    unsigned char file_marks[NUM_MARK_COLUMNS][MAX_GAMES];
    fact_state facts;
    check_state checks;
    fact_table table;
    finding_slots findings;
};

// The facts of game k, whose `facts` is set.
inline const game_extra &facts_of(const reader_state &state, int k)
{
    int r = state.lines.time_record[k];
    return r == 0 ? state.lines.extras[k] : state.facts.times.records[r - 1];
}

inline int team_of_code(const reader_state &state, int code)
{
    int t = state.lines.by_code.team[code];
    return t >= 0 ? t - 1 : first_team_of_code(state, code);
}

// The facts of the games: their zones loaded and their words resolved once
// the statements are read (each fault a finding of its line); a games file's
// columns of them read for the game `g` of host `host` (a team's place) into
// `x`, true when it has any, false too after reporting a bad value; the table
// of the facts of a season built without errors, put in `out`.
void settle_facts(reader_state &state);
// Every text a game's facts name, 0-ended, the season value's fact_texts:
// a text kept there, and the offset of one kept there (-1 for null); the
// texts, from the first.
inline const char *pooled(reader_state &state, std::string_view text)
{
    char *kept = state.facts.pool + state.facts.pool_used;
    // A text of 8 to 16 bytes, as an id mostly is, in two words.
    if (std::size_t n = text.size(); n - 8 <= 8) {
        std::memcpy(kept, text.data(), 8);
        std::memcpy(kept + n - 8, text.data() + n - 8, 8);
    } else {
        std::memcpy(kept, text.data(), text.size());
    }
    kept[text.size()] = 0;
    state.facts.pool_used += text.size() + 1;
    return kept;
}
inline int pool_offset(const reader_state &state, const char *kept)
{
    return kept != nullptr ? static_cast<int>(kept - state.facts.pool) : -1;
}
const char *pool_texts(reader_state &state);
// Where a game of host `host` (a team's place, or -1) is played, and the zone
// of that place: the site it names; else the host's venue, the arena a games
// file names for it, in the host's zone (its venue's, else the league's).
struct game_place {
    const char *venue;
    int zone;
};
// (The zone of a host's venue line `v`, -1 for none: its own, else the league's.)
inline int host_zone(const reader_state &state, int v)
{
    return v >= 0 && state.lines.venues[v].zone.name != nullptr
               ? handle_of(state.lines.venues[v].zone)
               : handle_of(state.lines.zone);
}
inline game_place place_of(const reader_state &state, int host, const game_extra *x)
{
    if (x != nullptr && x->site >= 0)
        return {state.lines.sites[x->site].name, handle_of(state.lines.sites[x->site].zone)};
    int v = host >= 0 ? state.facts.team_venue[host] : -1;
    const char *venue = x != nullptr && x->venue != nullptr ? x->venue
                        : v >= 0                            ? state.lines.venues[v].arena
                                                            : nullptr;
    return {venue, host_zone(state, v)};
}
// The minutes after 0:00 of a time H:MM or HH:MM, from 0:00 to 23:59; -1 for
// any other text.
int clock_minutes(std::string_view text);
// The zone of a zone word in any case: the one a zone-word line declares,
// else one every season knows (ET, CT, MT, PT, AT, UTC); -2 for another
// word, -1 for a zone that cannot be used.
int zone_word_handle(reader_state &state, std::string_view word);
struct row_fields {
    std::string_view time;
    std::string_view visitor_score;
    std::string_view host_score;
    std::string_view result; // two numbers in the file's order of its team columns
    std::string_view decision;
    std::string_view phase;
    bool host_first;    // the file's host column comes before its visitor column
    bool has_decisions; // the file has a decision column
    std::string_view zone;
    std::string_view start;
    std::string_view id;
    std::string_view status;
    std::string_view venue;
    // The file has a column of a fact other than the time and the zone.
    bool other_facts;
    // The columns of facts that the file's rows give, a bit for each
    // (column_bit), as its header decides once: a row reads those alone.
    unsigned columns;
};
constexpr unsigned column_bit(int col) { return 1u << col; }
static_assert(NUM_COLUMNS <= 32, "a bit for each column");
bool read_row_facts(reader_state &state, const game_line &g, game_extra &x, int host, int line,
                    int source, const row_fields &f);
// The same for a file whose only columns of facts are a time and a zone: of
// `f`, its time and zone alone (the field of a column it lacks empty). A
// games file mostly writes a few times, each the same way: each distinct
// field is read once, and its facts kept once, in the time table; a game of
// it keeps the number of its record. Most rows repeat the field of the entry
// found last, which gives a fact and needs no check at a host: the others
// are read_other_time's.
bool read_other_time(reader_state &state, const game_line &g, game_extra &x, int host, int line,
                     int source, const row_fields &f);
// A field of at most 16 bytes as two words that hold all its bytes, as
// same_bytes reads them: its first and last 8, its first and last 4, or its
// first, middle and last byte. False for a longer field.
[[gnu::always_inline]] inline bool field_words(std::string_view text, std::uint64_t &first,
                                               std::uint64_t &last)
{
    const char *p = text.data();
    std::size_t n = text.size();
    if (n >= 8) {
        if (n > 16)
            return false;
        std::memcpy(&first, p, 8);
        std::memcpy(&last, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t a;
        std::uint32_t b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        first = a;
        last = b;
    } else {
        first = n == 0 ? 0
                       : static_cast<unsigned char>(p[0]) |
                             static_cast<unsigned>(static_cast<unsigned char>(p[n / 2])) << 8 |
                             static_cast<unsigned>(static_cast<unsigned char>(p[n - 1])) << 16;
        last = 0;
    }
    return true;
}
// A time field's length and the games file it is of, as a time_entry keeps them.
inline std::uint64_t time_key(std::string_view time, int source)
{
    return time.size() + 32 * static_cast<std::uint64_t>(source);
}
inline bool read_time_facts(reader_state &state, const game_line &g, game_extra &x, int host,
                            int line, int source, const row_fields &f)
{
    const time_entry &e = *state.facts.times.found;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (f.zone.empty() && e.quick_key == time_key(f.time, source) &&
        field_words(f.time, first, last) && first == e.first && last == e.last) {
        state.lines.time_record[&g - state.lines.games] = e.record;
        return true;
    }
    return read_other_time(state, g, x, host, line, source, f);
}
void fill_facts(reader_state &state, season_data &out);
// Gives game x the result of its mark `mark` once its file's decision column
// is known (a column with an empty name); false after reporting a mark on a
// game without a result.
bool take_mark(reader_state &state, game_extra &x, int decision, std::string_view mark, int line,
               int source);
// Makes game x, with a result, final; a result on a cancelled or postponed
// game is no result (result_dropped), nor is one on a game under way.
void settle_result(reader_state &state, game_extra &x);
// The checks of results once the season is built: each result given to a
// postponed or cancelled game. (A check found while the files are read would
// stop the build, and a fixture's season would come out empty.)
void check_results(reader_state &state);
// The game_phase of a phase's word, in any case (PHASE_NAMED for any other
// text); and a named phase's text, kept once a read: null after reporting one
// that cannot be kept.
int phase_word(reader_state &state, std::string_view text);
const char *keep_phase(reader_state &state, std::string_view text, int line, int source);
// The zone of the venue of host `host` (a team's place): its venue's, else
// the league's; -1 for none.
int venue_zone_of(reader_state &state, int host);
// The date "YYYY-MM-DD" of an instant in a zone, into `out` (room for 16).
void local_date_text(long long utc, int zone, char *out);
// The checks of where games are played, once they are all read and the
// season is built: a site no game names, a venue one character away from a
// site's name, an arena that is no site at which two teams play home games.
void check_venues(reader_state &state);
// Gives game k, of `line` of `source`, the league's id `id`; false after
// reporting an id of the wrong form or one an earlier game was given.
bool take_id(reader_state &state, std::string_view id, game_extra &x, int k, int line, int source);
// The venue and site lines, as the season value's readers see them.
void publish_arenas(reader_state &state, season_read &out);
// Forgets the ids of an earlier read.
void reset_facts(reader_state &state);

// The findings of a new read; and the findings gathered, put in `out`.
void reset_findings(reader_state &state);
void publish_findings(reader_state &state, season_read &out);
// The names of the teams, indexed again for the games files of a new read.
void reset_games_files(reader_state &state);
