// The tables seasonc generates from this build's season file, linked as the
// program links them: every grid row and every league constant as published.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "league/league_data.h"

namespace
{

// One data line of the ORLUNE_ROWS file. The index says which schedule row the cells belong to,
// and the date serves only to label a failure.
struct published_row {
    int index;
    std::string date;
    std::string cells;
};

// Gives the rows in file order. A file that cannot be opened yields an empty vector rather than an
// error, so the caller has to check the size.
std::vector<published_row> published_rows()
{
    std::ifstream in(ORLUNE_ROWS);
    std::vector<published_row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // Fields are split at white space, so the cells of a row must be written without any.
        std::istringstream fields(line);
        published_row r;
        fields >> r.index >> r.date >> r.cells;
        rows.push_back(r);
    }
    return rows;
}

TEST(OrluneTables, EveryGridRowIsThePublishedOne)
{
    std::vector<published_row> rows = published_rows();
    // Without this check a missing file would leave the loop below nothing to compare, and the
    // test would pass.
    ASSERT_EQ(rows.size(), 104u);
    // One row for each day from 1/20 to 5/3/1995, both included: 12 + 28 + 31 + 30 + 3 = 104.
    ASSERT_EQ(NUM_ROWS, 104);
    for (const published_row &r : rows) {
        SCOPED_TRACE(r.date);
        EXPECT_STREQ(schedule[r.index], r.cells.c_str());
    }
}

TEST(OrluneTables, LeagueConstants)
{
    EXPECT_EQ(NUM_TEAMS, 26);
    EXPECT_EQ(NUM_DIVS, 4);
    // This is the size of the largest divisions: two have seven teams and two have six, which
    // makes the 26.
    EXPECT_EQ(DIV_SIZE, 7);
    // The count is -1 here, not 0, so code that uses it has to cope with a negative number.
    EXPECT_EQ(NUM_PERIODS, -1);
    EXPECT_EQ(NUM_NOTES, 1);
    EXPECT_STREQ(INFO_NAME, "Orlune 94-95 lockout update");
    EXPECT_STREQ(START_DATE, "1/20/1995");
    EXPECT_STREQ(END_DATE, "5/3/1995");
    EXPECT_STREQ(START_DOW, "Friday");
    EXPECT_STREQ(PERIOD_NAME, "");
    // The note is the four-letter text "Null"; a null pointer would fail this check.
    EXPECT_STREQ(notes[0], "Null");
    // Month 0 in the first entry means that the list of date notes is empty.
    EXPECT_EQ(date_notes[0].month, 0);
}

// Position counts as well as content: Anaheim must be team 0 and Winnipeg team 25, so the same
// teams in another order fail.
TEST(OrluneTables, Teams)
{
    const char *const expected[26][3] = {
        {"Anaheim", "Mighty Ducks", "ana"}, {"Boston", "Bruins", "bos"},
        {"Buffalo", "Sabres", "buf"},       {"Calgary", "Flames", "cgy"},
        {"Chicago", "Blackhawks", "chi"},   {"Dallas", "Stars", "dal"},
        {"Detroit", "Red Wings", "det"},    {"Edmonton", "Oilers", "edm"},
        {"Florida", "Panthers", "fla"},     {"Hartford", "Whalers", "hfd"},
        {"Los Angeles", "Kings", "los"},    {"Montreal", "Canadiens", "mtl"},
        {"New Jersey", "Devils", "njd"},    {"NY Islanders", "Islanders", "nyi"},
        {"NY Rangers", "Rangers", "nyr"},   {"Ottawa", "Senators", "ott"},
        {"Philadelphia", "Flyers", "phl"},  {"Pittsburgh", "Penguins", "pit"},
        {"Quebec", "Nordiques", "que"},     {"St. Louis", "Blues", "stl"},
        {"San Jose", "Sharks", "sjs"},      {"Tampa Bay", "Lightning", "tmp"},
        {"Toronto", "Maple Leafs", "tor"},  {"Vancouver", "Canucks", "van"},
        {"Washington", "Capitals", "wsh"},  {"Winnipeg", "Jets", "wpg"},
    };
    for (int t = 0; t < 26; t++) {
        EXPECT_STREQ(teams[t].city, expected[t][0]);
        EXPECT_STREQ(teams[t].name, expected[t][1]);
        EXPECT_STREQ(teams[t].code, expected[t][2]);
    }
}

TEST(OrluneTables, DivisionsInSlotOrder)
{
    // Each row holds the name, the code and then the members in slot order, which is not always
    // alphabetical: det comes before dal.
    const std::vector<std::vector<std::string>> expected = {
        {"Northeast", "nea", "bos", "buf", "hfd", "mtl", "ott", "pit", "que"},
        {"Atlantic", "atl", "fla", "njd", "nyi", "nyr", "phl", "tmp", "wsh"},
        {"Central", "ctl", "chi", "det", "dal", "stl", "tor", "wpg"},
        {"Pacific", "pac", "ana", "cgy", "edm", "los", "sjs", "van"},
    };
    for (std::size_t d = 0; d < expected.size(); d++) {
        std::vector<std::string> row = {divisions[d].name, divisions[d].code};
        // A null ends a shorter division, while the MAX_DIV_SIZE bound stops the loop for one that
        // fills its slots. Central's six members give a row of eight texts.
        for (int k = 0; k < MAX_DIV_SIZE && divisions[d].members[k] != nullptr; k++)
            row.emplace_back(divisions[d].members[k]);
        EXPECT_EQ(row, expected[d]);
    }
}

} // namespace
