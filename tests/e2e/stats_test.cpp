// Schedule statistics (-S) as a user sees them: the figures of a small season
// counted by hand, as a text table, JSON and CSV, over the whole season and
// over ranges; every misuse and bad range; the text table's width for the
// Orlune and the 32-team seasons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runner.h"

// The legend under every text table.
static const char LEGEND[] =
    "\n"
    "B2B: games the day after a game. 3in4: games with two others in the three\n"
    "days before. Rest: mean days without a game between games. Trip, Stand: most\n"
    "away, home games in a row. Light: games on days when fewer than half of the\n"
    "league's teams play.\n"
    "\n"
    "Games per week, Monday to Sunday:\n";

static const char TABLE_HEADING[] =
    "Team           Games  Home  Away   B2B  3in4  Rest  Trip Stand Light\n";

// The season of tests/fixtures/stats.season, six teams, Wednesday 11/29/2023
// to Wednesday 1/3/2024. Its games by day, visitor first; one game is a light
// night (two of six teams play), two or three games are not:
//
//   Wed 11/29  bbb@ccc ddd@eee            Tue 12/12  ccc@aaa eee@ddd
//   Thu 11/30  aaa@bbb          light     Thu 12/14  aaa@ddd bbb@eee
//   Fri 12/1   aaa@ccc ddd@eee            (the week of Monday 12/18: none)
//   Sun 12/3   ddd@aaa bbb@eee fff@ccc    Sun 12/31  aaa@bbb          light
//   Tue 12/5   aaa@eee          light     Mon 1/1    bbb@aaa eee@ccc
//   Fri 12/8   aaa@bbb ccc@ddd            Wed 1/3    eee@aaa          light
//   Sun 12/10  aaa@ccc          light
//
// Weeks from Monday: 11/27 (11/29 to 12/3), 12/4, 12/11, 12/18, 12/25, 1/1.
//
// Alder (aaa), the whole season: A 11/30, A 12/1, H 12/3, A 12/5, A 12/8,
// A 12/10, H 12/12, A 12/14, A 12/31, H 1/1, H 1/3: 11 games, 4 home, 7 away.
// Back-to-backs: 12/1 (across the month's end) and 1/1 (across the new year).
// Three in four: 12/3 (11/30 and 12/1 in 11/30-12/2) and 1/3 (12/31 and 1/1).
// Rest: 0+1+1+2+1+1+1+16+0+1 = 24 days over 10 gaps, 2.40. Road trip 12/5,
// 12/8, 12/10: 3 (the days off between do not break it; 12/12 at home does);
// 12/14 and 12/31 make 2. Home stand 1/1, 1/3: 2. Light: 11/30, 12/5, 12/10,
// 12/31, 1/3: 5. Weeks 3 3 2 0 1 2.
// Birch (bbb): A 11/29, H 11/30, A 12/3, H 12/8, A 12/14, H 12/31, A 1/1: 7,
// 3 home, 4 away; back-to-backs 11/30 and 1/1; no three in four (11/29 lies
// four days before 12/3); rest 0+2+4+5+16+0 = 27 over 6, 4.50; no two away or
// home games in a row; light 11/30, 12/31. Weeks 3 1 1 0 1 1.
// Cedar (ccc): H 11/29, H 12/1, H 12/3, A 12/8, H 12/10, A 12/12, H 1/1: 7,
// 5 home, 2 away; rest 1+1+4+1+1+19 = 27 over 6, 4.50; home stand 3; light
// 12/10. Weeks 3 2 1 0 0 1.
// Dogwood (ddd): A 11/29, A 12/1, A 12/3, H 12/8, H 12/12, H 12/14: 6, 3 and
// 3; rest 1+1+4+3+1 = 10 over 5, 2.00; trip 3, stand 3; no light night.
// Elm (eee): H 11/29, 12/1, 12/3, 12/5, A 12/12, H 12/14, A 1/1, A 1/3: 8, 5
// home, 3 away; rest 1+1+1+6+1+17+1 = 28 over 7, 4.00; trip 2, stand 4;
// light 12/5, 1/3.
// Fir (fff): one game, away at Cedar on 12/3: no rest figure.
TEST(Stats, WholeSeasonCountedByHand)
{
    check_cases(PROGRAM_fixture_stats,
                {{"the league, every team in team order",
                  {"-S"},
                  std::string("Stats test statistics: All games, 11/29 - 1/3\n") + TABLE_HEADING +
                      "Alder             11     4     7     2     2  2.40     3     2     5\n"
                      "Birch              7     3     4     2     0  4.50     1     1     2\n"
                      "Cedar              7     5     2     0     0  4.50     1     3     1\n"
                      "Dogwood            6     3     3     0     0  2.00     3     3     0\n"
                      "Elm                8     5     3     0     0  4.00     2     4     2\n"
                      "Fir                1     0     1     0     0     -     1     0     0\n" +
                      LEGEND +
                      "               Nov Dec             Jan\n"
                      "Team            27   4  11  18  25   1\n"
                      "Alder            3   3   2   0   1   2\n"
                      "Birch            3   1   1   0   1   1\n"
                      "Cedar            3   2   1   0   0   1\n"
                      "Dogwood          3   1   2   0   0   0\n"
                      "Elm              3   1   2   0   0   2\n"
                      "Fir              1   0   0   0   0   0\n",
                  "",
                  0},
                 {"a division as JSON: Dogwood, Elm and Fir, Fir without a rest figure",
                  {"-S", "-ojson", "eas"},
                  "{\n"
                  "  \"season\": \"Stats test\",\n"
                  "  \"selection\": \"East division games\",\n"
                  "  \"from\": \"2023-11-29\",\n"
                  "  \"to\": \"2024-01-03\",\n"
                  "  \"teams\": [\n"
                  "    {\"code\": \"ddd\", \"city\": \"Dogwood\", \"name\": \"Ducks\", \"games\": "
                  "6, \"home\": 3, \"away\": 3, \"back_to_backs\": 0, \"three_in_four\": 0, "
                  "\"rest_days\": 2.00, \"longest_road_trip\": 3, \"longest_home_stand\": 3, "
                  "\"light_night_games\": 0, \"weeks\": [{\"monday\": \"2023-11-27\", \"games\": "
                  "3}, {\"monday\": \"2023-12-04\", \"games\": 1}, {\"monday\": \"2023-12-11\", "
                  "\"games\": 2}, {\"monday\": \"2023-12-18\", \"games\": 0}, {\"monday\": "
                  "\"2023-12-25\", \"games\": 0}, {\"monday\": \"2024-01-01\", \"games\": 0}]},\n"
                  "    {\"code\": \"eee\", \"city\": \"Elm\", \"name\": \"Eagles\", \"games\": 8, "
                  "\"home\": 5, \"away\": 3, \"back_to_backs\": 0, \"three_in_four\": 0, "
                  "\"rest_days\": 4.00, \"longest_road_trip\": 2, \"longest_home_stand\": 4, "
                  "\"light_night_games\": 2, \"weeks\": [{\"monday\": \"2023-11-27\", \"games\": "
                  "3}, {\"monday\": \"2023-12-04\", \"games\": 1}, {\"monday\": \"2023-12-11\", "
                  "\"games\": 2}, {\"monday\": \"2023-12-18\", \"games\": 0}, {\"monday\": "
                  "\"2023-12-25\", \"games\": 0}, {\"monday\": \"2024-01-01\", \"games\": 2}]},\n"
                  "    {\"code\": \"fff\", \"city\": \"Fir\", \"name\": \"Foxes\", \"games\": 1, "
                  "\"home\": 0, \"away\": 1, \"back_to_backs\": 0, \"three_in_four\": 0, "
                  "\"rest_days\": null, \"longest_road_trip\": 1, \"longest_home_stand\": 0, "
                  "\"light_night_games\": 0, \"weeks\": [{\"monday\": \"2023-11-27\", \"games\": "
                  "1}, {\"monday\": \"2023-12-04\", \"games\": 0}, {\"monday\": \"2023-12-11\", "
                  "\"games\": 0}, {\"monday\": \"2023-12-18\", \"games\": 0}, {\"monday\": "
                  "\"2023-12-25\", \"games\": 0}, {\"monday\": \"2024-01-01\", \"games\": 0}]}\n"
                  "  ]\n"
                  "}\n",
                  "",
                  0}});
}

// Only the days of the range count, as if the season were the range alone.
TEST(Stats, RangesCountedByHand)
{
    check_cases(
        PROGRAM_fixture_stats,
        {
            // From Friday 12/1 to 12/31: the first week, of Monday 11/27, holds
            // only 12/1 to 12/3. Alder's 12/1 follows a game of 11/30, before
            // the range: no back-to-back, and 12/3 is no three in four. Alder:
            // A 12/1, H 12/3, A 12/5, 12/8, 12/10, H 12/12, A 12/14, 12/31: 8, 2
            // home; rest 30 - 7 = 23 days over 7 gaps, 3.29 (3.2857 rounded);
            // light 12/5, 12/10, 12/31. Birch: A 12/3, H 12/8, A 12/14, H 12/31;
            // rest 28 - 3 = 25 over 3, 8.33. Cedar: H 12/1, 12/3, A 12/8, H 12/10,
            // A 12/12; rest 7 over 4, 1.75. Dogwood: A 12/1, 12/3, H 12/8, 12/12,
            // 12/14; Elm: H 12/1, 12/3, 12/5, A 12/12, H 12/14; each 9 over 4, 2.25.
            {"a range that starts mid-week, as CSV",
             {"-S", "-ocsv", "12/1", "12/31"},
             "code,city,name,games,home,away,back_to_backs,three_in_four,rest_days,"
             "longest_road_trip,longest_home_stand,light_night_games,2023-11-27,2023-12-04,"
             "2023-12-11,2023-12-18,2023-12-25\r\n"
             "aaa,Alder,Axes,8,2,6,0,0,3.29,3,1,3,2,3,2,0,1\r\n"
             "bbb,Birch,Bees,4,2,2,0,0,8.33,1,1,1,1,1,1,0,1\r\n"
             "ccc,Cedar,Crows,5,3,2,0,0,1.75,1,2,1,2,2,1,0,0\r\n"
             "ddd,Dogwood,Ducks,5,3,2,0,0,2.25,2,3,0,2,1,2,0,0\r\n"
             "eee,Elm,Eagles,5,4,1,0,0,2.25,1,3,1,2,1,2,0,0\r\n"
             "fff,Fir,Foxes,1,0,1,0,0,,1,0,0,1,0,0,0,0\r\n",
             "",
             0},
            // From Sunday 12/31 to the end: A 12/31, H 1/1, H 1/3. 1/1 is a
            // back-to-back and 1/3 a three in four; rest 0 + 1 over 2, 0.50.
            {"one team from a date to the season's end",
             {"-S", "aaa", "12/31"},
             std::string("Stats test statistics: Axes games, 12/31 - 1/3\n") + TABLE_HEADING +
                 "Alder              3     2     1     1     1  0.50     1     2     2\n" + LEGEND +
                 "               Dec Jan\n"
                 "Team            25   1\n"
                 "Alder            1   2\n",
             "",
             0},
            {"one day without games",
             {"-S", "wes", "12/18", "12/18"},
             std::string("Stats test statistics: West division games, 12/18 - 12/18\n") +
                 TABLE_HEADING +
                 "Alder              0     0     0     0     0     -     0     0     0\n"
                 "Birch              0     0     0     0     0     -     0     0     0\n"
                 "Cedar              0     0     0     0     0     -     0     0     0\n" +
                 LEGEND +
                 "               Dec\n"
                 "Team            18\n"
                 "Alder            0\n"
                 "Birch            0\n"
                 "Cedar            0\n",
             "",
             0},
            // -m changes nothing without -C, and options may follow the codes.
            {"-m and the order of the options",
             {"aaa", "-m", "-S", "-ojson", "1/3"},
             "{\n  \"season\": \"Stats test\",\n  \"selection\": \"Axes games\",\n"
             "  \"from\": \"2024-01-03\",\n  \"to\": \"2024-01-03\",\n  \"teams\": [\n"
             "    {\"code\": \"aaa\", \"city\": \"Alder\", \"name\": \"Axes\", \"games\": 1, "
             "\"home\": 1, \"away\": 0, \"back_to_backs\": 0, \"three_in_four\": 0, "
             "\"rest_days\": null, \"longest_road_trip\": 0, \"longest_home_stand\": 1, "
             "\"light_night_games\": 1, \"weeks\": [{\"monday\": \"2024-01-01\", \"games\": "
             "1}]}\n  ]\n}\n",
             "",
             0},
        });
}

// Every misuse ends the run with one line and exit status 1, before any output.
TEST(Stats, Errors)
{
    auto fail = [](const char *name, std::vector<std::string> args, const std::string &message) {
        return program_case{name, std::move(args), "", "schedule: " + message + "\n", 1};
    };
    check_cases(
        PROGRAM_schedule_orlune,
        {
            fail("-H", {"-S", "-H", "bos"}, "-H does not apply to -S"),
            fail("-A, also before -S", {"-A", "-S", "nea"}, "-A does not apply to -S"),
            fail("-C", {"-S", "-C", "2"}, "-C does not apply to -S"),
            fail("-n", {"-S", "-n5", "bos", "2/1"}, "-n does not apply to -S"),
            fail("-oics", {"-S", "-oics"}, "-oics does not apply to -S"),
            fail("two teams", {"-S", "bos", "nyr"}, "-S takes one team or division, not two"),
            fail("a team and a division", {"-S", "nea", "bos"},
                 "-S takes one team or division, not two"),
            fail("two divisions", {"-S", "nea", "nea"}, "-S takes one team or division, not two"),
            fail("the second date before the first", {"-S", "3/1", "2/28"},
                 "bad range: 2/28 is before 3/1"),
            fail("a first date after the season", {"-S", "5/4"},
                 "The Orlune 94-95 lockout update season runs from 1/20 - 5/3"),
            fail("a second date before the season", {"-S", "bos", "1/20", "1/19"},
                 "The Orlune 94-95 lockout update season runs from 1/20 - 5/3"),
            fail("a bad day", {"-S", "2/29"}, "bad day in date: 2/29"),
            fail("a bad month", {"-S", "1/20", "13/1"}, "bad month in date: 13/1"),
            fail("not a date", {"-S", "1/20", "3x"}, "bad date: 3x...format is \"mm/dd\""),
            fail("three dates", {"-S", "1/20", "2/1", "3/1"}, "too many dates for -S: 3/1"),
        });
}

// The text fits 80 columns in both real-size leagues (26 teams with names like
// "NY Islanders", 32 with "Xavier Springs"), for the league, each division and
// a team; the league's has a row per team in the table and in each block of
// weeks.
TEST(Stats, TextFitsEightyColumns)
{
    struct league_case {
        const char *name;
        std::string program;
        std::vector<std::string> selections; // beside the league's
        size_t teams;
        size_t week_blocks; // 16 weeks fit a line; 28 take two of 14
    };
    for (const league_case &c :
         {league_case{
              "Orlune", PROGRAM_schedule_orlune, {"nea", "atl", "ctl", "pac", "ana"}, 26, 1},
          league_case{
              "32 teams", PROGRAM_fixture_bigleague, {"lak", "hbr", "pra", "smt", "frs"}, 32, 2}}) {
        std::vector<std::string> selections = c.selections;
        selections.insert(selections.begin(), "");
        for (const std::string &selection : selections) {
            SCOPED_TRACE(std::string(c.name) + " " + selection);
            std::vector<std::string> argv = {"schedule", "-S"};
            if (!selection.empty())
                argv.push_back(selection);
            run_result r = run_program(c.program, argv);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.status, 0);
            std::vector<std::string> lines = lines_of(r.out);
            for (const std::string &line : lines) {
                EXPECT_LE(line.size(), 80u) << line;
                EXPECT_TRUE(line.empty() || line.back() != ' ') << "a blank at the end: " << line;
            }
            if (!selection.empty())
                continue;
            // Heading, column headings, rows, blank, legend (4), blank, weeks'
            // title, then per block of weeks: months, days, rows, and a blank
            // between blocks.
            size_t expected =
                2 + c.teams + 1 + 4 + 2 + c.week_blocks * (2 + c.teams) + (c.week_blocks - 1);
            EXPECT_EQ(lines.size(), expected);
        }
    }
}

// A game postponed or cancelled is not played that day: it is no game of the
// figures, no back-to-back and no part of a light night. Alpha plays on 1/20
// and 1/24 alone; its games of 1/21 and 1/22 are postponed and cancelled.
TEST(Stats, PostponedAndCancelledGamesAreNotPlayed)
{
    std::string dir = testing::TempDir() + "stats-played-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string season = dir + "/played.season";
    std::ofstream(season) << "season \"Played\"\ncredit \"c\"\nstart 1/20/1995 Friday\n"
                             "end 1/25/1995\nfixture\nteam aaa \"Alpha\" \"Aces\"\n"
                             "team bbb \"Bravo\" \"Bears\"\nteam ccc \"Charlie\" \"Cats\"\n"
                             "team ddd \"Delta\" \"Dogs\"\n1/20 aaa bbb\n"
                             "1/21 aaa ccc postponed\n1/22 aaa bbb cancelled\n1/24 ccc aaa\n"
                             "1/25 ddd bbb postponed\n";
    run_result r = run_program(PROGRAM_schedule_orlune, {"schedule", "-f", season, "-S", "-ocsv"});
    std::remove(season.c_str());
    rmdir(dir.c_str());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "code,city,name,games,home,away,back_to_backs,three_in_four,rest_days,"
                     "longest_road_trip,longest_home_stand,light_night_games,1995-01-16,"
                     "1995-01-23\r\n"
                     "aaa,Alpha,Aces,2,1,1,0,0,3.00,1,1,0,1,1\r\n"
                     "bbb,Bravo,Bears,1,1,0,0,0,,0,1,0,1,0\r\n"
                     "ccc,Charlie,Cats,1,0,1,0,0,,1,0,0,0,1\r\n"
                     "ddd,Delta,Dogs,0,0,0,0,0,,0,0,0,0,0\r\n");
}
