// League data the season compiler refuses, built in as C++: the program shows
// an odd grid as its queries read it, never reading outside its tables, and
// refuses at start-up the data it cannot use safely.
#include "runner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

std::string expected_file(const std::string &name)
{
    std::ifstream in(std::string(HOSTILE_EXPECTED_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(HostileData, HalvesThatDisagreeShowAsEachQueryReadsThem)
{
    check_cases(PROGRAM_fixture_hostile,
                {
                    // The listing walks the visitors: every lowercase cell is a game,
                    // whatever its host's cell holds, even a team visiting itself.
                    {"listing",
                     {"1/21"},
                     "Hostile schedule for Saturday, 1/21...\n"
                     "     Team B         at Team C\n"
                     "     Team D         at Team E\n"
                     "     Team E         at Team F\n"
                     "     Team G         at Team G\n"
                     "     Team H         at Team I\n"
                     "     Team J         at Team I\n",
                     "",
                     0},
                    // From the host's side a '+' that no visitor names is no game.
                    {"host without a visitor",
                     {"aaa", "1/20"},
                     "Upcoming As games...\n"
                     "     Friday, 1/20:     Team B at Team A\n"
                     "     Sunday, 1/22:     Team A at Team B (Neutral)\n",
                     "",
                     0},
                    // eee's own cell says it visits fff; ddd's cell says it visits eee.
                    {"two teams, visitor's half only",
                     {"eee", "ddd", "1/21"},
                     "Upcoming games between the Es and the Ds...\n"
                     "     Saturday, 1/21:   Team D at Team E\n",
                     "",
                     0},
                    {"calendar of a team",
                     {"-C", "aaa", "1"},
                     "             As games - January 1995\n"
                     "   Sun    Mon    Tue    Wed    Thu    Fri    Sat  \n"
                     "+------+------+------+------+------+------+------+\n"
                     "|1     |2     |3     |4     |5     |6     |7     |\n"
                     "|      |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|8     |9     |10    |11    |12    |13    |14    |\n"
                     "|      |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|15    |16    |17    |18    |19    |20    |21    |\n"
                     "|      |      |      |      |      |  bbb |      |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|22    |23    |24    |25    |26    |27    |28    |\n"
                     "| @bbb |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|29    |30    |31    |      |      |      |      |\n"
                     "|      |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n",
                     "",
                     0},
                });
}

TEST(HostileData, CellsOutsideTheTablesAreNoGameOrNoNote)
{
    check_cases(PROGRAM_fixture_hostile,
                {
                    // 'C' and 'I' are home cells whose note the table lacks; 'J' is no
                    // home cell at all, but the listing still shows ggg's visit.
                    {"note letters past the note table",
                     {"1/22"},
                     "Hostile schedule for Sunday, 1/22...\n"
                     "     Team A         at Team B (Neutral)\n"
                     "     Team C         at Team D\n"
                     "     Team E         at Team F\n"
                     "     Team G         at Team H\n",
                     "",
                     0},
                    {"home side of a note letter past the table",
                     {"-H", "ddd", "1/22"},
                     "Upcoming Ds home games...\n"
                     "     Sunday, 1/22:     Team C at Team D\n",
                     "",
                     0},
                    {"host cell that is no home cell",
                     {"hhh", "1/22"},
                     "Upcoming Hs games...\n"
                     "     Monday, 1/23:     Team G at Team H\n",
                     "",
                     0},
                    // '*', '~', DEL, a byte above 127, 'Z', '0', and 'z' and 'u' past
                    // the last team: only ggg at hhh is a game.
                    {"bytes that are no game",
                     {"1/23"},
                     "Hostile schedule for Monday, 1/23...\n"
                     "     Team G         at Team H\n",
                     "",
                     0},
                    {"letter past the last team, from the visitor",
                     {"iii", "1/23"},
                     "Upcoming Is games...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                });
}

TEST(HostileData, MoreVisitorsThanACalendarDayHolds)
{
    // Every visitor of 1/20 is listed, and the one day is finished however
    // small -n is.
    std::string visitors;
    for (char t = 'B'; t <= 'T'; t++)
        visitors += std::string("     Friday, 1/20:     Team ") + t + " at Team A\n";
    check_cases(PROGRAM_fixture_hostile,
                {
                    {"upcoming, one division",
                     {"-n1", "fst", "1/20"},
                     "Upcoming First division games...\n" + visitors,
                     "",
                     0},
                    // The calendar keeps the first 15 of the 19 games of 1/20.
                    {"league calendar", {"-C", "1"}, expected_file("league_january.txt"), "", 0},
                });
}

TEST(HostileData, PeriodsThatFitTheSeasonAreUsed)
{
    check_cases(PROGRAM_fixture_periods_fit, {
                                                 {"second week",
                                                  {"2"},
                                                  "Hostile schedule for week 2...\n"
                                                  "Sunday, 1/22: \n"
                                                  "     Team A         at Team B (Neutral)\n"
                                                  "     Team C         at Team D\n"
                                                  "     Team E         at Team F\n"
                                                  "     Team G         at Team H\n"
                                                  "Monday, 1/23: \n"
                                                  "     Team G         at Team H\n",
                                                  "",
                                                  0},
                                             });
}

TEST(HostileData, UnusableDataIsRefusedAtStartUp)
{
    struct refused {
        const char *program;
        const char *err;
    };
    const refused cases[] = {
        {PROGRAM_fixture_refused_short_row,
         "schedule: YOW! schedule row for 1/21 has 19 cells, not 20\n"},
        {PROGRAM_fixture_refused_long_row,
         "schedule: YOW! schedule row for 1/21 has 21 cells, not 20\n"},
        {PROGRAM_fixture_refused_missing_row, "schedule: YOW! schedule row for 1/21 is missing\n"},
        {PROGRAM_fixture_refused_no_days, "schedule: YOW! END_DATE not set correctly: 1/19/1995\n"},
        {PROGRAM_fixture_refused_period_past_end, "schedule: YOW! week 2 not within the season\n"},
        {PROGRAM_fixture_refused_period_after_end, "schedule: YOW! week 2 not within the season\n"},
        {PROGRAM_fixture_refused_period_negative, "schedule: YOW! week 2 not within the season\n"},
        {PROGRAM_fixture_refused_period_not_a_date,
         "schedule: YOW! week 2 not within the season\n"},
        {PROGRAM_fixture_refused_period_before_start,
         "schedule: YOW! week 1 not within the season\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program);
        // Refused before any argument is looked at, -v and -h included.
        for (const char *arg : {"1/20", "-v", "-h"}) {
            run_result r = run_program(c.program, {"schedule", arg});
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, c.err);
            EXPECT_EQ(r.status, 1);
        }
    }
}
