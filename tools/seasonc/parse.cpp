// Reads the statements of a season source, one per line, into a season_source.
// Only the form of each line is judged here; what the lines mean together is
// judged when the season is built.
#include "parse.h"

#include <cstddef>

namespace
{

struct token {
    std::string text;
    bool quoted;
};

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

// The length of the UTF-8 character at the start of `text`, 1 to 4; 0 when it
// does not begin with a whole, shortest, valid encoding of a character.
std::size_t utf8_length(std::string_view text)
{
    auto byte = [&](std::size_t k) -> int {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : -1;
    };
    auto follows = [&](std::size_t k, int low, int high) {
        return byte(k) >= low && byte(k) <= high;
    };
    int c = byte(0);
    if (c >= 0 && c < 0x80)
        return 1;
    if (c >= 0xc2 && c <= 0xdf)
        return follows(1, 0x80, 0xbf) ? 2 : 0;
    if (c >= 0xe0 && c <= 0xef) {
        int low = c == 0xe0 ? 0xa0 : 0x80;  // no overlong form
        int high = c == 0xed ? 0x9f : 0xbf; // no surrogate
        return follows(1, low, high) && follows(2, 0x80, 0xbf) ? 3 : 0;
    }
    if (c >= 0xf0 && c <= 0xf4) {
        int low = c == 0xf0 ? 0x90 : 0x80;  // no overlong form
        int high = c == 0xf4 ? 0x8f : 0xbf; // nothing past U+10FFFF
        return follows(1, low, high) && follows(2, 0x80, 0xbf) && follows(3, 0x80, 0xbf) ? 4 : 0;
    }
    return 0;
}

// The column of byte `at` of a line, counting characters from 1.
std::string column(std::string_view line, std::size_t at)
{
    std::size_t n = 1;
    for (std::size_t k = 0; k < at && k < line.size(); k++)
        if ((static_cast<unsigned char>(line[k]) & 0xc0) != 0x80)
            n++;
    return " (column " + std::to_string(n) + ")";
}

// Splits a line into words and quoted strings. A '#' that begins a word starts
// a comment. Returns an empty text, or what is wrong with the line.
std::string split_line(std::string_view line, std::vector<token> &toks)
{
    toks.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            i++;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string text;
            i++;
            for (;;) {
                if (i >= line.size())
                    return "unterminated string";
                c = line[i];
                if (c == '"')
                    break;
                if (is_control(static_cast<unsigned char>(c)))
                    return "control character in a string";
                if (static_cast<unsigned char>(c) >= 0x80) {
                    std::size_t n = utf8_length(line.substr(i));
                    if (n == 0)
                        return "a string that is not valid UTF-8" + column(line, i);
                    text += line.substr(i, n);
                    i += n;
                    continue;
                }
                if (c == '\\') {
                    if (i + 1 >= line.size())
                        return "unterminated string";
                    char e = line[i + 1];
                    if (e != '"' && e != '\\')
                        return "bad escape in a string; only \\\" and \\\\ are known";
                    text += e;
                    i += 2;
                    continue;
                }
                text += c;
                i++;
            }
            i++;
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                return "a string must be followed by a space" + column(line, i);
            toks.push_back({text, true});
        } else {
            std::size_t begin = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                if (line[i] == '"')
                    return "a quote inside a word";
                if (is_control(static_cast<unsigned char>(line[i])))
                    return "control character in a word";
                i++;
            }
            toks.push_back({std::string(line.substr(begin, i - begin)), false});
        }
    }
    return {};
}

// True when the tokens after the keyword are words ('w') and strings ('s')
// as in `form`; a trailing '*' takes any number of further words, a trailing
// "[w]" one further word or none.
bool has_form(const std::vector<token> &toks, std::string_view form)
{
    if (form.ends_with("[w]")) {
        std::string base(form.substr(0, form.size() - 3));
        return has_form(toks, base) || has_form(toks, base + "w");
    }
    bool rest = !form.empty() && form.back() == '*';
    if (rest)
        form.remove_suffix(1);
    if (toks.size() - 1 < form.size() || (!rest && toks.size() - 1 != form.size()))
        return false;
    for (std::size_t k = 1; k < toks.size(); k++) {
        char want = k - 1 < form.size() ? form[k - 1] : 'w';
        if (toks[k].quoted != (want == 's'))
            return false;
    }
    return true;
}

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

bool parse_full_date(std::string_view text, full_date &date)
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

using tokens = std::vector<token>;

struct parser {
    season_source &src;
    std::vector<finding> &found;
    int line = 0;

    void error(std::string text) { found.push_back({line, false, std::move(text)}); }

    // Claims a statement that may appear once; false after reporting a second one.
    bool first_time(int &seen_line, const char *keyword)
    {
        if (seen_line != 0) {
            error(std::string("second \"") + keyword + "\" line; the first is on line " +
                  std::to_string(seen_line));
            return false;
        }
        seen_line = line;
        return true;
    }

    // Reports a text longer than `most` bytes; it is kept all the same.
    void limit(const std::string &text, std::size_t most, const char *what)
    {
        if (text.size() > most)
            error(std::string(what) + " of " + std::to_string(text.size()) + " bytes; at most " +
                  std::to_string(most));
    }

    bool team_code(const std::string &code)
    {
        if (is_code(code))
            return true;
        error("bad team code \"" + code + "\"; a code is three lowercase letters");
        return false;
    }

    // The letter of a note, 'A' to 'I'; 0 after reporting another word.
    char note_letter(const std::string &letter)
    {
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] >= 'A' + SEASON_MAX_NOTES) {
            error("bad note letter \"" + letter + "\"; notes are A to I");
            return 0;
        }
        return letter[0];
    }

    // A date of the season, M/D; false after reporting another word.
    bool month_day(const std::string &text, int &month, int &day)
    {
        if (parse_month_day(text, month, day))
            return true;
        error("bad date \"" + text + "\"; expected M/D");
        return false;
    }

    // A full date, M/D/YYYY; false after reporting another word.
    bool full(const std::string &text, full_date &date)
    {
        if (parse_full_date(text, date))
            return true;
        error("bad date \"" + text + "\"; expected M/D/YYYY");
        return false;
    }

    void statement(const tokens &toks);
};

// One statement of the season format: its keyword (empty for a game line,
// which begins with its date), its form after the keyword (see has_form), the
// form a line of another form is told to have, and what reads a line of the
// right form. The rows are in the order of the format's manual page, which a
// test holds to this table.
struct statement_rule {
    std::string_view keyword;
    std::string_view form;
    const char *usage;
    void (*read)(parser &p, const tokens &toks);
};

const statement_rule STATEMENTS[] = {
    {"season", "s", "season \"TITLE\"",
     [](parser &p, const tokens &toks) {
         if (p.first_time(p.src.title_line, "season")) {
             p.src.title = toks[1].text;
             p.limit(p.src.title, SEASON_MAX_TITLE, "season title");
         }
     }},
    {"credit", "s", "credit \"TEXT\"",
     [](parser &p, const tokens &toks) {
         if (p.first_time(p.src.credit_line, "credit")) {
             p.src.credit = toks[1].text;
             p.limit(p.src.credit, SEASON_MAX_CREDIT, "credit");
         }
     }},
    {"start", "ww", "start M/D/YYYY WEEKDAY",
     [](parser &p, const tokens &toks) {
         season_source &src = p.src;
         full_date date{};
         if (p.full(toks[1].text, date) && p.first_time(src.start_line, "start")) {
             src.start_text = date_text(date);
             src.start = date;
             src.start_dow = toks[2].text;
         }
     }},
    {"end", "w", "end M/D/YYYY",
     [](parser &p, const tokens &toks) {
         season_source &src = p.src;
         full_date date{};
         if (p.full(toks[1].text, date) && p.first_time(src.end_line, "end")) {
             src.end_text = date_text(date);
             src.end = date;
         }
     }},
    {"team", "wss", "team CODE \"CITY\" \"NAME\"",
     [](parser &p, const tokens &toks) {
         if (p.team_code(toks[1].text)) {
             p.src.teams.push_back({toks[1].text, toks[2].text, toks[3].text, p.line});
             p.limit(toks[2].text, SEASON_MAX_CITY, "city");
             p.limit(toks[3].text, SEASON_MAX_NAME, "team name");
         }
     }},
    {"division", "ws*", "division CODE \"NAME\" MEMBER...",
     [](parser &p, const tokens &toks) {
         if (!is_code(toks[1].text)) {
             p.error("bad division code \"" + toks[1].text +
                     "\"; a code is three lowercase letters");
             return;
         }
         p.limit(toks[2].text, SEASON_MAX_NAME, "division name");
         division_entry div{toks[1].text, toks[2].text, {}, p.line};
         for (std::size_t k = 3; k < toks.size(); k++) {
             if (!p.team_code(toks[k].text))
                 return;
             div.members.push_back(toks[k].text);
         }
         p.src.divisions.push_back(std::move(div));
     }},
    {"note", "ws", "note LETTER \"TEXT\"",
     [](parser &p, const tokens &toks) {
         char letter = p.note_letter(toks[1].text);
         if (letter == 0)
             return;
         char want = static_cast<char>('A' + p.src.notes.size());
         if (letter != want) {
             p.error("note " + toks[1].text + " out of order; expected note " +
                     std::string(1, want));
             return;
         }
         p.src.notes.push_back({letter, toks[2].text, p.line});
         p.limit(toks[2].text, SEASON_MAX_NOTE, "note");
     }},
    {"date-note", "ws", "date-note M/D \"TEXT\"",
     [](parser &p, const tokens &toks) {
         int month = 0;
         int day = 0;
         if (p.month_day(toks[1].text, month, day)) {
             p.src.date_notes.push_back({month, day, toks[2].text, p.line});
             p.limit(toks[2].text, SEASON_MAX_NOTE, "date note");
         }
     }},
    {"period-name", "s", "period-name \"WORD\"",
     [](parser &p, const tokens &toks) {
         if (p.first_time(p.src.period_name_line, "period-name")) {
             p.src.period_name = toks[1].text;
             p.limit(p.src.period_name, SEASON_MAX_PERIOD_NAME, "period name");
         }
     }},
    {"period", "ww", "period M/D DAYS",
     [](parser &p, const tokens &toks) {
         int month = 0;
         int day = 0;
         if (!p.month_day(toks[1].text, month, day))
             return;
         std::string_view len_text = toks[2].text;
         int length = read_number(len_text, 4);
         if (length < 1 || !len_text.empty())
             p.error("bad period length \"" + toks[2].text + "\"; expected 1 to 9999 days");
         else
             p.src.periods.push_back({month, day, length, p.line});
     }},
    {"", "ww[w]", "M/D VISITOR HOST [NOTE]",
     [](parser &p, const tokens &toks) {
         int month = 0;
         int day = 0;
         if (!p.month_day(toks[0].text, month, day))
             return;
         if (!p.team_code(toks[1].text) || !p.team_code(toks[2].text))
             return;
         char note = 0;
         if (toks.size() == 4 && (note = p.note_letter(toks[3].text)) == 0)
             return;
         p.src.games.push_back({month, day, toks[1].text, toks[2].text, note, p.line});
     }},
    {"games", "s", "games \"FILE.csv\"",
     [](parser &p, const tokens &toks) {
         // The build lists a games file among the tables' inputs in a depfile,
         // which CMake reads again for make or ninja: it writes a ':' where make
         // takes it for a rule's own (every build after the first fails) and
         // turns a backslash into a '/' (the tables are made at every build),
         // whichever way seasonc writes them.
         const std::string &name = toks[1].text;
         std::size_t bad = name.find_first_of(":\\");
         if (bad != std::string::npos)
             p.error("games file \"" + name + "\": a name holding '" + name[bad] +
                     "' cannot be an input of the build; rename the file");
         else
             p.src.game_files.push_back({name, p.line});
     }},
    {"row", "ww", "row M/D CELLS",
     [](parser &p, const tokens &toks) {
         int month = 0;
         int day = 0;
         if (p.month_day(toks[1].text, month, day))
             p.src.rows.push_back({month, day, toks[2].text, p.line});
     }},
    {"fixture", "", "fixture",
     [](parser &p, const tokens &) { p.first_time(p.src.fixture_line, "fixture"); }},
};

void parser::statement(const tokens &toks)
{
    if (toks[0].quoted) {
        error("a line begins with a keyword or a date, not a string");
        return;
    }
    const std::string &kw = toks[0].text;
    bool date = !kw.empty() && kw[0] >= '0' && kw[0] <= '9';
    for (const statement_rule &rule : STATEMENTS) {
        if (date ? !rule.keyword.empty() : rule.keyword != kw)
            continue;
        if (!has_form(toks, rule.form))
            error(std::string("expected: ") + rule.usage);
        else
            rule.read(*this, toks);
        return;
    }
    error("unknown statement \"" + kw + "\"");
}

} // namespace

bool is_code(std::string_view text)
{
    if (text.size() != 3)
        return false;
    for (char c : text)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

void parse_source(std::string_view text, season_source &src, std::vector<finding> &found)
{
    parser p{src, found};
    std::vector<token> toks;
    // Editors that save UTF-8 with a byte order mark put it before the first line.
    if (text.substr(0, 3) == "\xef\xbb\xbf")
        text.remove_prefix(3);
    while (!text.empty()) {
        p.line++;
        std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string fault = split_line(line, toks);
        if (!fault.empty())
            p.error(fault);
        else if (!toks.empty())
            p.statement(toks);
    }
    src.num_lines = p.line;
}

std::vector<statement_form> statement_forms()
{
    std::vector<statement_form> forms;
    for (const statement_rule &rule : STATEMENTS)
        forms.push_back({rule.keyword, rule.form});
    return forms;
}
