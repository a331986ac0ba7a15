// The grid queries over this build's schedule.
#include <cstring>
#include <gtest/gtest.h>

#include "league/grid.h"
#include "league/league.h"
#include "season/season.h"
#include "started_season.h"

using Grid = started_season;

// Row 0: h-ozgx++--+---+--v-u++k+-+
TEST_F(Grid, QueriesOnFirstDay)
{
    EXPECT_EQ(away_opponent(0, 0), 7); // Anaheim at Edmonton
    EXPECT_EQ(home_opponent(0, 7), 0);
    EXPECT_EQ(away_opponent(0, 7), -1);
    EXPECT_EQ(home_opponent(0, 0), -1);
    EXPECT_EQ(game_note(0, 7), nullptr);
    EXPECT_EQ(away_opponent(0, 1), -1); // Boston: no game
    EXPECT_EQ(home_opponent(0, 1), -1);
    EXPECT_EQ(away_opponent(0, 22), 10); // Toronto at Los Angeles
    EXPECT_EQ(home_opponent(0, 10), 22);
    EXPECT_EQ(away_opponent(0, 2), 14); // Buffalo at NY Rangers
    EXPECT_EQ(home_opponent(0, 25), 3); // Calgary at Winnipeg
    EXPECT_EQ(no_games(0), 0);
}

// Over the whole season: every row has a cell per team, every team has 24
// home and 24 away games, and the two halves of every game agree.
TEST_F(Grid, WholeSeasonIsConsistent)
{
    int home[26] = {}, away[26] = {};
    for (int d = 0; d < season.season_length; d++) {
        ASSERT_EQ(strlen(league().schedule[d]), 26u) << "day " << d;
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
            } else if (h < 0) {
                EXPECT_EQ(league().schedule[d][t], '-') << "day " << d << " team " << t;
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
