// seasonc's reading of season files: the calendar that places each game in its
// row, the canonical dump and its golden copy, the C++ tables it writes, and
// its statements against the format's manual page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "reader/statements.h"
#include "season.h"

namespace
{

std::string read_file(const char *path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dump of a season that must compile without findings, or only with the
// warnings of a fixture when `fixture` is set.
std::string dump_of(const std::string &text, bool fixture = false)
{
    season_tables season;
    std::vector<finding> found;
    EXPECT_TRUE(compile_season(text, season, found));
    std::string lines;
    for (const finding &f : found)
        lines += format_finding("in", season, f) + "\n";
    if (fixture)
        EXPECT_FALSE(findings_fail(season, found)) << lines;
    else
        EXPECT_EQ(lines, "");
    std::ostringstream out;
    write_dump(season, out);
    return out.str();
}

std::string tables_of(const std::string &text)
{
    season_tables season;
    std::vector<finding> found;
    EXPECT_TRUE(compile_season(text, season, found));
    std::ostringstream out;
    write_tables(season, "test.season", out);
    return out.str();
}

const char TWO_TEAMS[] = "season \"T\"\ncredit \"c\"\n"
                         "team ana \"Anaheim\" \"Ducks\"\nteam bos \"Boston\" \"Bruins\"\n";

struct calendar_case {
    const char *start; // with its weekday
    const char *end;
    int length;
    std::vector<std::pair<const char *, int>> dates; // a date and its day index
};

const std::vector<calendar_case> CALENDARS = {
    {"1/20/1995 Friday", "5/3/1995", 104, {{"1/20", 0}, {"2/1", 12}, {"5/3", 103}}},
    {"10/1/1995 Sunday",
     "4/30/1996",
     213,
     {{"10/1", 0}, {"12/31", 91}, {"1/1", 92}, {"2/29", 151}, {"4/30", 212}}},
    {"2/1/1996 Thursday", "3/31/1996", 60, {{"2/29", 28}, {"3/1", 29}, {"3/31", 59}}},
    {"12/31/1999 Friday", "1/1/2000", 2, {{"12/31", 0}, {"1/1", 1}}},
    {"7/4/2001 Wednesday", "7/4/2001", 1, {{"7/4", 0}}},
    // From February across a new year, both Februaries of 28 days.
    {"2/10/1997 Monday", "1/31/1998", 356, {{"2/28", 18}, {"3/1", 19}, {"1/1", 325}}},
};

TEST(SeasonCalendar, EachGameLandsInTheRowOfItsDay)
{
    for (const calendar_case &c : CALENDARS) {
        SCOPED_TRACE(c.start);
        for (const auto &[date, index] : c.dates) {
            SCOPED_TRACE(date);
            std::string text = std::string(TWO_TEAMS) + "start " + c.start + "\nend " + c.end +
                               "\n" + date + " ana bos\n" + date + " bos ana\n";
            // Two games a day for one team is a check; a fixture keeps them.
            text += "fixture\n";
            season_tables season;
            std::vector<finding> found;
            ASSERT_TRUE(compile_season(text, season, found));
            ASSERT_EQ(season.rows.size(), static_cast<std::size_t>(c.length));
            for (std::size_t d = 0; d < season.rows.size(); d++)
                EXPECT_EQ(season.rows[d] != "--", d == static_cast<std::size_t>(index)) << d;
        }
    }
}

TEST(SeasonCalendar, LeapDayOnlyInALeapEndYear)
{
    std::string text = std::string(TWO_TEAMS) +
                       "start 10/1/1994 Saturday\nend 4/30/1995\n2/29 ana bos\n2/30 bos ana\n";
    season_tables season;
    std::vector<finding> found;
    EXPECT_FALSE(compile_season(text, season, found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(format_finding("in", season, found[0]), "in:7: no such date: 2/29");
    EXPECT_EQ(format_finding("in", season, found[1]), "in:8: no such date: 2/30");
}

TEST(SeasonDump, OrluneMatchesItsGoldenDump)
{
    EXPECT_EQ(dump_of(read_file(ORLUNE_SEASON)), read_file(ORLUNE_DUMP));
}

// Written as grid rows, the season is the same season as written as games.
TEST(SeasonDump, PublishedRowsGiveTheSameSeason)
{
    std::istringstream golden(read_file(ORLUNE_DUMP));
    std::string text;
    for (std::string line; std::getline(golden, line);)
        if (line.empty() || line[0] < '0' || line[0] > '9')
            text += line + "\n";
    std::istringstream rows(read_file(ORLUNE_ROWS));
    for (std::string line; std::getline(rows, line);) {
        std::istringstream fields(line);
        std::string index, date, cells;
        if (line[0] != '#' && fields >> index >> date >> cells)
            text += "row " + date + " " + cells + "\n";
    }
    EXPECT_EQ(dump_of(text), read_file(ORLUNE_DUMP));
}

// A fixture with the faults a dump must carry over: disagreeing halves,
// notes, date notes, periods, escapes and a season across a new year.
const char FAULTY[] = R"(season "Faults \"on purpose\" ??!"
credit "a back\\slash"
start 12/30/1999 Thursday
end 1/3/2000
fixture
period-name "round"
period 12/30 2
period 1/1 3
team ana "Montr)"
                      "\xc3\xa9"
                      R"(al" "A"
team bos "B" "B"
team cgy "C" "C"
division one "One" ana bos cgy xyz
note A "first"
note B "second"
date-note 12/31 "New Year's Eve"
1/1 ana bos B
1/3 cgy ana
row 12/30 +a+
row 1/2 -c-
)";

// A season that compiles (a fixture's checks allowed) dumps to a text that
// compiles to the same tables and the same dump.
void expect_reads_back(const std::string &text)
{
    season_tables first;
    season_tables again;
    std::vector<finding> found;
    compile_season(text, first, found);
    ASSERT_FALSE(findings_fail(first, found));
    std::ostringstream dump;
    write_dump(first, dump);
    found.clear();
    compile_season(dump.str(), again, found);
    ASSERT_FALSE(findings_fail(again, found)) << dump.str();
    std::ostringstream dump_again;
    write_dump(again, dump_again);
    EXPECT_EQ(dump_again.str(), dump.str());
    EXPECT_EQ(again.rows, first.rows);
    std::ostringstream tables;
    std::ostringstream tables_again;
    write_tables(first, "x", tables);
    write_tables(again, "x", tables_again);
    EXPECT_EQ(tables_again.str(), tables.str());
}

TEST(SeasonDump, ReadsBackToTheSameTables)
{
    for (const std::string &text : {read_file(ORLUNE_SEASON), std::string(FAULTY)})
        expect_reads_back(text);
}

// Every season file of the project: this build's, the fixtures (those made of
// this build's season and a file of periods too) and the fuzz seasons.
TEST(SeasonDump, EverySeasonFileReadsBackToTheSameTables)
{
    namespace fs = std::filesystem;
    int files = 0;
    for (const char *folder : SEASON_FOLDERS) {
        for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
            std::string path = entry.path().string();
            std::string text;
            if (entry.path().extension() == ".season")
                text = read_file(path.c_str());
            else if (entry.path().extension() == ".periods")
                text = read_file(ORLUNE_SEASON) + "\n" + read_file(path.c_str());
            else
                continue;
            SCOPED_TRACE(path);
            expect_reads_back(text);
            files++;
        }
    }
    EXPECT_GE(files, 10);
}

TEST(SeasonDump, WholeGamesAsGamesAndAnyOtherDayAsItsRow)
{
    std::string dump = dump_of(FAULTY, true);
    EXPECT_EQ(dump.substr(dump.find("\nrow 12/30") + 1), "row 12/30 +a+\n"
                                                         "1/1 ana bos B\n"
                                                         "row 1/2 -c-\n"
                                                         "1/3 cgy ana\n");
}

TEST(SeasonTables, TextsAreCLiterals)
{
    std::string tables = tables_of(FAULTY);
    for (const char *line : {
             "const char INFO_NAME[] = \"Faults \\\"on purpose\\\" \\?\\?!\";\n",
             "const char INFO_BY[] = \"a back\\\\slash\";\n",
             "const char START_DATE[] = \"12/30/1999\";\n",
             "const char PERIOD_NAME[] = \"round\";\n",
             "const int NUM_PERIODS = 2;\n",
             "const int DIV_SIZE = 4;\n",
             "const int NUM_ROWS = 5;\n",
             "    {\"Montr\\303\\251al\", \"A\", \"ana\"},\n",
             "    {\"One\", {\"ana\", \"bos\", \"cgy\", \"xyz\"}, \"one\"},\n",
             "const char *const notes[] = {\"first\", \"second\"};\n",
             "    {12, 31, \"New Year's Eve\"},\n    {0, 0, nullptr},\n",
             "    {30, 12, 2},\n    {1, 1, 3},\n",
             "    \"+a+\", //   0 12/30\n",
             "    \"bB-\", //   2 1/1\n",
         })
        EXPECT_NE(tables.find(line), std::string::npos) << line;
}

TEST(SeasonTables, EmptyTablesStoreOneRow)
{
    std::string tables =
        tables_of(std::string(TWO_TEAMS) + "start 1/1/2001 Monday\nend 1/2/2001\n");
    for (const char *line : {
             "const int NUM_DIVS = 0;\n",
             "const int NUM_PERIODS = -1;\n",
             "    {nullptr, {}, nullptr},",
             "const char *const notes[] = {nullptr};\n",
             "const period_row periods[] = {\n    {0, 0, 0},\n};\n",
         })
        EXPECT_NE(tables.find(line), std::string::npos) << line;
}

TEST(SeasonDump, ByteOrderMarkAndCarriageReturnsAreRead)
{
    std::string text = read_file(ORLUNE_SEASON);
    std::string windows = "\xef\xbb\xbf";
    for (char c : text)
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(dump_of(windows), read_file(ORLUNE_DUMP));
}

// The example of the format's manual page is a season without findings.
// The text a heading line of the manual page shows: the arguments of a font
// macro (.B joins them with spaces, .BI and .IB alternate fonts without one),
// with the escapes the page uses for quotes, brackets and fonts read.
std::string heading_text(const std::string &line)
{
    std::size_t space = line.find(' ');
    std::string macro = line.substr(0, space);
    std::vector<std::string> args;
    for (std::size_t k = space; k < line.size();) {
        if (line[k] == ' ') {
            k++;
        } else if (line[k] == '"') {
            std::size_t close = line.find('"', k + 1);
            args.push_back(line.substr(k + 1, close - k - 1));
            k = close + 1;
        } else {
            std::size_t end = std::min(line.find(' ', k), line.size());
            args.push_back(line.substr(k, end - k));
            k = end;
        }
    }
    std::string text;
    for (const std::string &arg : args)
        text += (macro == ".B" && !text.empty() ? " " : "") + arg;
    for (auto [from, to] : {std::pair<std::string, std::string>{"\\(dq", "\""},
                            {"\\fR", ""},
                            {"\\fP", ""},
                            {"\\fB", ""},
                            {"\\fI", ""},
                            {"\\-", "-"}})
        for (std::size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, from.size(), to);
    return text;
}

// A heading as "KEYWORD FORM", as the reader's table gives a statement: the
// keyword "(date)" when the line begins with one (month/day), and the form of
// what follows: 's' for a quoted string, 'w' for a word, "[w]" for a word in
// brackets, '*' for a word followed by "...", and "[*]" for several words in
// brackets at the end (parts that may each be left out).
std::string statement_of(const std::string &heading)
{
    std::istringstream words(heading);
    std::string keyword;
    words >> keyword;
    if (keyword.find('/') != std::string::npos)
        keyword = "(date)";
    std::string form;
    int optional_words = 0;
    for (std::string word; words >> word;) {
        if (optional_words > 0 || word.front() == '[')
            optional_words++;
        else if (word == "..." && !form.empty())
            form.back() = '*';
        else if (word.front() == '"')
            form += 's';
        else
            form += 'w';
    }
    if (optional_words == 1)
        form += "[w]";
    else if (optional_words > 1)
        form += "[*]";
    return keyword + " " + form;
}

// The page's STATEMENTS list names the statements of the reader's table, in
// its order, each with the form the reader takes.
TEST(SeasonManual, StatementsAreTheReadersTable)
{
    std::istringstream page(read_file(MAN_PAGE));
    std::vector<std::string> page_list;
    bool in_list = false;
    bool tagged = false;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH"))
            in_list = line == ".SH STATEMENTS";
        else if (in_list && tagged)
            page_list.push_back(heading_text(line));
        tagged = in_list && line == ".TP";
    }
    std::vector<std::string> table_list;
    for (int k = 0; k < num_statement_forms(); k++) {
        statement_form f = statement_form_at(k);
        table_list.push_back((f.keyword[0] == 0 ? "(date)" : std::string(f.keyword)) + " " +
                             std::string(f.form));
    }
    std::vector<std::string> page_forms;
    for (const std::string &heading : page_list)
        page_forms.push_back(statement_of(heading));
    EXPECT_EQ(page_forms, table_list) << "headings on the page:\n"
                                      << testing::PrintToString(page_list);
}

TEST(SeasonManual, ExampleIsAGoodSeason)
{
    std::istringstream page(read_file(MAN_PAGE));
    std::string text;
    bool in_example = false;
    for (std::string line; std::getline(page, line);) {
        if (line == ".fi" && in_example)
            break;
        if (in_example) {
            for (std::size_t at; (at = line.find("\\-")) != std::string::npos;)
                line.erase(at, 1);
            text += line + "\n";
        }
        in_example = in_example || line == ".nf";
    }
    ASSERT_NE(text.find("season \""), std::string::npos) << text;
    std::string dump = dump_of(text);
    EXPECT_NE(dump.find("2/1 bos ana\n2/1 stl los\n"), std::string::npos) << dump;
}

} // namespace
