// Start times, venues and statuses as the text reports show them: each game's
// start in the user's local time, whatever the zone of its venue, with the
// day shift when the user's date is another; TBD; postponed and cancelled
// games shown but not counted. The season, tests/fixtures/timed/timed.season,
// gives its times in each venue's zone:
//
//   10/1   los at edm 19:00 Mountain (01:00Z 10/2), note A; tor at nyr 19:30 Eastern
//   10/15  chi at edm 19:00 Mountain (01:00Z 10/16)
//   10/17  edm at los, time to be decided
//   10/20  ari at edm 19:00 Mountain, postponed
//   10/22  tor at edm 19:00 Mountain
//   11/1   los at nyr 13:00 Eastern, after the change to standard time (18:00Z);
//          chi at edm 18:00 Alberta time, which stays at UTC-6 from that day on
//          in the tests' zone rules (tests/fixtures/zoneinfo, those of the
//          time zone database's release 2026f): 00:00Z 11/2
//   11/13  chi at tor 11:00 in Tampere, Helsinki time (09:00Z)
//   1/1    los at ari 17:00 Phoenix, no daylight saving (00:00Z 1/2), cancelled
#include <gtest/gtest.h>

#include "runner.h"

// The user's zone, with the zone rules the expected times are written against.
static std::vector<std::string> tz(const char *zone)
{
    return {std::string("TZ=") + zone, "TZDIR=" TEST_ZONEINFO};
}

TEST(Times, UpcomingInTheUsersZone)
{
    // Three games to be played; the postponed one is shown and not counted.
    check_cases(PROGRAM_fixture_timed,
                {{"Eastern, from Mountain starts",
                  {"-n3", "edm", "10/15"},
                  "Upcoming Oilers games...\n"
                  "     Thursday, 10/15:  Chicago at Edmonton, 21:00\n"
                  "     Saturday, 10/17:  Edmonton at Los Angeles, TBD\n"
                  "     Tuesday, 10/20:   Arizona at Edmonton, 21:00 (postponed)\n"
                  "     Thursday, 10/22:  Toronto at Edmonton, 21:00\n",
                  "",
                  0}},
                tz("America/New_York"));
}

TEST(Times, DayListingInSeveralZones)
{
    struct zone_case {
        const char *zone;
        program_case c;
    };
    const zone_case cases[] = {
        {"America/Los_Angeles",
         {"the Sunday of the change to standard time",
          {"11/1"},
          "Timed test schedule for Sunday, 11/1...\n"
          "     Chicago        at Edmonton, 16:00\n"
          "     Los Angeles    at New York, 10:00\n",
          "",
          0}},
        {"Pacific/Honolulu",
         {"a morning game abroad falls on the user's day before",
          {"11/13"},
          "Timed test schedule for Friday, 11/13...\n"
          "     Chicago        at Toronto, 23:00 -1\n",
          "",
          0}},
        {"Pacific/Auckland",
         {"evening games fall on the user's next day, a note after the time",
          {"10/1"},
          "Timed test schedule for Thursday, 10/1...\n"
          "     Los Angeles    at Edmonton, 14:00 +1 Home opener\n"
          "     Toronto        at New York, 12:30 +1\n",
          "",
          0}},
        {"UTC",
         {"a cancelled game in Phoenix, past midnight in UTC",
          {"1/1"},
          "Timed test schedule for Friday, 1/1...\n"
          "     Los Angeles    at Arizona, 00:00 +1 (cancelled)\n",
          "",
          0}},
    };
    for (const zone_case &z : cases)
        check_cases(PROGRAM_fixture_timed, {z.c}, tz(z.zone));
}

// A zone of the user's that counts leap seconds (TZ=right/...) shows the same
// starts: the clock a start is read on does not count them.
TEST(Times, LeapSecondsOfTheUsersZoneAreNotTakenOff)
{
    const std::string listing = "Timed test schedule for Thursday, 10/1...\n"
                                "     Los Angeles    at Edmonton, 21:00 Home opener\n"
                                "     Toronto        at New York, 19:30\n";
    check_cases(PROGRAM_fixture_timed, {{"the zone itself", {"10/1"}, listing, "", 0}},
                tz("America/New_York"));
    check_cases(PROGRAM_fixture_timed,
                {{"the zone with leap seconds", {"10/1"}, listing, "", 0},
                 {"an upcoming game",
                  {"-n1", "tor", "10/1"},
                  "Upcoming Maple Leafs games...\n"
                  "     Thursday, 10/1:   Toronto at New York, 19:30\n",
                  "",
                  0}},
                tz("right/America/New_York"));
    check_cases(PROGRAM_fixture_timed,
                {{"on the user's next day",
                  {"10/1"},
                  "Timed test schedule for Thursday, 10/1...\n"
                  "     Los Angeles    at Edmonton, 14:00 +1 Home opener\n"
                  "     Toronto        at New York, 12:30 +1\n",
                  "",
                  0}},
                tz("right/Pacific/Auckland"));
}
