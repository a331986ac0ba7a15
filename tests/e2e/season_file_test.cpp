// Seasons read at run time: where the program finds its season (-f, a second
// -f, SCHEDULE_FILE, the user's season file, the built-in one), the files it
// refuses, and what it says about a season file's faults.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "runner.h"

namespace
{

const std::string TINY = "season \"Tiny\"\n"
                         "credit \"the tests\"\n"
                         "start 1/20/1995 Friday\n"
                         "end 1/22/1995\n"
                         "team aaa \"Alpha\" \"Aces\"\n"
                         "team bbb \"Bravo\" \"Bears\"\n";
const std::string TINY_GAMES = "1/20 aaa bbb\n"
                               "1/21 bbb aaa\n";
const std::string TINY_1_20 = "Tiny schedule for Friday, 1/20...\n"
                              "     Alpha          at Bravo\n";
const std::string TINY_VERSION = "Sports schedule program v3.3 by the schedule developers\n"
                                 "Info for Tiny by the tests\n";
const std::string ORLUNE_VERSION =
    "Sports schedule program v3.3 by the schedule developers\n"
    "Info for Orlune 94-95 lockout update by the Orlune league office\n";

// A folder of its own for each test, removed with what it holds.
class SeasonFile : public testing::Test
{
  protected:
    std::string dir;

    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "season-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        std::string folder = path.substr(0, path.rfind('/'));
        std::system(("mkdir -p '" + folder + "'").c_str());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    run_result run(std::vector<std::string> args, std::vector<std::string> env = {})
    {
        args.insert(args.begin(), "schedule");
        return run_program(PROGRAM_schedule_orlune, args, env);
    }
};

void expect_run(const run_result &r, const std::string &out, const std::string &err, int status)
{
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, status);
}

TEST_F(SeasonFile, WhereTheSeasonComesFrom)
{
    std::string tiny = write("tiny.season", TINY + TINY_GAMES);
    std::string missing = dir + "/none.season";
    write("xdg/schedule/season", TINY + TINY_GAMES);
    write("home/.config/schedule/season", TINY + TINY_GAMES);
    struct {
        const char *name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        std::string out;
    } const cases[] = {
        {"-f FILE", {"-f", tiny, "1/20"}, {}, TINY_1_20},
        {"-fFILE", {"-f" + tiny, "1/20"}, {}, TINY_1_20},
        {"-f after the codes",
         {"aaa", "-f", tiny, "-n1", "1/20"},
         {},
         "Upcoming Aces games...\n"
         "     Friday, 1/20:     Alpha at Bravo\n"},
        {"-f after -v", {"-v", "-f", tiny}, {}, TINY_VERSION},
        {"a second -f wins", {"-f", missing, "-f" + tiny, "1/20"}, {}, TINY_1_20},
        {"SCHEDULE_FILE", {"1/20"}, {"SCHEDULE_FILE=" + tiny}, TINY_1_20},
        {"-f before SCHEDULE_FILE", {"-f", tiny, "-v"}, {"SCHEDULE_FILE=" + missing}, TINY_VERSION},
        {"an empty SCHEDULE_FILE", {"-v"}, {"SCHEDULE_FILE="}, ORLUNE_VERSION},
        {"the user's season file", {"-v"}, {"XDG_CONFIG_HOME=" + dir + "/xdg"}, TINY_VERSION},
        {"SCHEDULE_FILE before the user's",
         {"-v"},
         {"XDG_CONFIG_HOME=" + dir + "/none", "SCHEDULE_FILE=" + tiny},
         TINY_VERSION},
        {"under HOME", {"-v"}, {"XDG_CONFIG_HOME=", "HOME=" + dir + "/home"}, TINY_VERSION},
        {"under HOME, XDG unset",
         {"-v"},
         {"XDG_CONFIG_HOME", "HOME=" + dir + "/home"},
         TINY_VERSION},
        {"no user's season file", {"-v"}, {"XDG_CONFIG_HOME=" + dir + "/none"}, ORLUNE_VERSION},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expect_run(run(c.args, c.env), c.out, "", 0);
    }
}

TEST_F(SeasonFile, FilesItCannotRead)
{
    std::string fifo = dir + "/fifo.season";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string big = write("big.season", TINY);
    ASSERT_EQ(truncate(big.c_str(), 17L << 20), 0);
    std::string blank = write("blank.season", "");
    struct {
        std::string path;
        std::string why;
    } const cases[] = {
        {dir + "/none.season", "No such file or directory"},
        {dir, "is a directory"},
        {fifo, "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {big, "larger than 16 MiB, the limit of a season file and its games files together"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        expect_run(run({"-f", c.path, "1/20"}), "",
                   "schedule: cannot read " + c.path + ": " + c.why + "\n", 1);
    }
    expect_run(run({"-f"}), "", "schedule: bad or missing value for -f: \"\"\n", 1);
    // An empty file is a season file without any of its statements.
    run_result r = run({"-f", blank, "1/20"});
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(blank + ": no \"season\" line\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 1);
}

TEST_F(SeasonFile, ErrorsStopWarningsDoNot)
{
    std::string bad = write("bad.season", TINY + "team ccc \"Charlie\"\n" + TINY_GAMES);
    expect_run(run({"-f", bad, "1/20"}), "", bad + ":7: expected: team CODE \"CITY\" \"NAME\"\n",
               1);

    // One more away game for aaa: both totals are off, and the season is read all the same.
    std::string uneven = write("uneven.season", TINY + TINY_GAMES + "1/22 aaa bbb\n");
    expect_run(run({"-f", uneven, "1/20"}), TINY_1_20,
               uneven + ":5: warning: aaa has 1 home and 2 away games\n" + uneven +
                   ":6: warning: bbb has 2 home and 1 away games\n",
               0);
    // A fixture keeps its faults on purpose and says nothing of them.
    std::string fixture =
        write("fixture.season", "fixture\n" + TINY + TINY_GAMES + "1/22 aaa bbb\n");
    expect_run(run({"-f", fixture, "1/20"}), TINY_1_20, "", 0);

    // A member that names no team is a warning of the file, then the program
    // refuses the season as it refuses a built-in one.
    std::string bogus = write("bogus.season", TINY + "division one \"One\" aaa ccc\n" + TINY_GAMES);
    expect_run(run({"-f", bogus, "1/20"}), "",
               bogus + ":7: warning: member \"ccc\" of division one names no team\n" +
                   "schedule: YOW! division \"One\" has bogus team: \"ccc\"\n",
               1);
}

// Past the first 1000 findings a read counts them: 1100 games of a games
// file clash with a game of the season file, and a later line is an error. A
// season prints its first 1000 checks as warnings, then the count of the
// rest; a fixture prints none of its checks, and the error, found later than
// the checks of the lines before it, is past the kept ones: only counted.
TEST_F(SeasonFile, FindingsPastTheKeptOnesAreCounted)
{
    std::string rows = "date,visitor,host\n";
    for (int k = 0; k < 1100; k++)
        rows += "1/20/1995,bbb,aaa\n";
    std::string csv = write("g.csv", rows + "1/21/1995,aaa,aaa\n");
    for (bool fixture : {false, true}) {
        SCOPED_TRACE(fixture ? "a fixture" : "a season");
        std::string season = write("clashes.season", (fixture ? "fixture\n" : "") + TINY +
                                                         TINY_GAMES + "games \"g.csv\"\n");
        std::string err;
        if (!fixture)
            for (int line = 2; line <= 1001; line++)
                err += csv + ":" + std::to_string(line) +
                       ": warning: bbb already plays on 1/20, on line 7 of the season file\n";
        err += season + (fixture ? ": 1 more finding\n" : ": 101 more findings\n");
        expect_run(run({"-f", season, "1/20"}), "", err, 1);
    }
}

TEST_F(SeasonFile, GamesFileBesideTheSeasonFile)
{
    std::string season = write("league/my.season", TINY + "games \"games.csv\"\n");
    write("league/games.csv", "date,visitor,host\n1995-01-20,Alpha,bbb\n1995-01-21,Bears,ALPHA\n");
    // The tests run in the build folder, not beside the season file.
    expect_run(run({"-f", season, "1/20"}), TINY_1_20, "", 0);
    std::string broken = write("league/broken.season", TINY + "games \"none.csv\"\n");
    expect_run(run({"-f", broken, "1/20"}), "",
               broken + ":7: cannot read \"none.csv\": No such file or directory\n", 1);
}

} // namespace
