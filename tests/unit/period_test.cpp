// The period lookups over the rounds fixture: 3/1 to 3/10/1996, round 1 on
// 3/1 and 3/2, round 2 of no day on 3/3, round 3 from 3/6 to 3/8.
#include <gtest/gtest.h>

#include "reports/period.h"
#include "season/season.h"
#include "started_season.h"

using Period = started_season;

// The days of each period as the day listing and the game lines take them:
// its first day's index and its length, the empty round at the day it names.
TEST_F(Period, DaysOfEachPeriod)
{
    struct {
        int n, month, day, length;
    } const rows[] = {{1, 3, 1, 2}, {2, 3, 3, 0}, {3, 3, 6, 3}};
    for (const auto &row : rows) {
        day_span span = period_days(row.n);
        EXPECT_EQ(span.first, day_index(row.month, row.day)) << row.n;
        EXPECT_EQ(span.length, row.length) << row.n;
    }
}

// A number that is no period has no days, whatever lies beside the table.
TEST_F(Period, DaysOfNoPeriod)
{
    for (int n : {0, 4, -1, -2147483647 - 1, 2147483647}) {
        day_span span = period_days(n);
        EXPECT_EQ(span.first, -1) << n;
        EXPECT_EQ(span.length, 0) << n;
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
