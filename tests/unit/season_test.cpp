// The season calendar of this build: 1/20/1995 to 5/3/1995, starting on a
// Friday; and the reading of date arguments and numbers.
#include <climits>
#include <cstring>
#include <gtest/gtest.h>

#include "options/number.h"
#include "season/season.h"
#include "started_season.h"

using Season = started_season;

TEST_F(Season, RecordOfThisBuild)
{
    EXPECT_EQ(season.start_month, 1);
    EXPECT_EQ(season.start_day, 20);
    EXPECT_EQ(season.start_year, 1995);
    EXPECT_EQ(season.end_month, 5);
    EXPECT_EQ(season.end_day, 3);
    EXPECT_EQ(season.end_year, 1995);
    // Both end days count: 12 days of January from the 20th, then 28, 31, 30 and 3 of May make
    // 104.
    EXPECT_EQ(season.season_length, 104);
    EXPECT_EQ(season.wraps, 0);
    EXPECT_EQ(season.start_ordinal, 0);
    // A date's index is the days before its month, plus its day, plus this offset: 1/20 gives 0 +
    // 20 - 20 = 0 and 5/3 gives 120 + 3 - 20 = 103.
    EXPECT_EQ(season.offset, -20);
    EXPECT_EQ(season.start_dow, 5);
    // 1995 is a common year: no month table is shifted.
    EXPECT_EQ(days_in_month[2], 28);
    // The month tables are indexed from 1, so entry 3 holds the days before March, 31 + 28.
    EXPECT_EQ(days_before[3], 59);
    EXPECT_EQ(days_before[12], 334);
}

TEST_F(Season, DayIndexOfDates)
{
    // The cases sit on both sides of each edge: 1/19 and 5/4 are the days just outside the season
    // and give -1, and 2/28 and 3/1 must be neighbours, 39 and 40.
    struct {
        int month, day, index;
    } const cases[] = {
        {1, 20, 0}, {1, 21, 1},  {1, 31, 11}, {2, 1, 12}, {2, 28, 39},  {3, 1, 40},   {5, 3, 103},
        {5, 4, -1}, {1, 19, -1}, {1, 1, -1},  {6, 1, -1}, {12, 31, -1}, {4, 30, 100}, {5, 1, 101},
    };
    for (const auto &c : cases)
        EXPECT_EQ(day_index(c.month, c.day), c.index) << c.month << "/" << c.day;
}

TEST_F(Season, IndexDateIsTheInverseOfDayIndex)
{
    for (int i = 0; i < season.season_length; i++) {
        auto [month, day] = index_date(i);
        EXPECT_EQ(day_index(month, day), i) << "index " << i;
    }
    // The round trip above would also pass if both functions were wrong in the same way, so these
    // fixed dates pin the actual values.
    struct {
        int index, month, day;
    } const cases[] = {{0, 1, 20}, {11, 1, 31}, {12, 2, 1}, {39, 2, 28}, {40, 3, 1}, {103, 5, 3}};
    for (const auto &c : cases) {
        auto [month, day] = index_date(c.index);
        EXPECT_EQ(month, c.month) << "index " << c.index;
        EXPECT_EQ(day, c.day) << "index " << c.index;
    }
}

TEST_F(Season, WeekdayOfIndex)
{
    // Weekdays count from Sunday as 0, and the season starts on 5. Index 2 gives (5 + 2) mod 7 =
    // 0, and index 103 gives 108 mod 7 = 3, a Wednesday.
    struct {
        int index, weekday;
    } const cases[] = {{0, 5}, {1, 6}, {2, 0}, {12, 3}, {103, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(weekday_of(c.index), c.weekday) << "index " << c.index;
}

TEST_F(Season, WeekdayAndMonthNames)
{
    EXPECT_STREQ(weekday_name(0), "Sunday");
    EXPECT_STREQ(weekday_name(3), "Wednesday");
    EXPECT_STREQ(weekday_name(6), "Saturday");
    // Index 7 is a valid entry whose name is empty, unlike 8 and -1, which give null. A change to
    // the range check must keep the two apart.
    EXPECT_STREQ(weekday_name(7), "");
    EXPECT_EQ(weekday_name(8), nullptr);
    EXPECT_EQ(weekday_name(-1), nullptr);
    EXPECT_STREQ(month_name(1), "January");
    EXPECT_STREQ(month_name(12), "December");
    EXPECT_EQ(month_name(0), nullptr);
    EXPECT_EQ(month_name(13), nullptr);
}

// Each text as the reports print it; a text kept across another call is the
// caller's copy, as the header says, so only each call's own text is checked.
TEST_F(Season, DateTexts)
{
    EXPECT_STREQ(date_text(12, 5), "12/5");
    EXPECT_STREQ(date_text(1, 20), "1/20");
    EXPECT_STREQ(index_date_text(0), "1/20");
    EXPECT_STREQ(index_date_text(12), "2/1");
    EXPECT_STREQ(index_date_text(103), "5/3");
    // A longer text, then a shorter one: nothing of the first is left over.
    EXPECT_STREQ(date_text(12, 31), "12/31");
    EXPECT_STREQ(date_text(1, 2), "1/2");
    // The widest text of two ints fits.
    EXPECT_STREQ(date_text(INT_MIN, INT_MIN), "-2147483648/-2147483648");
}

// Each case: the argument, the date read (when valid) or the message written.
TEST_F(Season, ParseDate)
{
    // Among the texts, 4294967298 is 2^32 + 2: cut to 32 bits it would read as February, so its
    // refusal shows that large numbers are not wrapped. The text with %s and %n must come back
    // unchanged in the message, which it would not if it were used as a format.
    struct {
        const char *text;
        int month, day; // 0 when the text is refused
        const char *message;
    } const cases[] = {
        {"2/1", 2, 1, ""},
        {"02/01", 2, 1, ""},
        {"2/1/1996", 2, 1, ""}, // the rest is ignored
        {"5/4", 5, 4, ""},      // outside the season, but a valid date
        {"2/1xyz", 2, 1, ""},
        {" 2/ 1", 2, 1, ""}, // white space before each number
        {"+2/+1", 2, 1, ""}, // and a sign
        {"12/31", 12, 31, ""},
        {"2/29", 0, 0, "schedule: bad day in date: 2/29\n"},
        {"4/31", 0, 0, "schedule: bad day in date: 4/31\n"},
        {"1/0", 0, 0, "schedule: bad day in date: 1/0\n"},
        {"13/1", 0, 0, "schedule: bad month in date: 13/1\n"},
        {"0/1", 0, 0, "schedule: bad month in date: 0/1\n"},
        {"-1/1", 0, 0, "schedule: bad month in date: -1/1\n"},
        {"2-1", 0, 0, "schedule: bad date: 2-1...format is \"mm/dd\"\n"},
        {"feb/1", 0, 0, "schedule: bad date: feb/1...format is \"mm/dd\"\n"},
        {"2 /1", 0, 0, "schedule: bad date: 2 /1...format is \"mm/dd\"\n"},
        {"2/", 0, 0, "schedule: bad date: 2/...format is \"mm/dd\"\n"},
        {"2/x", 0, 0, "schedule: bad date: 2/x...format is \"mm/dd\"\n"},
        {"0", 0, 0, "schedule: bad date: 0...format is \"mm/dd\"\n"},
        {"", 0, 0, "schedule: bad date: ...format is \"mm/dd\"\n"},
        {"- 2/1", 0, 0, "schedule: bad date: - 2/1...format is \"mm/dd\"\n"},
        // Numbers past the int range are out of range, never undefined.
        {"99999999999/1", 0, 0, "schedule: bad month in date: 99999999999/1\n"},
        {"-99999999999/1", 0, 0, "schedule: bad month in date: -99999999999/1\n"},
        {"1/99999999999", 0, 0, "schedule: bad day in date: 1/99999999999\n"},
        {"4294967298/1", 0, 0, "schedule: bad month in date: 4294967298/1\n"},
        {"%s%n/1", 0, 0, "schedule: bad date: %s%n/1...format is \"mm/dd\"\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        int month = 0, day = 0;
        // The capture has to start before the call and ends when the text is fetched, so each case
        // gets one pair and sees just its own message. An accepted date is held to an empty
        // message.
        testing::internal::CaptureStderr();
        int result = parse_date(c.text, &month, &day);
        std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(result, c.month != 0 ? 0 : -1);
        // A month of 0 marks a refused text, since a valid date has a month from 1 to 12. What a
        // refusal leaves in month and day is not checked.
        if (c.month != 0) {
            EXPECT_EQ(month, c.month);
            EXPECT_EQ(day, c.day);
        }
    }
}

TEST_F(Season, TextToIntReadsLikeTheCLibraryButSaturates)
{
    struct {
        const char *text;
        int value;
        // The end position lies past the last digit even when the value saturates: 23 nines give
        // INT_MAX and 23. With no digits it goes back to the start of the text, so a lone space or
        // sign gives 0, not 1.
        int digits_end; // offset of the end position; 0 when there are no digits
    } const cases[] = {
        {"5", 5, 1},
        {"+5", 5, 2},
        {"5x", 5, 1},
        {" \t5", 5, 3},
        {"-2", -2, 2},
        {"007", 7, 3},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"+-5", 0, 0},
        {" ", 0, 0},
        {"2147483647", INT_MAX, 10},
        {"2147483648", INT_MAX, 10},
        {"99999999999999999999999", INT_MAX, 23},
        {"-2147483648", INT_MIN, 11},
        {"-2147483649", INT_MIN, 11},
        {"-99999999999999999999999", INT_MIN, 24},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const char *end = nullptr;
        EXPECT_EQ(text_to_int(c.text, &end), c.value);
        // end starts as null, so this subtraction relies on text_to_int storing a position in each
        // case, also when it finds no digits.
        EXPECT_EQ(end - c.text, c.digits_end);
    }
}
