// The matching core over this build's season: which games each selection takes
// on a day, with -H and -A, in the order of the day listing.
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "league/league.h"
#include "options/options.h"
#include "reports/games.h"
#include "season/season.h"
#include "started_season.h"

namespace
{

using pairs = std::vector<std::pair<int, int>>; // (visitor, host)

pairs games_of(const selection &sel, int home_only, int away_only, int day)
{
    game games[MAX_DAY_GAMES];
    int count = selection_games(sel, home_only, away_only, day, games);
    pairs out;
    for (int i = 0; i < count; i++)
        out.emplace_back(games[i].visitor, games[i].host);
    return out;
}

// Team and division indices of this build.
enum { ANA = 0, BOS = 1, BUF = 2, CGY = 3, CHI = 4, DAL = 5, DET = 6, EDM = 7, NYR = 14 };
enum { PIT = 17, STL = 19, SJS = 20, TMP = 21, TOR = 22, VAN = 23, WPG = 25, LOS = 10 };
enum { NEA = 0, ATL = 1, CTL = 2, PAC = 3 };

using Games = started_season;

struct match_row {
    const char *name;
    selection sel;
    int day;
    pairs plain, home, away, both; // no flag, -H, -A, -H and -A
};

// Day 0 (1/20): ana@edm buf@nyr cgy@wpg chi@det dal@van pit@tmp stl@sjs tor@los.
// Day 2 (1/22): cgy@det edm@los hfd@njd nyi@ott phl@bos buf@tmp.
const pairs DAY0 = {{ANA, EDM}, {BUF, NYR}, {CGY, WPG}, {CHI, DET},
                    {DAL, VAN}, {PIT, TMP}, {STL, SJS}, {TOR, LOS}};

const match_row MATCH_TABLE[] = {
    {"league, flags ignored", {SEL_NONE, -1, -1}, 0, DAY0, DAY0, DAY0, DAY0},
    {"host team", {SEL_TEAM, EDM, -1}, 0, {{ANA, EDM}}, {{ANA, EDM}}, {}, {}},
    {"visiting team", {SEL_TEAM, ANA, -1}, 0, {{ANA, EDM}}, {}, {{ANA, EDM}}, {}},
    {"team without a game", {SEL_TEAM, BOS, -1}, 0, {}, {}, {}, {}},
    {"division",
     {SEL_DIV, PAC, -1},
     0,
     {{ANA, EDM}, {CGY, WPG}, {DAL, VAN}, {STL, SJS}, {TOR, LOS}},
     {{ANA, EDM}, {DAL, VAN}, {STL, SJS}, {TOR, LOS}},
     {{ANA, EDM}, {CGY, WPG}},
     {}},
    {"two teams, host first", {SEL_TEAM_TEAM, EDM, ANA}, 0, {{ANA, EDM}}, {{ANA, EDM}}, {}, {}},
    {"two teams, visitor first", {SEL_TEAM_TEAM, ANA, EDM}, 0, {{ANA, EDM}}, {}, {{ANA, EDM}}, {}},
    {"the same team twice", {SEL_TEAM_TEAM, EDM, EDM}, 0, {}, {}, {}, {}},
    {"team at home to the division",
     {SEL_TEAM_DIV, EDM, PAC},
     0,
     {{ANA, EDM}},
     {{ANA, EDM}},
     {},
     {}},
    {"team away at the division", {SEL_TEAM_DIV, EDM, PAC}, 2, {{EDM, LOS}}, {}, {{EDM, LOS}}, {}},
    {"team against another division", {SEL_TEAM_DIV, EDM, CTL}, 0, {}, {}, {}, {}},
    {"two divisions",
     {SEL_DIV_DIV, PAC, CTL},
     0,
     {{CGY, WPG}, {DAL, VAN}, {STL, SJS}, {TOR, LOS}},
     {{DAL, VAN}, {STL, SJS}, {TOR, LOS}},
     {{CGY, WPG}},
     {}},
    {"two divisions, the other way",
     {SEL_DIV_DIV, CTL, PAC},
     0,
     {{CGY, WPG}, {DAL, VAN}, {STL, SJS}, {TOR, LOS}},
     {{CGY, WPG}},
     {{DAL, VAN}, {STL, SJS}, {TOR, LOS}},
     {}},
    {"the same division twice ignores the flags",
     {SEL_DIV_DIV, PAC, PAC},
     0,
     {{ANA, EDM}},
     {{ANA, EDM}},
     {{ANA, EDM}},
     {{ANA, EDM}}},
    {"the same division twice, two games",
     {SEL_DIV_DIV, CTL, CTL},
     0,
     {{CHI, DET}},
     {{CHI, DET}},
     {{CHI, DET}},
     {{CHI, DET}}},
};

} // namespace

TEST_F(Games, SelectionsByFlags)
{
    for (const match_row &row : MATCH_TABLE) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(games_of(row.sel, 0, 0, row.day), row.plain);
        EXPECT_EQ(games_of(row.sel, 1, 0, row.day), row.home);
        EXPECT_EQ(games_of(row.sel, 0, 1, row.day), row.away);
        EXPECT_EQ(games_of(row.sel, 1, 1, row.day), row.both);
    }
}

// A team and a division in either order on the command line are one selection,
// the team first.
TEST_F(Games, TeamAndDivisionInEitherOrder)
{
    select_item(PAC, 1);
    select_item(EDM, 0);
    selection div_first = current_selection();
    reset_options();
    select_item(EDM, 0);
    select_item(PAC, 1);
    selection team_first = current_selection();
    EXPECT_EQ(div_first.kind, SEL_TEAM_DIV);
    EXPECT_EQ(div_first.first, EDM);
    EXPECT_EQ(div_first.second, PAC);
    for (int day = 0; day < season.season_length; day++) {
        for (int flags = 0; flags < 4; flags++) {
            EXPECT_EQ(games_of(div_first, flags & 1, flags >> 1, day),
                      games_of(team_first, flags & 1, flags >> 1, day))
                << "day " << day << " flags " << flags;
        }
    }
}

// Over the whole season: the home games and the away games of a team or a
// division together are all its games; a division's games that are both home
// and away games are those within it; every game is the league's game of its
// visitor, in the league's order.
TEST_F(Games, HomeAndAwayPartitionEverySelection)
{
    for (int day = 0; day < season.season_length; day++) {
        pairs league = games_of({SEL_NONE, -1, -1}, 0, 0, day);
        auto check = [&](const selection &sel, const pairs &within) {
            pairs all = games_of(sel, 0, 0, day);
            pairs home = games_of(sel, 1, 0, day);
            pairs away = games_of(sel, 0, 1, day);
            pairs both;
            pairs either;
            size_t next = 0;
            for (const auto &g : league) {
                bool h = std::find(home.begin(), home.end(), g) != home.end();
                bool a = std::find(away.begin(), away.end(), g) != away.end();
                if (h || a)
                    either.push_back(g);
                if (h && a)
                    both.push_back(g);
                auto at = std::find(all.begin(), all.end(), g);
                if (at != all.end()) {
                    EXPECT_EQ(static_cast<size_t>(at - all.begin()), next++) << "out of order";
                }
            }
            EXPECT_EQ(next, all.size()) << "a game not in the league's day";
            EXPECT_EQ(all, either);
            EXPECT_EQ(both, within);
            EXPECT_EQ(games_of(sel, 1, 1, day), pairs{});
        };
        for (int t = 0; t < ::league().num_teams; t++) {
            SCOPED_TRACE(testing::Message() << "day " << day << " team " << t);
            check({SEL_TEAM, t, -1}, {});
        }
        for (int d = 0; d < ::league().num_divs; d++) {
            SCOPED_TRACE(testing::Message() << "day " << day << " division " << d);
            check({SEL_DIV, d, -1}, games_of({SEL_DIV_DIV, d, d}, 0, 0, day));
        }
    }
}
