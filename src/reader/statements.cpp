// Reads the statements of a season file, one per line, into the season's
// lines. Only the form of each line is judged here; what the lines mean
// together is judged when the season is built. A line is split in two steps:
// the first judges it without changing a byte, so that a finding's column
// counts the characters as written; the second, for a line of the right form,
// unescapes its strings and ends each word and string with a 0 in place.
#include <cstdio>
#include <cstring>

#include "reader/state.h"
#include "reader/statements.h"

season_lines lines;

int code_number(std::string_view text)
{
    if (text.size() != 3)
        return -1;
    int n = 0;
    for (char c : text) {
        if (c < 'a' || c > 'z')
            return -1;
        n = n * 26 + (c - 'a');
    }
    return n;
}

namespace
{

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

// The words and strings of a line; past the first MAX_LINE_TOKENS only their
// number, and how many of them are strings, are kept (a division's members
// are read from the line itself).
constexpr int MAX_LINE_TOKENS = 8;

struct token {
    const char *text; // 0-ended in place
    bool quoted;
};

struct line_tokens {
    token toks[MAX_LINE_TOKENS];
    int count;
    int quoted_past; // strings past the first MAX_LINE_TOKENS tokens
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

bool parse_month_day(std::string_view text, int &month, int &day)
{
    month = read_number(text, 2);
    if (month < 0 || text.empty() || text[0] != '/')
        return false;
    text.remove_prefix(1);
    day = read_number(text, 2);
    return day >= 0 && text.empty();
}

bool parse_full_date(std::string_view text, calendar_date &date)
{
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
    int line = 0;
    // Which tables have been reported full, so that each is reported once.
    bool full_date_notes = false;
    bool full_periods = false;
    bool full_games = false;
    bool full_files = false;
    bool full_rows = false;

    READER_PRINTF(2, 3) void error(const char *format, ...)
    {
        va_list args;
        va_start(args, format);
        add_finding_v(line, 0, false, false, format, args);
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
    void limit(const char *text, int most, const char *what)
    {
        std::size_t length = std::strlen(text);
        if (length > static_cast<std::size_t>(most))
            error("%s of %zu bytes; at most %d", what, length, most);
    }
    void not_blank(const char *text, const char *what)
    {
        if (text[0] == 0)
            error("%s is empty", what);
        else if (text[std::strspn(text, " ")] == 0)
            error("%s is only spaces", what);
    }

    bool team_code(const char *code)
    {
        if (code_number(code) >= 0)
            return true;
        error("bad team code \"%s\"; a code is three lowercase letters", shown_text(code).text);
        return false;
    }

    // The letter of a note, 'A' to 'I'; 0 after reporting another word.
    char note_letter(const char *letter)
    {
        static_assert(MAX_NOTES == 9, "the message names the letters A to I");
        if (std::strlen(letter) != 1 || letter[0] < 'A' || letter[0] >= 'A' + MAX_NOTES) {
            error("bad note letter \"%s\"; notes are A to I", shown_text(letter).text);
            return 0;
        }
        return letter[0];
    }

    // A date of the season, M/D; false after reporting another word.
    bool month_day(const char *text, int &month, int &day)
    {
        if (parse_month_day(text, month, day))
            return true;
        error("bad date \"%s\"; expected M/D", shown_text(text).text);
        return false;
    }

    // A full date, M/D/YYYY; false after reporting another word.
    bool full(const char *text, calendar_date &date)
    {
        if (parse_full_date(text, date))
            return true;
        error("bad date \"%s\"; expected M/D/YYYY", shown_text(text).text);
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

    void statement(const line_tokens &t);
};

// Splits a line into words and quoted strings, changing nothing. A '#' that
// begins a word starts a comment. False after reporting what is wrong with it.
bool parser::split(char *text, std::size_t size, line_tokens &t)
{
    t.count = 0;
    t.quoted_past = 0;
    auto add = [&](bool quoted) {
        if (t.count < MAX_LINE_TOKENS)
            t.toks[t.count] = {nullptr, quoted};
        else if (quoted)
            t.quoted_past++;
        t.count++;
    };
    std::size_t i = 0;
    while (i < size) {
        char c = text[i];
        if (c == ' ' || c == '\t') {
            i++;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            i++;
            for (;;) {
                if (i >= size) {
                    error("unterminated string");
                    return false;
                }
                c = text[i];
                if (c == '"')
                    break;
                if (is_control(static_cast<unsigned char>(c))) {
                    error("control character in a string");
                    return false;
                }
                if (static_cast<unsigned char>(c) >= 0x80) {
                    std::size_t n = utf8_length(std::string_view(text + i, size - i));
                    if (n == 0) {
                        error("a string that is not valid UTF-8 (column %d)", column(text, i));
                        return false;
                    }
                    i += n;
                    continue;
                }
                if (c == '\\') {
                    if (i + 1 >= size) {
                        error("unterminated string");
                        return false;
                    }
                    char e = text[i + 1];
                    if (e != '"' && e != '\\') {
                        error("bad escape in a string; only \\\" and \\\\ are known");
                        return false;
                    }
                    i += 2;
                    continue;
                }
                i++;
            }
            i++;
            if (i < size && text[i] != ' ' && text[i] != '\t') {
                error("a string must be followed by a space (column %d)", column(text, i));
                return false;
            }
            add(true);
        } else {
            while (i < size && text[i] != ' ' && text[i] != '\t') {
                if (text[i] == '"') {
                    error("a quote inside a word");
                    return false;
                }
                if (is_control(static_cast<unsigned char>(text[i]))) {
                    error("control character in a word");
                    return false;
                }
                i++;
            }
            add(false);
        }
    }
    return true;
}

// Unescapes the strings of a line that split judged good, and ends each word
// and string with a 0 in place: a string's text is never longer than its
// quoted form, and the byte after a word is a space, a tab or the line's end
// (the buffer holds a byte after each file for the last line).
void parser::settle(char *text, std::size_t size, line_tokens &t)
{
    int k = 0;
    std::size_t i = 0;
    while (i < size) {
        char c = text[i];
        if (c == ' ' || c == '\t') {
            i++;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            char *out = text + i + 1;
            const char *begin = out;
            i++;
            while (text[i] != '"') {
                if (text[i] == '\\')
                    i++;
                *out++ = text[i++];
            }
            *out = 0;
            i++;
            if (k < MAX_LINE_TOKENS)
                t.toks[k].text = begin;
            k++;
        } else {
            std::size_t begin = i;
            while (i < size && text[i] != ' ' && text[i] != '\t')
                i++;
            text[i] = 0;
            i++;
            if (k < MAX_LINE_TOKENS)
                t.toks[k].text = text + begin;
            k++;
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

// True when the tokens after the keyword are words ('w') and strings ('s')
// as in `form` (and one more word when `extra_word`); a trailing '*' takes
// any number of further words.
bool form_matches(const line_tokens &t, std::string_view form, bool extra_word)
{
    bool rest = !form.empty() && form.back() == '*';
    if (rest)
        form.remove_suffix(1);
    std::size_t want = form.size() + (extra_word ? 1 : 0);
    std::size_t have = static_cast<std::size_t>(t.count - 1);
    if (have < want || (!rest && have != want))
        return false;
    if (t.quoted_past > 0)
        return false;
    for (int k = 1; k < t.count && k < MAX_LINE_TOKENS; k++) {
        std::size_t at = static_cast<std::size_t>(k - 1);
        char wanted = at < form.size() ? form[at] : 'w';
        if (t.toks[k].quoted != (wanted == 's'))
            return false;
    }
    return true;
}

// A trailing "[w]" takes one further word or none.
bool has_form(const line_tokens &t, std::string_view form)
{
    if (form.ends_with("[w]")) {
        std::string_view base = form.substr(0, form.size() - 3);
        return form_matches(t, base, false) || form_matches(t, base, true);
    }
    return form_matches(t, form, false);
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

const statement_rule STATEMENTS[] = {
    {"season", "s", "season \"TITLE\"",
     [](parser &p, const line_tokens &t) {
         if (p.first_time(lines.title_line, "season")) {
             lines.title = t.toks[1].text;
             p.limit(lines.title, MAX_TITLE_BYTES, "season title");
             p.not_blank(lines.title, "season title");
         }
     }},
    {"credit", "s", "credit \"TEXT\"",
     [](parser &p, const line_tokens &t) {
         if (p.first_time(lines.credit_line, "credit")) {
             lines.credit = t.toks[1].text;
             p.limit(lines.credit, MAX_CREDIT_BYTES, "credit");
         }
     }},
    {"start", "ww", "start M/D/YYYY WEEKDAY",
     [](parser &p, const line_tokens &t) {
         calendar_date date{};
         if (p.full(t.toks[1].text, date) && p.first_time(lines.start_line, "start")) {
             lines.start = date;
             lines.start_dow = t.toks[2].text;
         }
     }},
    {"end", "w", "end M/D/YYYY",
     [](parser &p, const line_tokens &t) {
         calendar_date date{};
         if (p.full(t.toks[1].text, date) && p.first_time(lines.end_line, "end"))
             lines.end = date;
     }},
    {"team", "wss", "team CODE \"CITY\" \"NAME\"",
     [](parser &p, const line_tokens &t) {
         if (!p.team_code(t.toks[1].text))
             return;
         if (lines.num_teams < MAX_TEAMS)
             lines.teams[lines.num_teams++] = {t.toks[1].text, t.toks[2].text, t.toks[3].text,
                                               p.line};
         else if (lines.extra_team_line == 0)
             lines.extra_team_line = p.line;
         lines.num_team_lines++;
         p.limit(t.toks[2].text, MAX_CITY_BYTES, "city");
         p.not_blank(t.toks[2].text, "city");
         p.limit(t.toks[3].text, MAX_NAME_BYTES, "team name");
         p.not_blank(t.toks[3].text, "team name");
     }},
    {"division", "ws*", "division CODE \"NAME\" MEMBER...",
     [](parser &p, const line_tokens &t) {
         if (code_number(t.toks[1].text) < 0) {
             p.error("bad division code \"%s\"; a code is three lowercase letters",
                     shown_text(t.toks[1].text).text);
             return;
         }
         p.limit(t.toks[2].text, MAX_NAME_BYTES, "division name");
         p.not_blank(t.toks[2].text, "division name");
         int num_members = t.count - 3;
         const char *first = num_members > 0 ? t.toks[3].text : nullptr;
         const char *member = first;
         for (int k = 0; k < num_members; k++, member = next_word(member))
             if (!p.team_code(member))
                 return;
         // The builder stops at the division that is one too many.
         if (lines.num_divisions < MAX_DIVS + 1)
             lines.divisions[lines.num_divisions++] = {t.toks[1].text, t.toks[2].text, first,
                                                       num_members, p.line};
     }},
    {"note", "ws", "note LETTER \"TEXT\"",
     [](parser &p, const line_tokens &t) {
         char letter = p.note_letter(t.toks[1].text);
         if (letter == 0)
             return;
         char want = static_cast<char>('A' + lines.num_notes);
         if (letter != want) {
             p.error("note %c out of order; expected note %c", letter, want);
             return;
         }
         const char *text = t.toks[2].text;
         lines.notes[lines.num_notes++] = {text, std::strlen(text), p.line};
         p.limit(text, MAX_NOTE_BYTES, "note");
     }},
    {"date-note", "ws", "date-note M/D \"TEXT\"",
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         if (!p.month_day(t.toks[1].text, month, day) ||
             !p.room(lines.num_date_notes, MAX_DATE_NOTES, p.full_date_notes, "date notes"))
             return;
         lines.date_notes[lines.num_date_notes++] = {month, day, t.toks[2].text, p.line};
         p.limit(t.toks[2].text, MAX_NOTE_BYTES, "date note");
     }},
    {"period-name", "s", "period-name \"WORD\"",
     [](parser &p, const line_tokens &t) {
         if (p.first_time(lines.period_name_line, "period-name")) {
             lines.period_name = t.toks[1].text;
             p.limit(lines.period_name, MAX_PERIOD_NAME_BYTES, "period name");
         }
     }},
    {"period", "ww", "period M/D DAYS",
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         if (!p.month_day(t.toks[1].text, month, day))
             return;
         std::string_view length_text = t.toks[2].text;
         int length = read_number(length_text, 4);
         if (length < 1 || !length_text.empty())
             p.error("bad period length \"%s\"; expected 1 to 9999 days",
                     shown_text(t.toks[2].text).text);
         else if (p.room(lines.num_periods, MAX_PERIODS, p.full_periods, "periods"))
             lines.periods[lines.num_periods++] = {month, day, length, p.line};
     }},
    {"", "ww[w]", "M/D VISITOR HOST [NOTE]",
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         if (!p.month_day(t.toks[0].text, month, day))
             return;
         if (!p.team_code(t.toks[1].text) || !p.team_code(t.toks[2].text))
             return;
         char note = 0;
         if (t.count == 4 && (note = p.note_letter(t.toks[3].text)) == 0)
             return;
         if (!p.room(lines.num_games, MAX_GAMES, p.full_games, "games"))
             return;
         lines.games[lines.num_games++] = {p.line,
                                           static_cast<short>(code_number(t.toks[1].text)),
                                           static_cast<short>(code_number(t.toks[2].text)),
                                           0,
                                           static_cast<unsigned char>(month),
                                           static_cast<unsigned char>(day),
                                           note,
                                           0};
     }},
    {"games", "s", "games \"FILE.csv\"",
     [](parser &p, const line_tokens &t) {
         // The build lists a games file among the tables' inputs in a depfile,
         // which CMake reads again for make or ninja: it writes a ':' where make
         // takes it for a rule's own (every build after the first fails) and
         // turns a backslash into a '/' (the tables are made at every build),
         // whichever way seasonc writes them.
         const char *name = t.toks[1].text;
         const char *bad = std::strpbrk(name, ":\\");
         if (lines.for_build && bad != nullptr)
             p.error("games file \"%s\": a name holding '%c' cannot be an input of the build; "
                     "rename the file",
                     shown_text(name).text, *bad);
         else if (p.room(lines.num_files, MAX_GAMES_FILES, p.full_files, "games files"))
             lines.files[lines.num_files++] = {name, p.line, false};
     }},
    {"row", "ww", "row M/D CELLS",
     [](parser &p, const line_tokens &t) {
         int month = 0;
         int day = 0;
         if (p.month_day(t.toks[1].text, month, day) &&
             p.room(lines.num_rows, MAX_ROW_LINES, p.full_rows, "rows"))
             lines.rows[lines.num_rows++] = {month, day, t.toks[2].text,
                                             static_cast<int>(std::strlen(t.toks[2].text)), p.line};
     }},
    {"fixture", "", "fixture",
     [](parser &p, const line_tokens &) { p.first_time(lines.fixture_line, "fixture"); }},
};

void parser::statement(const line_tokens &t)
{
    if (t.toks[0].quoted) {
        error("a line begins with a keyword or a date, not a string");
        return;
    }
    const char *keyword = t.toks[0].text;
    bool date = keyword[0] >= '0' && keyword[0] <= '9';
    for (const statement_rule &rule : STATEMENTS) {
        if (date ? rule.keyword[0] != 0
                 : rule.keyword[0] != keyword[0] || std::strcmp(rule.keyword, keyword) != 0)
            continue;
        if (!has_form(t, rule.form))
            error("expected: %s", rule.usage);
        else
            rule.read(*this, t);
        return;
    }
    error("unknown statement \"%s\"", shown_text(keyword).text);
}

} // namespace

void read_statements(char *text, std::size_t size)
{
    parser p;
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

int num_statement_forms() { return static_cast<int>(sizeof STATEMENTS / sizeof STATEMENTS[0]); }

statement_form statement_form_at(int k) { return {STATEMENTS[k].keyword, STATEMENTS[k].form}; }
