// Period reports, with fixture seasons that define periods: the rounds fixture
// (3/1 to 3/10/1996; round 1 on 3/1 and 3/2, round 2 of no day, round 3 from
// 3/6 to 3/8), this build's season with 15 weeks, with one two-day week, and
// with periods in use but none defined; and a week (3/1 to 3/5/1995) with days
// of no game.
#include <gtest/gtest.h>

#include "runner.h"

// A number alone selects the league's report for that round, and the three cases cover the shapes
// it can take: a header for each day with its games under it, the single line "No games
// scheduled." for a round that has no day, and a header with nothing under it (3/7). The expected
// text is compared byte for byte, so the blank after each header's colon counts too.
TEST(Period, LeagueByRound)
{
    // Each entry is a process of its own: check_cases puts "schedule" in front of the arguments,
    // then compares standard output, standard error and the exit status, in the order the entry
    // lists them. No clock is faked here, so a case must name its round itself; its expected text
    // may not depend on the day the test runs.
    check_cases(PROGRAM_fixture_period_gaps, {
                                                 {"day headers, then the day's games",
                                                  {"1"},
                                                  "Gapwood 96 rounds schedule for round 1...\n"
                                                  "Friday, 3/1: \n"
                                                  "     Avon           at Brill\n"
                                                  "     Corby          at Dover\n"
                                                  "Saturday, 3/2: \n"
                                                  "     Brill          at Corby at Hamilton\n",
                                                  "",
                                                  0},
                                                 {"a round of no day",
                                                  {"2"},
                                                  "Gapwood 96 rounds schedule for round 2...\n"
                                                  "No games scheduled.\n",
                                                  "",
                                                  0},
                                                 {"a row without a game still gets its day header",
                                                  {"3"},
                                                  "Gapwood 96 rounds schedule for round 3...\n"
                                                  "Wednesday, 3/6: \n"
                                                  "     Avon           at Corby\n"
                                                  "Thursday, 3/7: \n"
                                                  "Friday, 3/8: \n"
                                                  "     Brill          at Avon\n"
                                                  "     Dover          at Corby\n",
                                                  "",
                                                  0},
                                             });
}

// A day whose grid row is all '-' gets no day header in the league's report;
// the days around it do.
TEST(Period, LeagueSkipsDaysWithoutGames)
{
    // The week has five days but the expected text has three headers: it goes from Wednesday, 3/1
    // straight to Saturday, 3/4, with nothing for 3/2 and 3/3. Compare round 3 of the rounds
    // fixture, where 3/7 has no game but keeps its header; the two tests together hold both
    // behaviours in place.
    check_cases(PROGRAM_fixture_period_rest, {
                                                 {"two days of no game inside the week",
                                                  {"1"},
                                                  "Restweek test schedule for week 1...\n"
                                                  "Wednesday, 3/1: \n"
                                                  "     Bravo          at Alpha\n"
                                                  "Saturday, 3/4: \n"
                                                  "     Alpha          at Charlie\n"
                                                  "Sunday, 3/5: \n"
                                                  "     Charlie        at Bravo\n",
                                                  "",
                                                  0},
                                             });
}

// Each kind of selection with -H, -A and both; the flags act as in the
// upcoming-games report, with no limit on the number of games.
TEST(Period, Selections)
{
    // With two selections, -H and -A speak of the first one named: for "avn cor", -H asks for Avon
    // at home and finds nothing, -A finds Avon at Corby. With a team and a division the team is
    // the subject in either order, so "-A eas cor" means Corby away. Both flags on one division
    // leave no game, although Dover at Corby matches each flag alone; with the same division twice
    // they change nothing. The first case shows that -n1 does not shorten the list, as both of
    // Avon's games appear.
    check_cases(
        PROGRAM_fixture_period_gaps,
        {
            {"team, no limit",
             {"-n1", "avn", "3"},
             "Arrows games in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n"
             "     Friday, 3/8:      Brill at Avon\n",
             "",
             0},
            {"team home",
             {"-H", "avn", "3"},
             "Arrows home games in round 3...\n"
             "     Friday, 3/8:      Brill at Avon\n",
             "",
             0},
            {"team away",
             {"-A", "avn", "3"},
             "Arrows away games in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n",
             "",
             0},
            {"team in a round of no day",
             {"brl", "2"},
             "Bears games in round 2...\nNo games scheduled.\n",
             "",
             0},
            {"division",
             {"wes", "3"},
             "Western games in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n"
             "     Friday, 3/8:      Dover at Corby\n",
             "",
             0},
            {"division home",
             {"-H", "wes", "3"},
             "Western home games in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n"
             "     Friday, 3/8:      Dover at Corby\n",
             "",
             0},
            {"division away",
             {"-A", "wes", "3"},
             "Western away games in round 3...\n"
             "     Friday, 3/8:      Dover at Corby\n",
             "",
             0},
            {"division both",
             {"-H", "-A", "wes", "3"},
             "Western home games in round 3...\n"
             "No games scheduled.\n",
             "",
             0},
            {"two teams",
             {"avn", "cor", "3"},
             "Games between the Arrows and the Cougars in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n",
             "",
             0},
            {"two teams home",
             {"-H", "avn", "cor", "3"},
             "Games for the Arrows home to the Cougars in round 3...\n"
             "No games scheduled.\n",
             "",
             0},
            {"two teams away",
             {"-A", "avn", "cor", "3"},
             "Games for the Arrows away at the Cougars in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n",
             "",
             0},
            {"division and team",
             {"wes", "avn", "3"},
             "Games between the Arrows and Western division teams in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n",
             "",
             0},
            {"team and division home, with the game's note",
             {"-H", "cor", "eas", "1"},
             "Games for the Cougars home to Eastern division teams in round 1...\n"
             "     Saturday, 3/2:    Brill at Corby at Hamilton\n",
             "",
             0},
            {"division and team away",
             {"-A", "eas", "cor", "1"},
             "Games for the Cougars away at Eastern division teams in round 1...\n"
             "No games scheduled.\n",
             "",
             0},
            {"two divisions",
             {"eas", "wes", "3"},
             "Games between Eastern division teams and Western division teams in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n",
             "",
             0},
            {"two divisions home",
             {"-H", "wes", "eas", "3"},
             "Games for Western division teams home to Eastern division teams in round 3...\n"
             "     Wednesday, 3/6:   Avon at Corby\n",
             "",
             0},
            {"two divisions away",
             {"-A", "wes", "eas", "3"},
             "Games for Western division teams away at Eastern division teams in round 3...\n"
             "No games scheduled.\n",
             "",
             0},
            {"the same division twice, both flags",
             {"-H", "-A", "wes", "wes", "3"},
             "Games between Western division teams in round 3...\n"
             "     Friday, 3/8:      Dover at Corby\n",
             "",
             0},
        });
}

// Arguments without '/' are period numbers; a bad date is tried as one too.
TEST(Period, NumberArguments)
{
    // Expected once for each argument that ends up as round 2. In the case with "00", "x2", "" and
    // "2" it appears a single time, which proves that the first three printed nothing.
    const std::string round2 = "Gapwood 96 rounds schedule for round 2...\nNo games scheduled.\n";
    // This message belongs to standard output, and the run still ends with status 0. The count of
    // 3 includes round 2, though that round has no day.
    const std::string only = "The Gapwood 96 rounds season has only 3 weeks\n";
    // Arguments are handled one after another, and their output adds up in that order. "13/1"
    // fails as a date, then its leading 13 is taken as a period and is past 3; "2/30" fails as a
    // date, then its leading 2 gives round 2. Both complaints go to standard error, the reports to
    // standard output. The eleven-digit numbers do not fit in 32 bits and must still count as out
    // of range, not wrap round to a valid round.
    check_cases(
        PROGRAM_fixture_period_gaps,
        {
            {"past the last round", {"4"}, only, "", 0},
            {"far past it", {"99999999999"}, only, "", 0},
            {"negative numbers, after a date",
             {"3/4", "-1", "-99999999999"},
             "Gapwood 96 rounds schedule for Monday, 3/4...\n"
             "     No games scheduled\n" +
                 only + only,
             "",
             0},
            {"00 and texts without a number do nothing", {"00", "x2", "", "2"}, round2, "", 0},
            {"a leading number is read", {"2nd"}, round2, "", 0},
            {"a date is still a date",
             {"3/9"},
             "Gapwood 96 rounds schedule for Saturday, 3/9...\n"
             "     Corby          at Avon\n",
             "",
             0},
            {"an invalid date is tried as a period",
             {"13/1", "2/30"},
             only + round2,
             "schedule: bad month in date: 13/1\n"
             "schedule: bad day in date: 2/30\n",
             0},
        });
}

// "0" and no argument report the current round; a day after the last round
// gets the report for that day; a day outside the season, the first round.
TEST(Period, CurrentRound)
{
    // Shared by two days that lie in no round: 3/3 and 3/4 come after round 1 ends on 3/2 and
    // before round 3 begins on 3/6. Round 2 has no day and is passed over, so the current round is
    // 3.
    const std::string round3_avn = "Arrows games in round 3...\n"
                                   "     Wednesday, 3/6:   Avon at Corby\n"
                                   "     Friday, 3/8:      Brill at Avon\n";
    // A program_case has no field for the time, so this table adds one. The rows go through the
    // season's edges: late on 3/2 is still round 1, 3/9 and 3/10 are in the season but after the
    // last round, and 3/11 is past its end, which gives round 1 and a warning on standard error.
    const struct {
        const char *when;
        std::vector<std::string> args;
        std::string out;
        std::string err;
    } cases[] = {
        {"1996-03-04 12:00:00", {"avn", "0"}, round3_avn, ""},
        {"1996-03-03 12:00:00", {"avn"}, round3_avn, ""},
        {"1996-03-02 23:59:00",
         {"avn", "2", "0"},
         "Arrows games in round 2...\nNo games scheduled.\n"
         "Arrows games in round 1...\n     Friday, 3/1:      Avon at Brill\n",
         ""},
        {"1996-03-09 12:00:00",
         {},
         "Gapwood 96 rounds schedule for Saturday, 3/9...\n     Corby          at Avon\n",
         ""},
        {"1996-03-10 12:00:00", {"avn"}, "Upcoming Arrows games...\nNo games scheduled.\n", ""},
        {"1996-03-11 12:00:00",
         {"avn", "0"},
         "Arrows games in round 1...\n     Friday, 3/1:      Avon at Brill\n",
         "schedule: today not during season, assuming start of season\n"},
    };
    // One call of check_cases uses one environment for all its cases, so every row needs its own
    // call to get its own clock. The time also serves as the case's name, so a failure shows which
    // moment was faked.
    for (const auto &c : cases)
        check_cases(PROGRAM_fixture_period_gaps, {{c.when, c.args, c.out, c.err, 0}},
                    faketime_env(c.when));
}

// Part of this build's season as a two-day week 1: every game of both days.
TEST(Period, TwoDayWeekOfThisBuild)
{
    // Week 1 must hold exactly 1/20 with eight games and 1/21 with seven. As it is the only week,
    // 2 is already past the end; the message keeps the plural "weeks" with a count of 1.
    check_cases(
        PROGRAM_fixture_period_twoday,
        {
            {"week 1",
             {"1"},
             "Orlune 94-95 lockout update schedule for week 1...\n"
             "Friday, 1/20: \n"
             "     Anaheim        at Edmonton\n"
             "     Buffalo        at NY Rangers\n"
             "     Calgary        at Winnipeg\n"
             "     Chicago        at Detroit\n"
             "     Dallas         at Vancouver\n"
             "     Pittsburgh     at Tampa Bay\n"
             "     St. Louis      at San Jose\n"
             "     Toronto        at Los Angeles\n"
             "Saturday, 1/21: \n"
             "     Anaheim        at Winnipeg\n"
             "     Florida        at NY Islanders\n"
             "     Montreal       at NY Rangers\n"
             "     Quebec         at Philadelphia\n"
             "     St. Louis      at Vancouver\n"
             "     Toronto        at San Jose\n"
             "     Washington     at Hartford\n",
             "",
             0},
            {"week 2", {"2"}, "The Orlune 94-95 lockout update season has only 1 weeks\n", "", 0},
        });
}

// Weeks of seven days from day 0: the day after a week's last day begins the
// next; 5/3 lies after the last week.
TEST(Period, WeeksOfThisBuild)
{
    // Day 0 is 1/20, so week n begins 7 * (n - 1) days later. The second and third rows stand one
    // second apart on both sides of the first change of week. Week 15 begins on day 98, which is
    // 4/28, and holds 5/2 as its last day.
    const struct {
        const char *when;
        const char *header;
    } days[] = {
        {"1995-01-20 00:00:00", "Blues games in week 1..."},
        {"1995-01-26 23:59:59", "Blues games in week 1..."},
        {"1995-01-27 00:00:00", "Blues games in week 2..."},
        {"1995-05-02 12:00:00", "Blues games in week 15..."},
        {"1995-05-03 12:00:00", "Upcoming Blues games..."},
    };
    for (const auto &d : days) {
        // run_program takes argv exactly as given, so "schedule" has to be written out here, which
        // check_cases would otherwise add. It is called directly because only the first line of
        // the output matters for these days.
        run_result r =
            run_program(PROGRAM_fixture_period_weeks, {"schedule", "stl"}, faketime_env(d.when));
        // The header is compared without its line break. If the output had no line break, find
        // would return npos and substr would give the whole text, so the check fails with a
        // readable difference and does not throw.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), d.header) << d.when;
        // 5/3 is after the last week but brings no "today not during season" warning; leaving the
        // weeks is not the same as leaving the season.
        EXPECT_EQ(r.err, "") << d.when;
    }
    // These cases name the week, so they need no faked clock. Week 15 is cut short at five days,
    // 4/28 to 5/2, and 16 is the first number past the end.
    check_cases(PROGRAM_fixture_period_weeks,
                {
                    {"the last week, five days",
                     {"-A", "stl", "15"},
                     "Blues away games in week 15...\n"
                     "     Friday, 4/28:     St. Louis at Vancouver\n"
                     "     Sunday, 4/30:     St. Louis at San Jose\n"
                     "     Monday, 5/1:      St. Louis at Anaheim\n",
                     "",
                     0},
                    {"no home game in it",
                     {"-H", "stl", "15"},
                     "Blues home games in week 15...\nNo games scheduled.\n",
                     "",
                     0},
                    {"past the last week",
                     {"16"},
                     "The Orlune 94-95 lockout update season has only 15 weeks\n",
                     "",
                     0},
                });
}

// Periods in use but none defined: numbers are neither dates nor periods, and
// today gets the report for its day.
TEST(Period, NoneDefined)
{
    // In the rounds fixture "-1" prints how many weeks there are, and "13/1" gets a second try as
    // a period. Here neither happens: the numbers print nothing, and the bad date leaves only its
    // complaint on standard error. The status stays 0 in both cases.
    check_cases(PROGRAM_fixture_period_none,
                {
                    {"numbers do nothing", {"1", "0", "-1"}, "", "", 0},
                    {"a date is still a date",
                     {"1/22", "13/1"},
                     "Orlune 94-95 lockout update schedule for Sunday, 1/22...\n"
                     "     Buffalo        at Tampa Bay\n"
                     "     Calgary        at Detroit\n"
                     "     Edmonton       at Los Angeles\n"
                     "     New Jersey     at Hartford\n"
                     "     Ottawa         at NY Islanders\n"
                     "     Philadelphia   at Boston\n",
                     "schedule: bad month in date: 13/1\n",
                     0},
                });
    // Without a period argument the program would look for the week of today, so the clock is set
    // to a day of the season. No week can hold that day, which leads to the upcoming-games report.
    run_result r = run_program(PROGRAM_fixture_period_none, {"schedule", "ana"},
                               faketime_env("1995-01-22 12:00:00"));
    // The list starts on 1/23 because Anaheim does not play on 1/22, as the league's games for
    // that day above show. It runs on to 1/27, the eighth day of the season, so it is not cut off
    // at seven days from the start.
    EXPECT_EQ(r.out, "Upcoming Mighty Ducks games...\n"
                     "     Monday, 1/23:     Edmonton at Anaheim\n"
                     "     Wednesday, 1/25:  Dallas at Anaheim\n"
                     "     Friday, 1/27:     Winnipeg at Anaheim\n");
    // Having no period for today is an ordinary state here and must not produce a warning.
    EXPECT_EQ(r.err, "");
}
