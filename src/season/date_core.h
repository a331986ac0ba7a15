// The date arithmetic of a season, shared by the program and the season
// compiler so that both place every day alike: month tables of the season's
// end year, where the season lies in them, and the conversions between dates,
// day indices and weekdays. Pure functions: no state, no input or output.
#pragma once

#include <cstddef>
#include <string_view>

// Month tables indexed by month 1..12 (entry 0 is 0 in both).
struct month_tables {
    int days_in_month[13];
    int days_before[13]; // days of the year before the month's first day
};

// Where a season lies in its month tables.
struct season_span {
    int start_month, start_day;
    int end_month, end_day;
    int wraps;         // 1 when the season crosses a new year
    int start_ordinal; // day of year of the start date when wraps, else 0
    int offset;        // added to a day of year of the end year to make a day index
    int season_length; // days from the start date to the end date, both included
};

// A calendar date: month 1..12 and day of month.
struct month_day {
    int month, day;
};

// The names of weekdays 0..6, Sunday first, as a season names its first day's.
inline constexpr const char *WEEKDAY_NAMES[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

// Room for "month/day" of any two ints: "-2147483648/-2147483648" and its 0.
inline constexpr std::size_t DATE_TEXT_SIZE = 24;

constexpr bool is_leap_year(int year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Days in each month of a common year, indexed by month 1..12 (entry 0 is 0);
// kept out of month_length so that a call does not build the table anew.
inline constexpr int COMMON_MONTH_LENGTHS[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days in a month of a year by the Gregorian calendar; 0 for a month outside 1..12.
constexpr int month_length(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    return COMMON_MONTH_LENGTHS[month] + (month == 2 && is_leap_year(year) ? 1 : 0);
}

// A date of year 1 or later that the Gregorian calendar has.
constexpr bool is_real_date(int year, int month, int day)
{
    return year >= 1 && day >= 1 && day <= month_length(year, month);
}

// The month tables of a season that ends in end_month of end_year. Only the
// end year's leap status counts, and only months up to end_month shift: in a
// season that crosses a new year, the later months belong to the start year
// and keep their common-year values.
constexpr month_tables season_month_tables(int end_year, int end_month)
{
    month_tables t = {{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                      {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334}};
    if (is_leap_year(end_year)) {
        t.days_in_month[2]++;
        for (int m = 3; m <= end_month && m <= 12; m++)
            t.days_before[m]++;
    }
    return t;
}

// Places a season in its month tables. The months must be 1..12; the days are
// taken as given.
constexpr season_span make_season_span(const month_tables &t, int start_month, int start_day,
                                       int end_month, int end_day)
{
    season_span s = {start_month, start_day, end_month, end_day, 0, 0, 0, 0};
    s.wraps = start_month > end_month ? 1 : 0;
    if (s.wraps) {
        s.start_ordinal = t.days_before[start_month] + start_day;
        s.offset = t.days_before[12] + t.days_in_month[12] - s.start_ordinal;
    } else {
        s.start_ordinal = 0;
        s.offset = -(t.days_before[start_month] + start_day);
    }
    s.season_length = s.offset + t.days_before[end_month] + end_day + 1;
    return s;
}

// The day index of a date, or -1 when it lies outside the season or its month
// is not 1..12. The day is taken as valid for its month.
constexpr int span_day_index(const season_span &s, const int (&days_before_month)[13], int month,
                             int day)
{
    if (month < 1 || month > 12)
        return -1;
    if (month == s.start_month && day < s.start_day)
        return -1;
    if (month == s.end_month && day > s.end_day)
        return -1;
    if (s.wraps) {
        if (month < s.start_month && month > s.end_month)
            return -1;
    } else if (month < s.start_month || month > s.end_month) {
        return -1;
    }
    if (s.wraps && month >= s.start_month)
        return days_before_month[month] + day - s.start_ordinal;
    return days_before_month[month] + day + s.offset;
}

// The date of a day index 0 <= index < season_length.
constexpr month_day span_index_date(const season_span &s, const int (&month_days)[13], int index)
{
    int m = s.start_month;
    int n = index + s.start_day;
    while (n > month_days[m]) {
        n -= month_days[m];
        m = m == 12 ? 1 : m + 1;
    }
    return {m, n};
}

// The weekday 0..6 (Sunday = 0) of a day index 0 or later, from the first day's.
constexpr int span_weekday(int start_dow, int index) { return (index % 7 + start_dow) % 7; }

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar,
// negative before it; counted in long long, so that no int year overflows it.
constexpr long long days_from_civil(long long year, int month, int day)
{
    year -= month <= 2;
    long long era = (year >= 0 ? year : year - 399) / 400;
    // 0 to 399 whatever the year: counted unsigned, its quotients need no sign.
    auto year_of_era = static_cast<unsigned long long>(year - era * 400);
    int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    auto days_of_years =
        static_cast<long long>(year_of_era * 365 + year_of_era / 4 - year_of_era / 100);
    return era * 146097 + days_of_years + day_of_year - 719468;
}

// The date of a day counted from 1 January 1970, the inverse of days_from_civil.
struct civil_day {
    long long year;
    int month;
    int day;
};
constexpr civil_day civil_from_days(long long days)
{
    days += 719468;
    long long era = (days >= 0 ? days : days - 146096) / 146097;
    long long day_of_era = days - era * 146097;
    long long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    long long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    long long mp = (5 * day_of_year + 2) / 153;
    int day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {year_of_era + era * 400 + (month <= 2), month, day};
}

// The weekday 0..6 (Sunday = 0) of a date by the proleptic Gregorian calendar.
constexpr int gregorian_weekday(int year, int month, int day)
{
    // 1 January 1970 was a Thursday.
    return static_cast<int>(((days_from_civil(year, month, day) + 4) % 7 + 7) % 7);
}

// The weekday 0..6 whose name is exactly this text; -1 for none.
constexpr int weekday_number(std::string_view name)
{
    for (int w = 0; w < 7; w++)
        if (name == WEEKDAY_NAMES[w])
            return w;
    return -1;
}

// Writes "month/day" (no leading zeros) into buf of size bytes, cut short and
// ended by a 0 when it does not fit; returns the length of the whole text.
int write_date_text(char *buf, std::size_t size, int month, int day);
