// The grid queries over this build's schedule.
#include <gtest/gtest.h>
#include <string>

#include "league/grid.h"
#include "league/league.h"
#include "season/season.h"
#include "started_season.h"

using Grid = started_season;

// The first day's games by the teams' codes: who visits whom, seen from the
// visitor and from the host, and a team without a game.
TEST_F(Grid, QueriesOnFirstDay)
{
    const int d = day_index(1, 20);
    ASSERT_GE(d, 0);
    EXPECT_EQ(no_games(d), 0);
    struct {
        const char *visitor, *host;
    } const games[] = {
        {"ana", "edm"}, // Anaheim at Edmonton
        {"tor", "los"}, // Toronto at Los Angeles
        {"buf", "nyr"}, // Buffalo at NY Rangers
        {"cgy", "wpg"}, // Calgary at Winnipeg
    };
    for (const auto &g : games) {
        SCOPED_TRACE(std::string(g.visitor) + " at " + g.host);
        int v = find_team(g.visitor), h = find_team(g.host);
        ASSERT_GE(v, 0);
        ASSERT_GE(h, 0);
        EXPECT_EQ(away_opponent(d, v), h);
        EXPECT_EQ(home_opponent(d, h), v);
        EXPECT_EQ(away_opponent(d, h), -1);
        EXPECT_EQ(home_opponent(d, v), -1);
        EXPECT_EQ(game_note(d, h), nullptr);
    }
    int bos = find_team("bos"); // no game
    EXPECT_EQ(away_opponent(d, bos), -1);
    EXPECT_EQ(home_opponent(d, bos), -1);
}

// Over the whole season: every team has 24 home and 24 away games, none both
// host and visitor on a day, and the two halves of every game agree.
TEST_F(Grid, WholeSeasonIsConsistent)
{
    ASSERT_EQ(league().num_teams, 26);
    int home[26] = {}, away[26] = {};
    for (int d = 0; d < season.season_length; d++) {
        for (int t = 0; t < 26; t++) {
            int h = away_opponent(d, t);
            int v = home_opponent(d, t);
            EXPECT_FALSE(h >= 0 && v >= 0) << "day " << d << " team " << t;
            if (h >= 0) {
                away[t]++;
                EXPECT_NE(h, t);
                EXPECT_EQ(home_opponent(d, h), t) << "day " << d << " team " << t;
            }
            if (v >= 0) {
                home[t]++;
                EXPECT_EQ(away_opponent(d, v), t) << "day " << d << " team " << t;
            }
            EXPECT_EQ(game_note(d, t), nullptr);
        }
        EXPECT_EQ(no_games(d), 0) << "day " << d;
    }
    for (int t = 0; t < 26; t++) {
        EXPECT_EQ(home[t], 24) << team_code(t);
        EXPECT_EQ(away[t], 24) << team_code(t);
    }
}
