// The facts the reader gives of each game: its start as an instant and in its
// venue's zone, the venue and zone, its status, its meeting number and the
// league's id, from game lines and from a games file's columns; the
// schedule's revision and game length; and each bad value as one finding of
// its file and line. The instants are known values of the zone database: 7 PM
// in New York is 23:00Z on October 31, 2026, and 0:00Z the next day, after
// the clocks go back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/reader.h"

namespace
{

// Four teams, from Friday, October 30 (day 0) to November 8, 2026.
const std::string BASE =
    "season \"T\"\ncredit \"c\"\nstart 10/30/2026 Friday\nend 11/8/2026\n"
    "team ana \"Anaheim\" \"Ducks\"\nteam bos \"Boston\" \"Bruins\"\n"
    "team chi \"Chicago\" \"Blackhawks\"\nteam det \"Detroit\" \"Red Wings\"\n";
// Team numbers follow the order of the team lines in BASE, so the want_facts tables can name a
// host by its number: ANA is 0 and DET is 3. Reordering those lines without this enum would make
// the tables look for the wrong hosts.
enum { ANA, BOS, CHI, DET };

// Reads BASE plus the case's own lines as the season file, with `csv` standing in for a games file
// on disk. The joined text is local and gone on return, so the tests look at a result whose input
// no longer exists.
const season_read *read_with(const std::string &season, const std::string &csv)
{
    // Captures nothing and gets the csv text through `context`, so the one loader serves every
    // case. It keeps the reader off the file system.
    auto load = [](void *context, const char *name, char *into, std::size_t room,
                   const char **why) -> long {
        // Puts back the const that the call below casts away; the text is read here and never
        // written.
        const std::string &text = *static_cast<const std::string *>(context);
        // The name is checked as well as the size, so a season that names another file gets a
        // failed load instead of this text. The size check has to come before the copy, which
        // writes text.size() bytes into a buffer of `room` bytes.
        if (std::string(name) != "g.csv" || text.size() > room) {
            *why = "no such games file";
            // A failure is -1 and not 0, because an empty g.csv is a successful load of 0 bytes.
            return -1;
        }
        // std::string::copy adds no terminating null, so the length returned next is what marks
        // the end of the text.
        text.copy(into, text.size());
        return static_cast<long>(text.size());
    };
    const char *why = nullptr;
    std::string text = BASE + season;
    // The cast is needed because the context is a plain void pointer. `why` is not handed on, so a
    // test sees no more of an outright failure than the null result.
    return read_season_text(text.data(), text.size(), load, const_cast<std::string *>(&csv), &why);
}

// Joins the findings in the read's order, one to a line. No findings give "", and comparing the
// whole text makes an extra finding fail a test just as a missing one does.
std::string findings_of(const season_read &read)
{
    std::string lines;
    char line[FINDING_LINE_SIZE];
    for (int k = 0; k < read.num_findings; k++) {
        const season_finding &f = read.findings[k];
        // Source 0 is the season file, and source n above 0 is games_files[n - 1]. A finding in
        // g.csv, the first games file, has source 1 and takes its name from index 0; a finding in
        // the season file passes null and is shown under the name "s".
        const char *games = f.source > 0 ? read.games_files[f.source - 1].name : nullptr;
        format_finding(line, sizeof line, "s", games, read.fixture, f);
        lines += std::string(line) + "\n";
    }
    return lines;
}

// Lets a null be compared as text, since building a std::string from a null pointer is undefined.
// A failed comparison then prints "(null)" beside the other value.
std::string text_or_null(const char *text) { return text != nullptr ? text : "(null)"; }

// A game's text at `offset` in the season's fact_texts, or "(null)" for -1.
std::string fact_text_or_null(const season_data &s, int offset)
{
    // Offset 0 is a real text, the first in fact_texts, so the test has to be for 0 or more and
    // not for nonzero.
    return text_or_null(offset >= 0 ? s.fact_texts + offset : nullptr);
}

// What one game should have. `day` and `host` find the game and the other fields are compared with
// it; a host has at most one game on a day, so the pair is enough.
struct want_facts {
    // Days after October 30, so 10/31 is 1, 11/1 is 2 and 11/8 is 9.
    int day;
    int host;
    // The start in minutes after midnight on the venue's clock, whatever zone the time was written
    // in: 19:00 ET at a venue in Los Angeles is 16:00 there, so 960. 0 is a real time, 12 AM, and
    // not a missing one; NO_TIME and TIME_TBD mark those without a clock time.
    int minutes;
    // Seconds since 1970 in UTC. Games with NO_TIME or TIME_TBD give 0 here as filler.
    long long start_utc; // checked when minutes >= 0
    // Counts from 1, for this visitor at this host, by date and not by the order of the lines. Ana
    // at bos on 11/4, 10/31, 11/5 and in the row of 11/2 gives 1 on 10/31, 2 on 11/2, 3 on 11/4
    // and 4 on 11/5.
    int meeting;
    int status;
    // True when the arena is one a "site" line declares, even if that line comes after the game.
    // An arena that is just named on a game leaves it false, and the game stays in the host's
    // zone.
    bool at_site;
    const char *id;
    const char *venue;
    // The venue's zone, which falls back to the league's when the host's venue names none.
    const char *zone;
};

constexpr const char *NY = "America/New_York";
constexpr const char *LA = "America/Los_Angeles";
// This instant and the next are 90000 seconds apart, 25 hours and not 24, because the clocks go
// back in the night between them. A reader that used one fixed offset for New York would miss one
// of the two.
constexpr long long OCT31_7PM_NY = 1793487600; // 2026-10-31T23:00:00Z
constexpr long long NOV1_7PM_NY = 1793577600;  // 2026-11-02T00:00:00Z

// Reads each season, checks the day index over its facts, then uses that index to find the listed
// games. The index comes first because a wrong one would make the later lookups meaningless.
TEST(ReaderFacts, EachGameHasItsFacts)
{
    struct facts_case {
        const char *name;
        std::string season; // after BASE
        std::string csv;    // the games file g.csv, when the season names it
        // The count for the whole season, which can be more than the games listed: the second case
        // has 4 facts and lists 3. Once a season has facts, its plain games have them too.
        int num_facts;
        // Some expected starts are sums from a known instant. 7 PM in Los Angeles on 10/31 is
        // three hours after 7 PM in New York, 1793487600 + 10800 = 1793498400. The two 1:30 starts
        // on 11/1 share 90 minutes but differ by 3600 seconds, so the instant is what tells them
        // apart.
        std::vector<want_facts> games;
    };
    // clang-format off
    const std::vector<facts_case> cases = {
        {"the league's zone, before and after the clocks go back",
         "zone America/New_York\n10/31 ana bos 19:00\n11/1 bos ana 19:00\n", "", 2,
         {{1, BOS, 1140, OCT31_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a venue's own zone, and a venue in the league's",
         "zone America/New_York\nvenue ana \"Honda Center\" America/Los_Angeles\n"
         "venue bos \"Garden\"\n10/31 bos ana 19:00\n10/31 chi det\n11/1 ana bos 19:00\n"
         "11/1 det chi\n", "", 4,
         {{1, ANA, 1140, 1793498400, 1, GAME_SCHEDULED, false, nullptr, "Honda Center", LA},
          {1, DET, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, BOS, 1140, NOV1_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, "Garden", NY}}},
        {"a site named by at, in its own zone",
         "zone America/New_York\nvenue bos \"Garden\"\nsite \"Globe Arena\" Europe/Stockholm\n"
         "11/7 ana bos 19:00 at \"Globe Arena\"\n11/8 bos ana\n", "", 2,
         {{8, BOS, 1140, 1794074400, 1, GAME_SCHEDULED, true, nullptr, "Globe Arena",
           "Europe/Stockholm"}}},
        {"tbd, status words and a note",
         "zone America/New_York\nnote A \"Opener\"\n10/31 ana bos A tbd postponed\n"
         "10/31 chi det cancelled\n11/1 det chi 19:00 at \"Rink\"\nsite \"Rink\" America/Chicago\n"
         "11/2 bos ana\n", "", 4,
         {{1, BOS, TIME_TBD, 0, 1, GAME_POSTPONED, false, nullptr, nullptr, NY},
          {1, DET, NO_TIME, 0, 1, GAME_CANCELLED, false, nullptr, nullptr, NY},
          {2, CHI, 1140, NOV1_7PM_NY + 3600, 1, GAME_SCHEDULED, true, nullptr, "Rink",
           "America/Chicago"}}},
        {"meetings count a visitor's games at a host in date order, rows too",
         "zone America/New_York\n11/4 ana bos\n10/31 ana bos\n11/3 bos ana\nrow 11/2 b+--\n"
         "11/5 ana bos 19:00\n11/6 bos ana\n11/7 bos ana\n11/8 bos ana\n", "", 8,
         {{1, BOS, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, BOS, NO_TIME, 0, 2, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {4, ANA, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {5, BOS, NO_TIME, 0, 3, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {6, BOS, 1140, 1793664000 + 3 * 86400, 4, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a zone word, in any case, read in its zone and shown in the venue's",
         "zone America/Los_Angeles\nzone-word ET America/New_York\nvenue bos \"Garden\"\n"
         "10/31 ana bos 19:00 et\n11/1 bos ana\n", "", 2,
         {{1, BOS, 960, OCT31_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, "Garden", LA}}},
        {"a game line's own arena and id, starts as instants and a time in a named zone",
         "zone America/New_York\nvenue ana \"Honda Center\" America/Los_Angeles\n"
         "10/31 ana bos at \"Rink\" id G1\n11/1 bos ana 2026-11-01T19:00:00-08:00\n"
         "11/1 chi det 2026-11-01T01:30:00-05:00 postponed id G2\n"
         "11/2 det chi 19:00 America/Chicago\n", "", 4,
         {{1, BOS, NO_TIME, 0, 1, GAME_SCHEDULED, false, "G1", "Rink", NY},
          {2, ANA, 1140, 1793588400, 1, GAME_SCHEDULED, false, nullptr, "Honda Center", LA},
          {2, DET, 90, 1793514600, 1, GAME_POSTPONED, false, "G2", nullptr, NY},
          {3, CHI, 1200, 1793667600, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a games file's ids and times of 12 and 24 hours",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,Time,ID,status\n"
         "2026-10-31,ana,bos,7:00 PM,G-1.a,\n2026-11-01,bos,ana,7pm,G_2,PPD\n"
         "2026-11-03,chi,det,12 AM,,canceled\n2026-11-06,det,chi,12:00p,x,Scheduled\n"
         "2026-11-04,ana,chi,7 pm,,cncl\n2026-11-05,chi,ana,Tbd,,postponed\n", 6,
         {{1, BOS, 1140, OCT31_7PM_NY, 1, GAME_SCHEDULED, false, "G-1.a", nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, 1, GAME_POSTPONED, false, "G_2", nullptr, NY},
          {4, DET, 0, 1793682000, 1, GAME_CANCELLED, false, nullptr, nullptr, NY},
          {7, CHI, 720, 1793725200 + 3 * 86400, 1, GAME_SCHEDULED, false, "x", nullptr, NY},
          {5, CHI, 1140, 1793664000 + 2 * 86400, 1, GAME_CANCELLED, false, nullptr, nullptr, NY},
          {6, ANA, TIME_TBD, 0, 1, GAME_POSTPONED, false, nullptr, nullptr, NY}}},
        {"starts as instants, with Z and with an offset; a start of clock times left out",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start_utc,time\n"
         "2026-11-01,ana,bos,2026-11-02T00:00:00Z,\n2026-10-31,bos,ana,2026-10-31T19:00-04:00,"
         "19:00\n", 2,
         {{1, ANA, 1140, OCT31_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, BOS, 1140, NOV1_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a start in the hour that comes twice, with its clock time: the first 1:30 or the second",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start_utc,time\n"
         "2026-11-01,ana,bos,2026-11-01T05:30:00Z,01:30\n"
         "2026-11-01,chi,det,2026-11-01T06:30:00Z,1:30 AM\n"
         "2026-11-02,bos,ana,,\n2026-11-02,det,chi,,\n", 4,
         {{2, BOS, 90, 1793511000, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, DET, 90, 1793514600, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, ANA, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {3, CHI, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a start column whose first value is a clock time is left out, all of it",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start,time\n2026-10-31,ana,bos,,\n2026-10-31,chi,det,7:00 PM,\n"
         "2026-11-01,bos,ana,2026-11-02T00:00Z,\n2026-11-01,det,chi,,\n", 4,
         {{1, BOS, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {1, DET, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, CHI, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a start column of instants, its first field empty",
         "zone America/New_York\ngames \"g.csv\"\n",
         "date,visitor,host,start\n2026-10-31,ana,bos,\n2026-11-01,bos,ana,2026-11-02T00:00Z\n",
         2,
         {{1, BOS, NO_TIME, 0, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a games file's zone, a row's zone column, and a zone word over both",
         "zone America/New_York\nzone-word pt America/Los_Angeles\n"
         "games \"g.csv\" America/Chicago\n",
         "date,visitor,host,time,zone\n2026-10-31,ana,bos,19:00,\n"
         "2026-10-31,chi,det,19:00,America/Los_Angeles\n"
         "2026-11-01,bos,ana,4:00 PM PT,America/Chicago\n2026-11-02,det,chi,,\n", 4,
         {{1, BOS, 1200, 1793491200, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {1, DET, 1320, 1793498400, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {2, ANA, 1140, NOV1_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY}}},
        {"a games file's venues: a site, and an arena in the host's zone",
         "zone America/New_York\nvenue ana \"Honda Center\" America/Los_Angeles\n"
         "site \"Globe Arena\" Europe/Stockholm\ngames \"g.csv\"\n",
         "date,visitor,host,time,venue\n2026-11-07,ana,bos,19:00,Globe Arena\n"
         "2026-10-31,bos,ana,19:00,Arrowhead Pond\n2026-10-31,chi,det,19:00,\n"
         "2026-11-01,det,chi,,\n", 4,
         {{1, ANA, 1140, 1793498400, 1, GAME_SCHEDULED, false, nullptr, "Arrowhead Pond", LA},
          {1, DET, 1140, OCT31_7PM_NY, 1, GAME_SCHEDULED, false, nullptr, nullptr, NY},
          {8, BOS, 1140, 1794074400, 1, GAME_SCHEDULED, true, nullptr, "Globe Arena",
           "Europe/Stockholm"}}},
    };
    // clang-format on
    for (const facts_case &c : cases) {
        // Names the case in a failure message, since the cases share the same lines of checks.
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        // An ASSERT ends the whole test, not just this case. It is used where the next lines would
        // follow a null pointer or read an index that can't be relied on.
        ASSERT_NE(read, nullptr);
        // Checked before the facts, so a mistake in a case's own text shows up as the reader's
        // message and not as a puzzling wrong count.
        ASSERT_EQ(findings_of(*read), "");
        const season_data &s = read->season;
        ASSERT_EQ(s.num_facts, c.num_facts);
        ASSERT_NE(s.day_facts, nullptr);
        // day_facts has one entry more than there are rows. Day d owns the facts from day_facts[d]
        // up to, not including, day_facts[d + 1], and the last entry closes the last day at
        // num_facts. An empty day has two equal entries.
        EXPECT_EQ(s.day_facts[s.num_rows], s.num_facts);
        for (int d = 0; d < s.num_rows; d++)
            for (int k = s.day_facts[d]; k < s.day_facts[d + 1]; k++) {
                EXPECT_EQ(s.facts[k].day, d);
                // The first fact of a day has no neighbour in that day, and the fact before it
                // belongs to an earlier day whose host may be higher.
                if (k > s.day_facts[d]) {
                    // Strictly less, so a host can't appear twice on one day. The search by host
                    // below relies on that to find a single game.
                    EXPECT_LT(s.facts[k - 1].host, s.facts[k].host) << "by host within a day";
                }
            }
        for (const want_facts &w : c.games) {
            SCOPED_TRACE("day " + std::to_string(w.day) + ", host " + std::to_string(w.host));
            // Stays null when the day has no game at that host, which the ASSERT after the search
            // reports before anything is read through it.
            const game_facts *got = nullptr;
            for (int k = s.day_facts[w.day]; k < s.day_facts[w.day + 1]; k++)
                if (s.facts[k].host == w.host)
                    got = &s.facts[k];
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->minutes, w.minutes);
            // Without a clock time there is no start to compare, so the 0 in the table is not held
            // against the reader.
            if (w.minutes >= 0) {
                EXPECT_EQ(got->start_utc, w.start_utc);
            }
            EXPECT_EQ(got->meeting, w.meeting);
            EXPECT_EQ(got->status, w.status);
            EXPECT_EQ(got->at_site, w.at_site);
            // Compared as text and not as offsets, so the tests don't depend on where the reader
            // places a string in fact_texts.
            EXPECT_EQ(fact_text_or_null(s, got->id), text_or_null(w.id));
            EXPECT_EQ(fact_text_or_null(s, got->venue), text_or_null(w.venue));
            EXPECT_EQ(fact_text_or_null(s, got->zone), text_or_null(w.zone));
        }
    }
}

// A season of none of these statements, words or columns has no facts, and
// the defaults; one of them alone, the facts of every game.
TEST(ReaderFacts, SeasonWithoutFactsHasNone)
{
    // The time, status and id columns are there but empty, and the Start column holds a clock
    // time, so it is left out. With no zone in the season, a 7:00 PM that was taken as a time
    // would have been a finding.
    const season_read *read =
        read_with("10/31 ana bos\ngames \"g.csv\"\n",
                  "date,visitor,host,time,status,id,Start\n2026-11-01,bos,ana,,,,7:00 PM\n");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(findings_of(*read), "");
    // The season has two games, so 0 here means that no facts were made, not that nothing was
    // read.
    EXPECT_EQ(read->season.num_facts, 0);
    // Both arrays are null when there are no facts, so code that walks day_facts must look at
    // num_facts or the pointer first.
    EXPECT_EQ(read->season.facts, nullptr);
    EXPECT_EQ(read->season.day_facts, nullptr);
    EXPECT_EQ(read->season.zone, nullptr);
    EXPECT_EQ(read->season.game_minutes, DEFAULT_GAME_MINUTES);
    EXPECT_EQ(read->season.revision, 0);
    EXPECT_EQ(read->season.revision_year, 0);

    // Neither game has a time, status, id or venue, and there is no zone. The revision and length
    // lines alone are enough to give both games facts.
    read = read_with("revision 12 10/15/2026\nlength 3:05\n10/31 ana bos\n11/1 bos ana\n", "");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(findings_of(*read), "");
    EXPECT_EQ(read->season.num_facts, 2);
    EXPECT_EQ(read->season.zone, nullptr);
    // 3:05 is 3 * 60 + 5 = 185 minutes.
    EXPECT_EQ(read->season.game_minutes, 185);
    EXPECT_EQ(read->season.revision, 12);
    EXPECT_EQ(read->season.revision_year, 2026);
    EXPECT_EQ(read->season.revision_month, 10);
    EXPECT_EQ(read->season.revision_day, 15);
}

// Each bad value is one finding, of its file and line.
TEST(ReaderFacts, EachFaultIsOneFinding)
{
    struct fault_case {
        const char *name;
        std::string season; // after BASE, whose last line is 8
        std::string csv;
        // The whole output of findings_of, so it ends with a newline.
        std::string finding;
    };
    const std::string ny = "zone America/New_York\n";
    const std::string games = ny + "games \"g.csv\"\n";
    const std::string header = "date,visitor,host,time,start,id,status,venue\n";
    // The two date checks differ. A game line's start must carry the line's date as written, so
    // 2026-11-01T01:00:00Z is refused for 10/31 although it is still 9 PM on 10/31 in New York. A
    // games file's start is compared by its date at the venue: 05:00Z on 11/1 is 1 AM there, so it
    // does not fit a row of 10/31. A long value is cut in the message, 65 letters to 60 and "...".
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
        {"an id of 65 bytes", games,
         header + "2026-10-31,ana,bos,,," + std::string(65, 'x') + ",,\n",
         "g.csv:2: bad id \"" + std::string(60, 'x') +
             "...\"; an id is at most 64 letters, digits, '-', '_' and '.'\n"},
        {"an unknown status", games, header + "2026-10-31,ana,bos,,,,delayed,\n",
         "g.csv:2: unknown status \"delayed\"; expected scheduled, final, live, postponed or "
         "cancelled\n"},
        {"a time of 13 PM", games, header + "2026-10-31,ana,bos,13 PM,,,,\n",
         "g.csv:2: bad time \"13 PM\"; expected 19:00, 7:00 PM, 7pm or TBD\n"},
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
    };
    for (const fault_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        // A season with a fault still gives a result, as the findings are carried in it.
        ASSERT_NE(read, nullptr);
        // Equality with a single line also proves that one bad value does not set off further
        // findings, such as a second one for the game it belongs to.
        EXPECT_EQ(findings_of(*read), c.finding);
        // A finding that was reported but did not make the season fail would pass the text
        // comparison, so this is checked apart.
        EXPECT_TRUE(season_fails(*read));
    }
}

// A read forgets the ids, zones and venues of the one before.
TEST(ReaderFacts, EachReadStartsAfresh)
{
    const std::string season = "zone America/New_York\nvenue bos \"Garden\"\ngames \"g.csv\"\n";
    const std::string csv = "date,visitor,host,id\n2026-10-31,ana,bos,G1\n2026-11-01,bos,ana,G2\n";
    // The second pass is the one that matters. If G1 and G2 were remembered from the first, they
    // would be reported as second games of their ids.
    for (int k = 0; k < 2; k++) {
        const season_read *read = read_with(season, csv);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(findings_of(*read), "");
    }
    // Has none of the statements that give facts, so a zone or venue left over from the reads
    // above would show as facts for these two games or as a zone that is not null.
    const season_read *read = read_with("10/31 ana bos\n11/1 bos ana\n", "");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->season.num_facts, 0);
    EXPECT_EQ(read->season.zone, nullptr);
}

} // namespace
