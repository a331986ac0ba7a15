// The date core that the program and seasonc share: month tables of a season's
// end year, where a season lies in them, and the conversions between dates,
// day indices and weekdays, checked against the Gregorian calendar.
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "season/date_core.h"

// The Orlune season, worked out by hand, at compile time.
constexpr month_tables ORLUNE_MONTHS = season_month_tables(1995, 5);
constexpr season_span ORLUNE = make_season_span(ORLUNE_MONTHS, 1, 20, 5, 3);
static_assert(ORLUNE.season_length == 104 && ORLUNE.offset == -20);
static_assert(span_day_index(ORLUNE, ORLUNE_MONTHS.days_before, 2, 1) == 12);
static_assert(span_weekday(5, 12) == 3);

namespace
{

struct date_case {
    int month, day, index; // index -1: outside the season
};

struct full_date {
    int year, month, day;
};

struct season_case {
    const char *name;
    full_date start, end;
    const char *start_dow;
    season_span span;        // expected
    int february, before[6]; // expected: the end year's February, days before months 0..5
    std::vector<date_case> dates;
};

// clang-format off
const season_case SEASONS[] = {
    {"Orlune, 1/20/1995 to 5/3/1995", {1995, 1, 20}, {1995, 5, 3}, "Friday",
     {1, 20, 5, 3, 0, 0, -20, 104}, 28, {0, 0, 31, 59, 90, 120},
     {{1, 20, 0}, {1, 31, 11}, {2, 1, 12}, {2, 28, 39}, {3, 1, 40}, {5, 3, 103}, {5, 4, -1},
      {1, 19, -1}, {1, 1, -1}, {6, 1, -1}, {12, 31, -1}, {0, 1, -1}, {13, 1, -1}}},
    // Across a new year into a leap year: only the end year's months shift.
    {"10/1/1995 to 4/30/1996", {1995, 10, 1}, {1996, 4, 30}, "Sunday",
     {10, 1, 4, 30, 1, 274, 91, 213}, 29, {0, 0, 31, 60, 91, 120},
     {{10, 1, 0}, {10, 31, 30}, {11, 1, 31}, {12, 31, 91}, {1, 1, 92}, {2, 28, 150},
      {2, 29, 151}, {3, 1, 152}, {4, 30, 212}, {9, 30, -1}, {5, 1, -1}, {7, 4, -1},
      {0, 1, -1}, {13, 1, -1}}},
    {"12/31/1999 to 1/1/2000", {1999, 12, 31}, {2000, 1, 1}, "Friday",
     {12, 31, 1, 1, 1, 365, 0, 2}, 29, {0, 0, 31, 59, 90, 120},
     {{12, 31, 0}, {1, 1, 1}, {12, 30, -1}, {1, 2, -1}}},
    // 2100 is no leap year, 2000 is.
    {"2/1/2100 to 3/31/2100", {2100, 2, 1}, {2100, 3, 31}, "Monday",
     {2, 1, 3, 31, 0, 0, -32, 59}, 28, {0, 0, 31, 59, 90, 120},
     {{2, 1, 0}, {2, 28, 27}, {3, 1, 28}, {3, 31, 58}, {4, 1, -1}, {1, 31, -1}}},
    {"2/1/2000 to 3/31/2000", {2000, 2, 1}, {2000, 3, 31}, "Tuesday",
     {2, 1, 3, 31, 0, 0, -32, 60}, 29, {0, 0, 31, 60, 90, 120},
     {{2, 29, 28}, {3, 1, 29}, {3, 31, 59}, {4, 1, -1}}},
    {"one day, 7/4/2001", {2001, 7, 4}, {2001, 7, 4}, "Wednesday",
     {7, 4, 7, 4, 0, 0, -185, 1}, 28, {0, 0, 31, 59, 90, 120},
     {{7, 4, 0}, {7, 3, -1}, {7, 5, -1}}},
};
// clang-format on

TEST(DateCore, SeasonsInTheirMonthTables)
{
    for (const season_case &c : SEASONS) {
        SCOPED_TRACE(c.name);
        month_tables t = season_month_tables(c.end.year, c.end.month);
        EXPECT_EQ(t.days_in_month[2], c.february);
        for (int m = 0; m < 6; m++)
            EXPECT_EQ(t.days_before[m], c.before[m]) << "month " << m;
        season_span s = make_season_span(t, c.start.month, c.start.day, c.end.month, c.end.day);
        EXPECT_EQ(s.start_month, c.span.start_month);
        EXPECT_EQ(s.start_day, c.span.start_day);
        EXPECT_EQ(s.end_month, c.span.end_month);
        EXPECT_EQ(s.end_day, c.span.end_day);
        EXPECT_EQ(s.wraps, c.span.wraps);
        EXPECT_EQ(s.start_ordinal, c.span.start_ordinal);
        EXPECT_EQ(s.offset, c.span.offset);
        EXPECT_EQ(s.season_length, c.span.season_length);
        for (const date_case &d : c.dates) {
            EXPECT_EQ(span_day_index(s, t.days_before, d.month, d.day), d.index)
                << d.month << "/" << d.day;
            if (d.index < 0)
                continue;
            month_day date = span_index_date(s, t.days_in_month, d.index);
            EXPECT_EQ(date.month, d.month) << "index " << d.index;
            EXPECT_EQ(date.day, d.day) << "index " << d.index;
        }
    }
}

// Every day of each season: a real date of its year, one day after the day
// before it, back to its index, and on the weekday the calendar gives it.
TEST(DateCore, EveryDayRoundTripsOnItsWeekday)
{
    for (const season_case &c : SEASONS) {
        SCOPED_TRACE(c.name);
        month_tables t = season_month_tables(c.end.year, c.end.month);
        season_span s = make_season_span(t, c.start.month, c.start.day, c.end.month, c.end.day);
        int start_dow = weekday_number(c.start_dow);
        ASSERT_EQ(start_dow, gregorian_weekday(c.start.year, c.start.month, c.start.day));
        month_day before = {0, 0};
        for (int i = 0; i < s.season_length; i++) {
            SCOPED_TRACE(i);
            month_day date = span_index_date(s, t.days_in_month, i);
            int year = s.wraps && date.month >= c.start.month ? c.start.year : c.end.year;
            EXPECT_TRUE(is_real_date(year, date.month, date.day));
            EXPECT_EQ(span_day_index(s, t.days_before, date.month, date.day), i);
            EXPECT_EQ(span_weekday(start_dow, i), gregorian_weekday(year, date.month, date.day));
            if (i == 0) {
                EXPECT_EQ(date.month, c.start.month);
                EXPECT_EQ(date.day, c.start.day);
            } else if (date.day == 1) {
                EXPECT_EQ(date.month, before.month % 12 + 1);
                EXPECT_EQ(before.day, month_length(year - (date.month == 1), before.month));
            } else {
                EXPECT_EQ(date.month, before.month);
                EXPECT_EQ(date.day, before.day + 1);
            }
            before = date;
        }
        EXPECT_EQ(before.month, c.end.month);
        EXPECT_EQ(before.day, c.end.day);
    }
}

// The months after the end month of a wrapping season keep their common-year
// days before them, even when the end year is a leap year.
TEST(DateCore, OnlyTheEndYearsMonthsShift)
{
    month_tables leap_april = season_month_tables(1996, 4);
    month_tables common = season_month_tables(1995, 12);
    for (int m = 0; m <= 12; m++) {
        SCOPED_TRACE(m);
        EXPECT_EQ(leap_april.days_in_month[m], common.days_in_month[m] + (m == 2));
        EXPECT_EQ(leap_april.days_before[m], common.days_before[m] + (m >= 3 && m <= 4));
    }
    EXPECT_EQ(common.days_before[12] + common.days_in_month[12], 365);
    month_tables leap_december = season_month_tables(2000, 12);
    EXPECT_EQ(leap_december.days_before[12] + leap_december.days_in_month[12], 366);
}

TEST(DateCore, LeapYearsAndRealDates)
{
    struct {
        int year;
        bool leap;
    } const years[] = {{1995, false}, {1996, true},  {1900, false},
                       {2000, true},  {2100, false}, {2400, true}};
    for (const auto &y : years) {
        EXPECT_EQ(is_leap_year(y.year), y.leap) << y.year;
        EXPECT_EQ(is_real_date(y.year, 2, 29), y.leap) << y.year;
    }
    struct {
        int year, month, day;
        bool real;
    } const dates[] = {{1995, 1, 31, true},  {1995, 4, 31, false}, {1995, 12, 31, true},
                       {1995, 13, 1, false}, {1995, 0, 1, false},  {1995, 1, 0, false},
                       {0, 1, 1, false},     {1, 1, 1, true}};
    for (const auto &d : dates)
        EXPECT_EQ(is_real_date(d.year, d.month, d.day), d.real)
            << d.month << "/" << d.day << "/" << d.year;
}

TEST(DateCore, WeekdaysByNameAndDate)
{
    struct {
        const char *name;
        int weekday;
    } const names[] = {{"Sunday", 0}, {"Friday", 5}, {"Saturday", 6}, {"friday", -1},
                       {"Fri", -1},   {"", -1},      {"Fridays", -1}};
    for (const auto &n : names)
        EXPECT_EQ(weekday_number(n.name), n.weekday) << n.name;
    struct {
        int year, month, day, weekday;
    } const dates[] = {{1995, 1, 20, 5}, {1996, 2, 29, 4}, {2000, 1, 1, 6},
                       {2000, 3, 1, 3},  {1970, 1, 1, 4},  {2026, 12, 16, 3}};
    for (const auto &d : dates)
        EXPECT_EQ(gregorian_weekday(d.year, d.month, d.day), d.weekday)
            << d.month << "/" << d.day << "/" << d.year;
}

TEST(DateCore, DateTextIntoTheCallersBuffer)
{
    char text[DATE_TEXT_SIZE];
    EXPECT_EQ(write_date_text(text, sizeof text, 12, 5), 4);
    EXPECT_STREQ(text, "12/5");
    write_date_text(text, sizeof text, 1, 20);
    EXPECT_STREQ(text, "1/20");
    // The widest text of two ints fits exactly.
    EXPECT_EQ(write_date_text(text, sizeof text, INT_MIN, INT_MIN), 23);
    EXPECT_STREQ(text, "-2147483648/-2147483648");
    // A short buffer gets what fits and its end.
    char shorter[4];
    EXPECT_EQ(write_date_text(shorter, sizeof shorter, 12, 5), 4);
    EXPECT_STREQ(shorter, "12/");
}

} // namespace
