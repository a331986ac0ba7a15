#include "season/season.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "league/league.h"
#include "process/process.h"
#include "season/date_core.h"

// Written by init_season only; the header's names are read-only views of them.
static season_record filled_season;
static int month_days[13];
static int month_days_before[13];
const season_record &season = filled_season;
const int (&days_in_month)[13] = month_days;
const int (&days_before)[13] = month_days_before;

static const char *const MONTH_NAMES[13] = {
    nullptr, "January", "February",  "March",   "April",    "May",     "June",
    "July",  "August",  "September", "October", "November", "December"};

static char date_buf[DATE_TEXT_SIZE];

// Reads the numbers of a date constant ("m/d/yyyy"), up to count of them
// separated by '/', each as scanf's "%d" reads it (white space, a sign,
// digits), held to the int range; returns how many were read.
static int read_date_constant(const char *text, int *numbers, int count)
{
    const char *p = text;
    for (int n = 0; n < count; n++) {
        if (n > 0) {
            if (*p != '/')
                return n;
            p++;
        }
        while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
            p++;
        bool negative = *p == '-';
        if (*p == '-' || *p == '+')
            p++;
        if (*p < '0' || *p > '9')
            return n;
        long long value = 0;
        for (; *p >= '0' && *p <= '9'; p++)
            if (value <= INT_MAX)
                value = value * 10 + (*p - '0');
        if (value > INT_MAX)
            value = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        numbers[n] = static_cast<int>(negative ? -value : value);
    }
    return count;
}

// The date constants must name real days: the month tables are indexed by them.
static bool valid_month(int month) { return month >= 1 && month <= 12; }

bool valid_date(int month, int day)
{
    return valid_month(month) && day >= 1 && day <= days_in_month[month];
}

void init_season()
{
    filled_season = {};

    int start[3], end[3];
    if (read_date_constant(league().start_date, start, 3) != 3 || !valid_month(start[0]))
        fatal("YOW! START_DATE not set correctly: %s\n", league().start_date);
    if (read_date_constant(league().end_date, end, 3) != 3 || !valid_month(end[0]))
        fatal("YOW! END_DATE not set correctly: %s\n", league().end_date);
    filled_season.start_month = start[0];
    filled_season.start_day = start[1];
    filled_season.start_year = start[2];
    filled_season.end_month = end[0];
    filled_season.end_day = end[1];
    filled_season.end_year = end[2];

    filled_season.start_dow = weekday_number(league().start_dow);
    if (season.start_dow < 0)
        fatal("YOW! START_DOW not set correctly: %s\n", league().start_dow);

    month_tables tables = season_month_tables(season.end_year, season.end_month);
    memcpy(month_days, tables.days_in_month, sizeof month_days);
    memcpy(month_days_before, tables.days_before, sizeof month_days_before);
    if (!valid_date(season.start_month, season.start_day))
        fatal("YOW! START_DATE not set correctly: %s\n", league().start_date);
    if (!valid_date(season.end_month, season.end_day))
        fatal("YOW! END_DATE not set correctly: %s\n", league().end_date);

    season_span span = make_season_span(tables, season.start_month, season.start_day,
                                        season.end_month, season.end_day);
    filled_season.wraps = span.wraps;
    // The month tables hold one February, the end year's: a season that crosses
    // a new year from February must not hold a February of another length.
    if (season.wraps && season.start_month == 2 &&
        is_leap_year(season.start_year) != is_leap_year(season.end_year))
        fatal("YOW! February %d is not as long as February %d: %s - %s\n", season.start_year,
              season.end_year, league().start_date, league().end_date);
    filled_season.start_ordinal = span.start_ordinal;
    filled_season.offset = span.offset;
    filled_season.season_length = span.season_length;
    // An end before the start in the same month leaves no day at all, and every
    // report needs day 0.
    if (season.season_length < 1)
        fatal("YOW! END_DATE not set correctly: %s\n", league().end_date);
}

// The season record as the date core reads it.
static season_span span_of_season()
{
    return {season.start_month, season.start_day,     season.end_month, season.end_day,
            season.wraps,       season.start_ordinal, season.offset,    season.season_length};
}

int day_index(int month, int day)
{
    return span_day_index(span_of_season(), days_before, month, day);
}

month_day index_date(int index) { return span_index_date(span_of_season(), days_in_month, index); }

int month_year(int month)
{
    return season.wraps && month < season.start_month ? season.end_year : season.start_year;
}

int weekday_of(int index) { return span_weekday(season.start_dow, index); }

// Weekday 7 has the empty text for a name.
const char *weekday_name(int w)
{
    if (w == 7)
        return "";
    return w >= 0 && w < 7 ? WEEKDAY_NAMES[w] : nullptr;
}

const char *month_name(int m) { return m >= 1 && m <= 12 ? MONTH_NAMES[m] : nullptr; }

const char *date_text(int month, int day)
{
    write_date_text(date_buf, sizeof date_buf, month, day);
    return date_buf;
}

const char *index_date_text(int index)
{
    month_day date = index_date(index);
    return date_text(date.month, date.day);
}

day_span month_in_season(int month)
{
    if (!valid_month(month))
        return {0, 0};
    // The season is one run of days: it enters a month on the first or on the
    // start date, and leaves it on the last or on the end date.
    int first_day = month == season.start_month ? season.start_day : 1;
    int last_day = month == season.end_month ? season.end_day : days_in_month[month];
    int first = day_index(month, first_day);
    if (first < 0 || last_day < first_day)
        return {0, 0};
    return {first, last_day - first_day + 1};
}

civil_date local_today()
{
    time_t now = time(nullptr);
    struct tm local;
    // A clock that reads no local date (its year too large for struct tm) gives
    // month 0, which lies in no season.
    if (now == static_cast<time_t>(-1) || localtime_r(&now, &local) == nullptr)
        return {0, 0, 0};
    return {local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday};
}
