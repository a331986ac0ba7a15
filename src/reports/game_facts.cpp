#include "reports/game_facts.h"

#include <cstdio>
#include <ctime>

#include "league/grid.h"
#include "league/league.h"
#include "season/date_core.h"
#include "season/season.h"
#include "text/numbers.h"

const char *status_word(int status)
{
    switch (status) {
    case GAME_POSTPONED: return "postponed";
    case GAME_CANCELLED: return "cancelled";
    case GAME_LIVE: return "live";
    case GAME_FINAL: return "final";
    default: return "scheduled";
    }
}

// Writes value in two digits (text/numbers.h).
static char *two_digits(char *out, int value) { return write_padded(out, value, 2); }

void format_utc(char *out, long long t, utc_form form)
{
    long long days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    int seconds = static_cast<int>(t - days * 86400);
    civil_day date = civil_from_days(days);
    bool extended = form == UTC_EXTENDED;
    if (date.year < 0 || date.year > 9999) {
        // No calendar reads such a year; written whole all the same, cut to
        // the buffer.
        snprintf(out, UTC_TEXT_SIZE,
                 extended ? "%lld-%02d-%02dT%02d:%02d:%02dZ" : "%lld%02d%02dT%02d%02d%02dZ",
                 date.year, date.month, date.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
        return;
    }
    char *p = write_date(out, date.year, date.month, date.day, extended ? '-' : '\0');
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

// Copies text to out; returns the end.
static char *copy_text(char *out, const char *text)
{
    while (*text != '\0')
        *out++ = *text++;
    return out;
}

const char *game_words(char *out, int d, int h)
{
    char *p = out;
    const game_facts *f = game_facts_of(d, h);
    if (f != nullptr && f->visitor_goals != NO_GOALS) {
        // A final game's score in place of its start: "2-3", "4-3 SO".
        *p++ = ',';
        *p++ = ' ';
        p = write_number(p, f->visitor_goals);
        *p++ = '-';
        p = write_number(p, f->host_goals);
        if (f->decision == DECISION_OVERTIME)
            p = copy_text(p, " OT");
        else if (f->decision == DECISION_SHOOTOUT)
            p = copy_text(p, " SO");
        *p = '\0';
        return out;
    }
    if (f != nullptr && f->minutes == TIME_TBD) {
        p = copy_text(p, ", TBD");
    } else if (f != nullptr && f->minutes >= 0) {
        // The start as the user's clock shows it: local time, by TZ, the
        // instant moved by the zone's offset then. Not the fields localtime
        // fills: a "right/" zone would take its leap seconds off them, and
        // the clock does not count those (date prints 19:30 for a 19:30
        // start). Written a character at a time: a snprintf per game cost
        // more than the line.
        time_t start = static_cast<time_t>(f->start_utc);
        struct tm local;
        if (localtime_r(&start, &local) != nullptr) {
            long long wall = f->start_utc + local.tm_gmtoff;
            long long days = wall / 86400 - (wall % 86400 < 0 ? 1 : 0);
            int seconds = static_cast<int>(wall - days * 86400);
            auto [month, day] = index_date(d);
            long long shift = days - days_from_civil(month_year(month), month, day);
            *p++ = ',';
            *p++ = ' ';
            p = two_digits(p, seconds / 3600);
            *p++ = ':';
            p = two_digits(p, seconds / 60 % 60);
            // Zones lie at most 26 hours apart: a day or two either way.
            if (shift != 0) {
                *p++ = ' ';
                *p++ = shift > 0 ? '+' : '-';
                *p++ = static_cast<char>('0' + (shift > 0 ? shift : -shift) % 10);
            }
        }
    }
    if (f != nullptr && f->status != GAME_SCHEDULED) {
        p = copy_text(p, " (");
        p = copy_text(p, status_word(f->status));
        *p++ = ')';
    }
    *p = '\0';
    return out;
}

void end_game_line(bounded_text &out, const char *line, int d, int h)
{
    if (league().num_facts > 0) {
        char words[GAME_WORDS_SIZE];
        add_text(out, game_words(words, d, h));
    }
    if (const char *note = game_note(d, h); note != nullptr) {
        add_char(out, ' ');
        add_text(out, note);
    }
    add_char(out, '\n');
    std::fwrite(line, 1, static_cast<std::size_t>(end_text(out)), stdout);
}

bool game_is_on(int d, int h) { return game_is_on(game_facts_of(d, h)); }

bool game_is_on(const game_facts *f)
{
    return f == nullptr || f->status == GAME_SCHEDULED || f->status == GAME_LIVE ||
           f->status == GAME_FINAL;
}
