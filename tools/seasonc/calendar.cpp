// The season calendar of a season source, computed as the program computes it
// from its date constants, so that the grid gets exactly one row per day.
#include "season.h"

namespace
{

constexpr int COMMON_DAYS_IN_MONTH[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int COMMON_DAYS_BEFORE[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

} // namespace

bool is_leap_year(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

season_calendar make_calendar(const full_date &start, const full_date &end)
{
    season_calendar cal{};
    for (int m = 0; m <= 12; m++) {
        cal.days_in_month[m] = COMMON_DAYS_IN_MONTH[m];
        cal.days_before[m] = COMMON_DAYS_BEFORE[m];
    }
    cal.start_month = start.month;
    cal.start_day = start.day;
    cal.end_month = end.month;
    cal.end_day = end.day;
    cal.end_year = end.year;

    // Only the end year is tested, and only its months up to the end month
    // shift: in a season that crosses a new year the later months belong to
    // the start year.
    if (is_leap_year(end.year)) {
        cal.days_in_month[2]++;
        for (int m = 3; m <= end.month; m++)
            cal.days_before[m]++;
    }
    cal.wraps = start.month > end.month ? 1 : 0;
    if (cal.wraps) {
        cal.start_ordinal = cal.days_before[start.month] + start.day;
        cal.offset = cal.days_before[12] + cal.days_in_month[12] - cal.start_ordinal;
    } else {
        cal.start_ordinal = 0;
        cal.offset = -(cal.days_before[start.month] + start.day);
    }
    cal.length = cal.offset + cal.days_before[end.month] + end.day + 1;
    return cal;
}

int calendar_day_index(const season_calendar &cal, int month, int day)
{
    if (month == cal.start_month && day < cal.start_day)
        return -1;
    if (month == cal.end_month && day > cal.end_day)
        return -1;
    if (cal.wraps) {
        if (month < cal.start_month && month > cal.end_month)
            return -1;
    } else if (month < cal.start_month || month > cal.end_month) {
        return -1;
    }
    if (cal.wraps && month >= cal.start_month)
        return cal.days_before[month] + day - cal.start_ordinal;
    return cal.days_before[month] + day + cal.offset;
}

void calendar_index_date(const season_calendar &cal, int index, int &month, int &day)
{
    month = cal.start_month;
    int n = index + cal.start_day;
    while (n > cal.days_in_month[month]) {
        n -= cal.days_in_month[month];
        month = month == 12 ? 1 : month + 1;
    }
    day = n;
}

int weekday_of_date(const full_date &date)
{
    // Days from 1 March of year 0 by the proleptic Gregorian calendar, whose
    // day 0 is a Wednesday.
    int y = date.month <= 2 ? date.year - 1 : date.year;
    int m = date.month <= 2 ? date.month + 9 : date.month - 3;
    long days = 365L * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + date.day - 1;
    return static_cast<int>((days + 3) % 7);
}
