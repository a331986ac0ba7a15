// The facts the reader gives of each game: its start as an instant and in its
// venue's zone, the venue and zone, its status and the
// league's id, from game lines and from a games file's columns; the
// schedule's revision and game length; and each bad value as one finding of
// its file and line. The instants are known values of the zone database: 7 PM
// in New York is 23:00Z on October 31, 2026, and 0:00Z the next day, after
// the clocks go back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "read_text.h"
#include "reader/reader.h"

namespace
{

// Four teams, from Friday, October 30 (day 0) to November 8, 2026.
const std::string BASE =
    "season \"T\"\ncredit \"c\"\nstart 10/30/2026 Friday\nend 11/8/2026\n"
    "team ana \"Anaheim\" \"Ducks\"\nteam bos \"Boston\" \"Bruins\"\n"
    "team chi \"Chicago\" \"Blackhawks\"\nteam det \"Detroit\" \"Red Wings\"\n";
// Indexes of the teams in the order BASE declares them, as the facts' host field gives them. The
// order here must follow the team lines of BASE, since the tables below compare these values with
// the reader's own; a team a case adds after BASE gets the next index, 4.
enum { ANA, BOS, CHI, DET };

// The season BASE and `season`, its games file "g.csv" holding `csv`.
const season_read *read_with(const std::string &season, const std::string &csv)
{
    return read_files(BASE + season, {{"g.csv", csv}});
}

// Makes a string of either kind of pointer, so that the comparisons are of the text and not of
// addresses, and no std::string is built from null, which would be undefined. A missing text shows
// as "(null)" in a failure's message.
std::string text_or_null(const char *text) { return text != nullptr ? text : "(null)"; }

// A game's text at `offset` in the season's fact_texts, or "(null)" for -1.
std::string fact_text_or_null(const season_data &s, int offset)
{
    // Offset 0 is a real text, the first in the pool, so the test is for a negative offset and not
    // for zero.
    return text_or_null(offset >= 0 ? s.fact_texts + offset : nullptr);
}

// What one game should have. Day and host together pick the game out of the season, as a host has
// at most one game on a day; the other fields are compared with what the reader gave for it.
struct want_facts {
    // Days from the season's start, October 30 being 0: 10/31 is 1, 11/1 is 2 and 11/8, the last,
    // is 9.
    int day;
    // The host's index in the enum above. The visitor is not looked at.
    int host;
    // Minutes after midnight on the venue's clock, whatever zone the time was written in, or
    // NO_TIME or TIME_TBD. 19:00 at a New York venue is 1140, but 19:00 ET at a venue in Los
    // Angeles is 16:00 there, so 960. 0 is midnight, a real time.
    int minutes;
    // Seconds since the start of 1970 in UTC. The instant is the same in whatever zone the start
    // was written; the tables put 0 where there is no clock time.
    long long start_utc; // checked when minutes >= 0
    int status;
    // True when the arena is one that a site line declares. An arena named by "at" or by a venue
    // column without such a line is a plain text, and the game stays in its host's zone.
    bool at_site;
    // Null when the game was given no id, which an empty field in an id column also means.
    const char *id;
    // The arena's name: the game's own if it names one, else that of the host's venue line, else
    // null.
    const char *venue;
    // The zone of the place of the game, not the one its time was read in: that of the site, else
    // that of the host's venue, else the league's.
    const char *zone;
};

constexpr const char *NY = "America/New_York";
constexpr const char *LA = "America/Los_Angeles";
// The instant most of the other starts are reckoned from. 7 PM in Los Angeles on the same date is
// 3 hours later, 1793498400, and 7 PM in Stockholm on November 7 is written out as its own number.
constexpr long long OCT31_7PM_NY = 1793487600; // 2026-10-31T23:00:00Z
// 90000 seconds after the one above, not 86400: the day from 7 PM to 7 PM has 25 hours when the
// clocks go back. A reader that kept October's offset would come out an hour early here.
constexpr long long NOV1_7PM_NY = 1793577600;  // 2026-11-02T00:00:00Z

// Reads a season for each row of the table, wants it free of findings, checks the index of the
// facts by day as a whole, and then looks up the listed games by day and host. A case may list
// fewer games than the season has; the rest are checked by their number and their order only.
TEST(ReaderFacts, EachGameHasItsFacts)
{
    // One season with its games file, and what the reader should make of them.
    struct facts_case {
        const char *name;
        std::string season; // after BASE
        std::string csv;    // the games file g.csv, when the season names it
        // The number of games in the whole season. Once one statement or value brings facts in,
        // each game has an entry, even one given by a bare "11/1 bos ana": the second case has 4
        // and lists 3 of them below.
        int num_facts;
        // The games to compare, in any order, since each is looked up by its day and host.
        std::vector<want_facts> games;
    };
    // clang-format off
    const std::vector<facts_case> cases = {
        {"the league's zone, before and after the clocks go back",
         "zone America/New_York\n10/31 ana bos 19:00\n11/1 bos ana 19:00\n", "", 2,
         {{1, BOS, 1140, OCT31_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a venue's own zone, and a venue in the league's",
         "zone America/New_York\nvenue ana \"Honda Center\" America/Los_Angeles\n"
         "venue bos \"Garden\"\n10/31 bos ana 19:00\n10/31 chi det\n11/1 ana bos 19:00\n"
         "11/1 det chi\n", "", 4,
         {{1, ANA, 1140, 1793498400, GAME_SCHEDULED, false, nullptr, "Honda Center", LA},
          {1, DET, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, BOS, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, nullptr, "Garden", NY}}},
        {"a site named by at, in its own zone",
         "zone America/New_York\nvenue bos \"Garden\"\nsite \"Globe Arena\" Europe/Stockholm\n"
         "11/7 ana bos 19:00 at \"Globe Arena\"\n11/8 bos ana\n", "", 2,
         {{8, BOS, 1140, 1794074400, GAME_SCHEDULED, true, nullptr, "Globe Arena",
           "Europe/Stockholm"}}},
        {"tbd, status words and a note",
         "zone America/New_York\nnote A \"Opener\"\n10/31 ana bos A tbd postponed\n"
         "10/31 chi det cancelled\n11/1 det chi 19:00 at \"Rink\"\nsite \"Rink\" America/Chicago\n"
         "11/2 bos ana\n", "", 4,
         {{1, BOS, TIME_TBD, 0, GAME_POSTPONED, false, nullptr, nullptr, NY},
          {1, DET, NO_TIME, 0, GAME_CANCELLED, false, nullptr, nullptr, NY},
          {2, CHI, 1140, NOV1_7PM_NY + 3600, GAME_SCHEDULED, true, nullptr, "Rink",
           "America/Chicago"}}},
        {"a visitor's games at a host in no order of date, and a day given as a row",
         "zone America/New_York\n11/4 ana bos\n10/31 ana bos\n11/3 bos ana\nrow 11/2 b+--\n"
         "11/5 ana bos 19:00\n11/6 bos ana\n11/7 bos ana\n11/8 bos ana\n", "", 8,
         {{1, BOS, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, BOS, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {4, ANA, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {5, BOS, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {6, BOS, 1140, 1793664000 + 3 * 86400, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"games in no order of day or host, from the lines and a file: rows by day, then host",
         "zone America/New_York\n11/1 chi det 18:00 id d-1\n10/31 det chi 17:00\n"
         "11/1 ana bos 19:00\ngames \"g.csv\"\n10/31 bos ana 20:00 id a-1\n11/4 bos det\n"
         "11/3 chi ana\n11/3 bos det\n",
         "date,visitor,host,time\n2026-11-02,det,chi,16:00\n2026-11-02,ana,bos,15:00\n"
         "2026-10-30,det,bos,14:00\n", 10,
         {{0, BOS, 840, OCT31_7PM_NY - 86400 - 5 * 3600, GAME_SCHEDULED, false, nullptr,
           nullptr, NY},
          {1, ANA, 1200, OCT31_7PM_NY + 3600, GAME_SCHEDULED, false, "a-1", nullptr, NY},
          {1, CHI, 1020, OCT31_7PM_NY - 2 * 3600, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, BOS, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, DET, 1080, NOV1_7PM_NY - 3600, GAME_SCHEDULED, false, "d-1", nullptr, NY},
          {3, BOS, 900, NOV1_7PM_NY + 86400 - 4 * 3600, GAME_SCHEDULED, false, nullptr,
           nullptr, NY},
          {3, CHI, 960, NOV1_7PM_NY + 86400 - 3 * 3600, GAME_SCHEDULED, false, nullptr,
           nullptr, NY},
          {4, ANA, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {4, DET, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {5, DET, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a zone word, in any case, read in its zone and shown in the venue's",
         "zone America/Los_Angeles\nzone-word ET America/New_York\nvenue bos \"Garden\"\n"
         "10/31 ana bos 19:00 et\n11/1 bos ana\n", "", 2,
         {{1, BOS, 960, OCT31_7PM_NY, GAME_SCHEDULED, false, nullptr, "Garden", LA}}},
        {"a game line's own arena and id, starts as instants and a time in a named zone",
         "zone America/New_York\nvenue ana \"Honda Center\" America/Los_Angeles\n"
         "10/31 ana bos at \"Rink\" id G1\n11/1 bos ana 2026-11-01T19:00:00-08:00\n"
         "11/1 chi det 2026-11-01T01:30:00-05:00 postponed id G2\n"
         "11/2 det chi 19:00 America/Chicago\n", "", 4,
         {{1, BOS, NO_TIME, 0, GAME_SCHEDULED, false, "G1", "Rink", NY},
          {2, ANA, 1140, 1793588400, GAME_SCHEDULED, false, nullptr, "Honda Center", LA},
          {2, DET, 90, 1793514600, GAME_POSTPONED, false, "G2", nullptr, NY},
          {3, CHI, 1200, 1793667600, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a games file's ids and times of 12 and 24 hours",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,Time,ID,status\n"
         "2026-10-31,ana,bos,7:00 PM,G-1.a,\n2026-11-01,bos,ana,7pm,G_2,PPD\n"
         "2026-11-03,chi,det,12 AM,,canceled\n2026-11-06,det,chi,12:00p,x,Scheduled\n"
         "2026-11-04,ana,chi,7 pm,,cncl\n2026-11-05,chi,ana,Tbd,,postponed\n", 6,
         {{1, BOS, 1140, OCT31_7PM_NY, GAME_SCHEDULED, false, "G-1.a", nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, GAME_POSTPONED, false, "G_2", nullptr, NY},
          {4, DET, 0, 1793682000, GAME_CANCELLED, false, nullptr, nullptr, NY},
          {7, CHI, 720, 1793725200 + 3 * 86400, GAME_SCHEDULED, false, "x", nullptr, NY},
          {5, CHI, 1140, 1793664000 + 2 * 86400, GAME_CANCELLED, false, nullptr, nullptr, NY},
          {6, ANA, TIME_TBD, 0, GAME_POSTPONED, false, nullptr, nullptr, NY}}},
        {"a games file's times with a.m. and p.m., in any case and before a zone word",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,time\n"
         "2026-10-31,ana,bos,7:00 p.m.\n2026-11-01,bos,ana,12 A.M. ET\n", 2,
         {{1, BOS, 1140, OCT31_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 0, OCT31_7PM_NY + 5 * 3600, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"starts as instants, with Z and with an offset; a start of clock times left out",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start_utc,time\n"
         "2026-11-01,ana,bos,2026-11-02T00:00:00Z,\n2026-10-31,bos,ana,2026-10-31T19:00-04:00,"
         "19:00\n", 2,
         {{1, ANA, 1140, OCT31_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, BOS, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"an id, an arena and a start with blanks around them, each as written before without",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start,id,venue\n"
         "2026-10-31,ana,bos,2026-10-31T23:00:00Z,123456789,Garden\n"
         "2026-10-31,chi,det, 2026-10-31T23:00:00Z , 123456780 ,Joe\n"
         "2026-11-01,ana,bos,2026-11-02T00:00:00Z,G-3, Garden \n"
         "2026-11-02,bos,ana,,,\n2026-11-02,det,chi,,,\n2026-11-03,bos,ana,,,\n", 6,
         {{1, BOS, 1140, OCT31_7PM_NY, GAME_SCHEDULED, false, "123456789", "Garden", NY},
          {1, DET, 1140, OCT31_7PM_NY, GAME_SCHEDULED, false, "123456780", "Joe", NY},
          {2, BOS, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, "G-3", "Garden", NY},
          {3, ANA, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, CHI, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {4, ANA, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a start in the hour that comes twice, with its clock time: the first 1:30 or the second",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start_utc,time\n"
         "2026-11-01,ana,bos,2026-11-01T05:30:00Z,01:30\n"
         "2026-11-01,chi,det,2026-11-01T06:30:00Z,1:30 AM\n"
         "2026-11-02,bos,ana,,\n2026-11-02,det,chi,,\n", 4,
         {{2, BOS, 90, 1793511000, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, DET, 90, 1793514600, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, ANA, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, CHI, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a start column whose first value is a clock time is left out, all of it",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start,time\n2026-10-31,ana,bos,,\n2026-10-31,chi,det,7:00 PM,\n"
         "2026-11-01,bos,ana,2026-11-02T00:00Z,\n2026-11-01,det,chi,,\n", 4,
         {{1, BOS, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {1, DET, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, CHI, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a start column of instants, its first field empty",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start\n2026-10-31,ana,bos,\n2026-11-01,bos,ana,2026-11-02T00:00Z\n",
         2,
         {{1, BOS, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a start column whose first field is TBD, in any case: a column of instants",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start\n2026-10-31,ana,bos,TBD\n2026-11-01,bos,ana,2026-11-02T00:00Z\n"
         "2026-11-02,chi,det, tbd \n2026-11-03,det,chi,\n", 4,
         {{1, BOS, TIME_TBD, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, DET, TIME_TBD, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {4, CHI, NO_TIME, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"TBD on a game line, in any case",
         "zone America/New_York\n10/31 ana bos TBD\n11/1 bos ana Tbd postponed\n", "", 2,
         {{1, BOS, TIME_TBD, 0, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, TIME_TBD, 0, GAME_POSTPONED, false, nullptr, nullptr, NY}}},
        {"a games file's zone, a row's zone column, and a zone word over both",
         "zone America/New_York\nzone-word pt America/Los_Angeles\n"
         "games \"g.csv\" America/Chicago\n",
         "date,visitor,host,time,zone\n2026-10-31,ana,bos,19:00,\n"
         "2026-10-31,chi,det,19:00,America/Los_Angeles\n"
         "2026-11-01,bos,ana,4:00 PM PT,America/Chicago\n2026-11-02,det,chi,,\n", 4,
         {{1, BOS, 1200, 1793491200, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {1, DET, 1320, 1793498400, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a games file's venues: a site, and an arena in the host's zone",
         "zone America/New_York\nvenue ana \"Honda Center\" America/Los_Angeles\n"
         "site \"Globe Arena\" Europe/Stockholm\ngames \"g.csv\"\n",
         "date,visitor,host,time,venue\n2026-11-07,ana,bos,19:00,Globe Arena\n"
         "2026-10-31,bos,ana,19:00,Arrowhead Pond\n2026-10-31,chi,det,19:00,\n"
         "2026-11-01,det,chi,,\n", 4,
         {{1, ANA, 1140, 1793498400, GAME_SCHEDULED, false, nullptr, "Arrowhead Pond", LA},
          {1, DET, 1140, OCT31_7PM_NY, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {8, BOS, 1140, 1794074400, GAME_SCHEDULED, true, nullptr, "Globe Arena",
           "Europe/Stockholm"}}},
    };
    // clang-format on
    for (const facts_case &c : cases) {
        // Names the case in the message of any failure below, since all of them fail on the same
        // lines of code.
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        // A fatal check, as the lines after it follow the pointer. It ends the whole test, so the
        // cases after a failing one are not run.
        ASSERT_NE(read, nullptr);
        // A warning would be text here too, so the season must be read without a word. The facts
        // of a season with findings are not worth comparing.
        ASSERT_EQ(findings_of(*read), "");
        const season_data &s = read->season;
        // Checked before any entry is read, so that a season with fewer games than expected stops
        // here and the loops below stay inside the array.
        ASSERT_EQ(s.num_facts, c.num_facts);
        ASSERT_NE(s.day_facts, nullptr);
        // day_facts has one entry more than the season has days. The last closes the last day, so
        // it must be the total; otherwise facts at the end would belong to no day, and the loop
        // below would not see them.
        EXPECT_EQ(s.day_facts[s.num_rows], s.num_facts);
        // The facts of day d run from day_facts[d] up to but not including day_facts[d + 1]. On a
        // day without games the two are equal and the inner loop does nothing.
        for (int d = 0; d < s.num_rows; d++)
            for (int k = s.day_facts[d]; k < s.day_facts[d + 1]; k++) {
                // The day is stored in the fact and also follows from its place in the index; the
                // two have to agree.
                EXPECT_EQ(s.facts[k].day, d);
                // The first fact of a day has no neighbour to compare: the one before it belongs
                // to an earlier day, or, at k = 0, is not there.
                if (k > s.day_facts[d]) {
                    // Strictly less, so a day's facts are in order of host and no host comes
                    // twice. That is what lets the lookup below take day and host for a key.
                    EXPECT_LT(s.facts[k - 1].host, s.facts[k].host) << "by host within a day";
                }
            }
        // The listed games follow the order of the case's text or of the result, as is easier to
        // read; the lookup does not depend on it.
        for (const want_facts &w : c.games) {
            // Added to the case's own trace, so a failure gives the case, the day and the host's
            // index.
            SCOPED_TRACE("day " + std::to_string(w.day) + ", host " + std::to_string(w.host));
            // Stays null when the day has no game at that host, for instance when a file's rows
            // were put on a wrong day.
            const game_facts *got = nullptr;
            // A plain search through one day. With the hosts distinct, as checked above, at most
            // one fact matches, so the loop has no need to stop at it.
            for (int k = s.day_facts[w.day]; k < s.day_facts[w.day + 1]; k++)
                if (s.facts[k].host == w.host)
                    got = &s.facts[k];
            // A missing game ends the test here instead of following a null pointer below.
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->minutes, w.minutes);
            // Midnight, 0, is a time with an instant and is compared: 12 AM on November 3 in New
            // York is 1793682000. For NO_TIME and TIME_TBD nothing is asked of start_utc.
            if (w.minutes >= 0) {
                EXPECT_EQ(got->start_utc, w.start_utc);
            }
            // Status and time are independent: a game can be postponed and still have its old
            // start, or be scheduled with none.
            EXPECT_EQ(got->status, w.status);
            EXPECT_EQ(got->at_site, w.at_site);
            // The fact holds an offset into the season's pool of texts, or -1 for none; both
            // helpers turn "none" into the same "(null)", so an absent id equals an absent id.
            EXPECT_EQ(fact_text_or_null(s, got->id), text_or_null(w.id));
            EXPECT_EQ(fact_text_or_null(s, got->venue), text_or_null(w.venue));
            // The zone is compared even for a game without a time, as the venue has its zone all
            // the same.
            EXPECT_EQ(fact_text_or_null(s, got->zone), text_or_null(w.zone));
        }
    }
}

// A fixture's team in two games on a day: those games have their hosts'
// venues' facts alone, the warning says so, and the day's other games keep
// their own.
TEST(ReaderFacts, AClashLeavesTheDaysOtherGamesTheirFacts)
{
    const season_read *read =
        read_with("fixture\nteam edm \"Edmonton\" \"Oilers\"\nzone America/New_York\n"
                  "10/31 ana bos 19:00 id a-1\n10/31 ana chi 18:00\n"
                  "10/31 det edm 17:00 cancelled id k-1\n",
                  "");
    ASSERT_NE(read, nullptr);
    // Compares the first finding alone, up to and with its newline; any that follow are not looked
    // at. Without a newline, find gives npos, adding 1 makes it 0, and the empty string fails the
    // comparison.
    EXPECT_EQ(findings_of(*read).substr(0, findings_of(*read).find('\n') + 1),
              "s:13: warning: ana already plays on 10/31, on line 12; its games that day have no "
              "start, arena, status or id\n");
    const season_data &s = read->season;
    // Without facts the arrays are null, so this must hold before the loop reads day_facts.
    ASSERT_GT(s.num_facts, 0);
    // The team line added by this season comes after the four of BASE, which makes edm the fifth
    // team, index 4.
    const int EDM = 4;
    // Shows that the loop met the game at edm. If the clash had cost that game its entry, the
    // checks inside the loop alone would still pass.
    bool seen_edm = false;
    // Day 1 is 10/31, the day of the clash and of the three games.
    for (int k = s.day_facts[1]; k < s.day_facts[2]; k++) {
        const game_facts &f = s.facts[k];
        SCOPED_TRACE("host " + std::to_string(f.host));
        if (f.host == EDM) {
            seen_edm = true;
            EXPECT_EQ(f.minutes, 17 * 60);
            EXPECT_EQ(f.status, GAME_CANCELLED);
            EXPECT_EQ(fact_text_or_null(s, f.id), "k-1");
        } else {
            // The games at bos and chi were given 19:00 and 18:00. Either could be the wrong one,
            // so neither start is kept.
            EXPECT_EQ(f.minutes, NO_TIME);
            EXPECT_EQ(f.status, GAME_SCHEDULED);
            EXPECT_EQ(f.id, -1);
        }
    }
    EXPECT_TRUE(seen_edm);
}

// A season of none of these statements, words or columns has no facts, and
// the defaults; one of them alone, the facts of every game.
TEST(ReaderFacts, SeasonWithoutFactsHasNone)
{
    // The columns time, status and id are there but empty, and the first value under Start is a
    // clock time and not an instant, so that column is left out. Having the columns is not enough
    // to give the season facts.
    const season_read *read =
        read_with("10/31 ana bos\ngames \"g.csv\"\n",
                  "date,visitor,host,time,status,id,Start\n2026-11-01,bos,ana,,,,7:00 PM\n");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(findings_of(*read), "");
    // With no facts both arrays are null, not empty, so code that walks the days has to look at
    // num_facts, or at the pointer, before it reads day_facts.
    EXPECT_EQ(read->season.num_facts, 0);
    EXPECT_EQ(read->season.facts, nullptr);
    EXPECT_EQ(read->season.day_facts, nullptr);
    EXPECT_EQ(read->season.zone, nullptr);
    // Without a length line the season still has a game length, so its users need no special case.
    EXPECT_EQ(read->season.game_minutes, DEFAULT_GAME_MINUTES);
    EXPECT_EQ(read->season.revision, 0);
    // Year 0 is how a season without a revision is told from one with revision number 0: a
    // revision line may have the number 0, but year 0 is refused as no date.
    EXPECT_EQ(read->season.revision_year, 0);

    // Neither game line says anything beyond its date and teams; the facts here come from the
    // statements at the head of the season.
    read = read_with("revision 12 10/15/2026\nlength 3:05\n10/31 ana bos\n11/1 bos ana\n", "");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(findings_of(*read), "");
    // One entry for each of the two games, although neither has a time, arena, status or id of its
    // own.
    EXPECT_EQ(read->season.num_facts, 2);
    // Facts do not need a league's zone. Only a time does, and there is none here.
    EXPECT_EQ(read->season.zone, nullptr);
    // 3:05 is 3 * 60 + 5 minutes.
    EXPECT_EQ(read->season.game_minutes, 185);
    EXPECT_EQ(read->season.revision, 12);
    EXPECT_EQ(read->season.revision_year, 2026);
    EXPECT_EQ(read->season.revision_month, 10);
    EXPECT_EQ(read->season.revision_day, 15);
}

// Each bad value is one finding, of its file and line.
TEST(ReaderFacts, EachFaultIsOneFinding)
{
    // A season with one thing wrong, and the complete text the reader should report for it.
    struct fault_case {
        const char *name;
        std::string season; // after BASE, whose last line is 8
        std::string csv;
        // Everything that is reported, newline included, and not a part to be found in it: a
        // second finding that followed from the first would fail the case.
        std::string finding;
    };
    const std::string ny = "zone America/New_York\n";
    const std::string games = ny + "games \"g.csv\"\n";
    const std::string header = "date,visitor,host,time,start,id,status,venue\n";
    // The cases take in the season's statements, game lines and rows. Where one mistake can be
    // made in two places, as with ids or a start on another date, both are here, since the
    // messages differ: a row is named by its file, and a first use in the season file is said to
    // be there.
    const std::vector<fault_case> cases = {
        {"an unknown zone", "zone Nowhere/City\n", "", "s:9: unknown time zone \"Nowhere/City\"\n"},
        {"a zone name of another form", "venue ana \"Pond\" America/../UTC\n", "",
         "s:9: bad time zone \"America/../UTC\"; expected AREA/LOCATION\n"},
        {"a zone word no line declares", ny + "10/31 ana bos 19:00 XT\n", "",
         "s:10: unknown zone word \"XT\"\n"},
        {"a zone word of more than 8 letters", "zone-word easterntime America/New_York\n", "",
         "s:9: bad zone word \"easterntime\"; a zone word is 1 to 8 letters\n"},
        {"a time in no zone", "10/31 ana bos 19:00\n", "",
         "s:9: a time, but no time zone: give the league's with a \"zone\" line\n"},
        {"25:00", ny + "10/31 ana bos 25:00\n", "",
         "s:10: bad time \"25:00\"; expected H:MM from 0:00 to 23:59\n"},
        {"7:61", ny + "10/31 ana bos 7:61\n", "",
         "s:10: bad time \"7:61\"; expected H:MM from 0:00 to 23:59\n"},
        {"words out of order", ny + "10/31 ana bos postponed 19:00\n", "",
         "s:10: expected: M/D VISITOR HOST [NOTE] [TIME [ZONE-WORD]] [at \"ARENA\"] "
         "[final|live|postponed|cancelled] [V-H [reg|ot|so]] [phase PHASE] [id ID]\n"},
        {"an empty arena after at", ny + "10/31 ana bos at \"\"\n", "", "s:10: arena is empty\n"},
        {"a zone name after a time that names no zone", ny + "10/31 ana bos 19:00 Mars/Olympus\n",
         "", "s:10: unknown time zone \"Mars/Olympus\"\n"},
        {"a game line's start on another date", ny + "10/31 ana bos 2026-11-01T01:00:00Z\n", "",
         "s:10: start \"2026-11-01T01:00:00Z\" is not on 10/31\n"},
        {"a game line's start that is no instant", ny + "10/31 ana bos 2026-10-31T25:00Z\n", "",
         "s:10: bad start \"2026-10-31T25:00Z\"; expected 2026-10-10T19:00:00Z or "
         "2026-10-10T19:00:00-04:00\n"},
        {"a zone word after an instant", ny + "10/31 ana bos 2026-10-31T23:00:00Z ET\n", "",
         "s:10: expected: M/D VISITOR HOST [NOTE] [TIME [ZONE-WORD]] [at \"ARENA\"] "
         "[final|live|postponed|cancelled] [V-H [reg|ot|so]] [phase PHASE] [id ID]\n"},
        {"an id given twice on game lines", ny + "10/31 ana bos id G1\n11/1 bos ana id G1\n", "",
         "s:11: second game of id \"G1\"; the first is on line 10\n"},
        {"an id of a game line given again in a games file", games + "10/31 ana bos id G1\n",
         header + "2026-11-01,bos,ana,,,G1,,\n",
         "g.csv:2: second game of id \"G1\"; the first is on line 11 of the season file\n"},
        {"a bad id on a game line", ny + "10/31 ana bos postponed id G/1\n", "",
         "s:10: bad id \"G/1\"; an id is at most 64 letters, digits, '-', '_' and '.'\n"},
        {"a games file's venue holding a tab", games, header + "2026-10-31,ana,bos,,,,,A\tB\n",
         "g.csv:2: bad venue \"A\\tB\"; a venue is UTF-8 text without control characters\n"},
        {"a second site of one name",
         "site \"Globe\" Europe/Stockholm\nsite \"Globe\" Europe/Oslo\n", "",
         "s:10: second site \"Globe\"; the first is on line 9\n"},
        {"a venue of a team the season lacks", "venue sea \"Arena\"\n", "",
         "s:9: venue of unknown team \"sea\"\n"},
        {"a second venue of a team", "venue ana \"Pond\"\nvenue ana \"Honda\"\n", "",
         "s:10: second venue of ana; the first is on line 9\n"},
        {"an empty arena", "venue ana \"\"\n", "", "s:9: arena is empty\n"},
        {"a length of no time", "length 0:00\n", "",
         "s:9: bad game length \"0:00\"; expected H:MM from 0:01 to 23:59\n"},
        {"a revision number too large", "revision 1000000 1/1/2026\n", "",
         "s:9: bad revision number \"1000000\"; expected 0 to 999999\n"},
        {"a start on another date than the row's", games,
         header + "2026-10-31,ana,bos,,2026-11-01T05:00:00Z,,,\n",
         "g.csv:2: start \"2026-11-01T05:00:00Z\" is on 11/1/2026 at the venue, not on "
         "10/31/2026\n"},
        {"a start of another time than the row's", games,
         header + "2026-10-31,ana,bos,8:00 PM,2026-10-31T23:00:00Z,,,\n",
         "g.csv:2: time \"8:00 PM\" is not the start \"2026-10-31T23:00:00Z\"\n"},
        {"a start that is no instant", games, header + "2026-10-31,ana,bos,,2026-10-31T25:00Z,,,\n",
         "g.csv:2: bad start \"2026-10-31T25:00Z\"; expected 2026-10-10T19:00:00Z or "
         "2026-10-10T19:00:00-04:00\n"},
        {"an id given twice", games,
         header + "2026-10-31,ana,bos,,,G1,,\n2026-10-31,chi,det,,,G2,,\n"
                  "2026-11-01,bos,ana,,,G1,,\n",
         "g.csv:4: second game of id \"G1\"; the first is on line 2\n"},
        {"a bad id", games, header + "2026-10-31,ana,bos,,,G/1,,\n",
         "g.csv:2: bad id \"G/1\"; an id is at most 64 letters, digits, '-', '_' and '.'\n"},
        // An id of 8 to 16 bytes is read a word at a time: a byte next to the
        // digits, ':' or '/', is none of them.
        {"an id of digits and a colon", games, header + "2026-10-31,ana,bos,,,202600:01,,\n",
         "g.csv:2: bad id \"202600:01\"; an id is at most 64 letters, digits, '-', '_' and '.'\n"},
        {"an id of digits and a slash", games, header + "2026-10-31,ana,bos,,,2026/0001,,\n",
         "g.csv:2: bad id \"2026/0001\"; an id is at most 64 letters, digits, '-', '_' and '.'\n"},
        {"an id of 65 bytes", games,
         header + "2026-10-31,ana,bos,,," + std::string(65, 'x') + ",,\n",
         "g.csv:2: bad id \"" + std::string(60, 'x') +
             "...\"; an id is at most 64 letters, digits, '-', '_' and '.'\n"},
        {"an unknown status", games, header + "2026-10-31,ana,bos,,,,delayed,\n",
         "g.csv:2: unknown status \"delayed\"; expected scheduled, final, live, postponed or "
         "cancelled\n"},
        {"a time of 13 PM", games, header + "2026-10-31,ana,bos,13 PM,,,,\n",
         "g.csv:2: bad time \"13 PM\"; expected 19:00, 7:00 PM, 7pm or TBD\n"},
        {"p.m without its last dot", games, header + "2026-10-31,ana,bos,7:00 p.m,,,,\n",
         "g.csv:2: bad time \"7:00 p.m\"; expected 19:00, 7:00 PM, 7pm or TBD\n"},
        {"a bare hour", games, header + "2026-10-31,ana,bos,19,,,,\n",
         "g.csv:2: bad time \"19\"; expected 19:00, 7:00 PM, 7pm or TBD\n"},
        {"a games file's time in no zone", "games \"g.csv\"\n",
         header + "2026-10-31,ana,bos,7:00 PM,,,,\n",
         "g.csv:2: time \"7:00 PM\", but no time zone: give the league's with a \"zone\" "
         "line\n"},
        {"a games file's zone word no line declares", games,
         header + "2026-10-31,ana,bos,7:00 PM XT,,,,\n", "g.csv:2: unknown zone word \"XT\"\n"},
        {"a zone column naming no zone", games,
         "date,visitor,host,time,zone\n2026-10-31,ana,bos,19:00,Mars/Olympus\n",
         "g.csv:2: unknown time zone \"Mars/Olympus\"\n"},
        // A start column read as instants, its first field TBD or an instant:
        // every later field is one or TBD.
        {"a time of day in a start column of TBD", games,
         "date,visitor,host,start\n2026-10-31,ana,bos,TBD\n"
         "2026-11-01,bos,ana,2026-11-01T19:00:00-05:00\n2026-11-02,chi,det,7:00 PM\n",
         "g.csv:4: bad start \"7:00 PM\"; expected 2026-10-10T19:00:00Z or "
         "2026-10-10T19:00:00-04:00\n"},
        {"a word in a start column of instants", games,
         "date,visitor,host,start\n2026-10-31,ana,bos,2026-10-31T19:00:00-04:00\n"
         "2026-11-01,bos,ana,garbage\n",
         "g.csv:3: bad start \"garbage\"; expected 2026-10-10T19:00:00Z or "
         "2026-10-10T19:00:00-04:00\n"},
        {"a start of TBD and a time", games,
         "date,visitor,host,time,start\n2026-10-31,ana,bos,19:00,tbd\n",
         "g.csv:2: time \"19:00\" is not the start \"tbd\"\n"},
        // Every way of giving a start: on the row's date at the venue.
        {"a time in the games file's zone, on another date at the venue",
         ny + "venue bos \"Garden\" America/Los_Angeles\ngames \"g.csv\" America/New_York\n",
         "date,visitor,host,time\n2026-10-31,ana,bos,1:30 AM\n",
         "g.csv:2: time \"1:30 AM\" in America/New_York is on 10/30/2026 at the venue, not on "
         "10/31/2026\n"},
        {"a time with a zone word, on another date at the venue",
         ny + "venue bos \"Garden\" America/Los_Angeles\nzone-word ET America/New_York\n"
              "games \"g.csv\"\n",
         "date,visitor,host,time\n2026-10-31,ana,bos,1:30 AM ET\n",
         "g.csv:2: time \"1:30 AM ET\" in America/New_York is on 10/30/2026 at the venue, not on "
         "10/31/2026\n"},
        {"a time of the zone column, on another date at the venue", games,
         "date,visitor,host,time,zone\n2026-10-31,ana,bos,23:30,America/Los_Angeles\n",
         "g.csv:2: time \"23:30\" in America/Los_Angeles is on 11/1/2026 at the venue, not on "
         "10/31/2026\n"},
        {"a game line's time with a zone, on another date at the venue",
         ny + "venue bos \"Garden\" America/Los_Angeles\n10/31 ana bos 1:30 America/New_York\n", "",
         "s:11: time 01:30 in America/New_York is on 10/30/2026 at the venue, not on 10/31/2026\n"},
        {"a game line's instant of another offset, on another date at the venue",
         ny + "venue bos \"Garden\" America/Los_Angeles\n10/31 ana bos 2026-10-31T01:30:00-04:00\n",
         "", "s:11: the start is on 10/30/2026 at the venue, not on 10/31/2026\n"},
        // The revision's date is every event's stamp.
        {"a revision of month 13", "revision 5 13/45/2026\n", "",
         "s:9: no such date: 13/45/2026\n"},
        {"a revision of February 30", "revision 5 2/30/2026\n", "",
         "s:9: no such date: 2/30/2026\n"},
        {"a revision of month 0", "revision 5 0/10/2026\n", "", "s:9: no such date: 0/10/2026\n"},
        {"a revision of year 0", "revision 5 1/1/0\n", "", "s:9: no such date: 1/1/0\n"},
        // A game line's word out of place says what it is.
        {"id without an id", ny + "10/31 ana bos 19:00 id\n", "",
         "s:10: \"id\" without the game's id after it\n"},
        {"at without an arena", ny + "10/31 ana bos at\n", "",
         "s:10: \"at\" without a quoted arena after it\n"},
        {"a status in capitals", ny + "10/31 ana bos POSTPONED\n", "",
         "s:10: unknown word \"POSTPONED\"; expected: M/D VISITOR HOST [NOTE] [TIME [ZONE-WORD]] "
         "[at \"ARENA\"] [final|live|postponed|cancelled] [V-H [reg|ot|so]] [phase PHASE] [id "
         "ID]\n"},
    };
    for (const fault_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        ASSERT_NE(read, nullptr);
        // Compares the whole text, so the wording, the file, the line and the number of findings
        // are all fixed by the table. A change to a message has to be made there too.
        EXPECT_EQ(findings_of(*read), c.finding);
        // The finding must also make the season fail, which a text alone does not show: the clash
        // above, for one, is reported as a warning.
        EXPECT_TRUE(season_fails(*read));
    }
}

// A zone that cannot be used is a finding that says why: a name of the
// database that is no zone, a folder, a FIFO or device, a loop of links, or
// a folder of zones (TZDIR's) that is not there. Fixed-offset names of the
// database, such as EST, are zones: UTC-5 all year, daylight time or not.
// The days of a month's dates are counted from the date before them, later
// or earlier in the month: each start is on its row's date and gives its
// instant, and one a day off is on another date at the venue.
TEST(ReaderFacts, InstantsOfOneMonthCountTheirDays)
{
    // 86400 seconds later and no more: this test's zone is UTC, so November 1 has 24 hours here,
    // unlike in New York.
    constexpr long long NOV1_23Z = OCT31_7PM_NY + 86400;
    // The days jump forward, back, forward and back to the first, 1, 2, 7, 3, 8, 1, so the
    // difference from the date before is +1, +5, -4, +5 and -7. The second game of the 1st has
    // other teams, so it does not clash with the first.
    const struct {
        const char *day;
        const char *teams;
    } rows[] = {{"01", "ana,bos"}, {"02", "ana,bos"}, {"07", "ana,bos"},
                {"03", "ana,bos"}, {"08", "ana,bos"}, {"01", "chi,det"}};
    std::string csv = "date,visitor,host,start\n";
    // The day goes into both the date and the start of a row. At 23:00Z in zone UTC the two agree,
    // so any finding would come from a day counted wrongly.
    for (const auto &row : rows)
        csv += std::string("2026-11-") + row.day + "," + row.teams + ",2026-11-" + row.day +
               "T23:00:00Z\n";
    const season_read *read = read_with("zone UTC\ngames \"g.csv\"\n", csv);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(findings_of(*read, false), "");
    const season_data &s = read->season;
    // Fixes the size before the vectors are compared, and makes sure that no row was lost on the
    // way.
    ASSERT_EQ(s.num_facts, 6);
    // Gathers the instants in the order of the facts, which is by day and then host, not the order
    // of the rows.
    std::vector<long long> starts;
    for (int k = 0; k < s.num_facts; k++)
        starts.push_back(s.facts[k].start_utc);
    // Days 1, 1, 2, 3, 7 and 8 of November, each as its distance from the 1st. The row of the 3rd
    // came fourth in the file, after the 7th, and is fourth here because the 1st comes twice.
    std::vector<long long> expected = {NOV1_23Z,
                                       NOV1_23Z,
                                       NOV1_23Z + 86400,
                                       NOV1_23Z + 2 * 86400,
                                       NOV1_23Z + 6 * 86400,
                                       NOV1_23Z + 7 * 86400};
    EXPECT_EQ(starts, expected); // in the order of the days

    // The opposite case: the second start is well formed but a day before its row's date. A count
    // of days that took the row's date for the start's would let it through.
    read = read_with("zone UTC\ngames \"g.csv\"\n",
                     "date,visitor,host,start\n2026-11-01,ana,bos,2026-11-01T23:00:00Z\n"
                     "2026-11-05,chi,det,2026-11-04T23:00:00Z\n");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read, false),
              "g.csv:3: start \"2026-11-04T23:00:00Z\" is on 11/4/2026 at the venue, not on "
              "11/5/2026\n");
}

// A start column's instants, each byte of the date and time checked: every
// form the reader takes gives its instant, and a byte out of place anywhere
// makes the field a bad start.
TEST(ReaderFacts, InstantsOfEachFormAndEachBadByte)
{
    // The first row makes the column one of instants; the third's start is
    // tested, after starts of two other dates or (`same_date`) of its own and
    // another: the dates of the last two starts are kept, in a read and the
    // next, and a start of another is read in full.
    auto read_start = [](const std::string &start, bool same_date = false) {
        return read_with("zone UTC\ngames \"g.csv\"\n",
                         std::string("date,visitor,host,start\n") +
                             (same_date ? "2026-10-31,ana,bos,2026-10-31T20:00:00Z\n"
                                          "2026-10-30,bos,ana,2026-10-30T23:00:00Z\n"
                                        : "2026-10-30,ana,bos,2026-10-30T23:00:00Z\n"
                                          "2026-11-01,bos,ana,2026-11-01T23:00:00Z\n") +
                             "2026-10-31,chi,det," + start + "\n");
    };
    // The same number under another name, since the zone of these seasons is UTC and 7 PM in New
    // York means nothing here.
    constexpr long long OCT31_23Z = OCT31_7PM_NY;
    // Starts to be taken. Small letters, no seconds and an offset without a colon are allowed; a
    // fraction of a second is dropped, so .5 gives the whole second. 01:30 on November 1 at +02:30
    // is 23:00Z the day before, and 09:59 at -13:01 is 23:00Z the same day.
    const struct {
        const char *start;
        long long utc;
    } taken[] = {
        {"2026-10-31T23:00:00Z", OCT31_23Z},
        {"2026-10-31t23:00:00z", OCT31_23Z},
        {"2026-10-31T23:00Z", OCT31_23Z},
        {"2026-10-31T23:00:59Z", OCT31_23Z + 59},
        {"2026-10-31T23:00:00.5Z", OCT31_23Z},
        {"2026-10-31T23:00:00.123456789Z", OCT31_23Z},
        {"2026-10-31T19:00:00-04:00", OCT31_23Z},
        {"2026-10-31T19:00-0400", OCT31_23Z},
        {"2026-11-01T01:30:00+02:30", OCT31_23Z},
        {"2026-10-31T09:59:00-13:01", OCT31_23Z},
        {"2026-10-31T00:00:00Z", OCT31_23Z - 23 * 3600},
    };
    for (const auto &t : taken) {
        SCOPED_TRACE(t.start);
        // Runs each form both ways: with its date not among those of the two starts before it, and
        // with its date already seen in the first row.
        for (bool same_date : {false, true}) {
            const season_read *read = read_start(t.start, same_date);
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(findings_of(*read, false), "");
            const season_data &s = read->season;
            const game_facts *got = nullptr;
            // Day 1 is 10/31. With `same_date` there is a game at bos that day too, with another
            // start, so the host has to be looked at as well.
            for (int k = s.day_facts[1]; k < s.day_facts[2]; k++)
                if (s.facts[k].host == DET)
                    got = &s.facts[k];
            // Null here would mean that the start, though not refused, put the game on another
            // day.
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->start_utc, t.utc);
        }
    }
    // Values just past their range, such as hour 24 or minute 60, dates that do not exist, such as
    // February 29 in 2026, and endings that are cut short or doubled. "+0400Z" has an offset and
    // then a Z, where either would do alone.
    std::vector<std::string> refused = {
        "2026-10-31T24:00:00Z",      "2026-10-31T23:60:00Z",     "2026-10-31T23:00:60Z",
        "2026-13-31T23:00:00Z",      "2026-00-31T23:00:00Z",     "2026-10-32T23:00:00Z",
        "2026-10-00T23:00:00Z",      "2026-02-29T23:00:00Z",     "0000-10-31T23:00:00Z",
        "2026-10-31T23:00:00",       "2026-10-31T23:00:00+04",   "2026-10-31T23:00:00+24:00",
        "2026-10-31T23:00:00-04:60", "2026-10-31T23:00:00.Z",    "2026-10-31T23:00:0Z",
        "2026-10-31T23:00:00ZZ",     "2026-10-31T23:00:00+04:0", "2026-10-31T23:0Z",
        "2026-10-31T23:00:00 Z",     "2026-10-31T23:00:00+0400Z"};
    // Each byte of the date and time in turn: a digit made a byte beside the
    // digits, a letter or a byte above ASCII; a mark made a digit or another
    // mark.
    const std::string good = "2026-10-31T23:00:00Z";
    // The first 19 bytes are the date and time. The 20th, the Z, is left out, as the endings are
    // dealt with in the list above.
    for (std::size_t at = 0; at < 19; at++) {
        bool digit = good[at] >= '0' && good[at] <= '9';
        // '/' and ':' stand directly before '0' and after '9' in ASCII, so a range one too wide
        // lets them in. 0xB0 and 0xB9 are '0' and '9' with the top bit set, so a check that
        // ignores that bit takes them for digits.
        for (char c : digit ? std::string("/:a \xb0\xb9") : std::string("0/ :-+xS")) {
            // '-' and ':' are among the marks tried and are also the right byte in some places.
            // Without this the good start would be put among the refused ones and fail the test.
            if (c == good[at])
                continue;
            std::string start = good;
            start[at] = c;
            // A '-' or '+' for the second ':' gives "23:00-00Z" or "23:00+00Z", which begins like
            // an offset but has no minutes, so it is refused like the others.
            refused.push_back(start);
        }
    }
    for (const std::string &start : refused) {
        SCOPED_TRACE(start);
        // A date seen before may be recognised without being read in full, so a bad byte must be
        // found on that way too.
        for (bool same_date : {false, true}) {
            const season_read *read = read_start(start, same_date);
            ASSERT_NE(read, nullptr);
            // rfind from position 0 finds the text at the very start or not at all, so this asks
            // what the findings begin with. The rest of the message, which quotes the field, is
            // not compared.
            EXPECT_EQ(findings_of(*read, false).rfind("g.csv:4: bad start \"", 0), 0U)
                << findings_of(*read, false);
        }
    }
}

// A games file's ids of every length up to the longest: a byte no id holds
// is refused wherever it stands, and two ids that differ in one byte alone,
// wherever it stands, are two ids.
TEST(ReaderFacts, AnIdIsCheckedAndKnownByEachOfItsBytes)
{
    auto read_ids = [](const std::string &first, const std::string &second) {
        return read_with("zone America/New_York\ngames \"g.csv\"\n",
                         "date,visitor,host,id\n2026-10-31,ana,bos," + first +
                             "\n2026-10-31,chi,det," + second + "\n");
    };
    // 64 is the longest id the reader takes. Going through every length covers those below, at and
    // just past a word of 8 bytes, where a check made by words has to treat the remaining bytes
    // apart.
    for (std::size_t length = 1; length <= 64; length++) {
        // Letters with one digit at the end, so both kinds of byte are in the id; at length 1 it
        // is "9" alone.
        const std::string id = std::string(length - 1, 'a') + "9";
        for (std::size_t at = 0; at < length; at++) {
            SCOPED_TRACE(std::to_string(length) + " bytes, at " + std::to_string(at));
            std::string bad = id;
            // The two bad bytes take turns by position: '/' is next to the digits, and 0xC3 is
            // outside ASCII, the kind of byte a letter of two bytes in UTF-8 begins with.
            bad[at] = at % 2 == 0 ? '/' : '\xc3';
            const season_read *read = read_ids(id, bad);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(findings_of(*read, false).rfind("g.csv:3: bad id \"", 0), 0U)
                << findings_of(*read, false);
            std::string other = id;
            // Another byte that an id may hold, so the change makes a different id and not a bad
            // one: 'a' becomes 'b', and the last byte '9' becomes '8'.
            other[at] = other[at] == 'a' ? 'b' : '8';
            read = read_ids(id, other);
            ASSERT_NE(read, nullptr);
            // An id compared by a part of its bytes, or by a hash without a look at the text,
            // could be taken for a second use of the first.
            EXPECT_EQ(findings_of(*read, false), "");
            // Both games are in the season; neither was dropped or merged with the other.
            EXPECT_EQ(read->season.num_facts, 2);
        }
        const season_read *read = read_ids(id, id);
        ASSERT_NE(read, nullptr);
        // The message quotes at most 60 bytes. An id of 60 is shown in full; one of 61 is shown as
        // 60 letters and "...", without its last digit.
        EXPECT_EQ(findings_of(*read, false), "g.csv:3: second game of id \"" +
                                                 (length <= 60 ? id : id.substr(0, 60) + "...") +
                                                 "\"; the first is on line 2\n");
    }
}

// An id of digits, as leagues mostly give them, given twice: once by a game
// line and once by a row, and rows of ids one digit apart.
TEST(ReaderFacts, AnIdOfDigitsIsKnownWhereverItIsGiven)
{
    // 20 digits, so the ids cut from it go beyond 8 and 16 bytes, and the longest is a number too
    // large for 64 bits: as a number it could not be told apart reliably.
    const std::string digits = "20260200011234567890";
    for (std::size_t length = 1; length <= digits.size(); length++) {
        const std::string id = digits.substr(0, length);
        SCOPED_TRACE(id);
        const season_read *read =
            read_with("zone America/New_York\n10/31 ana bos id " + id + "\ngames \"g.csv\"\n",
                      "date,visitor,host,id\n2026-11-01,chi,det," + id + "\n");
        ASSERT_NE(read, nullptr);
        // The words "of the season file" are needed because the second use is in another file; for
        // two rows of one file the message gives the line alone.
        EXPECT_EQ(findings_of(*read, false),
                  "g.csv:2: second game of id \"" + id +
                      "\"; the first is on line 10 of the season file\n");
        for (std::size_t at = 0; at < length; at++) {
            std::string other = id;
            // One digit up, so "2026" gives "3026", "2126", "2036" and "2027". A '9' goes down to
            // '8', as the byte after it is ':', which no id may hold.
            other[at] = other[at] == '9' ? '8' : static_cast<char>(other[at] + 1);
            read = read_with("zone America/New_York\ngames \"g.csv\"\n",
                             "date,visitor,host,id\n2026-10-31,ana,bos," + id +
                                 "\n2026-10-31,chi,det," + other + "\n");
            ASSERT_NE(read, nullptr);
            // Both ids are in rows this time. A finding here would mean that a changed digit at
            // this position was overlooked.
            EXPECT_EQ(findings_of(*read, false), "") << other;
        }
    }
}

// Rows that repeat a field are each judged as a row of it alone would be: a
// time in the zone of its own file, a time at each host's venue, a start on
// each row's date.
TEST(ReaderFacts, ARepeatedFieldIsJudgedForEachRow)
{
    // The season has no zone line: the zones come from the venues and the files. The time "7:00
    // PM" is the same in both files, but it is Eastern in g.csv and Pacific in h.csv.
    const std::string two_files =
        "venue bos \"Garden\" America/New_York\nvenue ana \"Pond\" America/Los_Angeles\n"
        "games \"g.csv\" America/New_York\ngames \"h.csv\" America/Los_Angeles\n";
    const season_read *read = read_files(
        BASE + two_files, {{"g.csv", "date,visitor,host,time\n2026-10-31,ana,bos,7:00 PM\n"},
                           {"h.csv", "date,visitor,host,time\n2026-11-01,bos,ana,7:00 PM\n"}});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read, false), "");
    ASSERT_EQ(read->season.num_facts, 2);
    // 19:00 at each venue, as each file's zone is also that of its host. Had the zone of g.csv
    // been kept for h.csv, the second game would be at 16:00 in Los Angeles, 960.
    EXPECT_EQ(read->season.facts[0].minutes, 1140);
    EXPECT_EQ(read->season.facts[0].start_utc, OCT31_7PM_NY);
    EXPECT_EQ(read->season.facts[1].minutes, 1140);
    // 7 PM in Los Angeles is 3 hours after 7 PM in New York, and both have gone back to standard
    // time by then.
    EXPECT_EQ(read->season.facts[1].start_utc, NOV1_7PM_NY + 3 * 3600);

    // Rows sharing a field's text, of which one is bad for a reason outside that text.
    struct repeat_case {
        const char *name;
        std::string season; // after BASE, whose last line is 8
        std::string csv;
        // The full text of the findings. The good rows before and, in some cases, after the bad
        // one must not be reported with it.
        std::string findings;
    };
    const std::vector<repeat_case> cases = {
        {"a time at a venue in a zone, then at one in none",
         "venue bos \"Garden\" America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,time\n2026-10-31,ana,bos,7:00 PM\n2026-11-01,bos,ana,7:00 PM\n"
         "2026-11-02,ana,bos,7:00 PM\n",
         "g.csv:3: time \"7:00 PM\", but no time zone: give the league's with a \"zone\" line\n"},
        {"a time in another zone, on the venue's date at one host and not at the next",
         "venue bos \"Garden\" America/New_York\nvenue ana \"Pond\" America/Los_Angeles\n"
         "games \"g.csv\" America/New_York\n",
         "date,visitor,host,time\n2026-10-31,ana,bos,1:30 AM\n2026-11-01,bos,ana,1:30 AM\n"
         "2026-11-02,ana,bos,1:30 AM\n",
         "g.csv:3: time \"1:30 AM\" in America/New_York is on 10/31/2026 at the venue, not on "
         "11/1/2026\n"},
        {"a start at one zone's venues, on the row's date and then not",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start\n2026-10-31,ana,bos,2026-10-31T23:00:00Z\n"
         "2026-10-31,chi,det,2026-10-31T23:00:00Z\n2026-11-01,det,chi,2026-10-31T23:00:00Z\n",
         "g.csv:4: start \"2026-10-31T23:00:00Z\" is on 10/31/2026 at the venue, not on "
         "11/1/2026\n"},
        {"instants of one date, one of them no time", "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start\n2026-10-31,ana,bos,2026-10-31T23:00:00Z\n"
         "2026-10-31,chi,det,2026-10-31T24:00:00Z\n",
         "g.csv:3: bad start \"2026-10-31T24:00:00Z\"; expected 2026-10-10T19:00:00Z or "
         "2026-10-10T19:00:00-04:00\n"},
    };
    for (const repeat_case &c : cases) {
        SCOPED_TRACE(c.name);
        read = read_with(c.season, c.csv);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(findings_of(*read, false), c.findings);
    }
}

// Reads seasons whose zone name leads to something that is not a usable zone, some in the system's
// database and some in a folder made here, with TZDIR telling the reader where to look. The last
// part reads one good season with the zone EST.
TEST(ReaderFacts, EachZoneFaultSaysWhatIsWrong)
{
    // mkdtemp writes the name it chose over the X's of this string, so afterwards `folder` is the
    // real path and the cases can use it.
    std::string folder = testing::TempDir() + "zone-faults-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // Opening a FIFO to read waits for a writer, and there is none. A reader that opened it
    // without a look at what it is would hang here and not just fail.
    ASSERT_EQ(mkfifo((folder + "/Fifo").c_str(), 0600), 0);
    // A link is enough to put a device under the folder without special rights, and shows that the
    // kind of file is judged behind the link.
    ASSERT_EQ(symlink("/dev/null", (folder + "/Device").c_str()), 0);
    // A link to itself, which the system gives up on with ELOOP.
    ASSERT_EQ(symlink("Loop", (folder + "/Loop").c_str()), 0);
    ASSERT_EQ(mkdir((folder + "/Area").c_str(), 0700), 0);
    // A season to read with a given TZDIR, and the one finding it should give.
    struct zone_case {
        const char *name;
        const char *tzdir; // null: the system's database
        std::string season;
        std::string finding;
    };
    // A path in the new folder that is not created, so it is sure to be missing.
    const std::string none = folder + "/none";
    // The name "America/New_York" gives two messages: in a TZDIR that is there but lacks it, the
    // zone is unknown; with no such TZDIR, the fault is the folder's, and the message names that.
    // The text for ELOOP is asked of the C library, as its wording differs between systems.
    const std::vector<zone_case> cases = {
        {"the machine's own zone", nullptr, "zone localtime\n",
         "s:9: \"localtime\" is not a time zone; expected AREA/LOCATION\n"},
        {"the rules of TZ strings", nullptr, "venue ana \"Pond\" posixrules\n",
         "s:9: \"posixrules\" is not a time zone; expected AREA/LOCATION\n"},
        {"a zone word that is no zone", nullptr,
         "zone America/New_York\n10/31 ana bos 19:00 Factory\n",
         "s:10: \"Factory\" is not a time zone; expected AREA/LOCATION\n"},
        {"a folder of zones", nullptr, "zone America\n",
         "s:9: time zone \"America\" cannot be read: is a directory\n"},
        {"a FIFO", folder.c_str(), "zone Fifo\n",
         "s:9: time zone \"Fifo\" cannot be read: is not a regular file\n"},
        {"a device", folder.c_str(), "zone Device\n",
         "s:9: time zone \"Device\" cannot be read: is not a regular file\n"},
        {"a folder in TZDIR", folder.c_str(), "zone Area\n",
         "s:9: time zone \"Area\" cannot be read: is a directory\n"},
        {"a loop of links", folder.c_str(), "zone Loop\n",
         "s:9: time zone \"Loop\" cannot be read: " + std::string(std::strerror(ELOOP)) + "\n"},
        {"a zone TZDIR's folder has not", folder.c_str(), "zone America/New_York\n",
         "s:9: unknown time zone \"America/New_York\"\n"},
        {"a TZDIR that is not there", none.c_str(), "zone America/New_York\n",
         "s:9: time zone \"America/New_York\" cannot be read: TZDIR \"" + none +
             "\": No such file or directory\n"},
        {"a zone word and a TZDIR that is not there", none.c_str(), "10/31 ana bos 19:00 EST\n",
         "s:9: time zone \"EST\" cannot be read: TZDIR \"" + none +
             "\": No such file or directory\n"},
    };
    for (const zone_case &c : cases) {
        SCOPED_TRACE(c.name);
        // The environment belongs to the process and outlasts a case, so a case for the system's
        // database has to remove what the one before it set.
        if (c.tzdir != nullptr)
            setenv("TZDIR", c.tzdir, 1);
        else
            unsetenv("TZDIR");
        const season_read *read = read_with(c.season, "");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(findings_of(*read), c.finding);
        EXPECT_TRUE(season_fails(*read));
    }
    // The last case left TZDIR at the folder that does not exist. The read below needs the
    // system's zones, as do tests run after this one.
    unsetenv("TZDIR");
    // EST is UTC-5 in October as in January: 19:00 EST is 0:00Z.
    const season_read *read =
        read_with("zone America/New_York\n10/31 ana bos 19:00 EST\n11/1 bos ana\n", "");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read), "");
    ASSERT_GE(read->season.num_facts, 1);
    // The venue is on daylight time, where 19:00 EST is 20:00, still October 31, so the date of
    // the line holds.
    EXPECT_EQ(read->season.facts[0].day, 1);
    // An hour after 7 PM of New York's clock that day. Taking EST for New York's own time would
    // give OCT31_7PM_NY itself.
    EXPECT_EQ(read->season.facts[0].start_utc, OCT31_7PM_NY + 3600);
    // Removes the folder with the FIFO, the links and the subfolder. rm takes away the links
    // themselves, so /dev/null is not touched.
    std::system(("rm -rf '" + folder + "'").c_str());
}

// A read forgets the ids, zones and venues of the one before.
TEST(ReaderFacts, EachReadStartsAfresh)
{
    // Two different ids, so the file is good by itself; what could go wrong comes from reading it
    // twice.
    const std::string season = "zone America/New_York\nvenue bos \"Garden\"\ngames \"g.csv\"\n";
    const std::string csv = "date,visitor,host,id\n2026-10-31,ana,bos,G1\n2026-11-01,bos,ana,G2\n";
    // On the second pass, an id still remembered from the first would be reported as given twice,
    // and the venue of bos as a second one.
    for (int k = 0; k < 2; k++) {
        const season_read *read = read_with(season, csv);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(findings_of(*read), "");
    }
    // A season without facts right after one with them: a zone left over would show below, and so
    // would facts of the earlier games.
    const season_read *read = read_with("10/31 ana bos\n11/1 bos ana\n", "");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->season.num_facts, 0);
    EXPECT_EQ(read->season.zone, nullptr);
}

} // namespace
