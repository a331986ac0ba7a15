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
    const season_read *read = compile_season(text, season);
    EXPECT_TRUE(read != nullptr && read->num_errors == 0);
    std::string lines = read != nullptr ? findings_text("in", *read) : "";
    if (fixture)
        EXPECT_FALSE(read == nullptr || season_fails(*read)) << lines;
    else
        EXPECT_EQ(lines, "");
    std::ostringstream out;
    write_dump(season, out);
    return out.str();
}

std::string tables_of(const std::string &text)
{
    season_tables season;
    const season_read *read = compile_season(text, season);
    EXPECT_TRUE(read != nullptr && read->num_errors == 0);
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
            const season_read *read = compile_season(text, season);
            ASSERT_TRUE(read != nullptr && read->num_errors == 0);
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
    const season_read *read = compile_season(text, season);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(season_fails(*read));
    EXPECT_EQ(findings_text("in", *read), "in:7: no such date: 2/29\nin:8: no such date: 2/30\n");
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
// compiles to the same tables and the same dump. `csv`, when given, is the
// text of every games file the season names. Returns the dump.
std::string expect_reads_back(const std::string &text, const std::string &csv = "")
{
    season_tables first;
    season_tables again;
    games_reader read_csv = [&](const std::string &, std::string &into, std::string &) {
        into = csv;
        return true;
    };
    const season_read *read = compile_season(text, first, csv.empty() ? games_reader() : read_csv);
    EXPECT_FALSE(read == nullptr || season_fails(*read))
        << (read != nullptr ? findings_text("in", *read) : "");
    std::ostringstream dump;
    write_dump(first, dump);
    read = compile_season(dump.str(), again);
    EXPECT_FALSE(read == nullptr || season_fails(*read)) << dump.str();
    std::ostringstream dump_again;
    write_dump(again, dump_again);
    EXPECT_EQ(dump_again.str(), dump.str());
    EXPECT_EQ(again.rows, first.rows);
    std::ostringstream tables;
    std::ostringstream tables_again;
    write_tables(first, "x", tables);
    write_tables(again, "x", tables_again);
    EXPECT_EQ(tables_again.str(), tables.str());
    return dump.str();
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

// Seasons of every statement, word and games-file column of a game's facts
// read back from their dumps, which say each fact in a form the reader takes
// (the lines listed must be in the dump). New York's clocks go back at
// 6:00Z on November 1, 2026: 1:30 is 5:30Z, then 6:30Z.
TEST(SeasonDump, FactsReadBack)
{
    struct facts_case {
        const char *name;
        std::string season; // after the title, dates and teams
        std::string csv;    // the games file g.csv, when the season names it
        std::vector<std::string> lines;
    };
    const std::string head = "season \"T\"\ncredit \"c\"\nstart 10/30/2026 Friday\n"
                             "end 11/8/2026\nfixture\nteam ana \"Anaheim\" \"Ducks\"\n"
                             "team bos \"Boston\" \"Bruins\"\nteam chi \"Chicago\" \"Hawks\"\n"
                             "team det \"Detroit\" \"Red Wings\"\nnote A \"Opener\"\n";
    const std::vector<facts_case> cases = {
        {"a site with its city, an instant at a venue in no zone",
         "site \"Globe Arena\" \"Stockholm\" Europe/Stockholm\n"
         "10/31 ana bos 19:00 at \"globe  ARENA, stockholm\"\n"
         "11/1 chi det 2026-11-01T23:30:00Z\n",
         "",
         {"site \"Globe Arena\" \"Stockholm\" Europe/Stockholm\n",
          "10/31 ana bos 19:00 at \"Globe Arena, Stockholm\"\n",
          "11/1 chi det 2026-11-01T23:30:00+00:00\n"}},
        {"every statement and word of a season file",
         "revision 4 10/15/2026\nzone America/New_York\nzone-word PT America/Los_Angeles\n"
         "length 2:45\nvenue ana \"Honda Center\" America/Los_Angeles\nvenue bos \"Garden\"\n"
         "site \"Globe Arena\" Europe/Stockholm\n"
         "10/31 ana bos A 19:00 postponed id G-1\n10/31 chi det 16:00 PT\n"
         "11/1 bos ana tbd at \"Arrowhead Pond\" cancelled\n11/1 det chi 19:00 America/Chicago\n"
         "11/2 ana det 2026-11-02T19:00:00-05:00 id x.2\n"
         "11/7 ana bos 19:00 at \"Globe Arena\"\n11/8 bos chi at \"Garden\"\n",
         "",
         {"revision 4 10/15/2026\n", "zone America/New_York\n", "length 2:45\n",
          "venue ana \"Honda Center\" America/Los_Angeles\n", "venue bos \"Garden\"\n",
          "site \"Globe Arena\" Europe/Stockholm\n", "10/31 ana bos A 19:00 postponed id G-1\n",
          "10/31 chi det 19:00\n", "11/1 bos ana tbd at \"Arrowhead Pond\" cancelled\n",
          "11/1 det chi 20:00\n", "11/2 ana det 19:00 id x.2\n",
          "11/7 ana bos 19:00 at \"Globe Arena\"\n", "11/8 bos chi at \"Garden\"\n"}},
        {"a games file's ids, venues, zones, starts and a start in the hour repeated",
         "zone America/New_York\nvenue ana \"Honda Center\" America/Los_Angeles\n"
         "site \"Rink\" America/Chicago\nzone-word ET America/New_York\n"
         "games \"g.csv\" America/Denver\n",
         "date,visitor,host,time,zone,start,id,status,venue\n"
         "2026-10-31,ana,bos,,,2026-10-31T19:00:00-04:00,G1,PPD,\n"
         "2026-11-01,bos,det,,,2026-11-01T01:30:00-05:00,G2,,Joe Louis Arena\n"
         "2026-11-01,chi,ana,7:00 PM ET,,,,cncl,\n"
         "2026-11-02,det,chi,7pm,America/Chicago,,,,Rink\n"
         "2026-11-03,chi,bos,6:00 PM,,,,,\n"
         "2026-11-04,det,bos,,,2026-11-04T19:00:30Z,,,\n",
         {"10/31 ana bos 19:00 postponed id G1\n",
          "11/1 bos det 2026-11-01T01:30:00-05:00 at \"Joe Louis Arena\" id G2\n",
          "11/1 chi ana 16:00 cancelled\n", "11/2 det chi 19:00 at \"Rink\"\n",
          "11/3 chi bos 20:00\n", "11/4 det bos 2026-11-04T14:00:30-05:00\n"}},
        {"times in zones of their own at venues of none",
         "zone-word ET America/New_York\nvenue ana \"Pond\"\ngames \"g.csv\"\n"
         "10/31 ana bos 19:00 ET\n10/31 chi det tbd\n",
         "date,visitor,host,time,zone\n2026-11-01,bos,ana,19:00,UTC\n"
         "2026-11-02,det,chi,7:00 PM,EST5EDT\n2026-11-03,chi,det,,Europe/Oslo\n",
         {"10/31 ana bos 19:00 America/New_York\n", "10/31 chi det tbd\n",
          "11/1 bos ana 19:00 UTC\n", "11/2 det chi 19:00 EST5EDT\n", "11/3 chi det\n"}},
        {"a time in another zone, late on the day at the venue",
         "zone America/New_York\nzone-word PT America/Los_Angeles\n10/31 chi det 20:59 PT\n",
         "",
         {"10/31 chi det 23:59\n"}},
        {"a fixture's clash: its games keep no facts but their venues', the day's others theirs",
         "team edm \"Edmonton\" \"Oilers\"\nzone America/New_York\n10/31 ana bos 19:00\n"
         "10/31 ana chi 18:00 cancelled\n10/31 det edm 17:00 postponed id k-1\n",
         "",
         {"10/31 ana bos\n10/31 ana chi\n", "10/31 det edm 17:00 postponed id k-1\n"}},
        {"a day of clashes only, no game of it keeping facts: its row",
         "team edm \"Edmonton\" \"Oilers\"\nzone America/New_York\n10/31 ana bos A 19:00\n"
         "10/31 chi bos A\n10/31 bos det\n10/31 edm ana tbd id z\n",
         "",
         {"row 10/31 +db+a\n"}},
        {"facts of nothing but their defaults",
         "length 2:30\n10/31 ana bos\n",
         "",
         {"length 2:30\n", "10/31 ana bos\n"}},
    };
    for (const facts_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string dump = expect_reads_back(head + c.season, c.csv);
        for (const std::string &line : c.lines)
            EXPECT_NE(dump.find("\n" + line), std::string::npos) << line << dump;
        EXPECT_EQ(dump.find("zone-word"), std::string::npos);
        EXPECT_EQ(dump.find("games "), std::string::npos);
    }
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
