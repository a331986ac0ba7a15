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
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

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

// A games file of times alone, in the league's zone, read at run time: each
// start is its date and time in that zone, on the days around both changes
// of the season (a time of the hour that comes twice is the first; one of the
// hour that is skipped reads with the offset before the change) and on days
// well away from them, where one day's offset serves the next.
TEST(Times, StartsOfTimesAloneAroundTheChanges)
{
    struct start_case {
        const char *date;
        const char *time;
        const char *utc;
    };
    const start_case cases[] = {
        {"2026-10-29", "7:00 PM", "2026-10-29T23:00:00Z"},
        {"2026-10-31", "7:00 PM", "2026-10-31T23:00:00Z"},
        {"2026-11-01", "1:30 AM", "2026-11-01T05:30:00Z"},
        {"2026-11-01", "7:00 PM", "2026-11-02T00:00:00Z"},
        {"2026-11-02", "7:30 PM", "2026-11-03T00:30:00Z"},
        {"2026-11-10", "7:00 PM", "2026-11-11T00:00:00Z"},
        {"2026-11-11", "7:00 PM", "2026-11-12T00:00:00Z"},
        {"2027-01-15", "1:00 PM", "2027-01-15T18:00:00Z"},
        {"2027-03-10", "7:00 PM", "2027-03-11T00:00:00Z"},
        {"2027-03-13", "7:00 PM", "2027-03-14T00:00:00Z"},
        {"2027-03-14", "2:30 AM", "2027-03-14T07:30:00Z"},
        {"2027-03-14", "7:00 PM", "2027-03-14T23:00:00Z"},
        {"2027-03-20", "7:00 PM", "2027-03-20T23:00:00Z"},
        {"2027-03-21", "7:00 PM", "2027-03-21T23:00:00Z"},
    };
    std::string dir = testing::TempDir() + "times-alone-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string season = dir + "/times.season";
    std::string games = dir + "/times.csv";
    std::ofstream(season) << "season \"Times\"\ncredit \"c\"\nstart 10/29/2026 Thursday\n"
                             "end 3/21/2027\nfixture\nzone America/New_York\n"
                             "team aaa \"Alpha\" \"Aces\"\nteam bbb \"Bravo\" \"Bears\"\n"
                             "team ccc \"Charlie\" \"Cats\"\nteam ddd \"Delta\" \"Dogs\"\n"
                             "games \"times.csv\"\n";
    {
        std::ofstream out(games);
        out << "Date,Visitor,Home,Time\n";
        // Two games on a day are of two pairs of teams.
        std::string last;
        for (const start_case &c : cases) {
            out << c.date << (last == c.date ? ",ccc,ddd," : ",aaa,bbb,") << c.time << "\n";
            last = c.date;
        }
    }
    run_result r = run_program(PROGRAM_schedule_orlune, {"schedule", "-f", season, "-ocsv"},
                               {"TZDIR=" TEST_ZONEINFO});
    std::remove(games.c_str());
    std::remove(season.c_str());
    rmdir(dir.c_str());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    // The date and the UTC start of each row, in the order of the cases.
    std::istringstream rows(r.out);
    std::string row;
    std::getline(rows, row); // the header
    for (const start_case &c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        ASSERT_TRUE(std::getline(rows, row));
        std::vector<std::string> fields;
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        ASSERT_GE(fields.size(), 13u);
        EXPECT_EQ(fields[0], c.date);
        EXPECT_EQ(fields[12], c.utc);
    }
    EXPECT_FALSE(std::getline(rows, row));
}
