// Seasons as leagues publish them, each read through -f and checked game by
// game in its CSV export (every game's date, teams, time and zone at its
// venue, start in UTC and venue): a teams file, dates from the games, headers
// mapped by a games line, a file's own delimiter, dates, zone words and
// instants. The fixtures are in tests/fixtures/published/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "runner.h"

// The zone rules the expected times are written against.
static const std::vector<std::string> ZONES = {"TZ=UTC", "TZDIR=" TEST_ZONEINFO};

// Runs each season with -ocsv and no team or date, which exports the season whole, and compares
// the full text, so one wrong column, row or line ending fails that shape. The expected rows stand
// in date order even where the fixture's own rows do not.
TEST(Published, EachShapeGameByGame)
{
    struct shape {
        // Used only in the trace, so that a failure names the shape it came from.
        const char *name;
        const char *program;
        // The complete expected output, header included. Lines end in CRLF. Adjacent literals join
        // with nothing between them, so a row broken after "Brook " needs that trailing space.
        const char *csv;
    };
    // A row's date is the day at the venue, not the UTC day: 19:30 in America/Chicago on
    // 2026-10-09 is five hours behind UTC, so start_utc is 2026-10-10T00:30:00Z while the date
    // stays 10-09. A TBD time leaves start_utc empty; a season without zones leaves time and zone
    // empty but keeps the start. A venue holding a comma is quoted. Score, decision and phase
    // columns stand in the header only for the shape whose games carry a phase.
    const shape shapes[] = {
        {"a teams file and instants in UTC, rows in no order, no zone",
         PROGRAM_fixture_published_coastal,
         "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,note,"
         "id,time,zone,start_utc,status,venue\r\n"
         "2026-10-09,Friday,crn,Cranmoor,Herons,brk,Brook "
         "Falls,Otters,,2026020001,,,2026-10-09T23:00:00Z,scheduled,Falls Arena\r\n"
         "2026-10-09,Friday,stn,Stonewater,Pike,pin,Pine "
         "Bay,Loons,,2026020002,,,2026-10-10T00:30:00Z,scheduled,Bay Center\r\n"
         "2026-10-10,Saturday,brk,Brook "
         "Falls,Otters,stn,Stonewater,Pike,,2026020003,,,2026-10-10T23:00:00Z,scheduled,Stone "
         "Hall\r\n"
         "2026-10-10,Saturday,pin,Pine "
         "Bay,Loons,crn,Cranmoor,Herons,,2026020004,,,2026-10-10T17:00:00Z,scheduled,Moor Rink\r\n"
         "2026-10-12,Monday,brk,Brook "
         "Falls,Otters,crn,Cranmoor,Herons,,2026020005,,,2026-10-12T23:30:00Z,scheduled,Moor "
         "Rink\r\n"
         "2026-10-13,Tuesday,pin,Pine "
         "Bay,Loons,stn,Stonewater,Pike,,2026020006,,,2026-10-14T00:00:00Z,scheduled,Stone Hall\r\n"
         "2026-10-14,Wednesday,crn,Cranmoor,Herons,pin,Pine "
         "Bay,Loons,,2026020007,,,2026-10-14T23:00:00Z,scheduled,Bay Center\r\n"
         "2026-10-14,Wednesday,stn,Stonewater,Pike,brk,Brook "
         "Falls,Otters,,2026020008,,,2026-10-14T23:00:00Z,scheduled,Falls Arena\r\n"},
        {"a teams file of arenas and zones, venue-local times, a site by arena and city",
         PROGRAM_fixture_published_lakes,
         "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,note,"
         "id,time,zone,start_utc,status,venue\r\n"
         "2026-10-09,Friday,crn,Cranmoor,Herons,brk,Brook "
         "Falls,Otters,,crn-brk-1,19:00,America/New_York,2026-10-09T23:00:00Z,scheduled,Falls "
         "Arena\r\n"
         "2026-10-09,Friday,stn,Stonewater,Pike,pin,Pine "
         "Bay,Loons,,stn-pin-1,19:30,America/Chicago,2026-10-10T00:30:00Z,scheduled,Bay Center\r\n"
         "2026-10-10,Saturday,brk,Brook "
         "Falls,Otters,stn,Stonewater,Pike,,brk-stn-1,19:00,America/"
         "Chicago,2026-10-11T00:00:00Z,scheduled,Stone Hall\r\n"
         "2026-10-10,Saturday,pin,Pine "
         "Bay,Loons,crn,Cranmoor,Herons,,pin-crn-1,13:00,America/"
         "New_York,2026-10-10T17:00:00Z,scheduled,Moor Rink\r\n"
         "2026-10-12,Monday,brk,Brook "
         "Falls,Otters,crn,Cranmoor,Herons,,brk-crn-1,19:00,America/"
         "New_York,2026-10-12T23:00:00Z,scheduled,Moor Rink\r\n"
         "2026-10-13,Tuesday,pin,Pine "
         "Bay,Loons,stn,Stonewater,Pike,,pin-stn-1,19:00,America/"
         "Chicago,2026-10-14T00:00:00Z,scheduled,\"Lakeside Park, Pine Bay\"\r\n"
         "2026-10-14,Wednesday,crn,Cranmoor,Herons,pin,Pine "
         "Bay,Loons,,crn-pin-1,TBD,America/Chicago,,scheduled,Bay Center\r\n"
         "2026-10-14,Wednesday,stn,Stonewater,Pike,brk,Brook "
         "Falls,Otters,,stn-brk-1,19:00,America/New_York,2026-10-14T23:00:00Z,scheduled,Falls "
         "Arena\r\n"},
        {"semicolons, German headers mapped, the host first, D.M.YYYY, BOM, CRLF",
         PROGRAM_fixture_published_nordliga,
         "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,note,"
         "id,time,zone,start_utc,status,venue,visitor_score,host_score,decision,phase\r\n"
         "2026-10-09,Friday,nor,Nordby,IK,sjo,Sjostad,HC,,nor-sjo-1,19:45,Europe/Stockholm,"
         "2026-10-09T17:45:00Z,scheduled,,,,,Qualifikation\r\n"
         "2026-10-09,Friday,ost,Ostra Vik,Vikings,vas,Vastby,BK,,ost-vas-1,19:30,Europe/Stockholm,"
         "2026-10-09T17:30:00Z,scheduled,,,,,Qualifikation\r\n"
         "2026-10-10,Saturday,sjo,Sjostad,HC,nor,Nordby,IK,,sjo-nor-1,19:45,Europe/Stockholm,"
         "2026-10-10T17:45:00Z,scheduled,,,,,Qualifikation\r\n"
         "2026-10-10,Saturday,vas,Vastby,BK,ost,Ostra "
         "Vik,Vikings,,vas-ost-1,17:00,Europe/Stockholm,"
         "2026-10-10T15:00:00Z,scheduled,,,,,Qualifikation\r\n"},
        {"the time column's zone in its header, starts with fractions and +0000",
         PROGRAM_fixture_published_et,
         "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,note,"
         "id,time,zone,start_utc,status,venue\r\n"
         "2026-10-12,Monday,rdg,Ridgeway,Rams,hbc,Harbor "
         "City,Gulls,,rdg-hbc-1,19:00,America/New_York,2026-10-12T23:00:00Z,scheduled,\r\n"
         "2026-10-12,Monday,smt,Summit,Peaks,prf,Prairie "
         "Falls,Hawks,,smt-prf-1,19:30,America/Chicago,2026-10-13T00:30:00Z,scheduled,Falls "
         "Dome\r\n"
         "2026-10-13,Tuesday,hbc,Harbor "
         "City,Gulls,smt,Summit,Peaks,,hbc-smt-1,19:30,America/"
         "New_York,2026-10-13T23:30:00Z,scheduled,\r\n"
         "2026-10-13,Tuesday,prf,Prairie "
         "Falls,Hawks,rdg,Ridgeway,Rams,,prf-rdg-1,20:00,America/"
         "Chicago,2026-10-14T01:00:00Z,scheduled,Ram Pen\r\n"},
        {"12-hour times in the games line's zone, unnamed and repeated columns",
         PROGRAM_fixture_published_eastern,
         "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,note,"
         "id,time,zone,start_utc,status,venue\r\n"
         "2026-10-16,Friday,rdg,Ridgeway,Rams,hbc,Harbor "
         "City,Gulls,,rdg-hbc-1,19:00,America/New_York,2026-10-16T23:00:00Z,scheduled,\r\n"
         "2026-10-16,Friday,smt,Summit,Peaks,prf,Prairie "
         "Falls,Hawks,,smt-prf-1,19:30,America/New_York,2026-10-16T23:30:00Z,scheduled,\r\n"
         "2026-10-17,Saturday,hbc,Harbor "
         "City,Gulls,smt,Summit,Peaks,,hbc-smt-1,13:00,America/"
         "New_York,2026-10-17T17:00:00Z,scheduled,\r\n"
         "2026-10-17,Saturday,prf,Prairie "
         "Falls,Hawks,rdg,Ridgeway,Rams,,prf-rdg-1,20:00,America/"
         "New_York,2026-10-18T00:00:00Z,scheduled,\r\n"},
        {"tabs, Time (ET), a weekday column, codes in capitals", PROGRAM_fixture_published_tabs,
         "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,note,"
         "id,time,zone,start_utc,status,venue\r\n"
         "2026-10-16,Friday,rdg,Ridgeway,Rams,hbc,Harbor "
         "City,Gulls,,rdg-hbc-1,19:00,America/New_York,2026-10-16T23:00:00Z,scheduled,\r\n"
         "2026-10-16,Friday,smt,Summit,Peaks,prf,Prairie "
         "Falls,Hawks,,smt-prf-1,18:30,America/Chicago,2026-10-16T23:30:00Z,scheduled,Falls "
         "Dome\r\n"
         "2026-10-17,Saturday,hbc,Harbor "
         "City,Gulls,smt,Summit,Peaks,,hbc-smt-1,13:00,America/"
         "New_York,2026-10-17T17:00:00Z,scheduled,\r\n"
         "2026-10-17,Saturday,prf,Prairie "
         "Falls,Hawks,rdg,Ridgeway,Rams,,prf-rdg-1,19:00,America/"
         "Chicago,2026-10-18T00:00:00Z,scheduled,Ram Pen\r\n"},
    };
    for (const shape &s : shapes) {
        SCOPED_TRACE(s.name);
        run_result r = run_program(s.program, {"schedule", "-ocsv"}, ZONES);
        // EXPECT rather than ASSERT lets a failing shape still report its error text and status,
        // and lets the later shapes run.
        EXPECT_EQ(r.out, s.csv);
        // A message on standard error fails the shape even when its CSV is right.
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

// A league read from its teams file prints, byte for byte, what the same
// league written with team, venue and division lines prints.
TEST(Published, TeamsFileIsTheTeamLines)
{
    // Every command runs against both leagues, though a code such as brk belongs to one of them.
    // That is why the loop compares exit statuses with each other and does not ask for zero.
    const std::vector<std::vector<std::string>> commands = {
        {"10/9"}, {"-h"},    {"brk", "10/9"}, {"-C", "10"}, {"-S"},
        {"-v"},   {"-ocsv"}, {"-ojson"},      {"-oics"},    {"nor", "sou", "10/1"}};
    // The two members of a pair must describe the same league, since their outputs are compared
    // with each other and not with a stored text.
    const struct {
        const char *file;
        const char *lines;
    } pairs[] = {{PROGRAM_fixture_published_lakes, PROGRAM_fixture_published_lakes_lines},
                 {PROGRAM_fixture_bigleague_teams, PROGRAM_fixture_bigleague_lines}};
    for (const auto &p : pairs)
        for (const std::vector<std::string> &args : commands) {
            // The parentheses build a std::string first; p.file + " " would try to add two
            // pointers and not compile. Only the first argument is shown, so {"brk", "10/9"} is
            // traced as brk, and no command in the table may be empty.
            SCOPED_TRACE(p.file + (" " + args[0]));
            std::vector<std::string> argv = {"schedule"};
            argv.insert(argv.end(), args.begin(), args.end());
            // Both runs get the same arguments and the same zone rules, so a difference can come
            // only from how the league was written.
            run_result a = run_program(p.file, argv, ZONES);
            run_result b = run_program(p.lines, argv, ZONES);
            EXPECT_EQ(a.out, b.out);
            EXPECT_EQ(a.err, b.err);
            EXPECT_EQ(a.status, b.status);
            // Without this, two programs that both print nothing would count as equal. A command
            // added to the table must therefore print something on standard output for both
            // leagues.
            EXPECT_FALSE(a.out.empty());
        }
}

// The CSV export of a league read from its published files reads back as the
// same games: a start at a venue in no zone, a site by its arena and city.
TEST(Published, ExportReadsBack)
{
    // mkdtemp replaces the six X's in place, so dir must be a modifiable string and the X's must
    // stay at its end. From the next line on it holds the real directory name.
    std::string dir = testing::TempDir() + "published-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const struct {
        // Exported first; its output then becomes the games file of the second season.
        const char *program;
        const char *teams;
        // Season lines written just before the games line, so the text must be empty or end in a
        // newline. The lakes league needs its site here because its export names the venue
        // "Lakeside Park, Pine Bay", which is matched by arena and city.
        const char *more;
    } leagues[] = {{PROGRAM_fixture_published_coastal, "coastal-teams.csv", ""},
                   {PROGRAM_fixture_published_lakes, "lakes-teams.csv",
                    "site \"Lakeside Park\" \"Pine Bay\" America/Chicago\n"}};
    for (const auto &league : leagues) {
        SCOPED_TRACE(league.teams);
        run_result first = run_program(league.program, {"schedule", "-ocsv"}, ZONES);
        // ASSERT, because reading back the output of a failed export would prove nothing.
        ASSERT_EQ(first.status, 0);
        // Binary mode here and in the writes below keeps the bytes as they are, line endings
        // included.
        std::ifstream in(std::string(PUBLISHED_DIR "/") + league.teams, std::ios::binary);
        std::stringstream teams;
        teams << in.rdbuf();
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the second program reads it. Opening also truncates, so the second
        // league does not inherit text from the first.
        std::ofstream(dir + "/teams.csv", std::ios::binary) << teams.str();
        std::ofstream(dir + "/games.csv", std::ios::binary) << first.out;
        // Names both files without a directory, as they lie beside the season file. The title
        // differs from the league's own without harm, since the CSV has no column for it.
        std::ofstream(dir + "/again.season", std::ios::binary)
            << "season \"Again\"\ncredit \"c\"\nteams \"teams.csv\"\n"
            << league.more << "games \"games.csv\"\n";
        run_result again =
            run_program(season_file_program(dir + "/again.season"), {"schedule", "-ocsv"}, ZONES);
        EXPECT_EQ(again.err, "");
        // Equality covers the hard rows too: the coastal game dated 2026-10-09 that starts at
        // 2026-10-10T00:30:00Z, with time and zone empty, must keep its date and not take the UTC
        // one.
        EXPECT_EQ(again.out, first.out);
    }
    // Runs once, after both leagues have used the directory. The single quotes keep a path with
    // spaces one argument.
    std::system(("rm -rf '" + dir + "'").c_str());
}
