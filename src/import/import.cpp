#include "import/import.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "import/csv.h"
#include "league/limits.h"
#include "league/season_data.h"
#include "process/process.h"
#include "season/date_core.h"
#include "text/case_fold.h"
#include "text/utf8.h"

namespace
{

// ---- What a field holds ----------------------------------------------------------

// The kinds of field a column may hold, one bit each; a column is of the first
// kind, in this order, that every field of it that holds anything has. A field
// is of a kind the season reader reads as it reads that column
// (reader/field_values.h), so that whatever column is called times here the
// reader reads as times; the weekdays, which the reader leaves out, are the
// import's own.
constexpr unsigned K_INSTANT = 1u << 0;  // 2026-10-10T23:00:00Z, with an offset or a fraction
constexpr unsigned K_DATE = 1u << 1;     // 2026-10-10, 10/10/2026 or 10.10.2026
constexpr unsigned K_WEEKDAY = 1u << 2;  // Sat, Saturday, Sa, Samstag, samedi
constexpr unsigned K_TIME = 1u << 3;     // 19:00, 7:00 PM, 7 p.m., 7pm, TBD, and ET after it
constexpr unsigned K_RESULT = 1u << 4;   // 3:2, 3-2
constexpr unsigned K_DECISION = 1u << 5; // REG, OT, 2OT, SO
constexpr unsigned K_STATUS = 1u << 6;   // scheduled, postponed, cancelled and their short forms
constexpr unsigned K_SCORE = 1u << 7;    // a number of goals, 0 to 999
constexpr unsigned ALL_KINDS = (1u << 8) - 1;

// The n bytes of s from pos on, as many as it has: substr without its check,
// which would bring in the exceptions runtime.
std::string_view piece(std::string_view s, std::size_t pos, std::size_t n = std::string_view::npos)
{
    if (pos > s.size())
        pos = s.size();
    return std::string_view(s.data() + pos, n < s.size() - pos ? n : s.size() - pos);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a field is a date, and which: as the season reader reads a date column.
bool is_date(std::string_view f, long long &day)
{
    int year = 0;
    int month = 0;
    int date = 0;
    if (!field_date(f, year, month, date))
        return false;
    day = days_from_civil(year, month, date);
    return true;
}

bool is_result(std::string_view f)
{
    int first = 0;
    int second = 0;
    return field_result(f, first, second);
}

bool one_of(std::string_view f, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (same_ascii_any_case(f, w))
            return true;
    return false;
}

bool is_weekday(std::string_view f)
{
    if (!f.empty() && f.back() == '.')
        f.remove_suffix(1);
    return one_of(
        f, {"sun",      "mon",    "tue",      "tues",     "wed",        "thu",     "thur",
            "thurs",    "fri",    "sat",      "su",       "mo",         "tu",      "we",
            "th",       "fr",     "sa",       "sunday",   "monday",     "tuesday", "wednesday",
            "thursday", "friday", "saturday", "di",       "mi",         "do",      "so",
            "sonntag",  "montag", "dienstag", "mittwoch", "donnerstag", "freitag", "samstag",
            "lun",      "mar",    "mer",      "jeu",      "ven",        "sam",     "dim",
            "lundi",    "mardi",  "mercredi", "jeudi",    "vendredi",   "samedi",  "dimanche"});
}

// A decision, a status and a score as the season reader reads them; an empty
// field is none (the reader reads it as no decision, scheduled, no goals).
bool is_decision(std::string_view f) { return decision_of(f) > DECISION_NONE; }
bool is_status(std::string_view f) { return field_game_status(f) >= 0; }
bool is_score(std::string_view f) { return field_goals(f) >= 0; }

// ---- What a column holds ---------------------------------------------------------
// The tables of a run are constinit and all zeros: in the program's bss, with no
// code at start-up to make them and no page of the image that every run maps
// (a field that starts true would put the whole table in the image's data).

struct column {
    std::string_view header;
    unsigned kinds = 0;      // the kinds that every field holding anything has
    int filled = 0;          // fields that hold anything
    bool clock = false;      // a field is a time of day (not TBD)
    bool zone_words = false; // every time of day has a zone word after it
    long long first = 0;     // the first and last date of its dates
    long long last = 0;
    std::string_view names[MAX_TEAMS]; // its distinct texts, in the order they come
    int first_rows[MAX_TEAMS] = {};    // the row each of them comes in first
    int num_names = 0;
    bool many_names = false; // more than MAX_TEAMS distinct texts
    bool not_ids = false;    // a text could be no game's id (letters, digits, "-_.", 64 bytes)
    bool not_times = false;  // a text is neither a time of day nor TBD, zone word aside
    std::string_view unknown_word; // the first zone word after a time that no season knows
};

constinit column columns[MAX_CSV_FIELDS];
int num_columns;
int num_rows;

void take_field(column &c, std::string_view f)
{
    if (f.empty())
        return;
    c.filled++;
    unsigned kinds = 0;
    long long day = 0;
    long long utc = 0;
    if (read_instant(f, utc))
        kinds |= K_INSTANT;
    if (is_date(f, day)) {
        kinds |= K_DATE;
        if (c.filled == 1 || day < c.first)
            c.first = day;
        if (c.filled == 1 || day > c.last)
            c.last = day;
    }
    // A time of day or TBD, as the reader reads a time column of a season
    // with no zone-word line: a zone word after it is one every season knows.
    std::string_view word;
    int minutes = field_minutes(f, word);
    if ((minutes < 0 && minutes != TIME_TBD) || (!word.empty() && !is_zone_word(word)))
        c.not_times = true;
    else if (!word.empty() && !is_known_zone_word(word))
        c.unknown_word = c.unknown_word.empty() ? word : c.unknown_word;
    else {
        kinds |= K_TIME;
        c.clock = c.clock || minutes >= 0;
        c.zone_words = c.zone_words && (!word.empty() || minutes < 0);
    }
    kinds |= is_weekday(f) ? K_WEEKDAY : 0;
    kinds |= is_result(f) ? K_RESULT : 0;
    kinds |= is_decision(f) ? K_DECISION : 0;
    kinds |= is_status(f) ? K_STATUS : 0;
    kinds |= is_score(f) ? K_SCORE : 0;
    c.kinds &= kinds;
    c.not_ids = c.not_ids || f.size() > static_cast<std::size_t>(MAX_ID_BYTES) ||
                f.find_first_not_of(
                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.") != f.npos;
    if (c.many_names)
        return;
    for (int k = 0; k < c.num_names; k++)
        if (same_name(c.names[k], f))
            return;
    if (c.num_names == MAX_TEAMS) {
        c.many_names = true;
    } else {
        c.first_rows[c.num_names] = num_rows;
        c.names[c.num_names++] = f;
    }
}

// The kind of a column: its first kind, 0 for text, -1 for a column that holds nothing.
int kind_of(const column &c)
{
    if (c.filled == 0)
        return -1;
    for (unsigned bit = 1; bit <= ALL_KINDS; bit <<= 1)
        if (c.kinds & bit)
            return static_cast<int>(bit);
    return 0;
}

bool is_text(const column &c) { return kind_of(c) == 0 && !c.many_names; }

// Whether a header, folded, holds one of the words (ASCII, lowercase).
bool header_has(std::string_view header, std::initializer_list<const char *> words)
{
    char folded[256];
    fold_text(header, folded, sizeof folded);
    std::string_view h(folded);
    for (const char *w : words)
        if (h.find(w) != h.npos)
            return true;
    return false;
}

// Whether a header, in any case, is one of the names.
bool header_is(std::string_view header, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (same_name(header, n))
            return true;
    return false;
}

// ---- The teams file ----------------------------------------------------------------

struct listed_team {
    std::string_view code, city, name;
};

constinit listed_team listed[MAX_TEAMS];
int num_listed;
bool listed_divisions; // the teams file has a division or conference column
bool listed_zones;     // the teams file gives every team a zone
bool listed_venues;    // the teams file gives every team an arena

void read_teams(const char *path, char *text, std::size_t size)
{
    csv_text cur = csv_text_of(text, size);
    csv_record r{};
    if (!next_record(path, cur, r))
        fatal("%s: no header line: a teams file's first line names its columns\n", path);
    int code = -1;
    int city = -1;
    int name = -1;
    int zone = -1;
    int venue = -1;
    for (int k = 0; k < r.count; k++) {
        std::string_view h = r.fields[k];
        if (code < 0 && header_is(h, {"code", "abbrev", "abbreviation"}))
            code = k;
        else if (city < 0 && header_is(h, {"city", "place", "location"}))
            city = k;
        else if (name < 0 && header_is(h, {"name", "nickname", "common"}))
            name = k;
        else if (header_is(h, {"division", "conference"}))
            listed_divisions = true;
        else if (header_is(h, {"zone"}))
            zone = k;
        else if (header_is(h, {"venue", "arena"}))
            venue = k;
    }
    if (code < 0)
        fatal("%s: no column of team codes (code, abbrev or abbreviation)\n", path);
    // The season reader reads a teams file that gives each team a city and a
    // nickname: a season file naming one without them would not read.
    if (city < 0)
        fatal("%s: no column of team cities (city, place or location)\n", path);
    if (name < 0)
        fatal("%s: no column of team nicknames (name, nickname or common)\n", path);
    listed_zones = zone >= 0;
    listed_venues = venue >= 0;
    auto field = [&](int k) { return k >= 0 && k < r.count ? r.fields[k] : std::string_view(); };
    while (next_record(path, cur, r)) {
        if (field(code).empty())
            continue;
        if (num_listed == MAX_TEAMS)
            fatal("%s: more than %d teams\n", path, MAX_TEAMS);
        listed[num_listed++] = {field(code), field(city), field(name)};
        listed_zones = listed_zones && !field(zone).empty();
        listed_venues = listed_venues && !field(venue).empty();
    }
}

// Whether a name of the games file names a team of the teams file, as the
// season reader finds it: its code, city, nickname, or city and nickname.
bool names_listed_team(std::string_view text, const listed_team &t)
{
    if (same_name(text, t.code) || (!t.city.empty() && same_name(text, t.city)) ||
        (!t.name.empty() && same_name(text, t.name)))
        return true;
    if (t.city.empty() || t.name.empty() || text.size() != t.city.size() + 1 + t.name.size())
        return false;
    std::size_t space = t.city.size();
    return text[space] == ' ' && same_name(piece(text, 0, space), t.city) &&
           same_name(piece(text, space + 1), t.name);
}

// ---- Teams made from names ---------------------------------------------------------

struct made_team {
    std::string_view name; // as the games file writes it first
    char code[4] = {};
    std::string_view nickname;
};

constinit made_team made[MAX_TEAMS];
int num_made;

// Whether a code would name another team than t: a code of a team before it,
// or the code, city or nickname of any other team (as the season reader finds
// a team by any of them).
bool code_taken(const char *code, const made_team &t)
{
    for (int k = 0; k < num_made; k++) {
        if (&made[k] == &t)
            continue;
        if ((&made[k] < &t && std::strcmp(made[k].code, code) == 0) ||
            same_name(made[k].name, code))
            return true;
    }
    for (int k = 0; k < num_listed; k++)
        if (same_ascii_any_case(listed[k].code, code) || same_name(listed[k].city, code) ||
            same_name(listed[k].name, code))
            return true;
    return false;
}

// A code of three lowercase letters for a name: its own letters when it is a
// code already; the initials of three words or more; its first three letters;
// else its first letter and two later ones; else the first free one.
void make_code(made_team &t)
{
    char letters[64];
    int n = 0;
    char initials[64];
    int words = 0;
    bool in_word = false;
    for (char c : t.name) {
        bool letter = is_letter(c);
        if (letter && n < 64)
            letters[n++] = lower(c);
        if (letter && !in_word && words < 64)
            initials[words++] = lower(c);
        in_word = letter || (static_cast<unsigned char>(c) >= 0x80 && in_word);
    }
    char *code = t.code;
    code[3] = '\0';
    auto try_code = [&](char a, char b, char c) {
        code[0] = a;
        code[1] = b;
        code[2] = c;
        return !code_taken(code, t);
    };
    if (words >= 3 && try_code(initials[0], initials[1], initials[words - 1]))
        return;
    for (int i = 1; i < n; i++)
        for (int j = i + 1; j < n; j++)
            if (try_code(letters[0], letters[i], letters[j]))
                return;
    for (char a = 'a'; a <= 'z'; a++)
        for (char b = 'a'; b <= 'z'; b++)
            for (char c = 'a'; c <= 'z'; c++)
                if (try_code(a, b, c))
                    return;
}

// The nickname of a made team: the last word of its name, when the name has
// more than one and no other team's name or nickname is that word; else the
// name itself.
void make_nicknames()
{
    static constinit std::string_view last_words[MAX_TEAMS];
    for (int k = 0; k < num_made; k++) {
        std::string_view name = made[k].name;
        std::size_t space = name.rfind(' ');
        last_words[k] = space == name.npos ? name : piece(name, space + 1);
    }
    for (int k = 0; k < num_made; k++) {
        std::string_view word = last_words[k];
        bool clash = word.size() == made[k].name.size();
        for (int j = 0; j < num_made && !clash; j++)
            clash = j != k && (same_name(word, last_words[j]) || same_name(word, made[j].name) ||
                               same_name(word, made[j].code));
        for (int j = 0; j < num_listed && !clash; j++)
            clash = same_name(word, listed[j].code) || same_name(word, listed[j].city) ||
                    same_name(word, listed[j].name);
        made[k].nickname = clash ? made[k].name : word;
    }
}

// ---- Writing -----------------------------------------------------------------------

bool has_control(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    return false;
}

// The length of the longest part of s from its start that is valid UTF-8.
std::size_t utf8_prefix(std::string_view s)
{
    std::size_t at = 0;
    while (at < s.size()) {
        std::size_t next = at;
        if (next_unit(s, next) >= INVALID_BYTE)
            break;
        at = next;
    }
    return at;
}

// A string of the season file: in double quotes, with \" and \\.
void put_string(std::string_view s)
{
    putchar('"');
    for (char c : s) {
        if (c == '"' || c == '\\')
            putchar('\\');
        putchar(c);
    }
    putchar('"');
}

// A header as the games line maps it: a word, or a string when it holds
// anything but letters, digits, '_', '-' and '.'.
void put_header(std::string_view h)
{
    for (char c : h)
        if (!is_letter(c) && !is_digit(c) && c != '_' && c != '-' && c != '.') {
            put_string(h);
            return;
        }
    fwrite(h.data(), 1, h.size(), stdout);
}

void put_text(std::string_view s) { fwrite(s.data(), 1, s.size(), stdout); }

// Text of the file in a comment, which ends at the end of its line: a control
// character (a line break in a quoted field) is written as a space.
void put_comment_text(std::string_view s)
{
    for (char c : s)
        putchar(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c);
}

void put_date(long long days)
{
    civil_day d = civil_from_days(days);
    printf("%d/%d/%lld", d.month, d.day, static_cast<long long>(d.year));
}

// The user's own zone: TZ as the name of a zone of the database (a leading
// ':' and a folder of zoneinfo left out), else UTC.
std::string_view user_zone()
{
    const char *tz = std::getenv("TZ");
    std::string_view z = tz == nullptr ? "" : tz;
    if (!z.empty() && z[0] == ':')
        z.remove_prefix(1);
    std::size_t folder = z.find("zoneinfo/");
    if (folder != z.npos)
        z.remove_prefix(folder + 9);
    if (z.empty() || z[0] == '/' || z.size() > 64 || z.find("..") != z.npos)
        return "UTC";
    for (char c : z)
        if (!is_letter(c) && !is_digit(c) && c != '/' && c != '_' && c != '-' && c != '+' &&
            c != '.')
            return "UTC";
    return z;
}

// The name of a file without its folder.
std::string_view file_name(const char *path)
{
    std::string_view name = path;
    std::size_t slash = name.rfind('/');
    if (slash != name.npos)
        name.remove_prefix(slash + 1);
    return name;
}

// The season's title from the games file's name: without its folder and its
// extension, '_' as a space, at most MAX_TITLE_BYTES bytes.
void put_title(const char *path)
{
    std::string_view name = file_name(path);
    std::size_t dot = name.rfind('.');
    if (dot != name.npos && dot > 0)
        name = piece(name, 0, dot);
    while (name.size() > static_cast<std::size_t>(MAX_TITLE_BYTES)) {
        name.remove_suffix(1);
        while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
            name.remove_suffix(1);
        if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0)
            name.remove_suffix(1);
    }
    char title[MAX_TITLE_BYTES + 1];
    std::size_t n = 0;
    bool any = false;
    for (char c : name) {
        char shown = c == '_' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
        any = any || shown != ' ';
        title[n++] = shown;
    }
    put_string(any ? std::string_view(title, n) : std::string_view("Games"));
}

// ---- The games file's columns ------------------------------------------------------

// The columns a games line reads, by the names the season reader knows them by.
enum role {
    R_DATE,
    R_TIME,
    R_START,
    R_VISITOR,
    R_HOST,
    R_VISITOR_SCORE,
    R_HOST_SCORE,
    R_RESULT,
    R_DECISION,
    R_STATUS,
    R_ID,
    R_VENUE,
    R_ZONE,
    R_NOTE,
    R_PHASE,
    NUM_ROLES
};

// (Arrays of characters, not pointers: a static program relocates no
// pointer of them at its start.)
struct role_names {
    char column[16];   // as a mapping writes it
    char known[5][16]; // the headers the reader finds by itself; empty past the last
    char what[16];     // in the comment that lists the columns
};

// clang-format off
constexpr role_names ROLES[NUM_ROLES] = {
    {"date",          {"date"},                                  "dates"},
    {"time",          {"time"},                                  "times"},
    {"start",         {"start", "start_utc"},                    "starts"},
    {"visitor",       {"visitor", "away", "visitor_code"},       "visitors"},
    {"host",          {"host", "home", "host_code"},             "hosts"},
    {"visitor_score", {"visitor_score", "away_score"}, "visitors' goals"},
    {"host_score", {"host_score", "home_score"}, "hosts' goals"},
    {"result", {"result", "score"}, "results"},
    {"decision", {"decision", "ot/so", "ot"}, "decisions"},
    {"status", {"status", "state"}, "statuses"},
    {"id",            {"id", "game_id"},                         "ids"},
    {"venue",         {"venue"},                                 "arenas"},
    {"zone",          {"zone"},                                  "time zones"},
    {"note",          {"note"},                                  "notes"},
    {"phase", {"phase", "type", "game_type", "season_type"}, "phases"},
};
// clang-format on

int role_column[NUM_ROLES];
bool roles_guessed; // the visitor and host told apart by their order alone

bool known_header(role r, std::string_view header)
{
    // Goals right after a team's column, in a column named G, goals or score:
    // the reader finds them by their place.
    if ((r == R_VISITOR_SCORE || r == R_HOST_SCORE) && header_is(header, {"G", "goals", "score"}))
        return true;
    for (const char *name : ROLES[r].known)
        if (name[0] != 0 && same_name(header, name))
            return true;
    return false;
}

int header_count(std::string_view header)
{
    int n = 0;
    for (int k = 0; k < num_columns; k++)
        n += same_name(columns[k].header, header) ? 1 : 0;
    return n;
}

// Whether a games line's mapping can name the header: one only one column
// has, not empty, without a control character and in UTF-8, as every string
// of a season file is.
bool mappable(std::string_view header)
{
    return !header.empty() && header_count(header) == 1 && !has_control(header) &&
           utf8_prefix(header) == header.size();
}

// Whether the season reads the column of role r: by a header the reader
// knows, or by a mapping.
bool is_read(int r)
{
    int k = role_column[r];
    return k >= 0 &&
           (known_header(static_cast<role>(r), columns[k].header) || mappable(columns[k].header));
}

int shared_names(const column &a, const column &b)
{
    int n = 0;
    for (int i = 0; i < a.num_names; i++)
        for (int j = 0; j < b.num_names; j++)
            if (same_name(a.names[i], b.names[j])) {
                n++;
                break;
            }
    return n;
}

bool host_words(std::string_view h)
{
    return header_has(h, {"home", "host", "heim", "domicile", "local"});
}

bool visitor_words(std::string_view h)
{
    return header_has(h, {"away", "visit", "guest", "gast", "gäste", "road", "ausw", "extérieur"});
}

bool venue_words(std::string_view h)
{
    return header_has(h, {"venue", "arena", "location", "site", "stadium", "stadion", "rink",
                          "halle", "spielort", "lieu"});
}

// The two columns of team names: the two text columns that share the most
// names, or else the text columns whose headers say host and visitor. Which
// is the host: the one whose header says so, else the second (a visitor
// before its host, as North American schedules write them).
void find_teams(const char *path)
{
    int best = 0;
    int a = -1;
    int b = -1;
    for (int i = 0; i < num_columns; i++)
        for (int j = i + 1; j < num_columns; j++) {
            if (!is_text(columns[i]) || !is_text(columns[j]))
                continue;
            int shared = shared_names(columns[i], columns[j]);
            if (shared > best) {
                best = shared;
                a = i;
                b = j;
            }
        }
    if (a < 0) {
        for (int k = 0; k < num_columns; k++) {
            if (!is_text(columns[k]) || venue_words(columns[k].header))
                continue;
            if (a < 0 && visitor_words(columns[k].header))
                a = k;
            else if (b < 0 && host_words(columns[k].header))
                b = k;
        }
        if (a < 0 || b < 0)
            fatal("%s: no two columns of team names found (a visitor and a host)\n", path);
        role_column[R_VISITOR] = a;
        role_column[R_HOST] = b;
        return;
    }
    bool a_host = host_words(columns[a].header) || visitor_words(columns[b].header);
    bool b_host = host_words(columns[b].header) || visitor_words(columns[a].header);
    roles_guessed = a_host == b_host;
    role_column[R_VISITOR] = a_host && !b_host ? b : a;
    role_column[R_HOST] = a_host && !b_host ? a : b;
}

// Every column's role: by its contents, and for those its contents do not
// tell (ids, arenas, zones) by its header.
void find_roles(const char *path)
{
    for (int &c : role_column)
        c = -1;
    find_teams(path);
    auto free_column = [&](int k) {
        for (int c : role_column)
            if (c == k)
                return false;
        return true;
    };
    auto first_of_kind = [&](unsigned kind) {
        for (int k = 0; k < num_columns; k++)
            if (kind_of(columns[k]) == static_cast<int>(kind) && free_column(k))
                return k;
        return -1;
    };
    role_column[R_START] = first_of_kind(K_INSTANT);
    role_column[R_DATE] = first_of_kind(K_DATE);
    // Times of day beside instants are the same starts: the instants are read.
    if (role_column[R_START] < 0)
        role_column[R_TIME] = first_of_kind(K_TIME);
    role_column[R_RESULT] = first_of_kind(K_RESULT);
    role_column[R_DECISION] = first_of_kind(K_DECISION);
    role_column[R_STATUS] = first_of_kind(K_STATUS);
    // The goals of each side: a column of numbers right after its team's.
    for (role side : {R_VISITOR, R_HOST}) {
        int next = role_column[side] + 1;
        if (next < num_columns && kind_of(columns[next]) == static_cast<int>(K_SCORE) &&
            free_column(next))
            role_column[side == R_VISITOR ? R_VISITOR_SCORE : R_HOST_SCORE] = next;
    }
    for (int k = 0; k < num_columns; k++) {
        const column &c = columns[k];
        if (!free_column(k) || c.filled == 0)
            continue;
        std::string_view h = c.header;
        if (role_column[R_ID] < 0 &&
            (known_header(R_ID, h) || (header_has(h, {"id", "nr", "number"}) && !c.not_ids &&
                                       (c.many_names || c.num_names == c.filled))))
            role_column[R_ID] = k;
        else if (role_column[R_VENUE] < 0 && kind_of(c) == 0 &&
                 (known_header(R_VENUE, h) || venue_words(h)))
            role_column[R_VENUE] = k;
        else if (role_column[R_ZONE] < 0 && kind_of(c) == 0 &&
                 (known_header(R_ZONE, h) || header_has(h, {"zone", "timezone"})))
            role_column[R_ZONE] = k;
        else if (role_column[R_NOTE] < 0 && known_header(R_NOTE, h))
            role_column[R_NOTE] = k;
        else if (role_column[R_PHASE] < 0 && known_header(R_PHASE, h))
            role_column[R_PHASE] = k;
    }
}

// ---- The season file ---------------------------------------------------------------

char buffer[MAX_SEASON_INPUT_BYTES];
constinit csv_record record; // the record being read

// The notes of a note column, which the season reader finds by its name:
// each text a note of the season, in the order they come, A to I.
void put_notes()
{
    int k = role_column[R_NOTE];
    if (k < 0)
        return;
    const column &c = columns[k];
    bool fits = !c.many_names && c.num_names <= MAX_NOTES;
    for (int n = 0; n < c.num_names && fits; n++)
        fits = c.names[n].size() <= static_cast<std::size_t>(MAX_NOTE_BYTES) &&
               !has_control(c.names[n]) && utf8_prefix(c.names[n]) == c.names[n].size();
    if (!fits) {
        printf("# The column ");
        put_comment_text(c.header);
        printf(" holds texts that are no notes of a season (at most %d, of %d bytes):\n"
               "# fill in its notes, or leave its rows' notes out.\n",
               MAX_NOTES, MAX_NOTE_BYTES);
        return;
    }
    for (int n = 0; n < c.num_names; n++) {
        printf("note %c ", static_cast<char>('A' + n));
        put_string(c.names[n]);
        printf("\n");
    }
}

void put_games_line(const char *games_path)
{
    printf("games ");
    put_string(games_path);
    for (int r = 0; r < NUM_ROLES; r++) {
        int k = role_column[r];
        if (k < 0 || known_header(static_cast<role>(r), columns[k].header))
            continue;
        if (!mappable(columns[k].header))
            continue; // one that two columns have names neither, nor one a string cannot hold
        printf(" %s=", ROLES[r].column);
        put_header(columns[k].header);
    }
    printf("\n");
}

// Comment text written in lines of at most 79 columns (but for a word longer
// than that), each begun by "# ".
struct comment_writer {
    const char *next_line; // what begins each line after the first: "#", or "#  " for a list
    int column = 0;

    void word(std::string_view w)
    {
        int width = display_width(w);
        if (column > 0 && column + 1 + width > 79) {
            printf("\n%s", next_line);
            column = static_cast<int>(std::strlen(next_line));
        }
        if (column == 0) {
            printf("#");
            column = 1;
        }
        putchar(' ');
        put_comment_text(w);
        column += 1 + width;
    }
    // Words split at spaces.
    void text(std::string_view t)
    {
        while (!t.empty()) {
            std::size_t space = t.find(' ');
            word(piece(t, 0, space));
            t = space == t.npos ? std::string_view() : piece(t, space + 1);
        }
    }
    void end()
    {
        if (column > 0)
            printf("\n");
        column = 0;
    }
};

// A phase column whose texts are no words of a phase: the reader takes each
// such text for the name of a postseason phase, which the user should know.
void put_phase_comment()
{
    int k = role_column[R_PHASE];
    if (k < 0)
        return;
    const column &c = columns[k];
    for (int n = 0; n < c.num_names; n++) {
        if (is_phase_word(c.names[n]))
            continue;
        comment_writer out{"#"};
        out.text("The column");
        out.word(c.header);
        out.text("holds");
        char quoted[80];
        std::snprintf(quoted, sizeof quoted, "\"%.*s\",",
                      static_cast<int>(c.names[n].size() < 64 ? c.names[n].size() : 64),
                      c.names[n].data());
        out.word(quoted);
        out.text("no word of a phase that the reader knows: it reads such a text as the name "
                 "of a postseason phase, whose games the standings and -S leave out.");
        out.end();
        return;
    }
}

void put_columns_comment()
{
    comment_writer out{"#  "};
    out.text("Columns read:");
    int left = 0;
    for (int r = 0; r < NUM_ROLES; r++)
        left += is_read(r) ? 1 : 0;
    for (int r = 0; r < NUM_ROLES; r++) {
        int k = role_column[r];
        if (!is_read(r))
            continue;
        // A header and what it holds stay on one line.
        char item[300];
        std::snprintf(
            item, sizeof item, "%.*s (%s)%s",
            static_cast<int>(columns[k].header.size() < 200 ? columns[k].header.size() : 200),
            columns[k].header.data(), ROLES[r].what, --left > 0 ? "," : ".");
        out.word(item);
    }
    out.end();
    for (int k = 0; k < num_columns; k++) {
        std::string_view h = columns[k].header;
        bool used = false;
        for (int r = 0; r < NUM_ROLES; r++)
            used = used || (role_column[r] == k && is_read(r));
        bool seen = false; // a header of several columns is named once
        for (int j = 0; j < k && !seen; j++)
            seen = same_name(columns[j].header, h);
        if (used || seen || h.empty())
            continue;
        bool unknown_words = !columns[k].not_times && !columns[k].unknown_word.empty();
        if (unknown_words && known_header(R_TIME, h)) {
            // A column the reader reads as times by its header alone, which it
            // cannot read until the word is declared.
            comment_writer note{"#"};
            note.text("The column");
            note.word(h);
            note.text("holds times with the zone word");
            char word[16];
            std::snprintf(word, sizeof word, "\"%.*s\",",
                          static_cast<int>(columns[k].unknown_word.size()),
                          columns[k].unknown_word.data());
            note.word(word);
            note.text("which the reader reads once a zone-word line declares it:");
            std::snprintf(word, sizeof word, "%.*s",
                          static_cast<int>(columns[k].unknown_word.size()),
                          columns[k].unknown_word.data());
            note.text("zone-word");
            note.word(word);
            note.word("AREA/LOCATION");
            note.end();
            continue;
        }
        printf("# Left out: ");
        put_comment_text(h);
        int kind = kind_of(columns[k]);
        if (header_count(h) > 1)
            printf(" (%d columns of this header, which a mapping cannot tell apart)",
                   header_count(h));
        else if (utf8_prefix(h) < h.size())
            printf(" (not valid UTF-8, which a mapping cannot name)");
        else if (kind == static_cast<int>(K_WEEKDAY))
            printf(" (weekdays)");
        else if (kind == static_cast<int>(K_TIME) && role_column[R_START] >= 0)
            printf(" (times of day: the starts are read as instants)");
        else if (unknown_words) {
            // Times the reader would refuse, a zone word of them unknown.
            printf(" (times with the zone word \"");
            put_comment_text(columns[k].unknown_word);
            printf("\", which a zone-word line must declare)");
        } else if (kind == -1)
            printf(" (empty)");
        printf("\n");
    }
}

} // namespace

void print_import(const char *games_path, const char *teams_path)
{
    // Nothing of an earlier run stays (a harness runs the program twice in one process).
    num_rows = 0;
    num_listed = 0;
    num_made = 0;
    listed_divisions = false;
    listed_zones = false;
    listed_venues = false;
    roles_guessed = false;
    if (has_control(games_path) || (teams_path != nullptr && has_control(teams_path)))
        fatal("a season file cannot name a file whose name holds a control character\n");
    const char *why = nullptr;
    long size = read_whole_file(games_path, buffer, sizeof buffer, &why);
    if (size < 0)
        fatal("cannot read %s: %s\n", games_path, why);
    if (static_cast<std::size_t>(size) > sizeof buffer)
        fatal("cannot read %s: larger than 16 MiB, the limit of a season file and its games "
              "files together\n",
              games_path);
    auto games_size = static_cast<std::size_t>(size);
    if (teams_path != nullptr) {
        long teams_size =
            read_whole_file(teams_path, buffer + games_size, sizeof buffer - games_size, &why);
        if (teams_size < 0)
            fatal("cannot read %s: %s\n", teams_path, why);
        if (static_cast<std::size_t>(teams_size) > sizeof buffer - games_size)
            fatal("cannot read %s: larger than 16 MiB, the limit of a season file and its games "
                  "files together\n",
                  teams_path);
        read_teams(teams_path, buffer + games_size, static_cast<std::size_t>(teams_size));
    }

    // The games file: its header, then every row into its columns.
    csv_text cur = csv_text_of(buffer, games_size);
    if (!next_record(games_path, cur, record))
        fatal("%s: no header line: a games file's first line names its columns\n", games_path);
    num_columns = record.count;
    for (int k = 0; k < num_columns; k++)
        columns[k] = {
            record.fields[k], ALL_KINDS, 0, false, true, 0, 0, {}, {}, 0, false, false, false, {}};
    while (next_record(games_path, cur, record)) {
        num_rows++;
        for (int k = 0; k < num_columns && k < record.count; k++)
            take_field(columns[k], record.fields[k]);
    }
    if (num_rows == 0)
        fatal("%s: a header and no game\n", games_path);
    find_roles(games_path);

    // The teams: every name of the two team columns that the teams file does
    // not give, in the order they come (a row's visitor before its host).
    const column &visitors = columns[role_column[R_VISITOR]];
    const column &hosts = columns[role_column[R_HOST]];
    for (int v = 0, h = 0; v < visitors.num_names || h < hosts.num_names;) {
        bool visitor = h == hosts.num_names ||
                       (v < visitors.num_names && visitors.first_rows[v] <= hosts.first_rows[h]);
        std::string_view name = visitor ? visitors.names[v++] : hosts.names[h++];
        bool known = false;
        for (int j = 0; j < num_listed && !known; j++)
            known = names_listed_team(name, listed[j]);
        for (int j = 0; j < num_made && !known; j++)
            known = same_name(name, made[j].name);
        if (known)
            continue;
        if (num_made + num_listed == MAX_TEAMS)
            fatal("%s: more than %d teams in its columns %.*s and %.*s\n", games_path, MAX_TEAMS,
                  static_cast<int>(columns[role_column[R_VISITOR]].header.size()),
                  columns[role_column[R_VISITOR]].header.data(),
                  static_cast<int>(columns[role_column[R_HOST]].header.size()),
                  columns[role_column[R_HOST]].header.data());
        if (name.size() > static_cast<std::size_t>(MAX_CITY_BYTES) || has_control(name))
            fatal("%s: the team name \"%.*s\" is no city of a season file (at most %d bytes, "
                  "no control character)\n",
                  games_path, static_cast<int>(name.size()), name.data(), MAX_CITY_BYTES);
        // A season file's strings are UTF-8: the valid part is named, not the bytes after it.
        std::size_t valid = utf8_prefix(name);
        if (valid < name.size())
            fatal("%s: a team name is not valid UTF-8 after \"%.*s\"\n", games_path,
                  static_cast<int>(valid), name.data());
        made[num_made++].name = name;
    }
    for (int k = 0; k < num_made; k++)
        make_code(made[k]);
    make_nicknames();

    // The season's dates: its first game's to its last. A games file needs
    // a date column, instants or not.
    if (role_column[R_DATE] < 0)
        fatal("%s: no column of dates found\n", games_path);
    long long first = columns[role_column[R_DATE]].first;
    long long last = columns[role_column[R_DATE]].last;
    // A season ends in the year it starts, or in the next one before the
    // month it starts in.
    civil_day from = civil_from_days(first);
    civil_day to = civil_from_days(last);
    if (to.year != from.year && (to.year != from.year + 1 || to.month >= from.month))
        fatal("%s: its games run from %d/%d/%lld to %d/%d/%lld, longer than a season: a season "
              "ends before the month it starts in comes again\n",
              games_path, from.month, from.day, static_cast<long long>(from.year), to.month, to.day,
              static_cast<long long>(to.year));

    // Whether the times of day have a zone: in their header, a word after
    // each, a zone column, the teams file's.
    int time = role_column[R_TIME];
    std::string_view before;
    bool zone_known =
        role_column[R_ZONE] >= 0 || listed_zones ||
        (time >= 0 && (!header_known_zone_word(columns[time].header, before).empty() ||
                       (columns[time].clock && columns[time].zone_words)));
    bool guess_zone = !zone_known && time >= 0 && columns[time].clock;

    comment_writer intro{"#"};
    intro.text("The season of the games file");
    static char named[PATH_MAX + 2];
    std::snprintf(named, sizeof named, "%s,", games_path);
    intro.word(named);
    intro.text("as \"schedule -I\" wrote it to read that file as it is. Check each line "
               "marked \"guess\", and fill in what is left (see the end, and "
               "schedule-season(5)).");
    intro.end();
    printf("season ");
    put_title(games_path);
    // Who published the schedule the file does not say: a line to fill in,
    // not a credit made up.
    printf("\n# credit \"WHO\" (who published the schedule, which -v names)\n");
    printf("start ");
    put_date(first);
    printf(" %s\nend ",
           WEEKDAY_NAMES[gregorian_weekday(static_cast<int>(from.year), from.month, from.day)]);
    put_date(last);
    printf("\n");
    if (guess_zone) {
        printf("zone ");
        put_text(user_zone());
        printf(" # guess: this computer's zone (TZ, else UTC)\n");
    }
    if (role_column[R_START] >= 0 && !zone_known && !guess_zone)
        printf("# The starts are instants: with no zone, a game's time at its venue is unknown\n"
               "# (a zone line, or a zone column in the teams file, gives it).\n");
    put_notes();
    printf("\n");
    if (teams_path != nullptr) {
        printf("teams ");
        put_string(teams_path);
        printf("\n");
    }
    if (num_made > 0) {
        comment_writer teams{"#"};
        teams.text(teams_path != nullptr ? "Teams the teams file does not name:" : "Teams:");
        teams.text("a code made from the name, the name as the city, and its last word as the "
                   "nickname.");
        teams.end();
    }
    for (int k = 0; k < num_made; k++) {
        const made_team &t = made[k];
        printf("team %s ", t.code);
        put_string(t.name);
        printf(" ");
        put_string(t.nickname);
        printf(" # guess\n");
    }
    printf("\n");
    if (roles_guessed) {
        printf("# guess: ");
        put_comment_text(columns[role_column[R_VISITOR]].header);
        printf(" the visitors and ");
        put_comment_text(columns[role_column[R_HOST]].header);
        printf(" the hosts, by their order\n");
    }
    put_columns_comment();
    put_phase_comment();
    put_games_line(games_path);

    bool divisions = teams_path != nullptr && listed_divisions;
    bool zones = zone_known && !guess_zone;
    bool arenas = listed_venues || role_column[R_VENUE] >= 0;
    if (!divisions || !zones || !arenas) {
        printf("\n# Left to fill in:\n");
        if (!divisions)
            printf("# - the divisions: division CODE \"NAME\" TEAM...\n");
        if (!arenas || !zones)
            printf("# - each team's arena and, where it is not the league's, its zone:\n"
                   "#   venue CODE \"ARENA\" AREA/LOCATION\n");
        if (!zones)
            printf(guess_zone ? "# - the league's zone: check the zone line above\n"
                              : "# - the league's zone: zone AREA/LOCATION\n");
    }
}
