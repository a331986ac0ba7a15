#include "season/season.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "league/league.h"
#include "main/program.h"
#include "season/date_core.h"

season_record season;
int days_in_month[13];
int days_before[13];

static const char *const MONTH_NAMES[13] = {
    nullptr, "January", "February",  "March",   "April",    "May",     "June",
    "July",  "August",  "September", "October", "November", "December"};

static char date_buf[DATE_TEXT_SIZE];

static bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int text_to_int(const char *text, const char **end)
{
    const char *p = text;
    while (is_space(*p))
        p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    if (*p < '0' || *p > '9') {
        if (end)
            *end = text;
        return 0;
    }
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        if (value <= INT_MAX)
            value = value * 10 + (*p - '0');
    if (end)
        *end = p;
    if (negative)
        return value > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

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

// The date constants must name real days: the month tables are indexed by them.
static bool valid_month(int month) { return month >= 1 && month <= 12; }

static bool valid_date(int month, int day)
{
    return valid_month(month) && day >= 1 && day <= days_in_month[month];
}

// The grid and the period table must fit the season before any report reads them.
static void check_league_tables()
{
    if (NUM_TEAMS < 0 || NUM_TEAMS > MAX_TEAMS)
        fatal("YOW! NUM_TEAMS not set correctly: %d\n", NUM_TEAMS);
    if (NUM_DIVS < 0 || NUM_DIVS > MAX_DIVS)
        fatal("YOW! NUM_DIVS not set correctly: %d\n", NUM_DIVS);
    if (DIV_SIZE < 0 || DIV_SIZE > MAX_DIV_SIZE)
        fatal("YOW! DIV_SIZE not set correctly: %d\n", DIV_SIZE);
    if (NUM_NOTES < 0 || NUM_NOTES > MAX_NOTES)
        fatal("YOW! NUM_NOTES not set correctly: %d\n", NUM_NOTES);
}

static void check_schedule()
{
    if (NUM_ROWS != season.season_length)
        fatal("YOW! schedule has %d rows for a season of %d days\n", NUM_ROWS,
              season.season_length);
    for (int d = 0; d < NUM_ROWS; d++) {
        if (schedule[d] == nullptr)
            fatal("YOW! schedule row for %s is missing\n", index_date_text(d));
        size_t cells = strlen(schedule[d]);
        if (cells != static_cast<size_t>(NUM_TEAMS))
            fatal("YOW! schedule row for %s has %zu cells, not %d\n", index_date_text(d), cells,
                  NUM_TEAMS);
    }
    for (int n = 0; n < NUM_PERIODS; n++) {
        const period_row &p = periods[n];
        int first = valid_date(p.month, p.day) ? day_index(p.month, p.day) : -1;
        if (first < 0 || p.length < 0 || p.length > season.season_length - first)
            fatal("YOW! %s %d not within the season\n", PERIOD_NAME, n + 1);
    }
}

void init_season()
{
    season = {};

    int start[3], end[3];
    if (scan_numbers(START_DATE, start, 3) != 3 || !valid_month(start[0]))
        fatal("YOW! START_DATE not set correctly: %s\n", START_DATE);
    if (scan_numbers(END_DATE, end, 3) != 3 || !valid_month(end[0]))
        fatal("YOW! END_DATE not set correctly: %s\n", END_DATE);
    season.start_month = start[0];
    season.start_day = start[1];
    season.start_year = start[2];
    season.end_month = end[0];
    season.end_day = end[1];
    season.end_year = end[2];

    season.start_dow = weekday_number(START_DOW);
    if (season.start_dow < 0)
        fatal("YOW! START_DOW not set correctly: %s\n", START_DOW);

    month_tables tables = season_month_tables(season.end_year, season.end_month);
    memcpy(days_in_month, tables.days_in_month, sizeof days_in_month);
    memcpy(days_before, tables.days_before, sizeof days_before);
    if (!valid_date(season.start_month, season.start_day))
        fatal("YOW! START_DATE not set correctly: %s\n", START_DATE);
    if (!valid_date(season.end_month, season.end_day))
        fatal("YOW! END_DATE not set correctly: %s\n", END_DATE);

    season_span span = make_season_span(tables, season.start_month, season.start_day,
                                        season.end_month, season.end_day);
    season.wraps = span.wraps;
    // The month tables hold one February, the end year's: a season that crosses
    // a new year from February must not hold a February of another length.
    if (season.wraps && season.start_month == 2 &&
        is_leap_year(season.start_year) != is_leap_year(season.end_year))
        fatal("YOW! February %d is not as long as February %d: %s - %s\n", season.start_year,
              season.end_year, START_DATE, END_DATE);
    season.start_ordinal = span.start_ordinal;
    season.offset = span.offset;
    season.season_length = span.season_length;
    // An end before the start in the same month leaves no day at all, and every
    // report needs day 0.
    if (season.season_length < 1)
        fatal("YOW! END_DATE not set correctly: %s\n", END_DATE);

    check_league_tables();
    check_divisions();
    check_schedule();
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

void index_date(int index, int *month, int *day)
{
    month_day date = span_index_date(span_of_season(), days_in_month, index);
    *month = date.month;
    *day = date.day;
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
    int month, day;
    index_date(index, &month, &day);
    return date_text(month, day);
}

int parse_date(const char *text, int *month, int *day)
{
    int numbers[2];
    if (scan_numbers(text, numbers, 2) != 2) {
        fprintf(stderr, "%s: bad date: %s...format is \"mm/dd\"\n", progname, text);
        return -1;
    }
    if (numbers[0] < 1 || numbers[0] > 12) {
        fprintf(stderr, "%s: bad month in date: %s\n", progname, text);
        return -1;
    }
    if (numbers[1] < 1 || numbers[1] > days_in_month[numbers[0]]) {
        fprintf(stderr, "%s: bad day in date: %s\n", progname, text);
        return -1;
    }
    *month = numbers[0];
    *day = numbers[1];
    return 0;
}

void today_date(int *month, int *day)
{
    time_t now = time(nullptr);
    struct tm local;
    // A clock that reads no local date (its year too large for struct tm) gives
    // month 0, which lies in no season.
    if (now == static_cast<time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        *month = 0;
        *day = 0;
        return;
    }
    *month = local.tm_mon + 1;
    *day = local.tm_mday;
}
