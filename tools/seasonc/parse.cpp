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
// as in `form`; a trailing '*' takes any number of further words.
bool has_form(const std::vector<token> &toks, std::string_view form)
{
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

    void statement(const std::vector<token> &toks);
    void game(const std::vector<token> &toks);
};

void parser::statement(const std::vector<token> &toks)
{
    const std::string &kw = toks[0].text;
    if (toks[0].quoted) {
        error("a line begins with a keyword or a date, not a string");
    } else if (!kw.empty() && kw[0] >= '0' && kw[0] <= '9') {
        game(toks);
    } else if (kw == "season") {
        if (!has_form(toks, "s"))
            error("expected: season \"TITLE\"");
        else if (first_time(src.title_line, "season")) {
            src.title = toks[1].text;
            limit(src.title, SEASON_MAX_TITLE, "season title");
        }
    } else if (kw == "credit") {
        if (!has_form(toks, "s"))
            error("expected: credit \"TEXT\"");
        else if (first_time(src.credit_line, "credit")) {
            src.credit = toks[1].text;
            limit(src.credit, SEASON_MAX_CREDIT, "credit");
        }
    } else if (kw == "start") {
        full_date date{};
        if (!has_form(toks, "ww"))
            error("expected: start M/D/YYYY WEEKDAY");
        else if (!parse_full_date(toks[1].text, date))
            error("bad date \"" + toks[1].text + "\"; expected M/D/YYYY");
        else if (first_time(src.start_line, "start")) {
            src.start_text = date_text(date);
            src.start = date;
            src.start_dow = toks[2].text;
        }
    } else if (kw == "end") {
        full_date date{};
        if (!has_form(toks, "w"))
            error("expected: end M/D/YYYY");
        else if (!parse_full_date(toks[1].text, date))
            error("bad date \"" + toks[1].text + "\"; expected M/D/YYYY");
        else if (first_time(src.end_line, "end")) {
            src.end_text = date_text(date);
            src.end = date;
        }
    } else if (kw == "period-name") {
        if (!has_form(toks, "s"))
            error("expected: period-name \"WORD\"");
        else if (first_time(src.period_name_line, "period-name")) {
            src.period_name = toks[1].text;
            limit(src.period_name, SEASON_MAX_PERIOD_NAME, "period name");
        }
    } else if (kw == "fixture") {
        if (!has_form(toks, ""))
            error("expected: fixture");
        else
            first_time(src.fixture_line, "fixture");
    } else if (kw == "team") {
        if (!has_form(toks, "wss"))
            error("expected: team CODE \"CITY\" \"NAME\"");
        else if (team_code(toks[1].text)) {
            src.teams.push_back({toks[1].text, toks[2].text, toks[3].text, line});
            limit(toks[2].text, SEASON_MAX_CITY, "city");
            limit(toks[3].text, SEASON_MAX_NAME, "team name");
        }
    } else if (kw == "division") {
        if (!has_form(toks, "ws*")) {
            error("expected: division CODE \"NAME\" MEMBER...");
            return;
        }
        if (!is_code(toks[1].text)) {
            error("bad division code \"" + toks[1].text + "\"; a code is three lowercase letters");
            return;
        }
        limit(toks[2].text, SEASON_MAX_NAME, "division name");
        division_entry div{toks[1].text, toks[2].text, {}, line};
        for (std::size_t k = 3; k < toks.size(); k++) {
            if (!team_code(toks[k].text))
                return;
            div.members.push_back(toks[k].text);
        }
        src.divisions.push_back(std::move(div));
    } else if (kw == "note") {
        if (!has_form(toks, "ws")) {
            error("expected: note LETTER \"TEXT\"");
            return;
        }
        const std::string &letter = toks[1].text;
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] >= 'A' + SEASON_MAX_NOTES) {
            error("bad note letter \"" + letter + "\"; notes are A to I");
            return;
        }
        char want = static_cast<char>('A' + src.notes.size());
        if (letter[0] != want) {
            error("note " + letter + " out of order; expected note " + std::string(1, want));
            return;
        }
        src.notes.push_back({letter[0], toks[2].text, line});
        limit(toks[2].text, SEASON_MAX_NOTE, "note");
    } else if (kw == "date-note") {
        int month = 0;
        int day = 0;
        if (!has_form(toks, "ws"))
            error("expected: date-note M/D \"TEXT\"");
        else if (!parse_month_day(toks[1].text, month, day))
            error("bad date \"" + toks[1].text + "\"; expected M/D");
        else {
            src.date_notes.push_back({month, day, toks[2].text, line});
            limit(toks[2].text, SEASON_MAX_NOTE, "date note");
        }
    } else if (kw == "period") {
        int month = 0;
        int day = 0;
        std::string_view len_text;
        if (toks.size() == 3)
            len_text = toks[2].text;
        int length = read_number(len_text, 4);
        if (!has_form(toks, "ww"))
            error("expected: period M/D DAYS");
        else if (!parse_month_day(toks[1].text, month, day))
            error("bad date \"" + toks[1].text + "\"; expected M/D");
        else if (length < 1 || !len_text.empty())
            error("bad period length \"" + toks[2].text + "\"; expected 1 to 9999 days");
        else
            src.periods.push_back({month, day, length, line});
    } else if (kw == "games") {
        if (!has_form(toks, "s"))
            error("expected: games \"FILE.csv\"");
        else
            src.game_files.push_back({toks[1].text, line});
    } else if (kw == "row") {
        int month = 0;
        int day = 0;
        if (!has_form(toks, "ww"))
            error("expected: row M/D CELLS");
        else if (!parse_month_day(toks[1].text, month, day))
            error("bad date \"" + toks[1].text + "\"; expected M/D");
        else
            src.rows.push_back({month, day, toks[2].text, line});
    } else {
        error("unknown statement \"" + kw + "\"");
    }
}

void parser::game(const std::vector<token> &toks)
{
    int month = 0;
    int day = 0;
    if (!has_form(toks, "ww") && !has_form(toks, "www")) {
        error("expected: M/D VISITOR HOST [NOTE]");
        return;
    }
    if (!parse_month_day(toks[0].text, month, day)) {
        error("bad date \"" + toks[0].text + "\"; expected M/D");
        return;
    }
    if (!team_code(toks[1].text) || !team_code(toks[2].text))
        return;
    char note = 0;
    if (toks.size() == 4) {
        const std::string &letter = toks[3].text;
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] >= 'A' + SEASON_MAX_NOTES) {
            error("bad note letter \"" + letter + "\"; notes are A to I");
            return;
        }
        note = letter[0];
    }
    src.games.push_back({month, day, toks[1].text, toks[2].text, note, line});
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
