// The program's main flow and its edge: start-up, the query of the command
// line, what the run reads of its surroundings (the clock, the terminal), the
// sink that shows the games, and one report for today or for each argument.
#include "main/run.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "import/import.h"
#include "league/check.h"
#include "league/league.h"
#include "main/season_source.h"
#include "options/number.h"
#include "options/options.h"
#include "process/process.h"
#include "reports/calendar.h"
#include "reports/day.h"
#include "reports/export.h"
#include "reports/period.h"
#include "reports/standings.h"
#include "reports/stats.h"
#include "reports/upcoming.h"
#include "reports/walk.h"
#include "season/season.h"

// Whether a calendar's reader is a person at a terminal that shows reverse
// video: standard output a terminal, TERM set and neither empty nor "dumb"
// (an empty TERM names no terminal, as an unset one), and NO_COLOR unset or
// empty.
static bool marks_today()
{
    if (!isatty(fileno(stdout)))
        return false;
    const char *term = getenv("TERM");
    if (term == nullptr || term[0] == '\0' || strcmp(term, "dumb") == 0)
        return false;
    const char *no_color = getenv("NO_COLOR");
    return no_color == nullptr || no_color[0] == '\0';
}

// The sink of a run: one document (-o), calendar grids (-C), the league's
// listings or a selection's game lines. today is the date a calendar marks.
static game_sink &run_sink(const query &q, const civil_date &today)
{
    if (q.format != FORMAT_TEXT)
        return export_document(q);
    if (q.months)
        return calendar_grid(q, today);
    if (q.sel.kind == SEL_NONE)
        return day_listing();
    return game_lines(q);
}

// Where an answer that is no report goes, such as the season's range: standard
// output, or beside a document as a line on standard error that starts with
// the program's name.
static FILE *answer_stream(const game_sink &sink)
{
    if (!sink.writes_document())
        return stdout;
    fprintf(stderr, "%s: ", progname());
    return stderr;
}

// The report of a date, a month or a period: the span of days it covers.
static void date_report(const query &q, game_sink &sink, int d)
{
    // With a selection, its next games from that day on; the league's day alone.
    if (q.sel.kind == SEL_NONE)
        run_report(q, {SPAN_DAY, 0, d, d + 1, INT_MAX}, sink);
    else
        run_report(q, {SPAN_DAY, 0, d, season.season_length, q.limit}, sink);
}

static void month_report(const query &q, game_sink &sink, int month)
{
    day_span days = month_in_season(month);
    run_report(q, {SPAN_MONTH, month, days.first, days.first + days.length, INT_MAX}, sink);
}

static void period_report(const query &q, game_sink &sink, int n)
{
    day_span days = period_days(n);
    run_report(q, {SPAN_PERIOD, n, days.first, days.first + days.length, INT_MAX}, sink);
}

// The report for the present day: the listing, the calendar month or the period
// it falls in. A day past the last period (or a league whose period table is
// empty) gets the report for the day itself.
static void report_default(const query &q, game_sink &sink, const civil_date &today)
{
    int d = day_index(today.month, today.day);
    month_day shown = {today.month, today.day};
    if (d < 0) {
        fprintf(stderr, "%s: today not during season, assuming start of season\n", progname());
        shown = {season.start_month, season.start_day};
        d = 0;
    }
    int period = league().num_periods < 0 ? -1 : period_of(d);
    if (q.months)
        month_report(q, sink, shown.month);
    else if (period < 0)
        date_report(q, sink, d);
    else
        period_report(q, sink, period);
}

static void report_range(const game_sink &sink)
{
    char first[sizeof "-2147483648/-2147483648"];
    snprintf(first, sizeof first, "%s", date_text(season.start_month, season.start_day));
    fprintf(answer_stream(sink), "The %s season runs from %s - %s\n", league().title, first,
            date_text(season.end_month, season.end_day));
}

static void report_number(const query &q, game_sink &sink, const char *a, const civil_date &today)
{
    if (strcmp(a, "0") == 0) {
        report_default(q, sink, today);
        return;
    }
    int n = text_to_int(a);
    if (n == 0)
        return;
    if (n < 1 || n > league().num_periods)
        fprintf(answer_stream(sink), "The %s season has only %d weeks\n", league().title,
                league().num_periods);
    else
        period_report(q, sink, n);
}

static void report_args(const query &q, game_sink &sink, const civil_date &today)
{
    for (int i = 0; i < q.args.count; i++, note_output_error()) {
        const char *a = q.args.args[i];
        if (q.months) {
            int m = text_to_int(a);
            if (m >= 1 && m <= 12)
                month_report(q, sink, m);
            else
                fprintf(stderr, "%s: bad month number: %s\n", progname(), a);
            continue;
        }
        if (league().num_periods < 0 || strchr(a, '/') != nullptr) {
            int month, day;
            if (parse_date(a, &month, &day) == 0) {
                int d = day_index(month, day);
                if (d < 0)
                    report_range(sink);
                else
                    date_report(q, sink, d);
                continue;
            }
        }
        if (league().num_periods > 0)
            report_number(q, sink, a, today);
    }
}

// Whether the arguments report on today: none at all, or "0" (the current period).
static bool asks_for_today(const arguments &line)
{
    for (int i = 0; i < line.count; i++)
        if (strcmp(line.args[i], "0") == 0)
            return true;
    return line.count == 0;
}

int schedule_main(int argc, char **argv)
{
    start_process(argc > 0 ? argv[0] : nullptr);
    arguments words = {argc > 0 ? argc - 1 : 0, argv + (argc > 0 ? 1 : 0)};
    // One pass over the words: the files to read, and the query but for the
    // codes, which the season knows.
    command_line line = read_command_line(words);
    if (line.import.games != nullptr) { // -I: a season file for a games file, and nothing else
        print_import(line.import.games, line.import.teams);
        note_output_error();
        return 0;
    }
    use_season(BUILT_IN_SEASON);
    choose_season(line.season_file);
    init_season();
    check_league();
    query q = make_query(line);
    if (q.standings) { // -T: the table after a day's games, through the walk of the league's days
        check_standings_query(q);
        read_dates(q, 1, "-T");
        civil_date today = q.num_dates == 0 ? local_today() : civil_date{0, 0, 0};
        report_standings(q, standings_day(q, today));
        note_output_error();
        return 0;
    }
    if (q.stats) { // -S: statistics over a range of dates, apart from the other reports
        check_stats_query(q);
        read_dates(q, 2, "-S");
        report_stats(q.sel, stats_range(q), q.format);
        note_output_error();
        return 0;
    }
    // What the run reads of its surroundings, read here once and only when it
    // is used: whether a person reads the calendars, and today's date, which a
    // calendar then marks and the report without arguments or "0" shows.
    bool marks = q.months && marks_today();
    civil_date today = marks ? local_today() : civil_date{0, 0, 0};
    game_sink &sink = run_sink(q, today);
    // A document without arguments is for the whole season.
    bool whole_season = q.args.count == 0 && sink.writes_document();
    if (!marks && !whole_season && asks_for_today(q.args))
        today = local_today();
    if (whole_season)
        run_report(q, {SPAN_SEASON, 0, 0, season.season_length, q.limit_given ? q.limit : INT_MAX},
                   sink);
    else if (q.args.count > 0)
        report_args(q, sink, today);
    else
        report_default(q, sink, today);
    sink.end_run();
    note_output_error();
    return 0;
}
