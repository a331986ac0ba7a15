// The CSV reader of a season's games. Records follow RFC 4180: fields separated
// by commas, a field in double quotes may hold commas, quotes (doubled) and line
// breaks, and a record ends with CRLF (a bare LF is read as well). A finding
// names the line of the CSV file where the fault is.
#include "csv_games.h"

#include <cstddef>

#include "reader/case_fold.h"

namespace
{

// Strips spaces and tabs only, at both ends. The result is a view into the caller's characters, so
// it must not outlive them. It runs after the split, so blanks inside quotes are stripped as well.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

struct csv_record {
    std::vector<std::string> fields;
    // A quoted field may span lines, so a record can end further down; every finding about the row
    // uses this first line.
    int line; // the line the record begins on
};

// Splits CSV text into records; on a malformed quote sets `fault` and its line
// and stops. Lines that hold nothing are no records.
bool split_records(std::string_view text, std::vector<csv_record> &records, std::string &fault,
                   int &fault_line)
{
    std::size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        csv_record rec{{}, line};
        // A blank line yields no record but still counts, so later findings keep their true line.
        // A line holding only spaces or `""` is not blank here and becomes a record of one field.
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += text[i] == '\r' ? 2u : 1u;
            line++;
            continue;
        }
        // One turn per field. After a comma the loop goes round even at the end of the text, so
        // `a,` gives two fields, the second empty.
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                // An unclosed quote swallows the rest of the text, so by the time it is noticed
                // `line` is near the end of the file. The line of the opening quote is the useful
                // one to report.
                int open_line = line;
                i++;
                for (;;) {
                    if (i >= text.size()) {
                        fault = "a quoted field without its closing quote";
                        fault_line = open_line;
                        return false;
                    }
                    char c = text[i++];
                    // A quote followed by another is one literal quote, and any other quote closes
                    // the field: `"a""b"` reads as a"b.
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            i++;
                            continue;
                        }
                        break;
                    }
                    // Line breaks inside quotes are data, yet they must be counted too. Counting
                    // the LF alone makes a CRLF one line.
                    if (c == '\n')
                        line++;
                    field += c;
                }
                // Only a comma, a line end or the end of the text may follow the closing quote.
                // Even a space is refused, so `"ab" ,` is a fault.
                if (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                    !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') &&
                    !(text[i] == '\r' && i + 1 == text.size())) {
                    fault = "text after the closing quote of a field";
                    fault_line = line;
                    return false;
                }
            } else {
                // A CR ends the field only before an LF or as the last character of the text;
                // elsewhere it is kept as data.
                while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                       !(text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n'))) {
                    if (text[i] == '"') {
                        fault = "a quote inside a field that does not begin with one";
                        fault_line = line;
                        return false;
                    }
                    field += text[i++];
                }
            }
            rec.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                i++;
                continue;
            }
            break;
        }
        // Both field branches stop at a CR only where it belongs to a record end, so it can be
        // skipped without another look at what follows.
        if (i < text.size() && text[i] == '\r')
            i++;
        if (i < text.size() && text[i] == '\n') {
            i++;
            line++;
        }
        // Reached only by whole records: a fault returns earlier and drops the record it is in,
        // while those before it stay for the caller.
        records.push_back(std::move(rec));
    }
    return true;
}

// The columns a games file may have, each under any of its names.
enum column { COL_DATE, COL_VISITOR, COL_HOST, COL_NOTE, NUM_COLUMNS };
// Indexed by `column`, so the rows must keep the order of the enum. The first name of each row is
// also the one shown when a column is given twice.
const std::vector<std::vector<const char *>> COLUMN_NAMES = {
    {"date"},
    {"visitor", "away", "visitor_code"},
    {"host", "home", "host_code"},
    {"note"},
};

// False for empty text, which is how read_date refuses a date with a missing part such as
// "4//2024".
bool all_digits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Expects digits only and checks neither that nor overflow; read_date passes at most four digits,
// already tested.
int number(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// A date as YYYY-MM-DD or M/D/YYYY; false when it is neither or no real date.
bool read_date(std::string_view text, full_date &date)
{
    // The length test comes first so that the fixed positions exist. "04/05/2024" also has ten
    // characters but no dashes there, and goes on to the slash form.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && all_digits(text.substr(0, 4)) &&
        all_digits(text.substr(5, 2)) && all_digits(text.substr(8, 2))) {
        date = {number(text.substr(5, 2)), number(text.substr(8, 2)), number(text.substr(0, 4))};
        return is_real_date(date);
    }
    // For "4/5/2024", a is 1 and b is 3, giving "4", "5" and "2024". A third slash would land in
    // the year and fail its digit test.
    std::size_t a = text.find('/');
    std::size_t b = a == std::string_view::npos ? a : text.find('/', a + 1);
    if (b == std::string_view::npos)
        return false;
    std::string_view m = text.substr(0, a);
    std::string_view d = text.substr(a + 1, b - a - 1);
    std::string_view y = text.substr(b + 1);
    if (m.size() > 2 || d.size() > 2 || y.size() != 4 || !all_digits(m) || !all_digits(d) ||
        !all_digits(y))
        return false;
    date = {number(m), number(d), number(y)};
    return is_real_date(date);
}

struct csv_reader {
    season_source &src;
    std::vector<finding> &found;
    int source;

    void error(int line, std::string text)
    {
        found.push_back({line, false, std::move(text), source});
    }

    // The team a name stands for: its code, city, nickname or "city nickname",
    // in any case (Unicode's simple case folding: "MONTRÉAL" is "Montréal").
    // -1 after reporting a name that is no team's or several teams'.
    int team(std::string_view name, int line)
    {
        name = trimmed(name);
        int match = -1;
        int count = 0;
        for (std::size_t t = 0; t < src.teams.size(); t++) {
            const team_entry &e = src.teams[t];
            // One team matching in several ways counts once, since the tests are joined in one
            // condition. A city shared by two teams gives a count of 2 and is reported as
            // ambiguous.
            if (same_name(name, e.code) || same_name(name, e.city) || same_name(name, e.name) ||
                same_name(name, e.city + " " + e.name)) {
                if (match < 0)
                    match = static_cast<int>(t);
                count++;
            }
        }
        if (count == 1)
            return match;
        if (count == 0)
            error(line, "unknown team \"" + std::string(name) + "\"");
        else
            error(line, "\"" + std::string(name) + "\" names " + std::to_string(count) +
                            " teams; give its code");
        return -1;
    }

    // The note letter of a note's text (or its letter), 0 for an empty field;
    // -1 after reporting a text that is no note of the season.
    int note(std::string_view text, int line)
    {
        text = trimmed(text);
        if (text.empty())
            return 0;
        // All texts are tried before any letter, so a note whose whole text is "B" wins over the
        // note lettered B. Unlike team names, both are compared exactly, case included.
        for (const note_entry &n : src.notes)
            if (text == n.text)
                return n.letter;
        for (const note_entry &n : src.notes)
            if (text.size() == 1 && text[0] == n.letter)
                return n.letter;
        error(line, "note \"" + std::string(text) + "\" is not a note of the season");
        return -1;
    }

    bool header(const csv_record &head, int (&where)[NUM_COLUMNS]);
    void game(const csv_record &rec, const int (&where)[NUM_COLUMNS], std::size_t num_fields);
};

// Finds each column in the header; false after reporting a column that is
// missing or given twice.
bool csv_reader::header(const csv_record &head, int (&where)[NUM_COLUMNS])
{
    bool ok = true;
    for (int col = 0; col < NUM_COLUMNS; col++) {
        where[col] = -1;
        for (std::size_t k = 0; k < head.fields.size(); k++) {
            std::string_view name = trimmed(head.fields[k]);
            for (const char *known : COLUMN_NAMES[static_cast<std::size_t>(col)]) {
                if (!same_name(name, known))
                    continue;
                // The later column replaces the earlier, so a third duplicate is reported against
                // the second. Scanning goes on, so one run reports all header faults.
                if (where[col] >= 0) {
                    error(head.line, "columns \"" +
                                         head.fields[static_cast<std::size_t>(where[col])] +
                                         "\" and \"" + head.fields[k] + "\" both give the " +
                                         COLUMN_NAMES[static_cast<std::size_t>(col)][0]);
                    ok = false;
                }
                where[col] = static_cast<int>(k);
            }
        }
    }
    // Indexed by `column` like the names table; the note column is left out because it may be
    // absent, its place then staying -1.
    const char *const required[] = {"date", "visitor (or away)", "host (or home)"};
    for (int col = COL_DATE; col <= COL_HOST; col++) {
        if (where[col] < 0) {
            error(head.line, std::string("no ") + required[col] + " column in the header");
            ok = false;
        }
    }
    return ok;
}

void csv_reader::game(const csv_record &rec, const int (&where)[NUM_COLUMNS],
                      std::size_t num_fields)
{
    // The positions in `where` come from the header, so equal field counts are what keep the
    // lookups below within the row.
    if (rec.fields.size() != num_fields) {
        error(rec.line, "a row of " + std::to_string(rec.fields.size()) +
                            " fields; the header has " + std::to_string(num_fields));
        return;
    }
    auto field = [&](column col) -> std::string_view {
        return trimmed(rec.fields[static_cast<std::size_t>(where[col])]);
    };
    full_date date{};
    if (!read_date(field(COL_DATE), date)) {
        error(rec.line,
              "bad date \"" + std::string(field(COL_DATE)) + "\"; expected YYYY-MM-DD or M/D/YYYY");
        return;
    }
    // Visitor, host and note are all looked up before any result is tested, so one row can report
    // a fault in each.
    int visitor = team(field(COL_VISITOR), rec.line);
    int host = team(field(COL_HOST), rec.line);
    int letter = where[COL_NOTE] >= 0 ? note(field(COL_NOTE), rec.line) : 0;
    if (visitor < 0 || host < 0 || letter < 0)
        return;
    // Stores the teams' codes, whatever name the row used, as the game lines read in parse.cpp do.
    game_entry g{date.month,
                 date.day,
                 src.teams[static_cast<std::size_t>(visitor)].code,
                 src.teams[static_cast<std::size_t>(host)].code,
                 static_cast<char>(letter),
                 rec.line};
    g.year = date.year;
    g.source = source;
    src.games.push_back(std::move(g));
}

} // namespace

void read_csv_games(std::string_view text, int source, season_source &src,
                    std::vector<finding> &found)
{
    csv_reader reader{src, found, source};
    // Left in place, the byte order mark would become part of the first column's name, which would
    // then match nothing.
    if (text.substr(0, 3) == "\xef\xbb\xbf")
        text.remove_prefix(3);
    std::vector<csv_record> records;
    std::string fault;
    int fault_line = 0;
    bool whole = split_records(text, records, fault, fault_line);
    // Filled by header(), and read only once that has returned true.
    int where[NUM_COLUMNS];
    if (records.empty()) {
        // When the split failed in the first record, its own fault is reported below and this
        // message would mislead.
        if (whole)
            reader.error(0, "no header row");
    } else if (reader.header(records[0], where)) {
        for (std::size_t k = 1; k < records.size(); k++)
            reader.game(records[k], where, records[0].fields.size());
    }
    // Reported last because the split stops there, so the rows read before it come earlier in the
    // file.
    if (!whole)
        reader.error(fault_line, fault);
}

std::string games_path(const std::string &season_file, const std::string &name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    std::size_t slash = season_file.rfind('/');
    // The slash is kept: "data/s.txt" with "g.csv" gives "data/g.csv". Without a slash the name
    // stands as it is.
    return slash == std::string::npos ? name : season_file.substr(0, slash + 1) + name;
}
