// The day listing of this build, as a user sees it.
#include "runner.h"

#include <gtest/gtest.h>

TEST(DayListing, FirstDayOfSeason)
{
    check_cases(PROGRAM_schedule, {
                                      {"1/20",
                                       {"1/20"},
                                       "Orlune 94-95 lockout update schedule for Friday, 1/20...\n"
                                       "     Anaheim        at Edmonton\n"
                                       "     Buffalo        at NY Rangers\n"
                                       "     Calgary        at Winnipeg\n"
                                       "     Chicago        at Detroit\n"
                                       "     Dallas         at Vancouver\n"
                                       "     Pittsburgh     at Tampa Bay\n"
                                       "     St. Louis      at San Jose\n"
                                       "     Toronto        at Los Angeles\n",
                                       "",
                                       0},
                                  });
}

TEST(DayListing, TodayOutsideSeasonUsesFirstDay)
{
    run_result r = run_program(PROGRAM_schedule, {"schedule"}, faketime_env("1995-06-01 12:00:00"));
    EXPECT_EQ(r.err, "schedule: today not during season, assuming start of season\n");
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "Orlune 94-95 lockout update schedule for Friday, 1/20...");
    EXPECT_EQ(r.status, 0);
}
