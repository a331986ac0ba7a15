// The reader's findings about seasons as leagues publish them: teams files,
// a games line's mapping, dates from the games, sites found loosely. Each
// case is a season file and the files it names, read from memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "read_text.h"
#include "reader/reader.h"

namespace
{

using files = named_files;

const std::string HEAD = "season \"T\"\ncredit \"c\"\n";
const std::string TEAMS = "team ana \"Anaheim\" \"Ducks\"\nteam bos \"Boston\" \"Bruins\"\n";
// Ten days, with no weekday after the start date. 10/31 and 11/1, the dates of most games here,
// fall on either side of a month's end, and in October New York is still on daylight saving time.
const std::string DATED = "start 10/30/2026\nend 11/8/2026\n";
// Two games, one at each team: the season balances.
const std::string GAMES_CSV = "date,visitor,host\n2026-10-31,ana,bos\n2026-11-01,bos,ana\n";

// One row of a table of cases. The findings are the whole printed text, in order and with a
// newline after each, so a case also fails on a finding it does not list.
struct finding_case {
    const char *name;
    std::string season;
    // Keyed by the name the season's games or teams line uses. An empty map makes each load answer
    // "no such file", which the case of the unreadable teams file relies on.
    files csv;
    std::string findings;
};

} // namespace

// Each case holds one fault, and its expected text shows which further findings that fault must
// not bring. A games line with a bad mapping, for example, gives its own finding and no complaint
// about teams left without games.
TEST(PublishedFindings, EachFaultIsNamed)
{
    const finding_case cases[] = {
        {"a mapped header the file lacks",
         HEAD + DATED + TEAMS + "games \"g.csv\" date=Datum\n",
         {{"g.csv", GAMES_CSV}},
         "g.csv:1: no column \"Datum\" in the header, which the games line gives the date\n"},
        {"a mapping of an unknown column",
         HEAD + DATED + TEAMS + "games \"g.csv\" when=Datum\n",
         {{"g.csv", GAMES_CSV}},
         "s:7: unknown column \"when\"; expected date, visitor, host, note, time, zone, start, "
         "start_utc, id, status, venue, visitor_score, host_score, result, decision or phase\n"},
        {"a column mapped twice",
         HEAD + DATED + TEAMS + "games \"g.csv\" date=A date=B\n",
         {{"g.csv", GAMES_CSV}},
         "s:7: the date column is mapped twice\n"},
        {"a mapping of an empty header",
         HEAD + DATED + TEAMS + "games \"g.csv\" date=\"  \"\n",
         {{"g.csv", GAMES_CSV}},
         "s:7: the header of the date column is empty\n"},
        {"two zones on a games line",
         HEAD + DATED + TEAMS + "games \"g.csv\" America/New_York Europe/Oslo\n",
         {{"g.csv", GAMES_CSV}},
         "s:7: expected: games \"FILE.csv\" [AREA/LOCATION] [COLUMN=HEADER]...\n"},
        {"a second teams line",
         HEAD + DATED + "teams \"t.csv\"\nteams \"u.csv\"\n",
         {},
         "s:6: second \"teams\" line; the first is on line 5\n"},
        {"a teams file that cannot be read",
         HEAD + DATED + "teams \"t.csv\"\n",
         {},
         "s:5: cannot read \"t.csv\": no such file\n"},
        {"a teams file without a code column",
         HEAD + DATED + "teams \"t.csv\"\n",
         {{"t.csv", "team,city,name\nana,Anaheim,Ducks\n"}},
         "t.csv:1: no code (or abbrev) column in the header\n"},
        {"a code of two letters",
         HEAD + DATED + "teams \"t.csv\"\n",
         {{"t.csv", "abbrev,place,common\nLA,Los Angeles,Kings\n"}},
         "t.csv:2: bad team code \"la\"; a code is three letters\n"},
        {"an empty city",
         HEAD + DATED + "teams \"t.csv\"\n",
         {{"t.csv", "code,city,name\nana,,Ducks\n"}},
         "t.csv:2: empty city\n"},
        {"two divisions of one code",
         HEAD + DATED + "teams \"t.csv\"\n",
         {{"t.csv", "code,city,name,division\nana,Anaheim,Ducks,Central\n"
                    "bos,Boston,Bruins,Centennial\n"}},
         "t.csv:3: \"Central\" and \"Centennial\" have one division code, \"cen\"\n"},
        {"a division code of a division line",
         HEAD + DATED + "teams \"t.csv\"\ndivision cen \"Center\" ana\n",
         {{"t.csv", "code,city,name,division\nana,Anaheim,Ducks,Central\n"}},
         "t.csv:2: \"Center\" and \"Central\" have one division code, \"cen\"\n"},
        {"a division whose name begins with no three letters",
         HEAD + DATED + "teams \"t.csv\"\n",
         {{"t.csv", "code,city,name,conference\nana,Anaheim,Ducks,A1\n"}},
         "t.csv:2: conference \"A1\": its first three characters are not letters, which would be "
         "its code; give it a division line\n"},
        {"a team line of a team the teams file gives",
         HEAD + DATED + "teams \"t.csv\"\nteam ana \"Anaheim\" \"Ducks\"\n",
         {{"t.csv", "code,city,name\nana,Anaheim,Ducks\n"}},
         "s:6: second team \"ana\"; the first is on line 2 of t.csv\n"},
        {"games a season cannot hold, without start and end lines",
         HEAD + TEAMS + "games \"g.csv\"\n",
         {{"g.csv", "date,visitor,host\n2026-10-01,ana,bos\n2027-10-01,bos,ana\n"}},
         "s: the games run from 10/1/2026 to 10/1/2027, longer than a season; give its \"start\" "
         "and \"end\" lines\n"},
        {"a row with an instant and no date, and no zone to date it in",
         HEAD + DATED + TEAMS + "games \"g.csv\"\n",
         {{"g.csv", "date,visitor,host,start\n,ana,bos,2026-11-01T01:00:00Z\n"
                    "2026-11-01,bos,ana,2026-11-01T23:00:00Z\n"}},
         "g.csv:2: a start \"2026-11-01T01:00:00Z\" and no date, but no time zone to date it in: "
         "give the league's with a \"zone\" line\n"},
        {"a row with neither a date nor an instant",
         HEAD + DATED + TEAMS + "zone America/New_York\ngames \"g.csv\"\n",
         {{"g.csv", "date,visitor,host,start\n,ana,bos,\n2026-11-01,bos,ana,\n"}},
         "g.csv:2: empty date\n"},
        {"no dates and no games file",
         HEAD + TEAMS + "10/31 ana bos\n11/1 bos ana\n",
         {},
         "s: no \"start\" line\ns: no \"end\" line\n"},
    };
    for (const finding_case &c : cases) {
        // The cases share the assertions below, so a failure would not tell which one broke
        // without this name in its message.
        SCOPED_TRACE(c.name);
        const season_read *read = read_files(c.season, c.csv);
        // ASSERT, since the next lines dereference the pointer. It ends the whole test, so the
        // cases after a refused read do not run.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(findings_of(*read), c.findings);
        // Matching text is not enough: the season must also count as failed, which is what the
        // read driver turns into its exit status.
        EXPECT_TRUE(season_fails(*read));
    }
}

// Where games are played: the warnings that no fallback is silent.
TEST(PublishedFindings, SitesAndVenuesWarn)
{
    // GAMES_CSV has no venue column, so the cases about venues build their own file from this
    // header.
    const std::string csv_head = "date,visitor,host,venue\n";
    const finding_case cases[] = {
        {"a site no game names",
         HEAD + DATED + TEAMS + "site \"Hall\" America/New_York\ngames \"g.csv\"\n",
         {{"g.csv", GAMES_CSV}},
         "s:7: no game is played at site \"Hall\"\n"},
        {"a venue one character off a site",
         HEAD + DATED + TEAMS +
             "site \"Nokia Arena\" \"Tampere\" Europe/Helsinki\ngames \"g.csv\"\n",
         {{"g.csv",
           csv_head + "2026-10-31,ana,bos,Nokia Areena\n2026-11-01,bos,ana,Nokia Arena\n"}},
         "g.csv:2: venue \"Nokia Areena\" is not the site \"Nokia Arena\", one character away; "
         "write the site's name\n"},
        {"a venue one character off a site's arena and city",
         HEAD + DATED + TEAMS +
             "site \"Nokia Arena\" \"Tampere\" Europe/Helsinki\ngames \"g.csv\"\n",
         {{"g.csv",
           csv_head +
               "2026-10-31,ana,bos,\"Nokia Arena,Tampre\"\n2026-11-01,bos,ana,Nokia Arena\n"}},
         "g.csv:2: venue \"Nokia Arena,Tampre\" is not the site \"Nokia Arena\", one character "
         "away; write the site's name\n"},
        {"an arena two teams play home games at, once",
         HEAD + DATED + TEAMS + "zone America/New_York\ngames \"g.csv\"\n",
         {{"g.csv", csv_head + "2026-10-31,ana,bos,Shared Hall\n2026-11-01,bos,ana,Shared Hall\n"
                               "2026-11-02,ana,bos,Shared Hall\n2026-11-03,bos,ana,Shared Hall\n"}},
         "g.csv:3: two teams play home games at \"Shared Hall\": declare it with a \"site\" "
         "line\n"},
    };
    for (const finding_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_files(c.season, c.csv);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(findings_of(*read), c.findings);
        // This is what sets these cases apart from those of EachFaultIsNamed: the text is a
        // warning, and the error count stays at zero.
        EXPECT_EQ(read->num_errors, 0);
        // A warning leaves the season whole.
        ASSERT_NE(read->season.start_date, nullptr);
        // Taking the first entry needs a map that is not empty; each case of this table names
        // exactly one file.
        const std::string &csv = c.csv.begin()->second;
        // Every row must still become a game: the newlines less the header's. The shared arena
        // file has five newlines, so four games. A file whose last row lacks its newline would be
        // counted one short.
        EXPECT_EQ(read->season.num_facts, std::count(csv.begin(), csv.end(), '\n') - 1);
    }
}

// What reads without a finding: each form the reader now takes.
TEST(PublishedFindings, NewFormsReadClean)
{
    // The venue "nokia arena, tampere" is quoted because its comma would otherwise split the
    // field. In the last case 23:00:00.5-0500 is already 04:00 on 11/2 in UTC, yet the row dated
    // 11/1 must read without a finding, as no zone is given to hold the date against.
    const finding_case cases[] = {
        {"a start without its weekday, dates as YYYY-MM-DD",
         HEAD + "start 2026-10-30\nend 2026-11-08\n" + TEAMS + "games \"g.csv\"\n",
         {{"g.csv", GAMES_CSV}},
         ""},
        {"no start or end line", HEAD + TEAMS + "games \"g.csv\"\n", {{"g.csv", GAMES_CSV}}, ""},
        {"a site found in any case, spaces as one, with its city",
         HEAD + DATED + TEAMS +
             "site \"Nokia Arena\" \"Tampere\" Europe/Helsinki\n"
             "games \"g.csv\"\n",
         {{"g.csv", "date,visitor,host,venue,time\n2026-10-31,ana,bos,NOKIA  arena,19:00\n"
                    "2026-11-01,bos,ana,\"nokia arena, tampere\",19:00\n"}},
         ""},
        {"a site written with its city in one string, named by its arena",
         HEAD + DATED + TEAMS +
             "site \"Veikkaus Arena, Helsinki\" Europe/Helsinki\n"
             "games \"g.csv\"\n",
         {{"g.csv", "date,visitor,host,venue,time\n2026-10-31,ana,bos,Veikkaus Arena,19:00\n"
                    "2026-11-01,bos,ana,,\n"}},
         ""},
        {"zone words every season knows, and one redefined",
         HEAD + DATED + TEAMS +
             "zone-word et Europe/Oslo\n10/31 ana bos 19:00 CT\n"
             "11/1 bos ana 19:00 ET at \"Hall\"\n",
         {},
         ""},
        {"semicolons mapped",
         HEAD + DATED + TEAMS + "games \"g.csv\" date=Datum visitor=Gast host=Heim\n",
         {{"g.csv", "Datum;Gast;Heim\n31.10.2026;ana;bos\n1.11.2026;bos;ana\n"}},
         ""},
        {"instants of fractions and +0000, no zone",
         HEAD + DATED + TEAMS + "games \"g.csv\"\n",
         {{"g.csv", "date,visitor,host,start\n2026-10-31,ana,bos,2026-10-31T23:00:00.000000+0000\n"
                    "2026-11-01,bos,ana,2026-11-01T23:00:00.5-0500\n"}},
         ""},
    };
    for (const finding_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_files(c.season, c.csv);
        ASSERT_NE(read, nullptr);
        // The expected text is empty in each case, so this rejects warnings as well as errors, and
        // also totals that do not balance.
        EXPECT_EQ(findings_of(*read), c.findings);
    }
}

// Every date of a season file may be written YYYY-MM-DD: its lines then give
// the season the M/D lines give, and a date of another year than the season
// has that month is outside it.
TEST(PublishedFindings, SeasonFileDatesOfAYear)
{
    const std::string periods = "period-name \"week\"\n";
    // The season crosses New Year, so the months alone do not run in order. The game on 1/2 and
    // the row on 1/4 together must leave no finding about home and away games, so the row has to
    // count as the return game.
    const season_read *read =
        read_files(HEAD + "start 2026-12-30\nend 2027-01-05\n" + TEAMS + periods +
                       "period 2026-12-30 7\ndate-note 2027-01-01 \"New Year\"\n"
                       "2027-01-02 bos ana\nrow 2027-01-04 b+\n",
                   {});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read), "");
    // A read's result lasts until the next read, so the season is copied and its rows are joined
    // into text before the second read below.
    season_data by_year = read->season;
    std::string rows_by_year;
    for (int d = 0; d < by_year.num_rows; d++)
        rows_by_year += std::string(by_year.schedule[d]) + "|";
    read = read_files(HEAD + "start 12/30/2026\nend 1/5/2027\n" + TEAMS + periods +
                          "period 12/30 7\ndate-note 1/1 \"New Year\"\n"
                          "1/2 bos ana\nrow 1/4 b+\n",
                      {});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read), "");
    std::string rows;
    for (int d = 0; d < read->season.num_rows; d++)
        rows += std::string(read->season.schedule[d]) + "|";
    // The bar after each row keeps the row boundaries in the text, so two grids match only if they
    // agree day by day.
    EXPECT_EQ(rows_by_year, rows);
    EXPECT_EQ(by_year.num_periods, read->season.num_periods);
    // The note was written 2027-01-01; what is kept for it is the month and day, as for a note
    // written 1/1.
    EXPECT_EQ(by_year.date_notes[0].month, 1);
    EXPECT_EQ(by_year.date_notes[0].day, 1);

    // A game line's YYYY-MM-DD dates the season when no start or end line does.
    read = read_files(HEAD + TEAMS + "2026-12-31 ana bos\n2027-01-02 bos ana\n", {});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read), "");
    EXPECT_STREQ(read->season.start_date, "12/31/2026");
    EXPECT_STREQ(read->season.end_date, "1/2/2027");

    const finding_case cases[] = {
        {"a game of another year",
         HEAD + DATED + TEAMS + "2025-10-31 ana bos\n2026-11-01 bos ana\n",
         {},
         "s:7: game on 10/31/2025 is outside the season\n"
         "s:5: ana has 1 home and 0 away games\ns:6: bos has 0 home and 1 away games\n"},
        {"a date note of another year",
         HEAD + DATED + TEAMS + "date-note 2027-11-01 \"x\"\n10/31 ana bos\n11/1 bos ana\n",
         {},
         "s:7: date note for 11/1 is outside the season\n"},
        {"an instant of another year than its date",
         HEAD + DATED + TEAMS +
             "zone America/New_York\n2026-10-31 ana bos 2025-10-31T23:00Z\n"
             "11/1 bos ana\n",
         {},
         "s:8: start \"2025-10-31T23:00Z\" is not on 10/31/2026\n"},
    };
    for (const finding_case &c : cases) {
        SCOPED_TRACE(c.name);
        read = read_files(c.season, c.csv);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(findings_of(*read), c.findings);
    }
}

// A season dated by its game lines alone keeps its zones' offsets for the
// years of those games: an instant in October is in daylight saving time at
// its venue, not in a year's standard time.
TEST(PublishedFindings, GameLinesDateTheZonesYears)
{
    // The zones come from the teams file and no start or end line gives a year, so the years must
    // be taken from the game lines before the instants can be turned into local times.
    const season_read *read =
        read_files(HEAD + "teams \"t.csv\"\n10/2 bos ana 2026-10-02T23:00:00Z\n"
                          "10/3 ana bos 2026-10-03T23:00:00Z\n",
                   {{"t.csv", "code,city,name,zone\nana,Anaheim,Ducks,America/New_York\n"
                              "bos,Boston,Bruins,America/Chicago\n"}});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read), "");
    // ASSERT, because the lines below index the facts.
    ASSERT_EQ(read->season.num_facts, 2);
    // Minutes count from local midnight at the host's venue. EDT is four hours behind UTC, so
    // 23:00 becomes 19:00; standard time would give 18:00 here and 17:00 for Chicago below.
    EXPECT_EQ(read->season.facts[0].minutes, 19 * 60); // 23:00Z in New York, EDT
    EXPECT_EQ(read->season.facts[1].minutes, 18 * 60); // in Chicago, CDT
}

// A season without start and end lines runs from its first game to its last,
// whatever their order; its first day's weekday is its date's.
TEST(PublishedFindings, DatesFromTheGames)
{
    // The later game comes first in the file, so taking the first and last rows as the season's
    // ends would give them swapped.
    const season_read *read =
        read_files(HEAD + TEAMS + "games \"g.csv\"\n",
                   {{"g.csv", "date,visitor,host\n2027-01-02,bos,ana\n2026-12-30,ana,bos\n"}});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read), "");
    EXPECT_STREQ(read->season.start_date, "12/30/2026");
    EXPECT_STREQ(read->season.end_date, "1/2/2027");
    EXPECT_STREQ(read->season.start_dow, "Wednesday");
    // Days without games get a row too: 12/30, 12/31, 1/1 and 1/2.
    EXPECT_EQ(read->season.num_rows, 4);
}

// An instant at a venue in no zone is on its row's date, its clock time
// there unknown; one in a zone gets its venue-local time.
TEST(PublishedFindings, InstantsWithoutAZone)
{
    const season_read *read =
        read_files(HEAD + DATED + TEAMS + "games \"g.csv\"\n",
                   {{"g.csv", "date,visitor,host,start\n2026-10-31,ana,bos,2026-11-01T01:00:00Z\n"
                              "2026-11-01,bos,ana,2026-11-01T23:00:00Z\n"}});
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(findings_of(*read), "");
    ASSERT_EQ(read->season.num_facts, 2);
    // Days count from 0 at the season's start, so 10/30 is 0 and 10/31 is 1.
    EXPECT_EQ(read->season.facts[0].day, 1); // 10/31, not the 11/1 of its instant in UTC
    // Seconds since 1970 in UTC. The second game's instant is 22 hours later, 79200 seconds more.
    EXPECT_EQ(read->season.facts[0].start_utc, 1793494800);
    // -1 stands for no zone; the instant is kept all the same.
    EXPECT_EQ(read->season.facts[0].zone, -1);
    EXPECT_EQ(read->season.facts[1].start_utc, 1793574000);
}

// A row without a date is dated by its instant at its venue.
TEST(PublishedFindings, AnInstantDatesARow)
{
    // The first row is the one EachFaultIsNamed reports as having no zone to date it in; the zone
    // line added here is what makes it readable.
    const season_read *read =
        read_files(HEAD + DATED + TEAMS + "zone America/New_York\ngames \"g.csv\"\n",
                   {{"g.csv", "date,visitor,host,start\n,ana,bos,2026-11-01T01:00:00Z\n"
                              "2026-11-01,bos,ana,2026-11-01T23:00:00Z\n"}});
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(findings_of(*read), "");
    ASSERT_EQ(read->season.num_facts, 2);
    EXPECT_EQ(read->season.facts[0].day, 1); // 10/31 at 21:00 in New York
    // 01:00 UTC on 11/1 less four hours is 21:00 the evening before, so the date and the clock
    // time must both come from the local time.
    EXPECT_EQ(read->season.facts[0].minutes, 21 * 60);
}

// The lookup of a column by the header a games line maps it to.
TEST(PublishedFindings, MappedColumnsAreFoundByTheirHeaders)
{
    // The file's columns stand in another order than the mappings, and headers with a space or a
    // slash are quoted on the games line. The extra Home column holds x and y, which name no team,
    // so taking the host from it instead of Heim would bring findings. The second row leaves its
    // result, decision, phase and scores empty, which must be accepted too.
    const season_read *read = read_files(
        HEAD + DATED + TEAMS +
            "games \"g.csv\" host=Heim visitor=\"Gast Team\" date=Datum result=Resultat "
            "decision=\"OT/SO\" phase=Phase visitor_score=G1 host_score=G2\n",
        {{"g.csv", "Datum,Heim,Gast Team,Resultat,OT/SO,Phase,G1,G2,Home\n"
                   "2026-10-31,bos,ana,3:2,OT,Regular,2,3,x\n2026-11-01,ana,bos,,,,,,y\n"}});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(findings_of(*read), "");
}
