#include "season/season.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "league/league_data.h"
#include "options/number.h"
#include "process/process.h"

// Written by init_season only; the header's names are read-only views of them.
static season_record filled_season;
static int month_days[13];
static int month_days_before[13];
const season_record &season = filled_season;
const int (&days_in_month)[13] = month_days;
const int (&days_before)[13] = month_days_before;

static const int COMMON_DAYS_IN_MONTH[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
static const int COMMON_DAYS_BEFORE[13] = {0,   0,   31,  59,  90,  120, 151,
                                           181, 212, 243, 273, 304, 334};

static const char *const WEEKDAY_NAMES[8] = {"Sunday",   "Monday", "Tuesday",  "Wednesday",
                                             "Thursday", "Friday", "Saturday", ""};
static const char *const MONTH_NAMES[13] = {
    nullptr, "January", "February",  "March",   "April",    "May",     "June",
    "July",  "August",  "September", "October", "November", "December"};

static char date_buf[32]; // "%d/%d" of two ints at most

// Reads up to count numbers separated by '/' the way scanf's "%d/%d/%d" does;
// returns how many were read.
static int scan_numbers(const char *text, int *numbers, int count)
{
    const char *p = text;
    for (int n = 0; n < count; n++) {
        if (n > 0) {
            if (*p != '/')
                return n;
            p++;
        }
        const char *end;
        numbers[n] = text_to_int(p, &end);
        if (end == p)
            return n;
        p = end;
    }
    return count;
}

static bool is_leap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

// The date constants must name real days: the month tables are indexed by them.
static bool valid_month(int month) { return month >= 1 && month <= 12; }

bool valid_date(int month, int day)
{
    return valid_month(month) && day >= 1 && day <= days_in_month[month];
}

void init_season()
{
    memcpy(month_days, COMMON_DAYS_IN_MONTH, sizeof month_days);
    memcpy(month_days_before, COMMON_DAYS_BEFORE, sizeof month_days_before);
    filled_season = {};

    int start[3], end[3];
    if (scan_numbers(START_DATE, start, 3) != 3 || !valid_month(start[0]))
        fatal("YOW! START_DATE not set correctly: %s\n", START_DATE);
    if (scan_numbers(END_DATE, end, 3) != 3 || !valid_month(end[0]))
        fatal("YOW! END_DATE not set correctly: %s\n", END_DATE);
    filled_season.start_month = start[0];
    filled_season.start_day = start[1];
    filled_season.start_year = start[2];
    filled_season.end_month = end[0];
    filled_season.end_day = end[1];
    filled_season.end_year = end[2];

    filled_season.start_dow = -1;
    for (int w = 0; w < 7 && season.start_dow < 0; w++)
        if (strcmp(START_DOW, WEEKDAY_NAMES[w]) == 0)
            filled_season.start_dow = w;
    if (season.start_dow < 0)
        fatal("YOW! START_DOW not set correctly: %s\n", START_DOW);

    if (is_leap(season.end_year)) {
        month_days[2]++;
        for (int m = 3; m <= season.end_month; m++)
            month_days_before[m]++;
    }
    if (!valid_date(season.start_month, season.start_day))
        fatal("YOW! START_DATE not set correctly: %s\n", START_DATE);
    if (!valid_date(season.end_month, season.end_day))
        fatal("YOW! END_DATE not set correctly: %s\n", END_DATE);

    filled_season.wraps = season.start_month > season.end_month;
    // The month tables hold one February, the end year's: a season that crosses
    // a new year from February must not hold a February of another length.
    if (season.wraps && season.start_month == 2 &&
        is_leap(season.start_year) != is_leap(season.end_year))
        fatal("YOW! February %d is not as long as February %d: %s - %s\n", season.start_year,
              season.end_year, START_DATE, END_DATE);
    if (season.wraps) {
        filled_season.start_ordinal = days_before[season.start_month] + season.start_day;
        filled_season.offset = days_before[12] + days_in_month[12] - season.start_ordinal;
    } else {
        filled_season.start_ordinal = 0;
        filled_season.offset = -(days_before[season.start_month] + season.start_day);
    }
    filled_season.season_length =
        season.offset + days_before[season.end_month] + season.end_day + 1;
    // An end before the start in the same month leaves no day at all, and every
    // report needs day 0.
    if (season.season_length < 1)
        fatal("YOW! END_DATE not set correctly: %s\n", END_DATE);
}

int day_index(int month, int day)
{
    if (month < 1 || month > 12)
        return -1;
    if (month == season.start_month && day < season.start_day)
        return -1;
    if (month == season.end_month && day > season.end_day)
        return -1;
    if (season.wraps) {
        if (month < season.start_month && month > season.end_month)
            return -1;
    } else if (month < season.start_month || month > season.end_month) {
        return -1;
    }
    if (season.wraps && month >= season.start_month)
        return days_before[month] + day - season.start_ordinal;
    return days_before[month] + day + season.offset;
}

month_day index_date(int index)
{
    int m = season.start_month;
    int n = index + season.start_day;
    while (n > days_in_month[m]) {
        n -= days_in_month[m];
        m = m == 12 ? 1 : m + 1;
    }
    return {m, n};
}

int weekday_of(int index) { return (index % 7 + season.start_dow) % 7; }

const char *weekday_name(int w) { return w >= 0 && w <= 7 ? WEEKDAY_NAMES[w] : nullptr; }

const char *month_name(int m) { return m >= 1 && m <= 12 ? MONTH_NAMES[m] : nullptr; }

const char *date_text(int month, int day)
{
    snprintf(date_buf, sizeof date_buf, "%d/%d", month, day);
    return date_buf;
}

const char *index_date_text(int index)
{
    month_day date = index_date(index);
    return date_text(date.month, date.day);
}

int parse_date(const char *text, int *month, int *day)
{
    int numbers[2];
    if (scan_numbers(text, numbers, 2) != 2) {
        fprintf(stderr, "%s: bad date: %s...format is \"mm/dd\"\n", progname(), text);
        return -1;
    }
    if (numbers[0] < 1 || numbers[0] > 12) {
        fprintf(stderr, "%s: bad month in date: %s\n", progname(), text);
        return -1;
    }
    if (numbers[1] < 1 || numbers[1] > days_in_month[numbers[0]]) {
        fprintf(stderr, "%s: bad day in date: %s\n", progname(), text);
        return -1;
    }
    *month = numbers[0];
    *day = numbers[1];
    return 0;
}

month_day today_date()
{
    time_t now = time(nullptr);
    struct tm local;
    // A clock that reads no local date (its year too large for struct tm) gives
    // month 0, which lies in no season.
    if (now == static_cast<time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        return {0, 0};
    }
    return {local.tm_mon + 1, local.tm_mday};
}
