// The period lookups over the rounds fixture: 3/1 to 3/10/1996, round 1 on
// 3/1 and 3/2, round 2 of no day on 3/3, round 3 from 3/6 to 3/8.
#include <gtest/gtest.h>

#include "reports/period.h"
#include "season/season.h"
#include "started_season.h"

using Period = started_season;

TEST_F(Period, InfoGivesMonthDayAndLength)
{
    struct {
        int n, month, day, length;
    } const rows[] = {{1, 3, 1, 2}, {2, 3, 3, 0}, {3, 3, 6, 3}};
    for (const auto &row : rows) {
        int month = -7, day = -7, length = -7;
        EXPECT_EQ(period_info(row.n, &month, &day, &length), 0) << row.n;
        EXPECT_EQ(month, row.month) << row.n;
        EXPECT_EQ(day, row.day) << row.n;
        EXPECT_EQ(length, row.length) << row.n;
    }
}

TEST_F(Period, InfoSkipsPlacesNotGiven)
{
    int length = -7;
    EXPECT_EQ(period_info(3, nullptr, nullptr, &length), 0);
    EXPECT_EQ(length, 3);
    int month = -7;
    EXPECT_EQ(period_info(1, &month, nullptr, nullptr), 0);
    EXPECT_EQ(month, 3);
}

TEST_F(Period, InfoOutsideTheTableStoresNothing)
{
    for (int n : {0, 4, -1, -2147483647 - 1, 2147483647}) {
        int month = -7, day = -7, length = -7;
        EXPECT_EQ(period_info(n, &month, &day, &length), -1) << n;
        EXPECT_EQ(month, -7) << n;
        EXPECT_EQ(day, -7) << n;
        EXPECT_EQ(length, -7) << n;
    }
}

TEST_F(Period, OfEveryDay)
{
    // A day in the gap, the day of the empty round included, belongs to the
    // next round; the days after the last round to none.
    const int expected[] = {1, 1, 3, 3, 3, 3, 3, 3, -1, -1};
    for (int d = 0; d < 10; d++)
        EXPECT_EQ(period_of(d), expected[d]) << "day " << d;
    EXPECT_EQ(period_of(-1), 1);
    EXPECT_EQ(period_of(2147483647), -1);
}
