// The monthly calendar (-C): the whole grid where it matters, and the entries
// of each view under -H, -A and both.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "runner.h"

static std::string expected_file(const std::string &name)
{
    std::ifstream in(std::string(EXPECTED_DIR) + "/" + name);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

static std::string trimmed(const std::string &text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

static std::vector<std::string> cells_of(const std::string &line)
{
    std::vector<std::string> cells;
    size_t at = 1;
    for (size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
        cells.push_back(trimmed(line.substr(at, bar - at)));
    return cells;
}

// A calendar as its title lines joined by " / ", then one line "day: entries"
// for every day that shows entries. Rows of cells that do not line up fail.
static std::string summary(const std::string &grid)
{
    std::istringstream in(grid);
    std::string line, result;
    while (std::getline(in, line) && line.find("Sun") == std::string::npos)
        result += (result.empty() ? "" : " / ") + trimmed(line);
    result += "\n";
    std::getline(in, line); // the rule under the header
    while (std::getline(in, line) && line[0] == '|') {
        std::vector<std::string> days = cells_of(line);
        std::vector<std::string> entries(days.size());
        while (std::getline(in, line) && line[0] == '|') {
            std::vector<std::string> row = cells_of(line);
            EXPECT_EQ(row.size(), days.size()) << line;
            for (size_t k = 0; k < row.size() && k < days.size(); k++)
                if (!row[k].empty())
                    entries[k] += " " + row[k];
        }
        for (size_t k = 0; k < days.size(); k++)
            if (!entries[k].empty())
                result += days[k] + ":" + entries[k] + "\n";
    }
    return result;
}

// The number of entry lines under each day-number line of the grid's first week.
static int entry_lines(const std::string &grid)
{
    std::istringstream in(grid);
    std::string line;
    while (std::getline(in, line) && line.rfind("+-", 0) != 0) {
    }
    std::getline(in, line); // day numbers
    int lines = 0;
    while (std::getline(in, line) && line[0] == '|')
        lines++;
    return lines;
}

TEST(Calendar, WholeGrids)
{
    std::string february = expected_file("league-february-1995.txt");
    check_cases(PROGRAM_schedule_orlune,
                {
                    {"one team", {"-C", "bos", "1"}, expected_file("bos-january-1995.txt"), "", 0},
                    {"league", {"-C", "2"}, february, "", 0},
                    {"flags leave the league calendar alone", {"-C", "-H", "2"}, february, "", 0},
                    {"-A", {"-C", "-A", "2"}, february, "", 0},
                    {"both", {"-C", "-H", "-A", "2"}, february, "", 0},
                    {"month with a day", {"-C", "2/15"}, february, "", 0},
                    {"month with a leading zero", {"-C", "02"}, february, "", 0},
                    {"two months, one after the other",
                     {"-C", "bos", "1", "2"},
                     expected_file("bos-january-1995.txt") + expected_file("bos-february-1995.txt"),
                     "",
                     0},
                });
}

TEST(Calendar, LeagueEntryLinesFollowTheBusiestDay)
{
    const struct {
        const char *month;
        int lines;
    } months[] = {{"1", 11}, {"2", 11}, {"3", 9}, {"4", 9}, {"5", 10}};
    for (const auto &m : months) {
        run_result r = run_program(PROGRAM_schedule_orlune, {"schedule", "-C", m.month});
        EXPECT_EQ(entry_lines(r.out), m.lines) << "month " << m.month;
        EXPECT_EQ(r.err, "");
    }
}

TEST(Calendar, ViewsAndFlags)
{
    const struct {
        std::vector<std::string> args;
        const char *summary;
    } cases[] = {
        {{"bos", "1"},
         "Bruins games - January 1995\n22: phl\n23: @nyr\n26: njd\n28: @phl\n30: fla\n"},
        {{"-H", "bos", "1"}, "Bruins Home games - January 1995\n22: phl\n26: njd\n30: fla\n"},
        {{"-A", "bos", "1"}, "Bruins Away games - January 1995\n23: @nyr\n28: @phl\n"},
        {{"-H", "-A", "bos", "1"}, "Bruins Home games - January 1995\n"},

        {{"pac", "5"},
         "Pacific Division games / - May 1995\n1: dal@sjs stl@ana tor@edm\n"
         "2: los@wpg\n3: edm@cgy los@chi tor@ana van@sjs\n"},
        {{"-H", "pac", "5"},
         "Pacific Division Home games / - May 1995\n"
         "1: dal@sjs stl@ana tor@edm\n3: edm@cgy tor@ana van@sjs\n"},
        {{"-A", "pac", "5"},
         "Pacific Division Away games / - May 1995\n"
         "2: los@wpg\n3: edm@cgy los@chi van@sjs\n"},
        {{"-H", "-A", "pac", "5"}, "Pacific Division Home games / - May 1995\n"},

        {{"bos", "nyr", "4"},
         "Bruins vs. Rangers - April 1995\n1: nyr@bos\n14: bos@nyr\n"
         "23: nyr@bos\n"},
        {{"-H", "bos", "nyr", "4"},
         "Bruins Home vs. Rangers - April 1995\n1: nyr@bos\n"
         "23: nyr@bos\n"},
        {{"-A", "bos", "nyr", "4"}, "Bruins Away vs. Rangers - April 1995\n14: bos@nyr\n"},
        {{"-H", "-A", "bos", "nyr", "4"}, "Bruins Home vs. Rangers - April 1995\n"},
        {{"bos", "bos", "4"}, "Bruins vs. Bruins - April 1995\n"},

        {{"edm", "pac", "2"},
         "Oilers vs. Pacific Division - February 1995\n7: edm@van\n"
         "10: sjs@edm\n12: ana@edm\n25: los@edm\n28: edm@cgy\n"},
        {{"-H", "edm", "pac", "2"},
         "Oilers Home vs. Pacific Division - February 1995\n"
         "10: sjs@edm\n12: ana@edm\n25: los@edm\n"},
        {{"-A", "pac", "edm", "2"},
         "Oilers Away vs. Pacific Division - February 1995\n"
         "7: edm@van\n28: edm@cgy\n"},
        {{"-H", "-A", "pac", "edm", "2"}, "Oilers Home vs. Pacific Division - February 1995\n"},
        // A visitor at index 0 of the team table counts like any other.
        {{"dal", "pac", "2"},
         "Stars vs. Pacific Division - February 1995\n1: ana@dal\n"
         "2: sjs@dal\n11: cgy@dal\n15: los@dal\n18: dal@cgy\n"
         "20: dal@cgy\n22: dal@edm\n24: van@dal\n"},
        {{"pac", "dal", "2"},
         "Stars vs. Pacific Division - February 1995\n1: ana@dal\n"
         "2: sjs@dal\n11: cgy@dal\n15: los@dal\n18: dal@cgy\n"
         "20: dal@cgy\n22: dal@edm\n24: van@dal\n"},

        {{"nea", "atl", "5"},
         "Northeast Division vs. Atlantic Division - May 1995\n"
         "2: pit@wsh\n3: fla@pit njd@buf ott@tmp\n"},
        {{"-H", "nea", "atl", "5"},
         "Northeast Division Home vs. Atlantic Division - May 1995\n"
         "3: fla@pit njd@buf\n"},
        {{"-A", "nea", "atl", "5"},
         "Northeast Division Away vs. Atlantic Division - May 1995\n"
         "2: pit@wsh\n3: ott@tmp\n"},
        {{"-H", "-A", "nea", "atl", "5"},
         "Northeast Division Home vs. Atlantic Division - May 1995\n"},

        {{"atl", "atl", "5"},
         "Atlantic Intra-Division games / - May 1995\n"
         "2: fla@nyr phl@nyi\n"},
        {{"-H", "atl", "atl", "5"},
         "Atlantic Intra-Division games / - May 1995\n"
         "2: fla@nyr phl@nyi\n"},
        {{"-A", "atl", "atl", "5"},
         "Atlantic Intra-Division games / - May 1995\n"
         "2: fla@nyr phl@nyi\n"},
        {{"-H", "-A", "atl", "atl", "5"},
         "Atlantic Intra-Division games / - May 1995\n"
         "2: fla@nyr phl@nyi\n"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> argv = {"schedule", "-C"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        run_result r = run_program(PROGRAM_schedule_orlune, argv);
        std::string name = testing::PrintToString(c.args);
        EXPECT_EQ(summary(r.out), c.summary) << name;
        EXPECT_EQ(r.err, "") << name;
        EXPECT_EQ(r.status, 0) << name;
    }
}

TEST(Calendar, TitlesAndWidths)
{
    // The division views' labels end in a line break: a two-line title.
    run_result r = run_program(PROGRAM_schedule_orlune, {"schedule", "-C", "nea", "2"});
    EXPECT_EQ(r.out.substr(0, r.out.find("+")),
              "              Northeast Division games\n"
              " - February 1995\n"
              "    Sun       Mon       Tue       Wed       Thu       Fri       Sat    \n");
    // Centred over the 71 columns: 35 - (58 - 29) and 35 - (50 - 25) spaces.
    r = run_program(PROGRAM_schedule_orlune, {"schedule", "-C", "-A", "nea", "atl", "3"});
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "      Northeast Division Away vs. Atlantic Division - March 1995\n");
    r = run_program(PROGRAM_schedule_orlune, {"schedule", "-C", "-H", "tor", "pac", "3"});
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "          Maple Leafs Home vs. Pacific Division - March 1995\n");
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line[0] == '|' || line[0] == '+') {
            EXPECT_EQ(line.size(), 71u) << line;
        }
    }
}

TEST(Calendar, MonthOutsideTheSeason)
{
    const std::string rule =
        "+---------+---------+---------+---------+---------+---------+---------+\n";
    check_cases(
        PROGRAM_schedule_orlune,
        {
            {"league: day numbers only, day 1 under Sunday",
             {"-C", "6"},
             "               Orlune 94-95 lockout update - June 1995\n"
             "    Sun       Mon       Tue       Wed       Thu       Fri       Sat    \n" +
                 rule +
                 "|1        |2        |3        |4        |5        |6        |7        |\n" +
                 rule +
                 "|8        |9        |10       |11       |12       |13       |14       |\n" +
                 rule +
                 "|15       |16       |17       |18       |19       |20       |21       |\n" +
                 rule +
                 "|22       |23       |24       |25       |26       |27       |28       |\n" +
                 rule +
                 "|29       |30       |         |         |         |         |         |\n" + rule,
             "schedule: month not during season: 6\n",
             0},
            {"two teams: one empty entry line a day",
             {"-C", "bos", "nyr", "12"},
             "                  Bruins vs. Rangers - December 1995\n"
             "    Sun       Mon       Tue       Wed       Thu       Fri       Sat    \n" +
                 rule +
                 "|1        |2        |3        |4        |5        |6        |7        |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|8        |9        |10       |11       |12       |13       |14       |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|15       |16       |17       |18       |19       |20       |21       |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|22       |23       |24       |25       |26       |27       |28       |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|29       |30       |31       |         |         |         |         |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule,
             "schedule: month not during season: 12\n",
             0},
        });
}

TEST(Calendar, BadMonthNumbers)
{
    std::string february = expected_file("league-february-1995.txt");
    check_cases(PROGRAM_schedule_orlune, {
                                             {"bad numbers among good ones",
                                              {"-C", "13", "2", "feb", "0", "99999999999"},
                                              february,
                                              "schedule: bad month number: 13\n"
                                              "schedule: bad month number: feb\n"
                                              "schedule: bad month number: 0\n"
                                              "schedule: bad month number: 99999999999\n",
                                              0},
                                         });
}

TEST(Calendar, CurrentMonth)
{
    check_cases(PROGRAM_schedule_orlune,
                {{"today in the season", {"-C"}, expected_file("league-february-1995.txt"), "", 0}},
                faketime_env("1995-02-28 23:00:00"));
    check_cases(PROGRAM_schedule_orlune,
                {{"today outside the season: the first month",
                  {"-C", "bos"},
                  expected_file("bos-january-1995.txt"),
                  "schedule: today not during season, assuming start of season\n",
                  0}},
                faketime_env("1995-05-04 12:00:00"));
}

// A season from Saturday, June 7, 1997 to January 10, 1998.
TEST(Calendar, SeasonAcrossNewYear)
{
    check_cases(PROGRAM_fixture_newyear,
                {
                    {"first day a Saturday on the 7th: day 1 under Sunday",
                     {"-C", "avn", "6"},
                     "             Arrows games - June 1997\n"
                     "   Sun    Mon    Tue    Wed    Thu    Fri    Sat  \n"
                     "+------+------+------+------+------+------+------+\n"
                     "|1     |2     |3     |4     |5     |6     |7     |\n"
                     "|      |      |      |      |      |      | @brl |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|8     |9     |10    |11    |12    |13    |14    |\n"
                     "|      |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|15    |16    |17    |18    |19    |20    |21    |\n"
                     "|      |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|22    |23    |24    |25    |26    |27    |28    |\n"
                     "|      |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n"
                     "|29    |30    |      |      |      |      |      |\n"
                     "|      |      |      |      |      |      |      |\n"
                     "+------+------+------+------+------+------+------+\n",
                     "",
                     0},
                });
    const struct {
        const char *month;
        const char *summary;
    } months[] = {
        {"12", "Western Division games / - December 1997\n31: cor@dov\n"},
        {"1", "Western Division games / - January 1998\n10: dov@cor\n"},
        {"7", "Western Division games / - July 1997\n"},
        {"5", "Western Division games / - May 1998\n"}, // no season day
    };
    for (const auto &m : months) {
        run_result r = run_program(PROGRAM_fixture_newyear, {"schedule", "-C", "wes", m.month});
        EXPECT_EQ(summary(r.out), m.summary) << m.month;
    }
}

// Sixteen visitors name one host on 2/1: the day keeps the first fifteen.
TEST(Calendar, DayWithMoreVisitorsThanEntries)
{
    const std::string fifteen = "1: bbb@aaa ccc@aaa ddd@aaa eee@aaa fff@aaa ggg@aaa hhh@aaa "
                                "iii@aaa jjj@aaa kkk@aaa lll@aaa mmm@aaa nnn@aaa ooo@aaa "
                                "ppp@aaa\n";
    for (const char *selection : {"", "all"}) {
        std::vector<std::string> argv = {"schedule", "-C", "2"};
        if (*selection)
            argv.insert(argv.begin() + 2, selection);
        run_result r = run_program(PROGRAM_fixture_cal_overfull, argv);
        std::string title = *selection ? "All Division games / - February 1995\n"
                                       : "Overfull test season - February 1995\n";
        EXPECT_EQ(summary(r.out), title + fifteen) << selection;
        EXPECT_EQ(entry_lines(r.out), 15) << selection;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}
