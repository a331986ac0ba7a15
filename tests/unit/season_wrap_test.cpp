// The season calendar of a season that crosses a new year and ends in a leap
// year: 10/1/1995 to 4/30/1996 (the fixture season this binary is built with).
#include <gtest/gtest.h>

#include "options/number.h"
#include "season/season.h"
#include "started_season.h"

using Season = started_season;

TEST_F(Season, WrappingRecord)
{
    EXPECT_EQ(season.wraps, 1);
    EXPECT_EQ(season.start_ordinal, 274);
    EXPECT_EQ(season.offset, 91);
    EXPECT_EQ(season.season_length, 213);
    EXPECT_EQ(season.start_dow, 0);
    // Only the end year is a leap year, and only its months are shifted.
    EXPECT_EQ(days_in_month[2], 29);
    EXPECT_EQ(days_before[2], 31);
    EXPECT_EQ(days_before[3], 60);
    EXPECT_EQ(days_before[4], 91);
    EXPECT_EQ(days_before[5], 120);
    EXPECT_EQ(days_before[10], 273);
    EXPECT_EQ(days_before[12], 334);
}

TEST_F(Season, WrappingDayIndex)
{
    struct {
        int month, day, index;
    } const cases[] = {
        {10, 1, 0},   {10, 31, 30}, {11, 1, 31}, {12, 31, 91}, {1, 1, 92},
        {2, 28, 150}, {2, 29, 151}, {3, 1, 152}, {4, 30, 212}, {9, 30, -1},
        {5, 1, -1},   {7, 4, -1},   {6, 30, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(day_index(c.month, c.day), c.index) << c.month << "/" << c.day;
}

TEST_F(Season, WrappingIndexDateAndWeekday)
{
    for (int i = 0; i < season.season_length; i++) {
        auto [month, day] = index_date(i);
        EXPECT_EQ(day_index(month, day), i) << "index " << i;
    }
    EXPECT_STREQ(index_date_text(91), "12/31");
    EXPECT_STREQ(index_date_text(92), "1/1");
    EXPECT_STREQ(index_date_text(151), "2/29");
    EXPECT_STREQ(index_date_text(212), "4/30");
    EXPECT_EQ(weekday_of(0), 0);   // Sunday, October 1, 1995
    EXPECT_EQ(weekday_of(92), 1);  // Monday, January 1, 1996
    EXPECT_EQ(weekday_of(151), 4); // Thursday, February 29, 1996
}

TEST_F(Season, WrappingLeapDayIsADate)
{
    int month = 0, day = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse_date("2/29", &month, &day), 0);
    EXPECT_EQ(parse_date("2/30", &month, &day), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "schedule: bad day in date: 2/30\n");
}
