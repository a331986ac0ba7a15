#include "reports/game_facts.h"

#include <cstdio>
#include <ctime>

#include "league/grid.h"
#include "league/league.h"
#include "season/date_core.h"
#include "season/season.h"

const char *status_word(int status)
{
    switch (status) {
    case GAME_POSTPONED: return "postponed";
    case GAME_CANCELLED: return "cancelled";
    default: return "scheduled";
    }
}

const char *game_identity(char *out, const game_facts &f, int v, int h)
{
    if (f.id != nullptr)
        snprintf(out, IDENTITY_SIZE, "%s", f.id);
    else
        snprintf(out, IDENTITY_SIZE, "%s-%s-%d", team_code(v), team_code(h), f.meeting);
    return out;
}

// Writes value in two digits.
static char *two_digits(char *out, int value)
{
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

void format_utc(char *out, long long t, utc_form form)
{
    long long days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    int seconds = static_cast<int>(t - days * 86400);
    civil_day date = civil_from_days(days);
    bool extended = form == UTC_EXTENDED;
    if (date.year < 0 || date.year > 9999) {
        // No calendar reads such a year; written whole all the same.
        snprintf(out, UTC_TEXT_SIZE,
                 extended ? "%lld-%02d-%02dT%02d:%02d:%02dZ" : "%lld%02d%02dT%02d%02d%02dZ",
                 date.year, date.month, date.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
        return;
    }
    char *p = two_digits(out, static_cast<int>(date.year / 100));
    p = two_digits(p, static_cast<int>(date.year % 100));
    if (extended)
        *p++ = '-';
    p = two_digits(p, date.month);
    if (extended)
        *p++ = '-';
    p = two_digits(p, date.day);
    *p++ = 'T';
    p = two_digits(p, seconds / 3600);
    if (extended)
        *p++ = ':';
    p = two_digits(p, seconds / 60 % 60);
    if (extended)
        *p++ = ':';
    p = two_digits(p, seconds % 60);
    *p++ = 'Z';
    *p = '\0';
}

void format_minutes(char *out, int minutes)
{
    char *p = two_digits(out, minutes / 60);
    *p++ = ':';
    p = two_digits(p, minutes % 60);
    *p = '\0';
}

const char *game_words(char *out, int d, int h)
{
    out[0] = '\0';
    const game_facts *f = game_facts_of(d, h);
    if (f == nullptr)
        return out;
    int length = 0;
    if (f->minutes == TIME_TBD) {
        length = snprintf(out, GAME_WORDS_SIZE, ", TBD");
    } else if (f->minutes >= 0) {
        // The start as the user's clock shows it: local time, by TZ.
        time_t start = static_cast<time_t>(f->start_utc);
        struct tm local;
        if (localtime_r(&start, &local) != nullptr) {
            auto [month, day] = index_date(d);
            long long shift =
                days_from_civil(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday) -
                days_from_civil(month_year(month), month, day);
            length = shift == 0 ? snprintf(out, GAME_WORDS_SIZE, ", %02d:%02d", local.tm_hour,
                                           local.tm_min)
                                : snprintf(out, GAME_WORDS_SIZE, ", %02d:%02d %+lld", local.tm_hour,
                                           local.tm_min, shift);
        }
    }
    if (length < 0)
        length = 0;
    if (f->status != GAME_SCHEDULED)
        snprintf(out + length, GAME_WORDS_SIZE - static_cast<std::size_t>(length), " (%s)",
                 status_word(f->status));
    return out;
}

bool game_is_on(int d, int h)
{
    const game_facts *f = game_facts_of(d, h);
    return f == nullptr || f->status == GAME_SCHEDULED;
}
