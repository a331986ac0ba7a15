#include "main/run.h"

#include <cstdio>
#include <cstring>

#include "league/check.h"
#include "league/league.h"
#include "options/number.h"
#include "options/options.h"
#include "process/process.h"
#include "reports/calendar.h"
#include "reports/day.h"
#include "reports/export.h"
#include "reports/period.h"
#include "reports/stats.h"
#include "season/season.h"

// The reports of one day, one month and one period: printed as text, or with
// -o their games collected for the document written at the end.
static void day_report(int d)
{
    if (opts.format != FORMAT_TEXT)
        export_date(d);
    else
        report_date(d);
}

static void month_report(int month)
{
    if (opts.format != FORMAT_TEXT)
        export_month(month);
    else
        report_month(month);
}

static void period_report(int n)
{
    if (opts.format != FORMAT_TEXT)
        export_period(n);
    else
        report_period(n);
}

// Where an answer such as the season's range goes: standard output, or with
// -o standard error, as a line that starts with the program's name.
static FILE *answer_stream()
{
    if (opts.format == FORMAT_TEXT)
        return stdout;
    fprintf(stderr, "%s: ", progname());
    return stderr;
}

// The report for the present day: the listing, the calendar month or the period
// it falls in. A day past the last period (or a league whose period table is
// empty) gets the report for the day itself.
static void report_default()
{
    month_day today = today_date();
    int d = day_index(today.month, today.day);
    if (d < 0) {
        fprintf(stderr, "%s: today not during season, assuming start of season\n", progname());
        today = {season.start_month, season.start_day};
        d = 0;
    }
    int period = league().num_periods < 0 ? -1 : period_of(d);
    if (opts.calendar)
        month_report(today.month);
    else if (period < 0)
        day_report(d);
    else
        period_report(period);
}

static void report_range()
{
    char first[sizeof "-2147483648/-2147483648"];
    snprintf(first, sizeof first, "%s", date_text(season.start_month, season.start_day));
    fprintf(answer_stream(), "The %s season runs from %s - %s\n", league().title, first,
            date_text(season.end_month, season.end_day));
}

static void report_number(const char *a)
{
    if (strcmp(a, "0") == 0) {
        report_default();
        return;
    }
    int n = text_to_int(a);
    if (n == 0)
        return;
    if (n < 1 || n > league().num_periods)
        fprintf(answer_stream(), "The %s season has only %d weeks\n", league().title,
                league().num_periods);
    else
        period_report(n);
}

static void report_args(int count, char **args)
{
    for (int i = 0; i < count; i++, note_output_error()) {
        const char *a = args[i];
        if (opts.calendar) {
            int m = text_to_int(a);
            if (m >= 1 && m <= 12)
                month_report(m);
            else
                fprintf(stderr, "%s: bad month number: %s\n", progname(), a);
            continue;
        }
        if (league().num_periods < 0 || strchr(a, '/') != nullptr) {
            int month, day;
            if (parse_date(a, &month, &day) == 0) {
                int d = day_index(month, day);
                if (d < 0)
                    report_range();
                else
                    day_report(d);
                continue;
            }
        }
        if (league().num_periods > 0)
            report_number(a);
    }
}

int schedule_main(int argc, char **argv)
{
    start_process(argc > 0 ? argv[0] : nullptr);
    reset_options();
    init_season();
    check_league();
    arguments line = parse_options({argc > 0 ? argc - 1 : 0, argv + (argc > 0 ? 1 : 0)});
    if (opts.stats) { // -S: statistics over a range of dates, apart from the other reports
        selection sel = current_selection();
        check_stats_query(sel, opts.home_only, opts.away_only, opts.calendar, opts.num_given,
                          opts.format);
        day_range range = stats_range(line.count, line.args);
        report_stats(sel, range, opts.format);
        note_output_error();
        return 0;
    }
    if (opts.format != FORMAT_TEXT)
        clear_export();
    if (line.count == 0 && opts.format != FORMAT_TEXT)
        export_season(); // a calendar file is for the whole season
    else if (line.count == 0)
        report_default();
    else
        report_args(line.count, line.args);
    if (opts.format != FORMAT_TEXT)
        write_export();
    note_output_error();
    return 0;
}
