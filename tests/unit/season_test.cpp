// The season calendar of this build: 1/20/1995 to 5/3/1995, starting on a Friday.
#include <gtest/gtest.h>

#include "season/season.h"

class Season : public ::testing::Test
{
  protected:
    void SetUp() override { init_season(); }
};

TEST_F(Season, RecordOfThisBuild)
{
    EXPECT_EQ(season.season_length, 104);
    EXPECT_EQ(season.wraps, 0);
    EXPECT_EQ(season.start_ordinal, 0);
    EXPECT_EQ(season.offset, -20);
    EXPECT_EQ(season.start_dow, 5);
}

TEST_F(Season, DayIndexOfDates)
{
    struct {
        int month, day, index;
    } const cases[] = {
        {1, 20, 0}, {2, 1, 12}, {5, 3, 103}, {5, 4, -1}, {1, 19, -1}, {6, 1, -1}, {12, 31, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(day_index(c.month, c.day), c.index) << c.month << "/" << c.day;
}
