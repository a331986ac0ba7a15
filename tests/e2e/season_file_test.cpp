// Seasons read at run time: where the program finds its season (-f, a second
// -f, SCHEDULE_FILE, the user's season file, the built-in one), the files it
// refuses, and what it says about a season file's faults.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
// Visitor first, then host. Each team has one home and one away game, so the totals are even and a
// run on this season prints no warning.
const std::string TINY_GAMES = "1/20 aaa bbb\n"
                               "1/21 bbb aaa\n";
const std::string TINY_1_20 = "Tiny schedule for Friday, 1/20...\n"
                              "     Alpha          at Bravo\n";
// The second line is put together from the season and credit statements of TINY, so it shows that
// the file itself was read.
const std::string TINY_VERSION = "Sports schedule program v3.3 by the schedule developers\n"
                                 "Info for Tiny by the tests\n";
// What -v prints for the built-in season. A case that expects this text shows that no season file
// took its place.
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
        // mkdtemp writes the final name over the six X's in place, so it needs this writable
        // string and not a constant.
        std::string pattern = testing::TempDir() + "season-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Reached only when the folder was made, as the ASSERT above leaves SetUp on failure.
        // TearDown therefore never gets the unfilled pattern as a path to remove.
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string write(const std::string &name, const std::string &text)
    {
        // The name may hold folders: "xdg/schedule/season" first makes xdg/schedule under dir,
        // since opening a stream creates no missing folder.
        std::string path = dir + "/" + name;
        std::string folder = path.substr(0, path.rfind('/'));
        std::system(("mkdir -p '" + folder + "'").c_str());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test hands its path to the program. Binary mode keeps the bytes as
        // given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    run_result run(std::vector<std::string> args, std::vector<std::string> env = {})
    {
        // This becomes argv[0], the name that the program puts before its own messages, hence
        // "schedule: " in the expected texts. The arguments are a copy, so the caller's list stays
        // as it was.
        args.insert(args.begin(), "schedule");
        return run_program(PROGRAM_schedule_orlune, args, env);
    }
};

// EXPECT and not ASSERT, so one failing run reports its output, its messages and its status
// together.
void expect_run(const run_result &r, const std::string &out, const std::string &err, int status)
{
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, status);
}

TEST_F(SeasonFile, WhereTheSeasonComesFrom)
{
    std::string tiny = write("tiny.season", TINY + TINY_GAMES);
    // Never created. Naming it with -f is an error with status 1, so a case that passes it along
    // with a better source and still expects clean output shows that the losing path is not even
    // tried.
    std::string missing = dir + "/none.season";
    write("xdg/schedule/season", TINY + TINY_GAMES);
    write("home/.config/schedule/season", TINY + TINY_GAMES);
    // There is no field for messages or status: whichever source wins, the loop expects an empty
    // error output and status 0.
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

// A season that credits no one (a season file of a title, a teams file and a
// games file needs no credit line) names itself alone in the version text,
// and reads as any other.
TEST_F(SeasonFile, ASeasonWithoutACredit)
{
    std::string season = "season \"Tiny\"\n"
                         "start 1/20/1995\n"
                         "end 1/22/1995\n"
                         "team aaa \"Alpha\" \"Aces\"\n"
                         "team bbb \"Bravo\" \"Bears\"\n" +
                         TINY_GAMES;
    std::string tiny = write("tiny.season", season);
    expect_run(run({"-f", tiny, "-v"}),
               "Sports schedule program v3.3 by the schedule developers\n"
               "Info for Tiny\n",
               "", 0);
    expect_run(run({"-f", tiny, "1/20"}), TINY_1_20, "", 0);
}

// A user season file that is not there, in any way, leaves the built-in
// season: a HOME or XDG_CONFIG_HOME that is a file (/dev/null for a service
// account), a name too long. A relative XDG_CONFIG_HOME is ignored, as the
// XDG rule bids, for ~/.config.
TEST_F(SeasonFile, AUserSeasonFileThatIsNotThere)
{
    std::string file = write("file", "not a folder\n");
    std::string tiny = write("xdg/schedule/season", TINY + TINY_GAMES);
    write("home/.config/schedule/season", TINY + TINY_GAMES);
    // The tests' folder seen from the folder they run in.
    std::string up;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    for (const char *c = cwd; *c != '\0'; c++)
        if (*c == '/' && c[1] != '\0')
            up += "../";
    std::string relative = up + dir.substr(1) + "/xdg";
    ASSERT_EQ(access((relative + "/schedule/season").c_str(), R_OK), 0);
    std::string long_name = dir + "/" + std::string(300, 'x');
    struct {
        const char *name;
        std::vector<std::string> env;
        std::string out;
    } const cases[] = {
        {"HOME is /dev/null", {"XDG_CONFIG_HOME", "HOME=/dev/null"}, ORLUNE_VERSION},
        {"HOME is a file", {"XDG_CONFIG_HOME=", "HOME=" + file}, ORLUNE_VERSION},
        {"XDG_CONFIG_HOME is a file", {"XDG_CONFIG_HOME=" + file}, ORLUNE_VERSION},
        {"a part of the name too long", {"XDG_CONFIG_HOME=" + long_name}, ORLUNE_VERSION},
        {"a HOME too long", {"XDG_CONFIG_HOME", "HOME=/" + std::string(5000, 'x')}, ORLUNE_VERSION},
        {"a relative XDG_CONFIG_HOME",
         {"XDG_CONFIG_HOME=" + relative, "HOME=" + dir + "/none"},
         ORLUNE_VERSION},
        {"a relative XDG_CONFIG_HOME, then HOME",
         {"XDG_CONFIG_HOME=" + relative.substr(0, relative.size() - 3) + "none",
          "HOME=" + dir + "/home"},
         TINY_VERSION},
        {"an absolute XDG_CONFIG_HOME", {"XDG_CONFIG_HOME=" + dir + "/xdg"}, TINY_VERSION},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expect_run(run({"-v"}, c.env), c.out, "", 0);
    }
    // One that is there and cannot be read is still refused.
    std::string folder = dir + "/folder/schedule/season";
    std::system(("mkdir -p '" + folder + "'").c_str());
    std::string loop = dir + "/loop/schedule/season";
    std::system(("mkdir -p '" + dir + "/loop/schedule'").c_str());
    ASSERT_EQ(symlink("season", loop.c_str()), 0);
    expect_run(run({"-v"}, {"XDG_CONFIG_HOME=" + dir + "/folder"}), "",
               "schedule: cannot read " + folder + ": is a directory\n", 1);
    expect_run(run({"-v"}, {"XDG_CONFIG_HOME=" + dir + "/loop"}), "",
               "schedule: cannot read " + loop + ": " + std::strerror(ELOOP) + "\n", 1);
}

// A season file reached through symbolic links reads its games files from
// its own folder, and names them there.
TEST_F(SeasonFile, ASymbolicLinkLeadsToTheSeasonFilesFolder)
{
    write("league/real/my.season", TINY + "games \"games.csv\"\n");
    write("league/real/games.csv",
          "date,visitor,host\n1995-01-20,Alpha,bbb\n1995-01-21,Bears,ALPHA\n");
    write("league/real/bad.season", TINY + "games \"bad.csv\"\n");
    write("league/real/bad.csv", "date,visitor,host\n1995-01-20,Alpha,zzz\n");
    // A games.csv beside the links that must not be read.
    write("links/games.csv", "date,visitor,host\n1995-01-20,Bravo,aaa\n");
    std::string link = dir + "/links/season";
    std::string chain = dir + "/chain";
    ASSERT_EQ(symlink("../league/real/my.season", link.c_str()), 0);
    ASSERT_EQ(symlink(link.c_str(), chain.c_str()), 0);
    std::string bad_link = dir + "/links/bad";
    ASSERT_EQ(symlink("../league/real/bad.season", bad_link.c_str()), 0);
    expect_run(run({"-f", link, "1/20"}), TINY_1_20, "", 0);
    expect_run(run({"-f", chain, "1/20"}), TINY_1_20, "", 0);
    write("user/schedule/.keep", "");
    ASSERT_EQ(symlink(link.c_str(), (dir + "/user/schedule/season").c_str()), 0);
    expect_run(run({"1/20"}, {"XDG_CONFIG_HOME=" + dir + "/user"}), TINY_1_20, "", 0);
    expect_run(run({"-f", bad_link, "1/20"}), "",
               dir + "/links/../league/real/bad.csv:2: unknown team \"zzz\"\n", 1);
}

TEST_F(SeasonFile, FilesItCannotRead)
{
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang. The
    // program has to refuse it by its kind.
    std::string fifo = dir + "/fifo.season";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string big = write("big.season", TINY);
    // Stretches the short file to 17 MiB (17,825,792 bytes), one over the limit of 16 MiB, without
    // writing the bytes. Its beginning is a valid season, so the size alone is the reason to
    // refuse it.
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
    // With -f as the last argument there is no value to take, and the message shows it as an empty
    // string.
    expect_run(run({"-f"}), "", "schedule: bad or missing value for -f: \"\"\n", 1);
    // An empty file is a season file without any of its statements.
    run_result r = run({"-f", blank, "1/20"});
    EXPECT_EQ(r.out, "");
    // Searches for one line and not the whole text, which leaves room for messages about the other
    // statements that an empty file lacks.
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
    // Three games now: aaa is host on 1/21 and visitor on 1/20 and 1/22, so 1 home and 2 away, and
    // bbb the reverse. Each warning points at the team's own line, 5 or 6. The report for 1/20 is
    // unchanged because the extra game is on another day.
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
    // The order matters: first the warning with file and line, from reading the season, then the
    // refusal under the program's name, which sets status 1.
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

// A fixture's checks, never printed, keep their places among the findings all
// the same: of two errors between 1100 clashes, the one among the first 1000
// findings is printed, the one past them counted.
TEST_F(SeasonFile, UnprintedChecksOfAFixtureKeepTheirPlaces)
{
    std::string rows = "date,visitor,host\n";
    for (int k = 1; k <= 1100; k++) {
        rows += "1/20/1995,bbb,aaa\n";
        if (k == 500 || k == 1050)
            rows += "1/21/1995,aaa,aaa\n";
    }
    std::string csv = write("g.csv", rows);
    std::string season =
        write("clashes.season", "fixture\n" + TINY + TINY_GAMES + "games \"g.csv\"\n");
    expect_run(run({"-f", season, "1/20"}), "",
               csv + ":502: aaa cannot play itself\n" + season + ": 1 more finding\n", 1);
}

TEST_F(SeasonFile, GamesFileBesideTheSeasonFile)
{
    // The games statement gives a bare name, which has to be looked up in league/, the folder of
    // the season file. The rows name teams by city, code and nickname, and once in capitals, and
    // must still give the same game on 1/20 as TINY_GAMES.
    std::string season = write("league/my.season", TINY + "games \"games.csv\"\n");
    write("league/games.csv", "date,visitor,host\n1995-01-20,Alpha,bbb\n1995-01-21,Bears,ALPHA\n");
    // The tests run in the build folder, not beside the season file.
    expect_run(run({"-f", season, "1/20"}), TINY_1_20, "", 0);
    std::string broken = write("league/broken.season", TINY + "games \"none.csv\"\n");
    expect_run(run({"-f", broken, "1/20"}), "",
               broken + ":7: cannot read \"none.csv\": No such file or directory\n", 1);
}

// A games file given to -f: one line that says so and names the season file's
// manual, whatever the file's delimiter; a season file with faults, whose first
// line only looks like one, still gets its findings.
TEST_F(SeasonFile, AGamesFileForASeasonFile)
{
    const std::string games[] = {
        "Date,Time,Visitor,Home\n2026-10-10,19:00,tor,mtl\n2026-10-11,19:00,mtl,tor\n",
        "\xEF\xBB\xBFTag;Datum;Zeit;Home;Away\r\nSa;10.10.2026;19:45;Bern;Zug\r\n",
        "id\tdate\tstart\taway\thome\n1\t2026-10-10\t2026-10-10T23:00:00Z\ttor\tmtl\n",
        "\"Start (ET)\",\"Date\",Away,Home\n7:00 PM,10/10/2026,tor,mtl\n",
    };
    for (const std::string &text : games) {
        std::string csv = write("games.csv", text);
        SCOPED_TRACE(text);
        expect_run(run({"-f", csv, "1/20"}), "",
                   "schedule: " + csv +
                       ": a games file, not a season file: its first line is a CSV header (see "
                       "schedule-season(5); schedule -I " +
                       csv + " prints a season file that reads it)\n",
                   1);
    }
    struct {
        const char *name;
        std::string first_line;
    } const not_headers[] = {
        {"a comment", "# Tiny, the test league\n"},
        {"words split by tabs", "credit\t\"the tests\"\n"},
        {"a game line split by tabs", "1/20\taaa\tbbb\n"},
        {"a comma in a string", "season \"Tiny, again\"\n"},
    };
    for (const auto &c : not_headers) {
        SCOPED_TRACE(c.name);
        std::string season = write("faulty.season", c.first_line + TINY + "team ccc\n");
        run_result r = run({"-f", season, "1/20"});
        EXPECT_NE(r.err.find(season + ":8: expected: team CODE \"CITY\" \"NAME\"\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("CSV header"), std::string::npos) << r.err;
        EXPECT_EQ(r.status, 1);
    }
}

// The UID lines of an iCalendar export.
std::string uids_of(const std::string &ics)
{
    std::string uids;
    for (std::size_t at = ics.find("\nUID:"); at != std::string::npos;
         at = ics.find("\nUID:", at + 1))
        uids += ics.substr(at + 1, ics.find('\r', at) - at - 1) + "\n";
    return uids;
}

// A game is known by one scheme in every season, whether or not it says
// when and where its games are: the league's id, else VIS-HOST-K. No two
// games share an identity: one made of a visitor, host and number that an
// id already is gets a further number.
TEST_F(SeasonFile, EveryGameItsOwnIdentityOfOneScheme)
{
    const std::string tiny_uids = "UID:aaa-bbb-1@Tiny\nUID:bbb-aaa-1@Tiny\n";
    std::string plain = write("plain.season", TINY + TINY_GAMES);
    EXPECT_EQ(uids_of(run({"-f", plain, "-oics"}).out), tiny_uids);
    // The same games once the season gives a revision, a status, a zone, a time.
    std::string revised =
        write("revised.season", TINY + "revision 2 1/2/1995\n" + "zone America/New_York\n" +
                                    "1/20 aaa bbb 19:30\n1/21 bbb aaa postponed\n");
    EXPECT_EQ(uids_of(run({"-f", revised, "-oics"}).out), tiny_uids);

    // aaa's second game at bbb would be aaa-bbb-2, an id of its first: and
    // aaa-bbb-2-2 is the id of another game.
    std::string taken =
        write("taken.season", "fixture\n" + TINY +
                                  "1/20 aaa bbb id aaa-bbb-2\n1/21 bbb aaa id aaa-bbb-2-2\n" +
                                  "1/22 aaa bbb\n");
    run_result r = run({"-f", taken, "-oics"});
    EXPECT_EQ(uids_of(r.out), "UID:aaa-bbb-2@Tiny\nUID:aaa-bbb-2-2@Tiny\nUID:aaa-bbb-2-3@Tiny\n");
    EXPECT_EQ(r.err, "");
    // K counts the visitor's games at the host in date order, whatever the
    // order of the lines, a day given as a row among them.
    std::string ordered =
        write("ordered.season", "season \"Tiny\"\ncredit \"the tests\"\nstart 1/20/1995 Friday\n"
                                "end 1/26/1995\nteam aaa \"Alpha\" \"Aces\"\n"
                                "team bbb \"Bravo\" \"Bears\"\nzone America/New_York\n"
                                "1/24 aaa bbb\n1/20 aaa bbb\n1/23 bbb aaa\nrow 1/22 b+\n"
                                "1/25 aaa bbb 19:00\n");
    EXPECT_EQ(uids_of(run({"-f", ordered, "-oics"}).out),
              "UID:aaa-bbb-1@Tiny\nUID:aaa-bbb-2@Tiny\nUID:bbb-aaa-1@Tiny\n"
              "UID:aaa-bbb-3@Tiny\nUID:aaa-bbb-4@Tiny\n");
    // The CSV export gives the same identities, and reads back to the same.
    run_result csv = run({"-f", taken, "-ocsv"});
    EXPECT_NE(csv.out.find(",aaa-bbb-2-3,"), std::string::npos) << csv.out;
    std::string again = write("again.season", "fixture\n" + TINY + "games \"again.csv\"\n");
    write("again.csv", csv.out);
    EXPECT_EQ(uids_of(run({"-f", again, "-oics"}).out), uids_of(r.out));
}

// A content line folds before the unit that would take it past 75 octets,
// whichever way its value is written: an escape pair or a UTF-8 character
// of a TEXT value, a '.' and two hex digits of a UID, each kept whole on the
// line that it fits or moved whole to the next. The title's length sets
// where the unit falls.
TEST_F(SeasonFile, ExportFoldsBeforeAWholeUnit)
{
    const std::string teams = TINY.substr(TINY.find('\n') + 1);
    struct fold_case {
        std::string title;
        std::string lines; // what the export holds, CRLF and all
    };
    const std::string x58(58, 'x');
    const std::vector<fold_case> cases = {
        // "UID:aaa-bbb-1@" and 58 letters are 72 octets: ".2C" fits, and
        // one letter more moves it whole.
        {x58 + ",", "\r\nUID:aaa-bbb-1@" + x58 + ".2C\r\nDTSTAMP"},
        {x58 + "x,yz", "\r\nUID:aaa-bbb-1@" + x58 + "x\r\n .2Cyz\r\nDTSTAMP"},
        {x58 + "xxx,", "\r\nUID:aaa-bbb-1@" + x58 + "xxx\r\n .2C\r\nDTSTAMP"},
        // "NAME:" and 68 letters are 73 octets: "\," or "é" fits, and one
        // letter more moves it whole.
        {x58 + std::string(10, 'x') + ",",
         "\r\nNAME:" + x58 + std::string(10, 'x') + "\\,\r\n : All"},
        {x58 + std::string(11, 'x') + ",",
         "\r\nNAME:" + x58 + std::string(11, 'x') + "\r\n \\,: All"},
        {x58 + std::string(10, 'x') + "\xC3\xA9",
         "\r\nNAME:" + x58 + std::string(10, 'x') + "\xC3\xA9\r\n : All"},
        {x58 + std::string(11, 'x') + "\xC3\xA9",
         "\r\nNAME:" + x58 + std::string(11, 'x') + "\r\n \xC3\xA9: All"},
        // A UID of a league's id: '_' and '.' written as units of three.
        {"Tiny", "\r\nUID:a.5Fb.2Ec@Tiny\r\n"},
    };
    for (const fold_case &c : cases) {
        std::string season = write("fold.season", "season \"" + c.title + "\"\n" + teams +
                                                      "1/20 aaa bbb\n1/21 bbb aaa id a_b.c\n");
        run_result r = run({"-f", season, "-oics"});
        EXPECT_NE(r.out.find(c.lines), std::string::npos) << c.title << "\n" << r.out;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

} // namespace
