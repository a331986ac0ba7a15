// Reads the statements of a season file, one per line, into the season's
// lines. Only the form of each line is judged here; what the lines mean
// together is judged when the season is built. A line is split in two steps:
// the first judges it without changing a byte, so that a finding's column
// counts the characters as written; the second, for a line of the right form,
// unescapes its strings and ends each word and string with a 0 in place.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "reader/state.h"
#include "reader/statements.h"

namespace
{

// What a byte is to the reading of a line: a part of a word or string, a
// space or tab that ends a word, a quote, a backslash, a control character, or
// the first byte of a UTF-8 character of more.
// The kinds a word may hold come first.
enum byte_kind : unsigned char { PLAIN, HIGH, BACKSLASH, BLANK, QUOTE, CONTROL };

struct byte_kinds {
    byte_kind of[256];
};

constexpr byte_kinds make_byte_kinds()
{
    byte_kinds k{};
    for (int c = 0; c < 256; c++)
        k.of[c] = c < 0x20 || c == 0x7f ? CONTROL : c >= 0x80 ? HIGH : PLAIN;
    k.of[static_cast<unsigned char>(' ')] = BLANK;
    k.of[static_cast<unsigned char>('\t')] = BLANK;
    k.of[static_cast<unsigned char>('"')] = QUOTE;
    k.of[static_cast<unsigned char>('\\')] = BACKSLASH;
    return k;
}

constexpr byte_kinds BYTE_KINDS = make_byte_kinds();

byte_kind kind_of(char c) { return BYTE_KINDS.of[static_cast<unsigned char>(c)]; }

// The words and strings of a line; past the first MAX_LINE_TOKENS only their
// number, and how many of them are strings, are kept (a division's members
// are read from the line itself).
constexpr int MAX_LINE_TOKENS = 40;

struct token {
    const char *text;  // 0-ended in place, once the line is settled
    std::size_t begin; // where its text begins in the line (after a quote)
    std::size_t end;   // where it ends (its closing quote, for a string)
    std::size_t length;
    bool quoted;
    bool escaped; // a string written with \" or \\ in it

    std::string_view view() const { return {text, length}; }
};

struct line_tokens {
    token toks[MAX_LINE_TOKENS];
    int count;
    int quoted_past;           // strings past the first MAX_LINE_TOKENS tokens
    std::uint64_t quoted_mask; // bit k: the token k is a string, for the first tokens
};

// Reads a run of 1 to `max_digits` decimal digits from the start of `text`;
// -1 when there is none or it is longer.
int read_number(std::string_view &text, std::size_t max_digits)
{
    std::size_t n = 0;
    int value = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        if (n == max_digits)
            return -1;
        value = value * 10 + (text[n] - '0');
        n++;
    }
    if (n == 0)
        return -1;
    text.remove_prefix(n);
    return value;
}

bool parse_full_date(std::string_view text, calendar_date &date);

bool parse_month_day(std::string_view text, int &month, int &day, int &year)
{
    year = 0;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        calendar_date date{};
        if (!parse_full_date(text, date))
            return false;
        month = date.month;
        day = date.day;
        year = date.year;
        return true;
    }
    month = read_number(text, 2);
    if (month < 0 || text.empty() || text[0] != '/')
        return false;
    text.remove_prefix(1);
    day = read_number(text, 2);
    return day >= 0 && text.empty();
}

bool parse_full_date(std::string_view text, calendar_date &date)
{
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        std::string_view y(text.data(), 4);
        std::string_view m(text.data() + 5, 2);
        std::string_view d(text.data() + 8, 2);
        date.year = read_number(y, 4);
        date.month = read_number(m, 2);
        date.day = read_number(d, 2);
        return date.year >= 0 && date.month >= 0 && date.day >= 0 && y.empty() && m.empty() &&
               d.empty();
    }
    date.month = read_number(text, 2);
    if (date.month < 0 || text.empty() || text[0] != '/')
        return false;
    text.remove_prefix(1);
    date.day = read_number(text, 2);
    if (date.day < 0 || text.empty() || text[0] != '/')
        return false;
    text.remove_prefix(1);
    date.year = read_number(text, 4);
    return date.year >= 0 && text.empty();
}

struct parser {
    reader_state &state;
    int line = 0;
    // Which tables have been reported full, so that each is reported once.
    bool full_date_notes = false;
    bool full_periods = false;
    bool full_games = false;
    bool full_files = false;
    bool full_rows = false;
    bool full_venues = false;
    bool full_sites = false;
    bool full_zone_words = false;

    READER_PRINTF(2, 3) void error(const char *format, ...)
    {
        va_list args;
        va_start(args, format);
        add_finding_v(state, line, 0, false, false, format, args);
        va_end(args);
    }

    // The column of byte `at` of a line, counting characters from 1.
    static int column(const char *text, std::size_t at)
    {
        int n = 1;
        for (std::size_t k = 0; k < at; k++)
            if ((static_cast<unsigned char>(text[k]) & 0xc0) != 0x80)
                n++;
        return n;
    }

    bool split(char *text, std::size_t size, line_tokens &t);
    static void settle(char *text, std::size_t size, line_tokens &t);

    // Claims a statement that may appear once; false after reporting a second one.
    bool first_time(int &seen_line, const char *keyword)
    {
        if (seen_line != 0) {
            error("second \"%s\" line; the first is on line %d", keyword, seen_line);
            return false;
        }
        seen_line = line;
        return true;
    }

    // Reports a text longer than `most` bytes (it is kept all the same), or
    // one that is empty or only spaces.
    void limit(const token &tok, int most, const char *what)
    {
        if (tok.length > static_cast<std::size_t>(most))
            error("%s of %zu bytes; at most %d", what, tok.length, most);
    }
    void not_blank(const token &tok, const char *what)
    {
        if (tok.length == 0)
            error("%s is empty", what);
        else if (tok.view().find_first_not_of(' ') == std::string_view::npos)
            error("%s is only spaces", what);
    }

    // The number of a team code; -1 after reporting another word.
    int team_code(std::string_view code)
    {
        int n = code_number(code);
        if (n < 0)
            error("bad team code \"%s\"; a code is three lowercase letters", shown_text(code).text);
        return n;
    }

    // The letter of a note, 'A' to 'I'; 0 after reporting another word.
    char note_letter(const token &letter)
    {
        static_assert(MAX_NOTES == 9, "the message names the letters A to I");
        if (letter.length != 1 || letter.text[0] < 'A' || letter.text[0] >= 'A' + MAX_NOTES) {
            error("bad note letter \"%s\"; notes are A to I", shown_text(letter.view()).text);
            return 0;
        }
        return letter.text[0];
    }

    // A date of the season, M/D, or YYYY-MM-DD with its year (else 0);
    // false after reporting another word.
    bool month_day(const token &tok, int &month, int &day, int &year)
    {
        if (parse_month_day(tok.view(), month, day, year))
            return true;
        error("bad date \"%s\"; expected M/D", shown_text(tok.view()).text);
        return false;
    }

    // A full date, M/D/YYYY; false after reporting another word.
    bool full(const token &tok, calendar_date &date)
    {
        if (parse_full_date(tok.view(), date))
            return true;
        error("bad date \"%s\"; expected M/D/YYYY", shown_text(tok.view()).text);
        return false;
    }

    // True when a table has room for one more line; else reports it full, once.
    bool room(int used, int most, bool &reported, const char *what)
    {
        if (used < most)
            return true;
        if (!reported)
            error("more than %d %s", most, what);
        reported = true;
        return false;
    }

    // True when the file `name` of a line may be read: in a season read for
    // the build, not a name the build cannot depend on (see the games line).
    bool input_name(const char *name)
    {
        // The build lists a games file among the tables' inputs in a depfile,
        // which CMake reads again for make or ninja: it writes a ':' where make
        // takes it for a rule's own (every build after the first fails) and
        // turns a backslash into a '/' (the tables are made at every build),
        // whichever way seasonc writes them.
        const char *bad = std::strpbrk(name, ":\\");
        if (!state.lines.for_build || bad == nullptr)
            return true;
        error("games file \"%s\": a name holding '%c' cannot be an input of the build; "
              "rename the file",
              shown_text(name).text, *bad);
        return false;
    }

    void statement(const line_tokens &t);
    void read_as(int rule, const line_tokens &t);
};

// True when the word that ends at `at` ends with '=' and a string follows
// it at once: COLUMN="HEADER" of a games line, a word and a string.
[[gnu::noinline]] bool string_follows(const char *text, std::size_t at)
{
    return text[at] == '"' && text[at - 1] == '=';
}

// Splits a line into words and quoted strings, changing nothing. A '#' that
// begins a word starts a comment. False after reporting what is wrong with it.
bool parser::split(char *text, std::size_t size, line_tokens &t)
{
    t.count = 0;
    t.quoted_past = 0;
    t.quoted_mask = 0;
    auto add = [&](std::size_t begin, std::size_t end, bool quoted, bool escaped) {
        if (t.count < MAX_LINE_TOKENS) {
            t.toks[t.count] = {nullptr, begin, end, end - begin, quoted, escaped};
            t.quoted_mask |= std::uint64_t{quoted ? 1u : 0u} << t.count;
        } else if (quoted) {
            t.quoted_past++;
        }
        t.count++;
    };
    std::size_t i = 0;
    while (i < size) {
        byte_kind kind = kind_of(text[i]);
        if (kind == BLANK) {
            i++;
        } else if (text[i] == '#') {
            break;
        } else if (kind == QUOTE) {
            std::size_t begin = ++i;
            bool escaped = false;
            for (;;) {
                // The byte after the line is its end or a 0, a control character.
                const char *plain = text + i;
                while (kind_of(*plain) == PLAIN)
                    plain++;
                i = static_cast<std::size_t>(plain - text);
                if (i >= size) {
                    error("unterminated string");
                    return false;
                }
                kind = kind_of(text[i]);
                if (kind == QUOTE)
                    break;
                // A tab ends a word, but is a control character in a string.
                if (kind == CONTROL || text[i] == '\t') {
                    error("control character in a string");
                    return false;
                }
                if (kind == HIGH) {
                    std::size_t n = utf8_length(std::string_view(text + i, size - i));
                    if (n == 0) {
                        error("a string that is not valid UTF-8 (column %d)", column(text, i));
                        return false;
                    }
                    i += n;
                    continue;
                }
                if (kind == BACKSLASH) {
                    if (i + 1 >= size) {
                        error("unterminated string");
                        return false;
                    }
                    char e = text[i + 1];
                    if (e != '"' && e != '\\') {
                        error("bad escape in a string; only \\\" and \\\\ are known");
                        return false;
                    }
                    escaped = true;
                    i += 2;
                    continue;
                }
                i++; // a blank in a string
            }
            std::size_t end = i++;
            if (i < size && kind_of(text[i]) != BLANK) {
                error("a string must be followed by a space (column %d)", column(text, i));
                return false;
            }
            add(begin, end, true, escaped);
        } else {
            std::size_t begin = i;
            while (kind_of(text[i]) <= BACKSLASH)
                i++;
            kind = kind_of(text[i]);
            if (i < size && kind != BLANK && !string_follows(text, i)) {
                error(kind == QUOTE ? "a quote inside a word" : "control character in a word");
                return false;
            }
            add(begin, i, false, false);
        }
    }
    return true;
}

// Ends each word and string of a line that split judged good with a 0 in
// place, and unescapes a string written with escapes: its text is never
// longer than its quoted form, and the byte after a word is a space, a tab
// or the line's end (the buffer holds a byte after each file for the last
// line). Words past the first MAX_LINE_TOKENS, a division's members, are
// found again by reading the rest of the line.
void parser::settle(char *text, std::size_t size, line_tokens &t)
{
    int kept = t.count < MAX_LINE_TOKENS ? t.count : MAX_LINE_TOKENS;
    for (int k = 0; k < kept; k++) {
        token &tok = t.toks[k];
        tok.text = text + tok.begin;
        if (tok.escaped) {
            char *out = text + tok.begin;
            for (std::size_t i = tok.begin; i < tok.end; i++) {
                if (text[i] == '\\')
                    i++;
                *out++ = text[i];
            }
            tok.length = static_cast<std::size_t>(out - tok.text);
            *out = 0;
        } else {
            text[tok.end] = 0;
        }
    }
    if (t.count <= MAX_LINE_TOKENS)
        return;
    // Past the kept tokens, only words: split took no string there.
    std::size_t i = t.toks[MAX_LINE_TOKENS - 1].end + 1;
    while (i < size) {
        if (kind_of(text[i]) == BLANK) {
            i++;
        } else if (text[i] == '#') {
            break;
        } else {
            while (i < size && kind_of(text[i]) != BLANK)
                i++;
            text[i++] = 0;
        }
    }
}

// The word after a word of a line that settle ended with a 0.
const char *next_word(const char *word)
{
    word += std::strlen(word) + 1;
    while (*word == ' ' || *word == '\t')
        word++;
    return word;
}

// What a form asks of the tokens after the keyword: `fixed` words ('w') and
// strings ('s') as in the form, and after them nothing more (REST_NONE), one
// more word or none ("[w]"), any number of further words ('*'), or any further
// words and strings ("[*]"), which the statement's reader judges. Worked out
// from the form once, when the program is built.
enum form_rest : unsigned char { REST_NONE, REST_ONE_WORD, REST_WORDS, REST_ANY };

struct form_shape {
    std::size_t fixed;
    form_rest rest;
    std::uint64_t strings; // bit k + 1: token k + 1 is a string
};

constexpr form_shape shape_of(std::string_view form)
{
    form_shape shape{0, REST_NONE, 0};
    if (form.ends_with("[*]")) {
        shape.rest = REST_ANY;
        form.remove_suffix(3);
    } else if (form.ends_with("[w]")) {
        shape.rest = REST_ONE_WORD;
        form.remove_suffix(3);
    } else if (!form.empty() && form.back() == '*') {
        shape.rest = REST_WORDS;
        form.remove_suffix(1);
    }
    shape.fixed = form.size();
    for (std::size_t k = 0; k < form.size(); k++)
        shape.strings |= std::uint64_t{form[k] == 's' ? 2u : 0u} << k;
    return shape;
}

// True when the tokens after the keyword have the shape of a form.
bool has_form(const line_tokens &t, const form_shape &shape)
{
    auto have = static_cast<std::size_t>(t.count - 1);
    if (have < shape.fixed)
        return false;
    if (shape.rest == REST_ANY) {
        std::uint64_t fixed_bits = ((std::uint64_t{2} << shape.fixed) - 1) & ~std::uint64_t{1};
        return (t.quoted_mask & fixed_bits) == shape.strings;
    }
    std::size_t most = shape.fixed + (shape.rest == REST_ONE_WORD ? 1 : 0);
    if ((shape.rest != REST_WORDS && have > most) || t.quoted_past > 0)
        return false;
    // Strings where the form has them, words everywhere else.
    return (t.quoted_mask & ~std::uint64_t{1}) == shape.strings;
}

// The form of a games line.
constexpr const char GAMES_USAGE[] = "games \"FILE.csv\" [AREA/LOCATION] [COLUMN=HEADER]...";
// The columns a games line's mapping may name.
constexpr const char COLUMN_KEYS[] =
    "date, visitor, host, note, time, zone, start, start_utc, id, status, venue, "
    "visitor_score, host_score, result, decision or phase";

// The words of a game line after its host.
constexpr const char GAME_USAGE[] =
    "M/D VISITOR HOST [NOTE] [TIME [ZONE-WORD]] [at \"ARENA\"] "
    "[final|live|postponed|cancelled] [V-H [reg|ot|so]] [phase PHASE] [id ID]";

bool is_word(const line_tokens &t, int k, std::string_view word)
{
    return k < t.count && !t.toks[k].quoted && t.toks[k].view() == word;
}

// A result: the visitor's goals, '-' and the host's, each 1 to 3 digits.
bool is_score_word(const line_tokens &t, int k)
{
    if (k >= t.count || t.toks[k].quoted)
        return false;
    std::string_view w = t.toks[k].view();
    std::size_t dash = w.find('-');
    auto digits = [](std::string_view d) {
        return !d.empty() && d.size() <= 3 &&
               d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits({w.data(), dash}) &&
           digits({w.data() + dash + 1, w.size() - dash - 1});
}

// "tbd" in any case, a start still to be decided.
bool is_tbd(const line_tokens &t, int k)
{
    if (k >= t.count || t.toks[k].quoted || t.toks[k].length != 3)
        return false;
    const char *w = t.toks[k].text;
    return (w[0] | 0x20) == 't' && (w[1] | 0x20) == 'b' && (w[2] | 0x20) == 'd';
}

// A start time: a word that begins with a digit and is no result, or "tbd".
bool is_time_word(const line_tokens &t, int k)
{
    return k < t.count && !t.toks[k].quoted && !is_score_word(t, k) &&
           ((t.toks[k].text[0] >= '0' && t.toks[k].text[0] <= '9') || is_tbd(t, k));
}

// "phase" followed by a word or a string, the part of the season of the game.
bool is_phase_pair(const line_tokens &t, int k)
{
    return is_word(t, k, "phase") && k + 1 < t.count;
}

// "at" followed by a string, the arena of a site.
bool is_at(const line_tokens &t, int k)
{
    return is_word(t, k, "at") && k + 1 < t.count && t.toks[k + 1].quoted;
}

// "id" followed by a word, the league's id of the game.
bool is_id_pair(const line_tokens &t, int k)
{
    return is_word(t, k, "id") && k + 1 < t.count && !t.toks[k + 1].quoted;
}

// A start written as an instant: a word that begins with a year and a '-'.
bool is_instant_word(const token &tok)
{
    std::string_view w = tok.view();
    return w.size() > 4 && w[4] == '-' &&
           w.substr(0, 4).find_first_not_of("0123456789") == std::string_view::npos;
}

// The status a word gives, or -1.
int status_of(const line_tokens &t, int k)
{
    return is_word(t, k, "postponed")   ? GAME_POSTPONED
           : is_word(t, k, "cancelled") ? GAME_CANCELLED
           : is_word(t, k, "final")     ? GAME_FINAL
           : is_word(t, k, "live")      ? GAME_LIVE
                                        : -1;
}

// One statement of the season format: its keyword (empty for a game line,
// which begins with its date), its form after the keyword (see has_form), the
// form a line of another form is told to have, and what reads a line of the
// right form. The rows are in the order of the format's manual page, which a
// test holds to this table.
struct statement_rule {
    const char *keyword;
    const char *form;
    const char *usage;
    void (*read)(parser &p, const line_tokens &t);
};

constexpr statement_rule STATEMENTS[] = {
    {"season", "s", "season \"TITLE\"",
     [](parser &p, const line_tokens &t) {
         if (p.first_time(p.state.lines.title_line, "season")) {
             p.state.lines.title = t.toks[1].text;
             p.limit(t.toks[1], MAX_TITLE_BYTES, "season title");
             p.not_blank(t.toks[1], "season title");
         }
     }},
    {"credit", "s", "credit \"TEXT\"",
     [](parser &p, const line_tokens &t) {
         if (p.first_time(p.state.lines.credit_line, "credit")) {
             p.state.lines.credit = t.toks[1].text;
             p.limit(t.toks[1], MAX_CREDIT_BYTES, "credit");
         }
     }},
    {"start", "w[w]", "start M/D/YYYY [WEEKDAY]",
     [](parser &p, const line_tokens &t) {
         calendar_date date{};
         if (p.full(t.toks[1], date) && p.first_time(p.state.lines.start_line, "start")) {
             p.state.lines.start = date;
             p.state.lines.start_dow = t.count == 3 ? t.toks[2].text : nullptr;
         }
     }},
    {"end", "w", "end M/D/YYYY",
     [](parser &p, const line_tokens &t) {
         calendar_date date{};
         if (p.full(t.toks[1], date) && p.first_time(p.state.lines.end_line, "end"))
             p.state.lines.end = date;
     }},
    {"revision", "ww", "revision NUMBER M/D/YYYY",
     [](parser &p, const line_tokens &t) {
         std::string_view number_text = t.toks[1].view();
         int number = read_number(number_text, 6);
         calendar_date date{};
         if (number < 0 || !number_text.empty())
             p.error("bad revision number \"%s\"; expected 0 to 999999",
                     shown_text(t.toks[1].view()).text);
         else if (p.full(t.toks[2], date) &&
                  p.first_time(p.state.lines.revision_line, "revision")) {
             p.state.lines.revision = number;
             p.state.lines.revision_date = date;
             p.state.lines.has_facts = true;
         }
     }},
    {"zone", "w", "zone AREA/LOCATION",
     [](parser &p, const line_tokens &t) {
         if (p.first_time(p.state.lines.zone_line, "zone")) {
             p.state.lines.zone = {t.toks[1].text, -1};
             p.state.lines.has_facts = true;
         }
     }},
    {"zone-word", "ww", "zone-word WORD AREA/LOCATION",
     [](parser &p, const line_tokens &t) {
         if (!is_zone_word(t.toks[1].view()))
             p.error("bad zone word \"%s\"; a zone word is 1 to 8 letters",
                     shown_text(t.toks[1].view()).text);
         else if (p.room(p.state.lines.num_zone_words, MAX_ZONE_WORDS, p.full_zone_words,
                         "zone words"))
             p.state.lines.zone_words[p.state.lines.num_zone_words++] = {
                 t.toks[1].text, t.toks[1].length, {t.toks[2].text, -1}, p.line};
         p.state.lines.has_facts = true;
     }},
    {"length", "w", "length H:MM",
     [](parser &p, const line_tokens &t) {
         int minutes = clock_minutes(t.toks[1].view());
         if (minutes < 1)
             p.error("bad game length \"%s\"; expected H:MM from 0:01 to 23:59",
                     shown_text(t.toks[1].view()).text);
         else if (p.first_time(p.state.lines.length_line, "length"))
             p.state.lines.game_minutes = minutes;
         p.state.lines.has_facts = true;
     }},
    {"team", "wss", "team CODE \"CITY\" \"NAME\"",
     [](parser &p, const line_tokens &t) {
         int code = p.team_code(t.toks[1].view());
         if (code < 0)
             return;
         if (p.state.lines.num_teams < MAX_TEAMS)
             p.state.lines.teams[p.state.lines.num_teams++] = {
                 t.toks[1].text, t.toks[2].text,   t.toks[3].text,  p.line, 0,
                 code,           t.toks[2].length, t.toks[3].length};
         else if (p.state.lines.extra_team_line == 0)
             p.state.lines.extra_team_line = p.line;
         p.state.lines.num_team_lines++;
         p.limit(t.toks[2], MAX_CITY_BYTES, "city");
         p.not_blank(t.toks[2], "city");
         p.limit(t.toks[3], MAX_NAME_BYTES, "team name");
         p.not_blank(t.toks[3], "team name");
     }},
    {"teams", "s", "teams \"FILE.csv\"",
     [](parser &p, const line_tokens &t) {
         const char *name = t.toks[1].text;
         if (!p.input_name(name) || !p.first_time(p.state.lines.teams_line, "teams") ||
             !p.room(p.state.lines.num_files, MAX_GAMES_FILES, p.full_files, "games files"))
             return;
         p.state.lines.file_zones[p.state.lines.num_files] = {nullptr, -1};
         p.state.lines.header_zones[p.state.lines.num_files] = -1;
         p.state.lines.files[p.state.lines.num_files++] = {name, p.line, false, true};
         p.state.lines.teams_source = p.state.lines.num_files;
     }},
    {"venue", "ws[w]", "venue CODE \"ARENA\" [AREA/LOCATION]",
     [](parser &p, const line_tokens &t) {
         p.state.lines.has_facts = true;
         if (p.team_code(t.toks[1].view()) < 0)
             return;
         p.limit(t.toks[2], MAX_ARENA_BYTES, "arena");
         p.not_blank(t.toks[2], "arena");
         if (p.room(p.state.lines.num_venues, MAX_TEAMS, p.full_venues, "venues"))
             p.state.lines.venues[p.state.lines.num_venues++] = {
                 t.toks[1].text,
                 t.toks[2].text,
                 {t.count == 4 ? t.toks[3].text : nullptr, -1},
                 p.line,
                 0};
     }},
    {"site", "s[*]", "site \"ARENA\" [\"CITY\"] AREA/LOCATION",
     [](parser &p, const line_tokens &t) {
         p.state.lines.has_facts = true;
         bool city = t.count == 4 && t.toks[2].quoted && !t.toks[3].quoted;
         if (!city && !(t.count == 3 && !t.toks[2].quoted)) {
             p.error("expected: site \"ARENA\" [\"CITY\"] AREA/LOCATION");
             return;
         }
         p.limit(t.toks[1], MAX_ARENA_BYTES, "arena");
         p.not_blank(t.toks[1], "arena");
         if (city) {
             p.limit(t.toks[2], MAX_CITY_BYTES, "city");
             p.not_blank(t.toks[2], "city");
         }
         if (p.room(p.state.lines.num_sites, MAX_SITES, p.full_sites, "sites"))
             p.state.lines.sites[p.state.lines.num_sites++] = {t.toks[1].text,
                                                               t.toks[1].length,
                                                               {t.toks[city ? 3 : 2].text, -1},
                                                               p.line,
                                                               city ? t.toks[2].text : nullptr,
                                                               false};
     }},
    {"division", "ws*", "division CODE \"NAME\" MEMBER...",
     [](parser &p, const line_tokens &t) {
         if (code_number(t.toks[1].view()) < 0) {
             p.error("bad division code \"%s\"; a code is three lowercase letters",
                     shown_text(t.toks[1].view()).text);
             return;
         }
         p.limit(t.toks[2], MAX_NAME_BYTES, "division name");
         p.not_blank(t.toks[2], "division name");
         int num_members = t.count - 3;
         const char *first = num_members > 0 ? t.toks[3].text : nullptr;
         const char *member = first;
         for (int k = 0; k < num_members; k++, member = next_word(member))
             if (p.team_code(member) < 0)
                 return;
         // The builder stops at the division that is one too many.
         if (p.state.lines.num_divisions < MAX_DIVS + 1)
             p.state.lines.divisions[p.state.lines.num_divisions++] = {
                 t.toks[1].text, t.toks[2].text, first, num_members, p.line, 0};
     }},
    {"note", "ws", "note LETTER \"TEXT\"",
     [](parser &p, const line_tokens &t) {
         char letter = p.note_letter(t.toks[1]);
         if (letter == 0)
             return;
         char want = static_cast<char>('A' + p.state.lines.num_notes);
         if (letter != want) {
             p.error("note %c out of order; expected note %c", letter, want);
             return;
         }
         p.state.lines.notes[p.state.lines.num_notes++] = {t.toks[2].text, t.toks[2].length,
                                                           p.line};
         p.limit(t.toks[2], MAX_NOTE_BYTES, "note");
     }},
    {"date-note", "ws", "date-note M/D \"TEXT\"",
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         int year = 0;
         if (!p.month_day(t.toks[1], month, day, year) ||
             !p.room(p.state.lines.num_date_notes, MAX_DATE_NOTES, p.full_date_notes, "date notes"))
             return;
         p.state.lines.date_notes[p.state.lines.num_date_notes++] = {month, day, year,
                                                                     t.toks[2].text, p.line};
         p.limit(t.toks[2], MAX_NOTE_BYTES, "date note");
     }},
    {"period-name", "s", "period-name \"WORD\"",
     [](parser &p, const line_tokens &t) {
         if (p.first_time(p.state.lines.period_name_line, "period-name")) {
             p.state.lines.period_name = t.toks[1].text;
             p.limit(t.toks[1], MAX_PERIOD_NAME_BYTES, "period name");
         }
     }},
    {"period", "ww", "period M/D DAYS",
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         int year = 0;
         if (!p.month_day(t.toks[1], month, day, year))
             return;
         std::string_view length_text = t.toks[2].view();
         int length = read_number(length_text, 4);
         if (length < 1 || !length_text.empty())
             p.error("bad period length \"%s\"; expected 1 to 9999 days",
                     shown_text(t.toks[2].view()).text);
         else if (p.room(p.state.lines.num_periods, MAX_PERIODS, p.full_periods, "periods"))
             p.state.lines.periods[p.state.lines.num_periods++] = {month, day, year, length,
                                                                   p.line};
     }},
    {"points", "wwww[w]", "points W OTW OTL L [T]",
     [](parser &p, const line_tokens &t) {
         int points[NUM_POINTS] = {0, 0, 0, 0, DEFAULT_RANKING.points[POINTS_TIE]};
         for (int k = 1; k < t.count; k++) {
             std::string_view number_text = t.toks[k].view();
             int number = read_number(number_text, 2);
             if (number < 0 || !number_text.empty()) {
                 p.error("bad points \"%s\"; expected a number from 0 to 99",
                         shown_text(t.toks[k].view()).text);
                 return;
             }
             points[k - 1] = number;
         }
         if (p.first_time(p.state.lines.points_line, "points"))
             for (int k = 0; k < NUM_POINTS; k++)
                 p.state.lines.ranking.points[k] = points[k];
     }},
    {"tiebreak", "*", "tiebreak RULE...",
     [](parser &p, const line_tokens &t) {
         if (t.count == 1) {
             p.error("expected: tiebreak RULE...");
             return;
         }
         constexpr const char *RULES[NUM_TIEBREAK_RULES] = {"pct", "rw", "row", "w",
                                                            "h2h", "gd", "gf"};
         unsigned char chain[MAX_TIEBREAKS];
         int n = 0;
         for (int k = 1; k < t.count; k++) {
             std::string_view word = t.toks[k].view();
             int rule = 0;
             while (rule < NUM_TIEBREAK_RULES && word != RULES[rule])
                 rule++;
             if (rule == NUM_TIEBREAK_RULES) {
                 p.error("unknown tie-breaker \"%s\"; expected pct, rw, row, w, h2h, gd or gf",
                         shown_text(word).text);
                 return;
             }
             for (int e = 0; e < n; e++)
                 if (chain[e] == rule) {
                     p.error("tie-breaker \"%s\" given twice", RULES[rule]);
                     return;
                 }
             static_assert(NUM_TIEBREAK_RULES <= MAX_TIEBREAKS, "room for every rule once");
             chain[n++] = static_cast<unsigned char>(rule);
         }
         if (p.first_time(p.state.lines.tiebreak_line, "tiebreak")) {
             p.state.lines.ranking.num_tiebreaks = n;
             for (int k = 0; k < n; k++)
                 p.state.lines.ranking.tiebreaks[k] = chain[k];
         }
     }},
    {"", "ww[*]", GAME_USAGE,
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         int date_year = 0;
         if (!p.month_day(t.toks[0], month, day, date_year))
             return;
         int visitor = p.team_code(t.toks[1].view());
         if (visitor < 0)
             return;
         int host = p.team_code(t.toks[2].view());
         if (host < 0)
             return;
         if (t.count > MAX_LINE_TOKENS) {
             p.error("expected: %s", GAME_USAGE);
             return;
         }
         game_extra x = NO_EXTRA;
         int k = 3;
         char note = 0;
         // A date YYYY-MM-DD places the game in its year, as a games file's does.
         auto year = static_cast<unsigned short>(date_year);
         const token *id = nullptr;
         // The words after the host, when the line has any: most lines have
         // none, and each word is tried as every kind a game line takes.
         if (t.count > 3) {
             if (k < t.count && !t.toks[k].quoted && !is_time_word(t, k) && !is_at(t, k) &&
                 status_of(t, k) < 0 && !is_id_pair(t, k) && !is_score_word(t, k) &&
                 !is_word(t, k, "phase") && !is_word(t, k, "at") && !is_word(t, k, "id")) {
                 // A word of one character is meant as a note's letter; a longer
                 // one is none of the words a game line takes.
                 if (t.toks[k].length > 1) {
                     p.error("unknown word \"%s\"; expected: %s", shown_text(t.toks[k].view()).text,
                             GAME_USAGE);
                     return;
                 }
                 if ((note = p.note_letter(t.toks[k])) == 0)
                     return;
                 k++;
             }
             if (is_time_word(t, k) && is_instant_word(t.toks[k])) {
                 // An instant, dated the line's date as it is written; its year
                 // places the game as a games file's date does.
                 std::string_view start = t.toks[k].view();
                 if (!read_instant(start, x.start_utc)) {
                     p.error("bad start \"%s\"; expected 2026-10-10T19:00:00Z or "
                             "2026-10-10T19:00:00-04:00",
                             shown_text(start).text);
                     return;
                 }
                 int start_month = (start[5] - '0') * 10 + (start[6] - '0');
                 int start_day = (start[8] - '0') * 10 + (start[9] - '0');
                 int start_year = (start[0] - '0') * 1000 + (start[1] - '0') * 100 +
                                  (start[2] - '0') * 10 + (start[3] - '0');
                 if (start_month != month || start_day != day ||
                     (date_year != 0 && start_year != date_year)) {
                     p.error("start \"%s\" is not on %s", shown_text(start).text,
                             (date_year != 0 ? date_words(month, day, date_year)
                                             : date_words(month, day))
                                 .text);
                     return;
                 }
                 year = static_cast<unsigned short>(start_year);
                 x.given_start = true;
                 x.minutes = 0; // in the venue's zone, once it is known
                 k++;
             } else if (is_time_word(t, k)) {
                 std::string_view time = t.toks[k].view();
                 x.minutes = is_tbd(t, k) ? TIME_TBD : static_cast<short>(clock_minutes(time));
                 if (x.minutes == NO_TIME) {
                     p.error("bad time \"%s\"; expected H:MM from 0:00 to 23:59",
                             shown_text(time).text);
                     return;
                 }
                 k++;
                 // A word after a time, other than those that follow, is its
                 // zone's: a zone word, or else the name of a zone.
                 if (x.minutes >= 0 && k < t.count && !t.toks[k].quoted && !is_at(t, k) &&
                     status_of(t, k) < 0 && !is_id_pair(t, k) && !is_score_word(t, k) &&
                     !is_word(t, k, "phase") && !is_word(t, k, "at") && !is_word(t, k, "id"))
                     x.zone_word = t.toks[k++].text;
             }
             if (is_at(t, k)) {
                 p.limit(t.toks[k + 1], MAX_ARENA_BYTES, "arena");
                 p.not_blank(t.toks[k + 1], "arena");
                 x.site_name = t.toks[k + 1].text;
                 k += 2;
             }
             if (status_of(t, k) >= 0)
                 x.status = static_cast<unsigned char>(status_of(t, k++));
             if (is_score_word(t, k)) {
                 std::string_view score = t.toks[k++].view();
                 std::size_t dash = score.find('-');
                 int visitor_goals = 0;
                 int host_goals = 0;
                 for (std::size_t at = 0; at < dash; at++)
                     visitor_goals = visitor_goals * 10 + (score[at] - '0');
                 for (std::size_t at = dash + 1; at < score.size(); at++)
                     host_goals = host_goals * 10 + (score[at] - '0');
                 x.visitor_goals = static_cast<short>(visitor_goals);
                 x.host_goals = static_cast<short>(host_goals);
                 p.state.lines.game_line_results = true;
                 if (k < t.count && !t.toks[k].quoted && decision_of(t.toks[k].view()) > 0) {
                     x.decision = static_cast<unsigned char>(decision_of(t.toks[k++].view()));
                     p.state.lines.game_line_marks = true;
                 }
                 settle_result(p.state, x);
             }
             if (is_phase_pair(t, k)) {
                 const token &phase = t.toks[k + 1];
                 x.phase = static_cast<unsigned char>(
                     phase.quoted ? PHASE_NAMED : phase_word(p.state, phase.view()));
                 if (x.phase == PHASE_NAMED) {
                     if (!phase.quoted) {
                         p.error("bad phase \"%s\"; expected preseason, regular, playoffs or "
                                 "\"PHASE\"",
                                 shown_text(phase.view()).text);
                         return;
                     }
                     if ((x.phase_text = keep_phase(p.state, phase.view(), p.line, 0)) == nullptr)
                         return;
                 }
                 k += 2;
             }
             id = is_id_pair(t, k) ? &t.toks[k + 1] : nullptr;
             k += id != nullptr ? 2 : 0;
         }
         if (k < t.count) {
             // The word that is out of place, when it is one of a pair.
             if (is_word(t, k, "id"))
                 p.error("\"id\" without the game's id after it");
             else if (is_word(t, k, "at"))
                 p.error("\"at\" without a quoted arena after it");
             else
                 p.error("expected: %s", GAME_USAGE);
             return;
         }
         if (!p.room(p.state.lines.num_games, MAX_GAMES, p.full_games, "games"))
             return;
         if (id != nullptr && !take_id(p.state, id->view(), x, p.state.lines.num_games, p.line, 0))
             return;
         bool facts = k > 3 + (note != 0 ? 1 : 0);
         if (facts) {
             p.state.lines.extras[p.state.lines.num_games] = x;
             p.state.lines.has_facts = true;
             p.state.lines.fact_columns = ~0u;
         }
         p.state.lines.games[p.state.lines.num_games++] = {p.line,
                                                           static_cast<short>(visitor),
                                                           static_cast<short>(host),
                                                           year,
                                                           static_cast<unsigned char>(month),
                                                           static_cast<unsigned char>(day),
                                                           note,
                                                           0,
                                                           facts};
     }},
    {"games", "s[*]", GAMES_USAGE,
     [](parser &p, const line_tokens &t) {
         const char *name = t.toks[1].text;
         if (!p.input_name(name) ||
             !p.room(p.state.lines.num_files, MAX_GAMES_FILES, p.full_files, "games files"))
             return;
         int source = p.state.lines.num_files + 1;
         const char *zone = nullptr;
         int first_map = p.state.lines.num_maps;
         for (int k = 2; k < t.count; k++) {
             const token &tok = t.toks[k];
             std::string_view w = tok.view();
             std::size_t eq = tok.quoted ? std::string_view::npos : w.find('=');
             if (k == 2 && !tok.quoted && eq == std::string_view::npos) {
                 zone = tok.text;
                 continue;
             }
             if (eq == std::string_view::npos || eq == 0) {
                 p.error("expected: %s", GAMES_USAGE);
                 return;
             }
             std::string_view key(w.data(), eq);
             std::string_view header(w.data() + eq + 1, w.size() - eq - 1);
             if (header.empty() && k + 1 < t.count && t.toks[k + 1].quoted)
                 header = t.toks[++k].view();
             int col = column_by_key(key);
             if (col < 0) {
                 p.error("unknown column \"%s\"; expected %s", shown_text(key).text, COLUMN_KEYS);
                 return;
             }
             if (header.empty() || header.find_first_not_of(" \t") == std::string_view::npos) {
                 p.error("the header of the %s column is empty", shown_text(key).text);
                 return;
             }
             for (int m = first_map; m < p.state.lines.num_maps; m++)
                 if (p.state.lines.maps[m].col == col) {
                     p.error("the %s column is mapped twice", shown_text(key).text);
                     return;
                 }
             p.state.lines.maps[p.state.lines.num_maps++] = {source, col, header.data(),
                                                             header.size(), p.line};
         }
         p.state.lines.file_zones[p.state.lines.num_files] = {zone, -1};
         p.state.lines.header_zones[p.state.lines.num_files] = -1;
         p.state.lines.files[p.state.lines.num_files++] = {name, p.line, false, false};
         p.state.lines.has_facts = p.state.lines.has_facts || zone != nullptr;
     }},
    {"row", "ww", "row M/D CELLS",
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         int year = 0;
         if (p.month_day(t.toks[1], month, day, year) &&
             p.room(p.state.lines.num_rows, MAX_ROW_LINES, p.full_rows, "rows"))
             p.state.lines.rows[p.state.lines.num_rows++] = {
                 month, day, year, t.toks[2].text, static_cast<int>(t.toks[2].length), p.line};
     }},
    {"fixture", "", "fixture",
     [](parser &p, const line_tokens &) { p.first_time(p.state.lines.fixture_line, "fixture"); }},
};

constexpr int NUM_RULES = sizeof STATEMENTS / sizeof STATEMENTS[0];

// The table as the program reads it at run time: the texts of the rules in
// arrays of characters, and their readers apart, one after another. A static
// program relocates each pointer of its tables at its start: these are the
// readers' alone.
constexpr std::size_t longest(const char *const statement_rule::*text)
{
    std::size_t most = 0;
    for (const statement_rule &rule : STATEMENTS)
        most = std::max(most, std::string_view(rule.*text).size());
    return most;
}
struct rule_texts {
    char keyword[longest(&statement_rule::keyword) + 1];
    char form[longest(&statement_rule::form) + 1];
    char usage[longest(&statement_rule::usage) + 1];
};
constexpr void copy_text(char *to, const char *from)
{
    for (std::size_t k = 0; from[k] != 0; k++)
        to[k] = from[k];
}
struct rule_tables {
    rule_texts texts[NUM_RULES];
};
constexpr rule_tables RULES = [] {
    rule_tables tables{};
    for (int k = 0; k < NUM_RULES; k++) {
        copy_text(tables.texts[k].keyword, STATEMENTS[k].keyword);
        copy_text(tables.texts[k].form, STATEMENTS[k].form);
        copy_text(tables.texts[k].usage, STATEMENTS[k].usage);
    }
    return tables;
}();
struct rule_readers {
    void (*read[NUM_RULES])(parser &p, const line_tokens &t);
};
constexpr rule_readers READERS = [] {
    rule_readers readers{};
    for (int k = 0; k < NUM_RULES; k++)
        readers.read[k] = STATEMENTS[k].read;
    return readers;
}();

// The rule of a game line: the one without a keyword.
constexpr int game_line_rule()
{
    int k = 0;
    while (STATEMENTS[k].keyword[0] != 0)
        k++;
    return k;
}
constexpr int GAME_LINE = game_line_rule();

// The rules' forms, as has_form reads them, and the rules whose keyword
// begins with each byte (bit k: STATEMENTS[k]); so a line's keyword is
// compared with the few that may be it.
struct rule_index {
    form_shape shapes[NUM_RULES];
    std::uint32_t by_first[256];
};
static_assert(NUM_RULES <= 32, "a rule a bit");

constexpr rule_index make_rule_index()
{
    rule_index index{};
    for (int k = 0; k < NUM_RULES; k++) {
        index.shapes[k] = shape_of(STATEMENTS[k].form);
        if (STATEMENTS[k].keyword[0] != 0)
            index.by_first[static_cast<unsigned char>(STATEMENTS[k].keyword[0])] |= 1u << k;
    }
    return index;
}

constexpr rule_index RULE_INDEX = make_rule_index();

void parser::read_as(int k, const line_tokens &t)
{
    if (!has_form(t, RULE_INDEX.shapes[k]))
        error("expected: %s", RULES.texts[k].usage);
    else
        READERS.read[k](*this, t);
}

void parser::statement(const line_tokens &t)
{
    if (t.toks[0].quoted) {
        error("a line begins with a keyword or a date, not a string");
        return;
    }
    const char *keyword = t.toks[0].text;
    // A line that begins with a digit is a game line.
    if (keyword[0] >= '0' && keyword[0] <= '9') {
        read_as(GAME_LINE, t);
        return;
    }
    for (std::uint32_t rules = RULE_INDEX.by_first[static_cast<unsigned char>(keyword[0])];
         rules != 0; rules &= rules - 1) {
        int k = std::countr_zero(rules);
        if (std::strcmp(RULES.texts[k].keyword, keyword) == 0) {
            read_as(k, t);
            return;
        }
    }
    error("unknown statement \"%s\"", shown_text(t.toks[0].view()).text);
}

} // namespace

void read_statements(reader_state &state, char *text, std::size_t size)
{
    parser p{state};
    line_tokens t;
    // Editors that save UTF-8 with a byte order mark put it before the first line.
    if (size >= 3 && std::memcmp(text, "\xef\xbb\xbf", 3) == 0) {
        text += 3;
        size -= 3;
    }
    while (size > 0) {
        p.line++;
        char *eol = static_cast<char *>(std::memchr(text, '\n', size));
        std::size_t length = eol == nullptr ? size : static_cast<std::size_t>(eol - text);
        std::size_t next = eol == nullptr ? size : length + 1;
        if (length > 0 && text[length - 1] == '\r')
            length--;
        if (p.split(text, length, t) && t.count > 0) {
            parser::settle(text, length, t);
            p.statement(t);
        }
        text += next;
        size -= next;
    }
}

int num_statement_forms() { return NUM_RULES; }

statement_form statement_form_at(int k) { return {RULES.texts[k].keyword, RULES.texts[k].form}; }
