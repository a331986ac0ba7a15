// The grid queries over rows whose halves disagree and over note letters (the
// fixture season day_notes, which this binary is built with, 3/1 to 3/8/1995;
// teams aaa to eee).
#include <gtest/gtest.h>

#include "league/grid.h"
#include "season/season.h"
#include "started_season.h"

using Grid = started_season;

// 3/1: bbb at aaa (note A), ddd at ccc (note B).
TEST_F(Grid, NoteLetterIsAHomeGameWithItsNote)
{
    EXPECT_EQ(home_opponent(0, 0), 1);
    EXPECT_EQ(away_opponent(0, 1), 0);
    EXPECT_STREQ(game_note(0, 0), "(at Neutral Site)");
    EXPECT_STREQ(game_note(0, 2), "(Exhibition)");
    EXPECT_EQ(game_note(0, 1), nullptr); // a visitor's cell carries no note
    EXPECT_EQ(game_note(0, 4), nullptr);
}

TEST_F(Grid, NoGamesOnlyForARowOfDashes)
{
    EXPECT_EQ(no_games(2), 1); // 3/3: -----
    EXPECT_EQ(no_games(3), 0); // 3/4: --*-- has no game but is not empty
    EXPECT_EQ(away_opponent(3, 2), -1);
    EXPECT_EQ(home_opponent(3, 2), -1);
    EXPECT_EQ(no_games(1), 1); // 3/2: a date note, no game
}

// 3/5: +-d+- (aaa at home with no visitor); 3/6: ----b (eee at bbb, whose cell is '-').
TEST_F(Grid, HalvesThatDisagree)
{
    EXPECT_EQ(home_opponent(4, 0), -1);
    EXPECT_EQ(home_opponent(4, 3), 2);
    EXPECT_EQ(away_opponent(5, 4), 1);
    EXPECT_EQ(home_opponent(5, 1), -1);
}

// 3/8: y---- names a host past the last of the five teams.
TEST_F(Grid, LetterPastTheLastTeamNamesNoOne)
{
    EXPECT_EQ(away_opponent(7, 0), -1);
    EXPECT_EQ(no_games(7), 0);
}
