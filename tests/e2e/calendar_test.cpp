// The monthly calendar (-C): the whole grid where it matters, and the entries
// of each view under -H, -A and both.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "runner.h"

// A file that does not open records a test failure and yields an empty string; the test goes on,
// so the comparison that uses the text normally fails as well and names the case that needed it.
static std::string expected_file(const std::string &name)
{
    std::ifstream in(std::string(EXPECTED_DIR) + "/" + name);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Strips blanks alone: line breaks and tabs stay. Both the padding of a grid cell and the centring
// of a title go, so " phl " and "phl" compare equal wherever this is used.
static std::string trimmed(const std::string &text)
{
    size_t first = text.find_first_not_of(' ');
    // Text of nothing but blanks, as in a cell without a day or game, has to return here: substr
    // with a start of npos would throw. Past this point a non-blank character exists, so
    // find_last_not_of below finds one too.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits a grid line at its bars. The search starts at 1 to pass the opening bar, and a cell
// counts once its closing bar is found, so "|1     |2     |" gives {"1", "2"} and text behind the
// last bar is dropped.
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
    // Reduces the grid to what does not depend on column widths or on the weekday a row starts
    // with, which is why the -m test can compare it between the two layouts. It reads one
    // calendar: the line after the closing rule ends the walk.
    std::istringstream in(grid);
    std::string line, result;
    // The header line is recognised by "Sun" and consumed by the failing test, so it lands in no
    // title. A two-line title such as "Pacific Division games" over " - May 1995" becomes "Pacific
    // Division games / - May 1995".
    while (std::getline(in, line) && line.find("Sun") == std::string::npos)
        result += (result.empty() ? "" : " / ") + trimmed(line);
    result += "\n";
    std::getline(in, line); // the rule under the header
    // Each pass takes one week: this read gets the day-number line, the inner loop takes the entry
    // lines and swallows the rule that ends them, so the next read here is again a day-number
    // line. An empty line has a null character at index 0 and ends the loop as well.
    while (std::getline(in, line) && line[0] == '|') {
        std::vector<std::string> days = cells_of(line);
        std::vector<std::string> entries(days.size());
        while (std::getline(in, line) && line[0] == '|') {
            std::vector<std::string> row = cells_of(line);
            // A mismatch is reported without leaving the function, hence the double bound in the
            // loop below: it keeps k inside both vectors when a row has more or fewer cells than
            // its day line.
            EXPECT_EQ(row.size(), days.size()) << line;
            for (size_t k = 0; k < row.size() && k < days.size(); k++)
                if (!row[k].empty())
                    entries[k] += " " + row[k];
        }
        // Days come out left to right, week by week, so in ascending order. The blank cells before
        // day 1 and after the last day have no entries and drop out with the days that have no
        // game.
        for (size_t k = 0; k < days.size(); k++)
            if (!entries[k].empty())
                result += days[k] + ":" + entries[k] + "\n";
    }
    return result;
}

// The number of entry lines under each day-number line of the grid's first week.
static int entry_lines(const std::string &grid)
{
    // The walk stops at the rule under the header, whatever number of title lines comes before it.
    // The count then ends at the next rule, so a grid with day numbers alone gives 0.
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

// The cases list the arguments without the program name, then the expected output, error text and
// exit status. Whole texts are compared here because summary() cannot see padding, rules or the
// number of empty entry lines.
TEST(Calendar, WholeGrids)
{
    // Six of the cases must print this same text: -H and -A have nothing to select in the league's
    // own calendar, a day after the month is ignored, and "02" reads as 2.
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
    // The expected height is that of the month's busiest day, while entry_lines looks at the first
    // week alone. A grid that sized its weeks one by one would therefore fail in a month whose
    // first week is quieter than a later one.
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

// One-team views print the opponent, with "@" for an away game; the other views print
// visitor@host. With both flags the title says Home and no game is left, except between a division
// and itself, where the flags change nothing.
TEST(Calendar, ViewsAndFlags)
{
    // The flags look at the side the selected team or division plays on. For "pac" in May, los@chi
    // counts as away and tor@ana as home, while edm@cgy, with both teams in the division, appears
    // under -H and under -A. For a team and a division the team is the reference in either
    // argument order: "-A pac edm" still lists the Oilers' away games.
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
        // The arguments sit in a vector, so the case name is their printed form; without it a
        // failure in this loop would not tell which selection broke.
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
    // The text up to the first "+" is the title and the weekday header. The 14 leading blanks come
    // from the whole label, line break and second line included: 24 + 1 + 16 = 41 characters, half
    // of that rounded up is 21, and 35 - 21 = 14.
    EXPECT_EQ(r.out.substr(0, r.out.find("+")),
              "              Northeast Division games\n"
              " - February 1995\n"
              "    Sun       Mon       Tue       Wed       Thu       Fri       Sat    \n");
    // Centred over the 71 columns: 35 - (58 - 29) and 35 - (50 - 25) spaces.
    r = run_program(PROGRAM_schedule_orlune, {"schedule", "-C", "-A", "nea", "atl", "3"});
    // Taking the line break along pins the end of the title too, so trailing blanks would show up
    // as a difference.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "      Northeast Division Away vs. Atlantic Division - March 1995\n");
    r = run_program(PROGRAM_schedule_orlune, {"schedule", "-C", "-H", "tor", "pac", "3"});
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "          Maple Leafs Home vs. Pacific Division - March 1995\n");
    std::istringstream lines(r.out);
    // A full line is seven cells of 9 characters and eight bars: 63 + 8 = 71. The title is left
    // out because it is padded on the left alone and ends with its text.
    for (std::string line; std::getline(lines, line);) {
        if (line[0] == '|' || line[0] == '+') {
            EXPECT_EQ(line.size(), 71u) << line;
        }
    }
}

TEST(Calendar, MonthOutsideTheSeason)
{
    // Seven times "+" with nine dashes and a closing "+", 71 characters. It is a std::string so
    // that the literals below can be joined to it with +; two bare literals cannot be added.
    const std::string rule =
        "+---------+---------+---------+---------+---------+---------+---------+\n";
    // A month outside the season is still drawn, with a message on the error stream and exit
    // status 0. The league's grid then has no entry line at all, while the two-team grid keeps one
    // empty line under each day-number line.
    check_cases(
        PROGRAM_schedule_orlune,
        {
            {"league: day numbers only, day 1 under its weekday (Thursday)",
             {"-C", "6"},
             "               Orlune 94-95 lockout update - June 1995\n"
             "    Sun       Mon       Tue       Wed       Thu       Fri       Sat    \n" +
                 rule +
                 "|         |         |         |         |1        |2        |3        |\n" +
                 rule +
                 "|4        |5        |6        |7        |8        |9        |10       |\n" +
                 rule +
                 "|11       |12       |13       |14       |15       |16       |17       |\n" +
                 rule +
                 "|18       |19       |20       |21       |22       |23       |24       |\n" +
                 rule +
                 "|25       |26       |27       |28       |29       |30       |         |\n" + rule,
             "schedule: month not during season: 6\n",
             0},
            {"two teams: one empty entry line a day; December 1 a Friday, six rows",
             {"-C", "bos", "nyr", "12"},
             "                  Bruins vs. Rangers - December 1995\n"
             "    Sun       Mon       Tue       Wed       Thu       Fri       Sat    \n" +
                 rule +
                 "|         |         |         |         |         |1        |2        |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|3        |4        |5        |6        |7        |8        |9        |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|10       |11       |12       |13       |14       |15       |16       |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|17       |18       |19       |20       |21       |22       |23       |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|24       |25       |26       |27       |28       |29       |30       |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule +
                 "|31       |         |         |         |         |         |         |\n"
                 "|         |         |         |         |         |         |         |\n" +
                 rule,
             "schedule: month not during season: 12\n",
             0},
        });
}

TEST(Calendar, BadMonthNumbers)
{
    // February is expected once: a bad number is reported and passed over, and the good one among
    // them still prints. The messages follow the order of the arguments, and the last number is
    // too large for a 32-bit int, so it must be refused rather than wrap into some month.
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
    // Without a month the calendar depends on the clock, so the runs here get a faked one;
    // otherwise the expected text would change with the day the test is run.
    check_cases(PROGRAM_schedule_orlune,
                {{"today in the season", {"-C"}, expected_file("league-february-1995.txt"), "", 0}},
                faketime_env("1995-02-28 23:00:00"));
    // May does have season days, but May 4 is not one of them. The fallback thus depends on
    // today's date and not on its month, and it goes to the month the season starts in rather than
    // to the nearest one.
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
    // June 7 is a Saturday, and day 1 lies six days earlier, 6 - 6 = 0, which is Sunday: the first
    // row has no blank cell. A one-off error here would add an empty week or shift the month.
    // One-team grids use cells of 6 characters instead of 9.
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
    // The year in the title follows month_year: with a start in June, months 6 to 12 belong to
    // 1997 and months 1 to 5 to 1998. May therefore shows 1998, after the season's end, and not
    // the May just before its start.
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
        // The error text is not compared in this loop, since May lies outside the season and the
        // other three months do not.
        run_result r = run_program(PROGRAM_fixture_newyear, {"schedule", "-C", "wes", m.month});
        EXPECT_EQ(summary(r.out), m.summary) << m.month;
    }
}

// Sixteen visitors name one host on 2/1: the day keeps the first fifteen.
TEST(Calendar, DayWithMoreVisitorsThanEntries)
{
    // The list stops at ppp, the fifteenth visitor. The game that does not fit must vanish without
    // a trace: no extra line, no message and a normal exit status, as the checks below require.
    const std::string fifteen = "1: bbb@aaa ccc@aaa ddd@aaa eee@aaa fff@aaa ggg@aaa hhh@aaa "
                                "iii@aaa jjj@aaa kkk@aaa lll@aaa mmm@aaa nnn@aaa ooo@aaa "
                                "ppp@aaa\n";
    // The limit is checked in the league's calendar and in that of a division, where the games
    // also have to pass the division's selection.
    for (const char *selection : {"", "all"}) {
        std::vector<std::string> argv = {"schedule", "-C", "2"};
        // Position 2 lies between "-C" and the month, so the command reads "-C all 2". The
        // league's run gets no extra argument at all.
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

// The day-number line of every week row, as the texts of its seven cells.
static std::vector<std::vector<std::string>> week_rows(const std::string &grid)
{
    // Day-number lines are told from entry lines by position, not by content: they are the ones
    // directly below a rule. This also holds for grids without entry lines, and the title is never
    // taken because no rule comes before it.
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(grid);
    bool after_rule = false;
    for (std::string line; std::getline(in, line);) {
        if (after_rule && line[0] == '|')
            rows.push_back(cells_of(line));
        // Set after the test above, so the flag describes the previous line when the next one is
        // looked at.
        after_rule = line.rfind("+-", 0) == 0;
    }
    return rows;
}

// The week rows of a month as cal prints it: "%2d " for each day under a line
// of weekday names, blank lines left out.
static std::vector<std::vector<std::string>> cal_rows(const std::string &month)
{
    // Builds the same shape as week_rows, seven trimmed texts to a week with "" for a missing day,
    // so that the two results can be compared with ==.
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(month);
    std::string line;
    std::getline(in, line); // month and year
    std::getline(in, line); // weekday names
    while (std::getline(in, line)) {
        // cal may fill a short month up with blank lines, which are no weeks of the grid and would
        // make the row counts differ.
        if (trimmed(line).empty())
            continue;
        std::vector<std::string> row;
        // Day k takes columns 3k and 3k + 1: in " 5  6" the second day starts at column 3 and
        // gives "6". A last week may be printed without its trailing blanks; the length test turns
        // the columns it lacks into empty cells, where substr past the end would throw.
        for (size_t k = 0; k < 7; k++)
            row.push_back(trimmed(k * 3 < line.size() ? line.substr(k * 3, 2) : ""));
        rows.push_back(row);
    }
    return rows;
}

// -m: the same grid with every week row begun on Monday.
TEST(Calendar, WeeksFromMonday)
{
    // Both lines have the width of a one-team grid, 7 * 7 + 1 = 50 characters. The blank line is
    // the entry line of a week without games for that team.
    const std::string rule = "+------+------+------+------+------+------+------+\n";
    const std::string blank = "|      |      |      |      |      |      |      |\n";
    // The first day decides the row count. January 1 falls in the last column, so six blank cells
    // and 31 days make 37 cells, which need six rows; June 1 in the fourth column gives 3 + 30 =
    // 33 cells and five rows.
    check_cases(
        PROGRAM_schedule_orlune,
        {
            {"league: February 1 a Wednesday, third column",
             {"-C", "-m", "2"},
             expected_file("league-february-1995-monday.txt"),
             "",
             0},
            {"one team",
             {"-C", "-m", "bos", "2"},
             expected_file("bos-february-1995-monday.txt"),
             "",
             0},
            {"the option's first two characters, before or after -C",
             {"-monday", "-C", "bos", "2"},
             expected_file("bos-february-1995-monday.txt"),
             "",
             0},
            {"January 1 a Sunday: the last column of the first row, six rows",
             {"-C", "-m", "bos", "1"},
             "           Bruins games - January 1995\n"
             "   Mon    Tue    Wed    Thu    Fri    Sat    Sun  \n" +
                 rule + "|      |      |      |      |      |      |1     |\n" + blank + rule +
                 "|2     |3     |4     |5     |6     |7     |8     |\n" + blank + rule +
                 "|9     |10    |11    |12    |13    |14    |15    |\n" + blank + rule +
                 "|16    |17    |18    |19    |20    |21    |22    |\n"
                 "|      |      |      |      |      |      |  phl |\n" +
                 rule +
                 "|23    |24    |25    |26    |27    |28    |29    |\n"
                 "| @nyr |      |      |  njd |      | @phl |      |\n" +
                 rule +
                 "|30    |31    |      |      |      |      |      |\n"
                 "|  fla |      |      |      |      |      |      |\n" +
                 rule,
             "",
             0},
            {"a month outside the season: June 1 a Thursday",
             {"-C", "-m", "bos", "6"},
             "             Bruins games - June 1995\n"
             "   Mon    Tue    Wed    Thu    Fri    Sat    Sun  \n" +
                 rule + "|      |      |      |1     |2     |3     |4     |\n" + blank + rule +
                 "|5     |6     |7     |8     |9     |10    |11    |\n" + blank + rule +
                 "|12    |13    |14    |15    |16    |17    |18    |\n" + blank + rule +
                 "|19    |20    |21    |22    |23    |24    |25    |\n" + blank + rule +
                 "|26    |27    |28    |29    |30    |      |      |\n" + blank + rule,
             "schedule: month not during season: 6\n",
             0},
        });

    // The entries stay with their days, under -H and -A too.
    const std::vector<std::vector<std::string>> selections = {
        {"bos", "2"},
        {"-H", "bos", "2"},
        {"-A", "bos", "2"},
        {"-H", "-A", "bos", "2"},
        {"-H", "2"},
        {"-A", "pac", "3"},
        {"-H", "nea", "atl", "4"},
        {"-A", "dal", "pac", "2"},
        {"1"},
        {"-H", "edm", "pac", "5"},
    };
    // Each selection runs twice, the second time with -m, and the run with Sunday first serves as
    // the expected result. This catches an entry that stays in its old column while its day number
    // moves, in views that have no stored Monday grid.
    for (const auto &args : selections) {
        std::vector<std::string> sunday = {"schedule", "-C"}, monday = {"schedule", "-C", "-m"};
        sunday.insert(sunday.end(), args.begin(), args.end());
        monday.insert(monday.end(), args.begin(), args.end());
        run_result s = run_program(PROGRAM_schedule_orlune, sunday);
        run_result m = run_program(PROGRAM_schedule_orlune, monday);
        std::string name = testing::PrintToString(args);
        EXPECT_EQ(summary(m.out), summary(s.out)) << name;
        // The header: the same weekday fields, Sunday's moved to the end.
        size_t at = s.out.rfind('\n', s.out.find(" Sun ")) + 1;
        // The header is cut out of the Sunday output from the line break before " Sun " to the one
        // after it, so the number of title lines does not matter.
        std::string header = s.out.substr(at, s.out.find('\n', at) - at);
        // The header is one blank and seven equal fields, each a cell and its bar: (50 - 1) / 7 =
        // 7 for a one-team grid and (71 - 1) / 7 = 10 for the wider ones.
        size_t field = (header.size() - 1) / 7;
        // The leading blank stays in front, the fields from Monday on follow it, and Sunday's
        // field goes last.
        std::string moved = " " + header.substr(1 + field) + header.substr(1, field);
        // Searching with a line break on both sides makes this a match of the full line, padding
        // included.
        EXPECT_NE(m.out.find("\n" + moved + "\n"), std::string::npos) << name << moved;
        EXPECT_EQ(m.err, s.err) << name;
        EXPECT_EQ(m.status, 0) << name;
    }
}

// Without -C, -m changes nothing.
TEST(Calendar, MondayOnlyForCalendars)
{
    // Besides day listings and upcoming games this covers the help, the version and the impossible
    // date 2/30, so error text and exit status have to agree as well as the output.
    const std::vector<std::vector<std::string>> cases = {
        {"2/1"}, {"bos", "2/1"}, {"-n5", "pac", "3/1", "6/1"}, {"-h"}, {"-v"}, {"2/30"}};
    for (const auto &args : cases) {
        std::vector<std::string> plain = {"schedule"}, with_m = {"schedule", "-m"};
        plain.insert(plain.end(), args.begin(), args.end());
        with_m.insert(with_m.end(), args.begin(), args.end());
        run_result p = run_program(PROGRAM_schedule_orlune, plain);
        run_result m = run_program(PROGRAM_schedule_orlune, with_m);
        std::string name = testing::PrintToString(args);
        EXPECT_EQ(m.out, p.out) << name;
        EXPECT_EQ(m.err, p.err) << name;
        EXPECT_EQ(m.status, p.status) << name;
    }
    // Without a date the listing starts from today, so both runs get the same fixed clock; two
    // reads of the real one could fall on either side of midnight.
    auto today = faketime_env("1995-02-10 12:00:00");
    run_result p = run_program(PROGRAM_schedule_orlune, {"schedule", "bos"}, today);
    run_result m = run_program(PROGRAM_schedule_orlune, {"schedule", "-m", "bos"}, today);
    EXPECT_EQ(m.out, p.out);
    EXPECT_EQ(m.err, p.err);
}

// Every month of a program's calendar, months without a season day included,
// against cal for the year its title shows, Sunday first and with -m.
TEST(Calendar, EveryMonthUnderItsRealWeekdays)
{
    // CMake's find_program leaves a value ending in NOTFOUND when it finds nothing. The test is
    // then skipped, since there is no calendar to compare with.
    if (std::string(CAL_PROGRAM).find("NOTFOUND") != std::string::npos ||
        std::string(NCAL_PROGRAM).find("NOTFOUND") != std::string::npos)
        GTEST_SKIP() << "cal and ncal (Debian package ncal) are not installed";
    // cal_rows cuts cal's lines at fixed columns, so the output has to be plain: a translated
    // layout or an escape sequence around today would shift the digits.
    const std::vector<std::string> cal_env = {"LC_ALL=C", "TERM=dumb", "NO_COLOR=1"};
    // Index 0 is a filler so that the month itself is the index. The years restate month_year by
    // hand: for the season from October 1995 to April 1996, months 10 to 12 show 1995 and months 1
    // to 9 show 1996, May to September included although they follow the season's end.
    const struct {
        const char *program;
        const char *name;
        int years[13]; // the year each month's title shows, by month
    } programs[] = {
        {PROGRAM_schedule_orlune,
         "this build",
         {0, 1995, 1995, 1995, 1995, 1995, 1995, 1995, 1995, 1995, 1995, 1995, 1995}},
        // June 7, 1997 to January 10, 1998
        {PROGRAM_fixture_newyear,
         "new year",
         {0, 1998, 1998, 1998, 1998, 1998, 1997, 1997, 1997, 1997, 1997, 1997, 1997}},
        // October 1, 1995 to April 30, 1996, a leap year
        {PROGRAM_fixture_wrap,
         "wrap",
         {0, 1996, 1996, 1996, 1996, 1996, 1996, 1996, 1996, 1996, 1995, 1995, 1995}},
    };
    for (const auto &p : programs) {
        for (int month = 1; month <= 12; month++) {
            std::string m = std::to_string(month), year = std::to_string(p.years[month]);
            for (bool monday : {false, true}) {
                SCOPED_TRACE(std::string(p.name) + " " + m + "/" + year + (monday ? " -m" : ""));
                std::vector<std::string> argv = {"schedule", "-C", m};
                // Position 1 puts -m before -C, the other order from the one the earlier -m cases
                // mostly use.
                if (monday)
                    argv.insert(argv.begin() + 1, "-m");
                run_result r = run_program(p.program, argv);
                // These are league calendars with a one-line title, whose last word is the year.
                // It is checked first because the reference below is made for that year: a right
                // grid under a wrong year would otherwise go unnoticed.
                std::string title = r.out.substr(0, r.out.find('\n'));
                EXPECT_EQ(title.substr(title.rfind(' ') + 1), year);
                // ncal with -b prints cal's layout and -M starts the week on Monday, so cal_rows
                // can read both results.
                run_result cal =
                    monday ? run_program(NCAL_PROGRAM, {"ncal", "-b", "-M", m, year}, cal_env)
                           : run_program(CAL_PROGRAM, {"cal", m, year}, cal_env);
                // An ASSERT, because without cal's output the comparison that follows would say
                // nothing about the program.
                ASSERT_EQ(cal.status, 0) << cal.err;
                EXPECT_EQ(week_rows(r.out), cal_rows(cal.out));
            }
        }
    }
}

// The season's own weekday rules its months outside the season too: here a
// one-day season on January 20, 1995 that calls that day a Monday (it was a
// Friday), so February follows January's last day whatever the real calendar
// says.
TEST(Calendar, MonthsOutsideFollowTheSeasonsWeekdays)
{
    // From Monday, January 20, back to January 1 is 19 days, or 5 past whole weeks: a Wednesday.
    // On to February 1 is 12 days, again 5 past a week: a Saturday. The expected rows below are
    // these two results.
    run_result january = run_program(PROGRAM_fixture_monday_start, {"schedule", "-C", "1"});
    run_result february = run_program(PROGRAM_fixture_monday_start, {"schedule", "-C", "2"});
    run_result december = run_program(PROGRAM_fixture_monday_start, {"schedule", "-C", "12"});
    auto jan = week_rows(january.out), feb = week_rows(february.out), dec = week_rows(december.out);
    // Three blank cells and 31 days make 34 cells, so five rows. It must be an ASSERT, since the
    // lines below index rows 0, 3 and 4.
    ASSERT_EQ(jan.size(), 5u);
    EXPECT_EQ(jan[0], (std::vector<std::string>{"", "", "", "1", "2", "3", "4"}));
    EXPECT_EQ(jan[3][1], "20"); // the Monday
    EXPECT_EQ(jan[4], (std::vector<std::string>{"26", "27", "28", "29", "30", "31", ""}));
    // Guards feb[0], which would read past an empty vector if the program printed no grid.
    ASSERT_FALSE(feb.empty());
    EXPECT_EQ(feb[0], (std::vector<std::string>{"", "", "", "", "", "", "1"}));
    EXPECT_EQ(february.err, "schedule: month not during season: 2\n");
    // December 31, 1995 is 345 days after January 20: a Wednesday by this count
    // (it was a Sunday).
    ASSERT_FALSE(dec.empty());
    EXPECT_EQ(dec.back(), (std::vector<std::string>{"28", "29", "30", "31", "", "", ""}));
}

// The output with today's digits in reverse video: the first cell of that day
// number after the text "after" (a title), its padding unchanged.
static std::string with_mark(const std::string &out, const std::string &after, int day)
{
    // The bar in front and the blank behind keep "1" from matching inside "10" or "31". Starting
    // at the title text skips an earlier month in the same output, as in the run that prints
    // January and February and marks February 1.
    std::string cell = "|" + std::to_string(day) + " ";
    size_t at = out.find(cell, out.find(after));
    // A missing title makes the inner find return npos, and a search from there finds nothing
    // either. The text returned then matches no calendar, so the caller's comparison fails and
    // shows what was looked for.
    if (at == std::string::npos)
        return "no day " + std::to_string(day) + " after " + after;
    std::string marked = out;
    // The two sequences switch reverse video on and off again. They are put around the digits and
    // replace nothing, so the line takes the same width on the screen though it is 9 bytes longer.
    marked.replace(at, cell.size(), "|\033[7m" + std::to_string(day) + "\033[27m ");
    return marked;
}

// On a terminal today's day number is marked, in a grid of today's month and
// year only; a pipe, NO_COLOR or a dumb, empty or missing TERM leave it unmarked.
TEST(Calendar, TodayOnATerminal)
{
    // A name without "=" stands for a variable that is absent, as in the case "no TERM". This
    // differs from "NO_COLOR=", present but empty, which does not turn the mark off.
    const std::vector<std::string> person = {"TERM=xterm", "NO_COLOR"};
    const char *orlune = PROGRAM_schedule_orlune, *newyear = PROGRAM_fixture_newyear;
    // The mark needs today's month and year to be those of the title, not a season day: January 5
    // is marked although the season has not begun. In the season across the new year, January is
    // titled 1998, so January 10, 1997 leaves it unmarked.
    const struct {
        const char *name;
        const char *program;
        std::vector<std::string> args;
        const char *today;            // at noon
        std::vector<std::string> env; // besides faketime
        const char *after;            // the title the mark follows; null for none
        int day;
    } cases[] = {
        // clang-format off
        {"a season day",         orlune,  {"-C", "bos", "2"}, "1995-02-10", person, "February", 10},
        {"one digit, league",    orlune,  {"-C", "3"}, "1995-03-01", person, "March", 1},
        {"NO_COLOR empty",       orlune,  {"-C", "3"}, "1995-03-31", {"TERM=vt100", "NO_COLOR="},
                                          "March", 31},
        {"not a season day",     orlune,  {"-C", "1"}, "1995-01-05", person, "January", 5},
        {"outside the season",   orlune,  {"-C", "dal", "pac", "6"}, "1995-06-15", person,
                                          "June", 15},
        {"weeks from Monday",    orlune,  {"-C", "-m", "bos", "1"}, "1995-01-01", person,
                                          "January", 1},
        {"the current month",    orlune,  {"-C", "nea"}, "1995-02-28", person, "February", 28},
        {"one month of two",     orlune,  {"-C", "bos", "1", "2"}, "1995-02-01", person,
                                          "February", 1},
        {"a new year: end year", newyear, {"-C", "1"}, "1998-01-10", person, "January", 10},
        {"its start year",       newyear, {"-C", "avn", "12"}, "1997-12-31", person,
                                          "December", 31},

        {"another month",        orlune,  {"-C", "bos", "2"}, "1995-03-10", person, nullptr, 0},
        {"another year",         orlune,  {"-C", "bos", "2"}, "1996-02-10", person, nullptr, 0},
        {"not the title's year", newyear, {"-C", "1"}, "1997-01-10", person, nullptr, 0},
        {"NO_COLOR",             orlune,  {"-C", "bos", "2"}, "1995-02-10",
                                          {"TERM=xterm", "NO_COLOR=1"}, nullptr, 0},
        {"TERM dumb",            orlune,  {"-C", "bos", "2"}, "1995-02-10",
                                          {"TERM=dumb", "NO_COLOR"}, nullptr, 0},
        {"no TERM",              orlune,  {"-C", "bos", "2"}, "1995-02-10",
                                          {"TERM", "NO_COLOR"}, nullptr, 0},
        {"TERM empty",           orlune,  {"-C", "bos", "2"}, "1995-02-10",
                                          {"TERM=", "NO_COLOR"}, nullptr, 0},
        // clang-format on
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> argv = {"schedule"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::vector<std::string> env = faketime_env(std::string(c.today) + " 12:00:00");
        env.insert(env.end(), c.env.begin(), c.env.end());
        // The same command runs twice under one clock and environment, first into a pipe and then
        // on a terminal. The piped text is the base for the expected one, so a case needs to state
        // just the place of the mark.
        run_result piped = run_program(c.program, argv, env);
        run_result shown = run_program(c.program, argv, env, run_setup{.out = output_to::terminal});
        EXPECT_EQ(piped.out.find('\033'), std::string::npos);
        // Comparing the full text also shows a second mark, or one that moved the padding. Where
        // no mark is expected, the terminal's output must equal the pipe's.
        EXPECT_EQ(shown.out, c.after ? with_mark(piped.out, c.after, c.day) : piped.out);
        // Months outside the season print a message, so the error text is compared with the piped
        // run instead of with an empty string.
        EXPECT_EQ(shown.err, piped.err);
        EXPECT_EQ(shown.status, 0);
    }
}
