// Leagues of more than 26 teams: the 32-team example season (its games read
// from a CSV file) against expected outputs, a 64-team league whose grid uses
// every team character, and a 32-team day with more visitors than a calendar
// day keeps.
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "runner.h"

static std::string expected_file(const std::string &name)
{
    std::ifstream in(std::string(BIGLEAGUE_EXPECTED_DIR) + "/" + name);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The entry lines under the first day-number line of a calendar grid.
static int entry_lines(const std::string &grid)
{
    std::istringstream in(grid);
    std::string line;
    int rules = 0;
    int count = 0;
    while (std::getline(in, line) && rules < 2) {
        if (line[0] == '+')
            rules++;
        else if (rules == 1 && line[0] == '|')
            count++;
    }
    return count - 1;
}

TEST(BigLeague, ReportsMatchTheirExpectedOutput)
{
    struct file_case {
        std::vector<std::string> args;
        const char *file;
    };
    // The opening night (every team, with notes), a date note, the new year's
    // outdoor game; a team's games across the new year; a division's January
    // and the league's October (16 games on the opening night); the help text.
    const std::vector<file_case> cases = {
        {{"10/6", "12/25", "1/1"}, "days.txt"},
        {{"-n8", "frs", "12/20"}, "frs-upcoming.txt"},
        {{"-C", "smt", "1"}, "smt-january-2027.txt"},
        {{"-C", "10"}, "league-october-2026.txt"},
        {{"-h"}, "help.txt"},
    };
    for (const file_case &c : cases) {
        std::vector<std::string> argv = {"schedule"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.file);
        run_result r = run_program(PROGRAM_fixture_bigleague, argv);
        EXPECT_EQ(r.out, expected_file(c.file));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
    run_result r = run_program(PROGRAM_fixture_bigleague, {"schedule", "-C", "10"});
    EXPECT_EQ(entry_lines(r.out), 16);
}

TEST(BigLeague, TeamsPastTheLettersInEveryView)
{
    // frs is team 31, emr team 30, both of the Summit division.
    check_cases(PROGRAM_fixture_bigleague,
                {
                    {"two teams past z",
                     {"-n2", "emr", "frs", "10/6"},
                     "Upcoming games between the Sharks and the Polar Bears...\n"
                     "     Thursday, 12/31:  Frostburg at Emerald Isle\n"
                     "     Tuesday, 1/12:    Emerald Isle at Frostburg\n",
                     "",
                     0},
                    {"home games of a division",
                     {"-H", "-n2", "smt", "4/16"},
                     "Upcoming Summit division home games...\n"
                     "     Friday, 4/16:     Frostburg at Cliffside\n"
                     "     Saturday, 4/17:   Jasper Bay at Bellhaven\n",
                     "",
                     0},
                });
}

// 64 teams: tba is team 26 (cell '0'), tbb team 27, tcl team 63 (cell '>').
// On 1/3 the grid row, given as a row statement, reads ">---...-+0---...-+".
TEST(BigLeague, SixtyFourTeams)
{
    check_cases(PROGRAM_fixture_league64, {
                                              {"a row that names teams past z",
                                               {"1/3", "1/4"},
                                               "Sixty-four schedule for Thursday, 1/3...\n"
                                               "     City 0         at City 63\n"
                                               "     City 27        at City 26\n"
                                               "Sixty-four schedule for Friday, 1/4...\n"
                                               "     City 26        at City 27\n"
                                               "     City 63        at City 0\n",
                                               "",
                                               0},
                                              {"the last team",
                                               {"-n4", "tcl", "1/1"},
                                               "Upcoming Team 63 games...\n"
                                               "     Tuesday, 1/1:     City 0 at City 63\n"
                                               "     Wednesday, 1/2:   City 63 at City 0\n"
                                               "     Thursday, 1/3:    City 0 at City 63\n"
                                               "     Friday, 1/4:      City 63 at City 0\n",
                                               "",
                                               0},
                                              {"a division of the last two teams",
                                               {"-A", "two", "1/2"},
                                               "Upcoming Last two division away games...\n"
                                               "     Wednesday, 1/2:   City 62 at City 1\n"
                                               "     Wednesday, 1/2:   City 63 at City 0\n"
                                               "     Friday, 1/4:      City 63 at City 0\n",
                                               "",
                                               0},
                                          });

    // A division of every team: all 32 games of the first day.
    run_result all = run_program(PROGRAM_fixture_league64, {"schedule", "-n32", "all", "1/1"});
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 33);
    EXPECT_NE(all.out.find("Tuesday, 1/1:     City 31 at City 32\n"), std::string::npos);

    // A calendar day holds all 32 games, in the order of the visitors: the
    // last entries of 1/1 and 1/2 side by side.
    run_result cal = run_program(PROGRAM_fixture_league64, {"schedule", "-C", "1"});
    EXPECT_EQ(entry_lines(cal.out), 32);
    EXPECT_NE(cal.out.find("|         |         | tbf@tbg | tcl@taa |"), std::string::npos);

    // The help text lists 64 teams three to a line: 21 full lines and one of one.
    run_result help = run_program(PROGRAM_fixture_league64, {"schedule", "-h"});
    std::size_t teams = help.out.find("following list:\n") + 17;
    std::size_t divisions = help.out.find(" Divisions can");
    std::string list = help.out.substr(teams, divisions - teams);
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 22);
    EXPECT_EQ(list.substr(list.size() - 102),
              "   tci - City 60            tcj - City 61            tck - City 62         \n"
              "   tcl - City 63         \n");
}

// 31 visitors of one host in a 32-team league: the calendar keeps the first 16,
// the day listing shows them all.
TEST(BigLeague, CalendarDayKeepsHalfTheTeamCount)
{
    run_result cal = run_program(PROGRAM_fixture_bigleague_overfull, {"schedule", "-C", "2"});
    EXPECT_EQ(entry_lines(cal.out), 16);
    EXPECT_NE(cal.out.find("| taq@taa |"), std::string::npos);
    EXPECT_EQ(cal.out.find("tar@taa"), std::string::npos);
    EXPECT_EQ(cal.err, "");

    run_result day = run_program(PROGRAM_fixture_bigleague_overfull, {"schedule", "2/1"});
    EXPECT_EQ(std::count(day.out.begin(), day.out.end(), '\n'), 32);
    EXPECT_NE(day.out.find("     City 31        at City 0\n"), std::string::npos);
}
