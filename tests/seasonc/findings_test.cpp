// seasonc's findings: each error and each check shown by a small bad season
// file, with the exact lines on standard error and the exit status, run both
// as a plain season and as a declared fixture.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "runner.h"

namespace
{

namespace fs = std::filesystem;

// A good season of four days and four teams, each with one home and one away
// game. Cases change one of its lines or add lines at its end.
const std::vector<std::string> BASE = {
    /*  1 */ "season \"Test league\"",
    /*  2 */ "credit \"the test office\"",
    /*  3 */ "start 1/30/1999 Saturday",
    /*  4 */ "end 2/2/1999",
    /*  5 */ "team ana \"Anaheim\" \"Ducks\"",
    /*  6 */ "team bos \"Boston\" \"Bruins\"",
    /*  7 */ "team los \"Los Angeles\" \"Kings\"",
    /*  8 */ "team stl \"St. Louis\" \"Blues\"",
    /*  9 */ "division wst \"West\" ana los stl",
    /* 10 */ "note A \"Home opener\"",
    /* 11 */ "1/30 ana bos A",
    /* 12 */ "1/30 los stl",
    /* 13 */ "2/1 bos ana",
    /* 14 */ "2/1 stl los",
};

// One change to BASE for a case. Cases hold a list of these, so a single case can replace several
// lines and add others.
struct edit {
    // Counted from 1, as seasonc counts lines in its findings and as the numbers beside BASE show.
    // The value is not checked, so a case has to stay within 0 to 14.
    int line;         // the line of BASE to replace; 0 adds `text` at the end
    // Given without its last newline, which season_text adds. Text of several lines that replaces
    // a BASE line moves the lines after it down, so their numbers in the findings change too; text
    // added at the end moves nothing.
    std::string text; // may hold several lines
};

std::string season_text(const std::vector<edit> &edits)
{
    // A copy, so that one case's edits do not reach the next.
    std::vector<std::string> lines = BASE;
    std::string added;
    for (const edit &e : edits) {
        if (e.line == 0)
            added += e.text + "\n";
        else
            lines[static_cast<std::size_t>(e.line - 1)] = e.text;
    }
    std::string text;
    for (const std::string &l : lines)
        text += l + "\n";
    return text + added;
}

// One row of the tables below. The same row serves several tests, which add the "fixture" line
// themselves and decide whether its findings are to read as errors or as warnings.
struct findings_case {
    // Goes into SCOPED_TRACE, the one thing that tells which row of a table failed, since a whole
    // table runs inside one test.
    const char *name;
    std::vector<edit> edits;
    // Each line is ":LINE: message" and ends in a newline. The order counts, because the whole
    // text is compared at once.
    std::string err; // expected standard error, every line after "bad.season"
};

// Gives each test a folder of its own and runs seasonc on files in it. Tests that go through a
// table reuse the one folder for all their rows, so an output left by one row is still there for
// the next unless the test removes it.
class Seasonc : public testing::Test
{
  protected:
    fs::path dir;

    // The process number keeps apart test programs that run at the same time, and the test's name
    // keeps apart the tests of one program. The name alone is used, without its suite, so two
    // tests of this fixture must not share one.
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("seasonc-test-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // Runs after a failed ASSERT as well, so a test that stops early leaves no folder behind.
    // remove_all deletes symbolic links themselves and not what they lead to.
    void TearDown() override { fs::remove_all(dir); }

    // Runs seasonc on `text` saved as bad.season, with the temporary folder
    // taken out of standard error so that it reads "bad.season:LINE: ...".
    run_result compile(const std::string &text, std::vector<std::string> args)
    {
        // The stream is a temporary that is closed at the end of this statement, so the whole text
        // is on disk before seasonc starts. An earlier bad.season is overwritten.
        std::ofstream(dir / "bad.season") << text;
        std::vector<std::string> argv = {"seasonc"};
        // "IN" and "OUT" stand for the two paths only when they are the whole argument. Other
        // arguments pass through unchanged, so a test that needs another path, such as the one for
        // --codes, gives it in full.
        for (std::string &a : args)
            argv.push_back(a == "IN"    ? (dir / "bad.season").string()
                           : a == "OUT" ? (dir / "out.cpp").string()
                                        : a);
        run_result r = run_program(SEASONC, argv);
        std::string prefix = dir.string() + "/";
        // Takes out each occurrence, since a run can print many findings and each may hold the
        // path. Every pass shortens the text, so the loop ends.
        for (std::size_t at; (at = r.err.find(prefix)) != std::string::npos;)
            r.err.erase(at, prefix.size());
        return r;
    }

    // Tells only that something stands at out.cpp, not that the last run wrote it. Tests that run
    // seasonc repeatedly remove the file before each run for this reason.
    bool made_tables() const { return fs::exists(dir / "out.cpp"); }
};

// The expected standard error: "bad.season" before every line of `lines`
// (written ":LINE: message"), with "warning: " before each message when `warning` is set.
std::string expected(const std::string &lines, bool warning)
{
    // Each line is cut after its first ": ", the one that follows the line number. With `warning`,
    // ":12: unknown team" is cut at 5 and becomes "bad.season:12: warning: unknown team". Later
    // colons in a message do no harm, but a line with no ": " at all would be cut in the wrong
    // place.
    std::istringstream in(lines);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::size_t at = line.find(": ") + 2;
        out += "bad.season" + line.substr(0, at) + (warning ? "warning: " : "") + line.substr(at) +
               "\n";
    }
    return out;
}

// Errors: nothing can be generated, fixture or not.
const std::vector<findings_case> ERRORS = {
    {"unknown statement", {{12, "game 1/30 los stl"}}, ":12: unknown statement \"game\"\n"},
    {"line of the wrong form",
     {{7, "team los Los Angeles Kings"}},
     ":7: expected: team CODE \"CITY\" \"NAME\"\n"},
    {"quote inside a word",
     {{7, "team los Los\"Angeles\" \"Kings\""}},
     ":7: a quote inside a word\n"},
    {"string run into a word",
     {{7, "team los \"Los Angeles\"Kings"}},
     ":7: a string must be followed by a space (column 23)\n"},
    {"string run into a word after two-byte letters",
     {{7, "team los \"L\xc3\xb6s \xc3\x84ngeles\"\"Kings\""}},
     ":7: a string must be followed by a space (column 23)\n"},
    {"games file named with a colon",
     {{0, "games \"2/1:late.csv\""}},
     ":15: games file \"2/1:late.csv\": a name holding ':' cannot be an input of the build; "
     "rename the file\n"},
    {"games file named with a backslash",
     {{0, "games \"late\\\\games.csv\""}},
     ":15: games file \"late\\games.csv\": a name holding '\\' cannot be an input of the "
     "build; rename the file\n"},
    {"string with a byte of Latin-1",
     {{7, "team los \"Los \xc1ngeles\" \"Kings\""}},
     ":7: a string that is not valid UTF-8 (column 15)\n"},
    {"string with a UTF-8 character cut short",
     {{10, "note A \"Home opener \xe2\x80\""}},
     ":10: a string that is not valid UTF-8 (column 21)\n"},
    {"string with an overlong encoding",
     {{10, "note A \"Home \xc0\xafopener\""}},
     ":10: a string that is not valid UTF-8 (column 14)\n"},
    {"string with a surrogate",
     {{1, "season \"Test \xed\xa0\x80league\""}},
     ":1: a string that is not valid UTF-8 (column 14)\n"},
    {"string past U+10FFFF",
     {{2, "credit \"the \xf4\x90\x80\x80office\""}},
     ":2: a string that is not valid UTF-8 (column 13)\n"},
    {"string with a lone continuation byte",
     {{9, "division wst \"W\x80st\" ana los stl"}},
     ":9: a string that is not valid UTF-8 (column 16)\n"},
    {"tab in a string",
     {{7, "team los \"Los\tAngeles\" \"Kings\""}},
     ":7: control character in a string\n"},
    {"escape character in a word",
     {{12, "1/30 los st\x1bl"}},
     ":12: control character in a word\n"},
    {"string without its end",
     {{7, "team los \"Los Angeles\" \"Kings"}},
     ":7: unterminated string\n"},
    {"game without a host",
     {{12, "1/30 los"}},
     ":12: expected: M/D VISITOR HOST [NOTE] [TIME [ZONE-WORD]] [at \"ARENA\"] "
     "[final|live|postponed|cancelled] [V-H [reg|ot|so]] [phase PHASE] [id ID]\n"},
    {"second title",
     {{0, "season \"Other\""}},
     ":15: second \"season\" line; the first is on line 1\n"},
    {"row of too few cells",
     {{0, "row 1/31 +a-"}},
     ":15: row of 3 cells; the season has 4 teams\n"},
    {"row of too many cells",
     {{0, "row 1/31 +a---"}},
     ":15: row of 5 cells; the season has 4 teams\n"},
    {"team code in capitals",
     {{8, "team STL \"St. Louis\" \"Blues\""}},
     ":8: bad team code \"STL\"; a code is three lowercase letters\n"},
    {"team code of two letters",
     {{12, "1/30 la stl"}},
     ":12: bad team code \"la\"; a code is three lowercase letters\n"},
    {"division code of four letters",
     {{9, "division west \"West\" ana los stl"}},
     ":9: bad division code \"west\"; a code is three lowercase letters\n"},
    {"game note letter with no note", {{12, "1/30 los stl B"}}, ":12: note letter B has no note\n"},
    {"row note letter with no note", {{0, "row 1/31 --Bc"}}, ":15: note letter B has no note\n"},
    {"note letter past I",
     {{10, "note J \"Late\""}},
     ":10: bad note letter \"J\"; notes are A to I\n"},
    {"notes out of order",
     {{10, "note B \"Home opener\""}},
     ":10: note B out of order; expected note A\n"},
    {"unknown team in a game", {{12, "1/30 los sea"}}, ":12: unknown team \"sea\"\n"},
    {"team playing itself", {{12, "1/30 stl stl"}}, ":12: stl cannot play itself\n"},
    {"second team of one code",
     {{0, "team bos \"Boston\" \"Braves\""}},
     ":15: second team \"bos\"; the first is on line 6\n"},
    {"game day that does not exist", {{12, "2/29 los stl"}}, ":12: no such date: 2/29\n"},
    {"game date of the wrong form",
     {{12, "1-30 los stl"}},
     ":12: bad date \"1-30\"; expected M/D\n"},
    {"start day that does not exist",
     {{3, "start 2/29/1999 Monday"}},
     ":3: no such date: 2/29/1999\n"},
    {"end date without its year", {{4, "end 2/2"}}, ":4: bad date \"2/2\"; expected M/D/YYYY\n"},
    {"end before the start", {{4, "end 1/2/1999"}}, ":4: the season ends before it starts\n"},
    {"end a year late", {{4, "end 2/2/2000"}}, ":4: the season must end in the year it starts\n"},
    {"February of a common year into a leap year",
     {{3, "start 2/10/1999 Wednesday"}, {4, "end 1/31/2000"}},
     ":3: the season holds February 1999, which is not as long as February 2000 of its end year\n"},
    {"February of a leap year into a common year",
     {{3, "start 2/10/1996 Saturday"}, {4, "end 1/31/1997"}},
     ":3: the season holds February 1996, which is not as long as February 1997 of its end "
     "year\n"},
    {"game on a day given as a row",
     {{0, "row 1/31 ----\n1/31 ana los"}},
     ":16: a game on 1/31, a day given as a row on line 15\n"},
    {"period without a period name",
     {{0, "period 1/30 2"}},
     ":15: a period, but no \"period-name\" line\n"},
    {"period of no days",
     {{0, "period-name \"week\"\nperiod 1/30 0"}},
     ":16: bad period length \"0\"; expected 1 to 9999 days\n"},
    // Names that would print as nothing.
    {"empty city", {{7, "team los \"\" \"Kings\""}}, ":7: city is empty\n"},
    {"city of spaces", {{7, "team los \"   \" \"Kings\""}}, ":7: city is only spaces\n"},
    {"empty team name", {{7, "team los \"Los Angeles\" \"\""}}, ":7: team name is empty\n"},
    {"empty division name", {{9, "division wst \"\" ana los stl"}}, ":9: division name is empty\n"},
    {"season title of spaces", {{1, "season \" \""}}, ":1: season title is only spaces\n"},
    // A word that a finding quotes is shown safely: a byte that is not UTF-8
    // as an escape, and at most 60 bytes of it.
    {"unknown statement of a byte that is not UTF-8",
     {{12, "g\xe4me 1/30 los stl"}},
     ":12: unknown statement \"g\\xe4me\"\n"},
    {"unknown statement of 70 bytes",
     {{12, std::string(70, 'g') + " 1/30 los stl"}},
     ":12: unknown statement \"" + std::string(60, 'g') + "...\"\n"},
    {"bad date of a byte that is not UTF-8",
     {{12, "1/3\xb0 los stl"}},
     ":12: bad date \"1/3\\xb0\"; expected M/D\n"},
};

// A text one byte longer than the most a season may give.
std::string bytes(std::size_t n) { return std::string(n, 'x'); }

// Each text is exactly one byte over its limit, so these rows and TextsOfTheirMostAreTaken hold
// the limit from both sides. The team name is 127 letters and one letter of two bytes: 128
// characters but 129 bytes, which shows that bytes are counted.
const std::vector<findings_case> TOO_LONG = {
    {"season title",
     {{1, "season \"" + bytes(129) + "\""}},
     ":1: season title of 129 bytes; at most 128\n"},
    {"credit", {{2, "credit \"" + bytes(129) + "\""}}, ":2: credit of 129 bytes; at most 128\n"},
    {"city",
     {{7, "team los \"" + bytes(97) + "\" \"Kings\""}},
     ":7: city of 97 bytes; at most 96\n"},
    {"team name",
     {{7, "team los \"Los Angeles\" \"" + bytes(127) + "\xc3\xa9\""}},
     ":7: team name of 129 bytes; at most 128\n"},
    {"division name",
     {{9, "division wst \"" + bytes(129) + "\" ana los stl"}},
     ":9: division name of 129 bytes; at most 128\n"},
    {"note", {{10, "note A \"" + bytes(193) + "\""}}, ":10: note of 193 bytes; at most 192\n"},
    {"date note",
     {{0, "date-note 1/31 \"" + bytes(193) + "\""}},
     ":15: date note of 193 bytes; at most 192\n"},
    {"period name",
     {{0, "period-name \"" + bytes(65) + "\"\nperiod 1/30 4"}},
     ":15: period name of 65 bytes; at most 64\n"},
};

// Checks: they fail a season, and are warnings in a fixture.
const std::vector<findings_case> CHECKS = {
    {"halves that disagree",
     {{0, "row 1/31 -+-a"}},
     ":15: the home game of bos on 1/31 has no visitor\n"
     ":15: stl at ana on 1/31 has no home half: the cell of ana is '-'\n"
     ":6: bos has 2 home and 1 away games\n"
     ":8: stl has 1 home and 2 away games\n"},
    {"host with two visitors",
     {{0, "row 1/31 +a-a"}},
     ":15: ana is in 2 games on 1/31\n"
     ":5: ana has 2 home and 1 away games\n"
     ":6: bos has 1 home and 2 away games\n"
     ":8: stl has 1 home and 2 away games\n"},
    // One mistake gives its own finding first; the totals it upsets follow.
    {"team in two games of a games list",
     {{12, "1/30 los bos"}},
     ":12: bos already plays on 1/30, on line 11\n"
     ":8: stl has 0 home and 1 away games\n"},
    {"game outside the season",
     {{14, "2/3 stl los"}},
     ":14: game on 2/3 is outside the season\n"
     ":7: los has 0 home and 1 away games\n"
     ":8: stl has 1 home and 0 away games\n"},
    {"member that names no team",
     {{9, "division wst \"West\" ana los sea"}},
     ":9: member \"sea\" of division wst names no team\n"},
    {"start weekday of another day",
     {{3, "start 1/30/1999 Friday"}},
     ":3: 1/30/1999 is a Saturday, not a Friday\n"},
    {"start weekday that is no weekday",
     {{3, "start 1/30/1999 Sat"}},
     ":3: \"Sat\" is not a weekday name; 1/30/1999 is a Saturday\n"},
    {"unequal home and away games",
     {{14, "2/1 los stl"}},
     ":7: los has 0 home and 2 away games\n"
     ":8: stl has 2 home and 0 away games\n"},
    {"cell that is not a game",
     {{0, "row 1/31 ---Z"}},
     ":15: the cell of stl on 1/31 is not a game: 'Z'\n"},
    {"date note outside the season",
     {{0, "date-note 2/3 \"Off day\""}},
     ":15: date note for 2/3 is outside the season\n"},
    {"period past the season",
     {{0, "period-name \"week\"\nperiod 1/30 7"}},
     ":16: period 1 runs past the end of the season\n"},
    {"start weekday of a byte that is not UTF-8",
     {{3, "start 1/30/1999 Sat\xfdrday"}},
     ":3: \"Sat\\xfdrday\" is not a weekday name; 1/30/1999 is a Saturday\n"},
};

// The ground for the other tests: since BASE gives no finding by itself, whatever a case prints
// comes from its edits.
TEST_F(Seasonc, BaseSeasonIsClean)
{
    run_result r = compile(season_text({}), {"IN", "-o", "OUT"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(made_tables());
}

// Each row runs twice, with and without the "fixture" line, and must give the same text and status
// both times: declaring a fixture does not soften an error.
TEST_F(Seasonc, ErrorsFailFixturesToo)
{
    for (const findings_case &c : ERRORS) {
        for (bool fixture : {false, true}) {
            // A failed EXPECT does not end the loop, so the trace has to name both the row and the
            // way it was run.
            SCOPED_TRACE(std::string(c.name) + (fixture ? ", as a fixture" : ""));
            std::vector<edit> edits = c.edits;
            // Pushed last, so the line comes after all that the case adds and the line numbers in
            // the expected findings hold for both runs.
            if (fixture)
                edits.push_back({0, "fixture"});
            // Without this, a file left by an earlier run would be taken for tables made by this
            // one. Removing a file that is not there is no error.
            fs::remove(dir / "out.cpp");
            run_result r = compile(season_text(edits), {"IN", "-o", "OUT"});
            // `false` for both runs: an error carries no "warning: " even in a fixture.
            EXPECT_EQ(r.err, expected(c.err, false));
            EXPECT_EQ(r.status, 1);
            EXPECT_FALSE(made_tables());
        }
    }
}

// Runs the rows as a plain season only. Each must print its one finding, exit with 1 and leave no
// tables.
TEST_F(Seasonc, TextsLongerThanTheirMostAreErrors)
{
    for (const findings_case &c : TOO_LONG) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "out.cpp");
        run_result r = compile(season_text(c.edits), {"IN", "-o", "OUT"});
        EXPECT_EQ(r.err, expected(c.err, false));
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(made_tables());
    }
}

// All the limits are met at once in one season, so a limit set one byte too low would print a
// finding here. The period of 4 days fills the season exactly, 1/30 to 2/2, and so adds no finding
// of its own.
TEST_F(Seasonc, TextsOfTheirMostAreTaken)
{
    // 126 letters and one letter of two bytes make 128 bytes, the most a team name may have.
    std::string two_byte_name = bytes(126) + "\xc3\xa9";
    run_result r =
        compile(season_text({{1, "season \"" + bytes(128) + "\""},
                             {2, "credit \"" + bytes(128) + "\""},
                             {7, "team los \"" + bytes(96) + "\" \"" + two_byte_name + "\""},
                             {9, "division wst \"" + bytes(128) + "\" ana los stl"},
                             {10, "note A \"" + bytes(192) + "\""},
                             {0, "date-note 1/31 \"" + bytes(192) + "\""},
                             {0, "period-name \"" + bytes(64) + "\"\nperiod 1/30 4"}}),
                {"IN", "-o", "OUT"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// The counterpart of ErrorsFailFixturesToo: here the "fixture" line changes the outcome. The
// findings are the same and in the same order, but a plain season fails without tables, while a
// fixture has "warning: " before each message, exits with 0 and gets its tables.
TEST_F(Seasonc, ChecksFailSeasonsAndWarnInFixtures)
{
    for (const findings_case &c : CHECKS) {
        for (bool fixture : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fixture ? ", as a fixture" : ""));
            std::vector<edit> edits = c.edits;
            if (fixture)
                edits.push_back({0, "fixture"});
            fs::remove(dir / "out.cpp");
            run_result r = compile(season_text(edits), {"IN", "-o", "OUT"});
            EXPECT_EQ(r.err, expected(c.err, fixture));
            EXPECT_EQ(r.status, fixture ? 0 : 1);
            // Checked both ways: a plain season must have no tables and a fixture must have them,
            // so a file left by the run before would fail the plain case.
            EXPECT_EQ(made_tables(), fixture);
        }
    }
}

// The base season's four teams and 61 more: line 75 holds the 65th team.
TEST_F(Seasonc, MoreThan64TeamsIsAnError)
{
    // Filled with one text of 61 lines, passed on as a single edit.
    std::string teams;
    for (int k = 0; k < 61; k++)
        teams += "team t" + std::string(1, static_cast<char>('a' + k / 26)) +
                 std::string(1, static_cast<char>('a' + k % 26)) + " \"City\" \"Name\"\n";
    run_result r = compile(season_text({{0, teams}}), {"IN", "-o", "OUT"});
    EXPECT_EQ(r.err, "bad.season:75: more than 64 teams\n");
    EXPECT_EQ(r.status, 1);
}

// The finding goes to standard error alone. Standard output has to stay empty, so that a reader of
// the dump never gets part of a bad season.
TEST_F(Seasonc, DumpPrintsNothingForABadSeason)
{
    run_result r = compile(season_text({{12, "1/30 los sea"}}), {"--dump", "IN"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "bad.season:12: unknown team \"sea\"\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(Seasonc, BadCommandLines)
{
    // In order: no arguments, no output, no season file, --dump together with -o, -o without its
    // file, two season files, an unknown option, and -q given twice. All must give the same usage
    // text and status 1.
    const std::vector<std::vector<std::string>> cases = {
        {},           {"IN"},
        {"--dump"},   {"--dump", "IN", "-o", "OUT"},
        {"IN", "-o"}, {"IN", "IN", "-o", "OUT"},
        {"-x", "IN"}, {"-q", "-q", "IN", "-o", "OUT"},
    };
    std::ofstream(dir / "bad.season") << season_text({});
    for (const auto &args : cases) {
        run_result r = compile(season_text({}), args);
        EXPECT_EQ(r.err, "usage: seasonc [-q] SEASON_FILE -o OUT.cpp\n"
                         "       seasonc [-q] --dump SEASON_FILE\n");
        EXPECT_EQ(r.status, 1);
    }
    // Run without compile(), which would take the folder out of the message; here the full path is
    // part of what is expected. A file that cannot be read gets its own message in place of the
    // usage text.
    run_result r = run_program(
        SEASONC, {"seasonc", (dir / "none.season").string(), "-o", (dir / "out.cpp").string()});
    EXPECT_EQ(r.err, "seasonc: cannot read " + (dir / "none.season").string() +
                         ": No such file or directory\n");
    EXPECT_EQ(r.status, 1);
}

// --codes: the season's code lists beside the tables, each text as the season
// file gives it (a ';', a quote, a backslash, letters of two bytes), in the
// season's order; nothing for a season that fails.
TEST_F(Seasonc, CodesListTheSeasonsTeamsAndDivisions)
{
    // Escaped twice, once for C++ and once for the season file: the title reaches the file as
    // "Test; \"league\"" and is listed as Test; "league". The added division est comes after wst
    // in the file though before it in the alphabet, so the list below shows that file order is
    // kept.
    std::string text = season_text({{1, "season \"Test; \\\"league\\\"\""},
                                    {7, "team los \"L\xc3\xb6s \\\\ Angeles: 'A;B'\" \"Kings\""},
                                    {0, "division est \"East\" bos"}});
    std::string codes = (dir / "out.codes").string();
    run_result r = compile(text, {"IN", "-o", "OUT", "--codes", codes});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    // Read through istreambuf_iterator, which skips no white space, so the tabs between fields and
    // the newlines are compared too.
    std::ifstream in(codes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "season\tTest; \"league\"\n"
              "dates\t1/30\t2/2\n"
              "team\tana\tAnaheim\n"
              "team\tbos\tBoston\n"
              "team\tlos\tL\xc3\xb6s \\ Angeles: 'A;B'\n"
              "team\tstl\tSt. Louis\n"
              "division\twst\tWest\n"
              "division\test\tEast\n");

    // The good run above made this file. It has to go first, or the check that a failed season
    // writes no codes would find the old one.
    fs::remove(codes);
    r = compile(season_text({{12, "1/30 los sea"}}), {"IN", "-o", "OUT", "--codes", codes});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(codes));

    // --codes goes with -o only. Together with --dump it is a wrong command line, and again no
    // codes file may appear.
    r = compile(season_text({}), {"--dump", "IN", "--codes", codes});
    EXPECT_EQ(r.err, "usage: seasonc [-q] SEASON_FILE -o OUT.cpp\n"
                     "       seasonc [-q] --dump SEASON_FILE\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(codes));
}

// The output file: a regular file or none is replaced by a new file of a
// unique name; a FIFO is written in place; links planted beside or at the
// output are never followed.
TEST_F(Seasonc, OutputLinkPlantedAtATempNameIsNotFollowed)
{
    // Writing through the link at out.cpp.tmp would replace "keep" in this file, so its content
    // shows whether the link was followed.
    std::ofstream(dir / "victim") << "keep";
    fs::create_symlink(dir / "victim", dir / "out.cpp.tmp");
    run_result r = compile(season_text({}), {"IN", "-o", "OUT"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    std::ifstream victim(dir / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
    // symlink_status looks at out.cpp itself and not at what it may lead to, so a link put there
    // would fail the check.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "out.cpp")));
}

TEST_F(Seasonc, OutputNeedsNoFixedTempName)
{
    fs::create_directory(dir / "out.cpp.tmp");
    run_result r = compile(season_text({}), {"IN", "-o", "OUT"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(made_tables());
}

TEST_F(Seasonc, OutputReplacedGetsTheModeOfANewFileAndLeavesNoTempFile)
{
    std::ofstream(dir / "out.cpp") << "old tables";
    // Made by the test only to learn which mode a plain new file gets under the current umask. The
    // mode of out.cpp is compared with it, so the test holds whatever the umask is.
    std::ofstream(dir / "new") << "";
    run_result r = compile(season_text({}), {"IN", "-o", "OUT"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(fs::status(dir / "out.cpp").permissions(), fs::status(dir / "new").permissions());
    // Collects all that is in the folder. The names are sorted because directory_iterator gives
    // them in no fixed order, and any temporary file left behind would show up as an extra name.
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bad.season", "new", "out.cpp"}));
}

TEST_F(Seasonc, ConcurrentRunsOnOneOutputAllSucceed)
{
    // Written here because this test does not use compile(), and before the script starts, so that
    // all the runs read one finished file.
    std::ofstream(dir / "bad.season") << season_text({});
    std::string seasonc = SEASONC;
    // Starts 24 runs in the background, each writing the same out.cpp, and waits for them all. A
    // run that fails prints "failed" on standard output, and the closing `ls` lists the folder.
    // One comparison of the output therefore shows that no run failed and that none left a
    // temporary file.
    std::string script = "cd '" + dir.string() + "' || exit 2; for i in $(seq 24); do ('" +
                         seasonc + "' bad.season -o out.cpp || echo failed) & done; wait; ls";
    run_result r = run_program("/bin/sh", {"sh", "-c", script});
    EXPECT_EQ(r.out, "bad.season\nout.cpp\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(Seasonc, OutputFifoIsWrittenInPlace)
{
    ASSERT_EQ(::mkfifo((dir / "out.cpp").c_str(), 0600), 0);
    // The reading end is opened first. O_NONBLOCK lets this open return with no writer present,
    // and a reader that is already there keeps seasonc's own open for writing from waiting.
    int reader = ::open((dir / "out.cpp").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    run_result r = compile(season_text({}), {"IN", "-o", "OUT"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    std::string got;
    // Nothing is read until seasonc has ended, so the tables must fit in the buffer of the pipe; a
    // season with much larger tables would leave seasonc waiting in its write. With the writer
    // gone, read returns 0 once the pipe is empty, and the loop stops.
    char buf[4096];
    for (ssize_t n; (n = ::read(reader, buf, sizeof buf)) > 0;)
        got.append(buf, static_cast<std::size_t>(n));
    ::close(reader);
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // the line. On failure the text received is printed.
    EXPECT_EQ(got.rfind("// The tables of the season \"bad.season\"", 0), 0u) << got;
    // Had the output been replaced in place of written to, a regular file would stand here.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "out.cpp")));
}

TEST_F(Seasonc, OutputOfAnotherKindIsRefused)
{
    std::ofstream(dir / "victim") << "keep";
    fs::create_directory(dir / "folder");
    // Each entry pairs a step that puts something at out.cpp with the message it must cause. The
    // steps are kept as functions because they all use the same path and have to run one at a
    // time. The second link leads to nothing, and is refused just like the one to a real file.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { fs::create_symlink(dir / "victim", dir / "out.cpp"); },
         "seasonc: will not write OUT: a symbolic link, not to a FIFO or character device\n"},
        {[&] { fs::create_symlink(dir / "none", dir / "out.cpp"); },
         "seasonc: will not write OUT: a symbolic link, not to a FIFO or character device\n"},
        {[&] { fs::create_directory(dir / "out.cpp"); },
         "seasonc: will not write OUT: a directory\n"},
    };
    for (const auto &[make, err] : cases) {
        // Clears what the last entry put there, be it a link or a folder. For a link only the link
        // goes, so the victim is still there for the check at the end.
        fs::remove_all(dir / "out.cpp");
        make();
        run_result r = compile(season_text({}), {"IN", "-o", "OUT"});
        std::string want = err;
        // The table writes "OUT" for the path; compile() has cut the folder from standard error,
        // so what remains to compare is "out.cpp".
        want.replace(want.find("OUT"), 3, "out.cpp");
        EXPECT_EQ(r.err, want);
        EXPECT_EQ(r.status, 1);
    }
    std::ifstream victim(dir / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
}

// Only regular files are read, found through links: a folder, a FIFO (which
// must not keep seasonc waiting) or a device is refused with its reason; so
// are a season file and its games files of more than 16 MiB together, before
// they are read (the large files here are sparse).
TEST_F(Seasonc, OnlyRegularFilesOf16MiBTogetherAreRead)
{
    constexpr off_t MIB_16 = off_t{16} << 20;
    // ftruncate makes the file the wanted size without writing its bytes, which read as 0. An
    // ASSERT in here leaves the lambda only, not the test, though the test still counts as failed.
    auto sparse = [&](const char *name, off_t size) {
        int fd = ::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
    };
    fs::create_directory(dir / "sub");
    ASSERT_EQ(::mkfifo((dir / "fifo.csv").c_str(), 0600), 0);
    // The two games use the days that BASE leaves free and give ana and bos one more home and one
    // more away game each. The season stays balanced, so the case that reads this file through
    // link.csv can expect no findings.
    std::ofstream(dir / "games.csv") << "date,visitor,host\n1/31/1999,ana,bos\n2/2/1999,bos,ana\n";
    fs::create_symlink(dir / "games.csv", dir / "link.csv");
    // Exactly 16 MiB, which would pass alone. The few bytes of the season file that names it take
    // the two over the limit.
    sparse("big.csv", MIB_16);
    // Opening a FIFO for reading waits for a writer, and none ever comes here. The limit of ten
    // seconds ends such a run, so the test fails in place of hanging.
    const run_setup no_wait = {.timeout_seconds = 10};

    struct games_case {
        const char *name; // as the games line writes it
        // Empty when the file is to be taken, in which case the run must print nothing and exit
        // with 0.
        std::string err;  // after "bad.season:15: "
    };
    const std::vector<games_case> games = {
        {"link.csv", ""},
        {"sub", "cannot read \"sub\": is a directory"},
        {"fifo.csv", "cannot read \"fifo.csv\": is not a regular file"},
        {"/dev/null", "cannot read \"/dev/null\": is not a regular file"},
        {"big.csv", "cannot read \"big.csv\": it takes the season file and its games files past "
                    "16 MiB, their limit together"},
    };
    for (const games_case &c : games) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / "bad.season")
            << season_text({{0, "games \"" + std::string(c.name) + "\""}});
        run_result r =
            run_program(SEASONC, {"seasonc", (dir / "bad.season").string(), "--dump"}, {}, no_wait);
        EXPECT_EQ(r.err,
                  c.err.empty() ? "" : (dir / "bad.season").string() + ":15: " + c.err + "\n");
        EXPECT_EQ(r.status, c.err.empty() ? 0 : 1);
    }

    // These two sit on either side of the limit: the first is just read, and the second is one
    // byte too large.
    sparse("at-most.season", MIB_16);
    sparse("too-large.season", MIB_16 + 1);
    struct season_case {
        const char *name;
        std::string err; // after the path
    };
    const std::vector<season_case> seasons = {
        {"sub", ": is a directory"},
        {"fifo.csv", ": is not a regular file"},
        {"too-large.season",
         ": larger than 16 MiB, the limit of a season file and its games files together"},
        // Read whole: 16 MiB of 0 bytes, one line of a control character.
        {"at-most.season", ":1: control character in a word"},
    };
    for (const season_case &c : seasons) {
        SCOPED_TRACE(c.name);
        std::string path = (dir / c.name).string();
        run_result r = run_program(SEASONC, {"seasonc", path, "--dump"}, {}, no_wait);
        // Tells a file that was read from one that was refused. A finding in a file that was read
        // begins with the path and line number, while a refusal begins with "seasonc: cannot
        // read". Both exit with 1.
        bool read = c.err.starts_with(":1:");
        EXPECT_EQ(r.err, (read ? path : "seasonc: cannot read " + path) + c.err + "\n");
        EXPECT_EQ(r.status, 1);
    }
}

// A season of more faults than a read keeps prints the first 1000 findings in
// their order, then how many more there were.
TEST_F(Seasonc, FindingsPast1000AreCounted)
{
    std::string csv = "date,visitor,host\n";
    for (int k = 0; k < 1500; k++)
        csv += "1/31/1999,sea,bos\n";
    std::ofstream(dir / "g.csv") << csv;
    run_result r = compile(season_text({{0, "games \"g.csv\""}}), {"IN", "-o", "OUT"});
    std::string want;
    for (int line = 2; line <= 1001; line++)
        want += "g.csv:" + std::to_string(line) + ": unknown team \"sea\"\n";
    EXPECT_EQ(r.err, want + "bad.season: 500 more findings\n");
    EXPECT_EQ(r.status, 1);
}

// -q leaves out what a fixture keeps on purpose, and nothing else.
TEST_F(Seasonc, QuietLeavesOutOnlyTheWarningsOfAFixture)
{
    // Goes through both tables by pointer, so that comparing addresses below can tell which table
    // a row came from.
    for (const std::vector<findings_case> *table : {&ERRORS, &CHECKS}) {
        for (const findings_case &c : *table) {
            for (bool fixture : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (fixture ? ", as a fixture" : ""));
                std::vector<edit> edits = c.edits;
                if (fixture)
                    edits.push_back({0, "fixture"});
                bool is_error = table == &ERRORS;
                run_result r = compile(season_text(edits), {"-q", "IN", "-o", "OUT"});
                // Of the four combinations, only a fixture with findings from CHECKS falls silent
                // and exits with 0. The other three print in full and fail, just as they would
                // without -q.
                EXPECT_EQ(r.err, fixture && !is_error ? "" : expected(c.err, false));
                EXPECT_EQ(r.status, fixture && !is_error ? 0 : 1);
            }
        }
    }
}

// The season files of the project give the findings they are expected to give
// (those of the fixtures are on purpose), and none with -q, as the build runs it.
TEST(SeasonFiles, GiveTheirExpectedFindings)
{
    std::string root = std::string(PROJECT_DIR) + "/";
    std::vector<std::string> files;
    // Only the files directly in each folder are taken, not those in folders below it. A new
    // season file is picked up with no change here, but any findings it gives must then be added
    // to the golden file.
    for (const char *folder : {"seasons", "tests/fixtures", "fuzz/seasons"})
        for (const auto &entry : fs::directory_iterator(root + folder))
            if (entry.path().extension() == ".season")
                files.push_back(std::string(folder) + "/" + entry.path().filename().string());
    // The findings of all files are joined into one text, so the files need a fixed order, which
    // directory_iterator does not give. Sorting by path puts fuzz/seasons first, then seasons,
    // then tests/fixtures, and the golden file has to follow that order.
    std::sort(files.begin(), files.end());
    std::string err;
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        run_result r = run_program(SEASONC, {"seasonc", "--dump", root + file});
        // Findings are allowed here, but only as warnings: an error would give status 1.
        EXPECT_EQ(r.status, 0);
        err += r.err;
        r = run_program(SEASONC, {"seasonc", "-q", "--dump", root + file});
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
    // Takes the project's own folder out of the paths, so that the golden file matches wherever
    // the project is kept.
    for (std::size_t at; (at = err.find(root)) != std::string::npos;)
        err.erase(at, root.size());
    std::ifstream golden(FIXTURE_FINDINGS);
    EXPECT_EQ(err, std::string(std::istreambuf_iterator<char>(golden), {}));
}

} // namespace
