#include "reports/calendar.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "league/grid.h"
#include "league/league.h"
#include "main/program.h"
#include "options/options.h"
#include "season/season.h"

char cal_cells[CAL_DAYS][CAL_ENTRIES][CAL_ENTRY_SIZE];
static int cal_count[CAL_DAYS]; // entries made for each day

constexpr int LABEL_SIZE = 160;
constexpr int WEEK_DAYS = 7;
constexpr int MAX_WEEKS = 6;

void clear_cal_cells()
{
    memset(cal_cells, 0, sizeof cal_cells);
    memset(cal_count, 0, sizeof cal_count);
}

// Adds one entry to a day; a day that already holds CAL_ENTRIES keeps the first ones.
__attribute__((format(printf, 2, 3))) static void add_entry(int day, const char *format, ...)
{
    if (cal_count[day] == CAL_ENTRIES)
        return;
    va_list ap;
    va_start(ap, format);
    vsnprintf(cal_cells[day][cal_count[day]++], CAL_ENTRY_SIZE, format, ap);
    va_end(ap);
}

static void add_game(int day, int visitor, int host)
{
    add_entry(day, "%3s@%-3s", team_code(visitor), team_code(host));
}

// Runs a view's test over every season day of the month after emptying the
// table; returns the largest number of entries of a day.
template <typename Test> static int fill_month(int month, Test test)
{
    clear_cal_cells();
    int most = 0;
    for (int i = 1; i <= days_in_month[month]; i++) {
        int x = day_index(month, i);
        if (x == -1)
            continue;
        test(i, x);
        if (cal_count[i] > most)
            most = cal_count[i];
    }
    return most;
}

static const char *filter_word()
{
    if (opts.home_only)
        return "Home ";
    if (opts.away_only)
        return "Away ";
    return "";
}

void report_month(int month)
{
    selection sel = current_selection();
    switch (sel.kind) {
    case SEL_NONE: cal_league(month); break;
    case SEL_TEAM: cal_team(sel.first, month); break;
    case SEL_DIV: cal_div(sel.first, month); break;
    case SEL_TEAM_TEAM: cal_team_team(sel.first, sel.second, month); break;
    case SEL_TEAM_DIV: cal_team_div(sel.first, sel.second, month); break;
    case SEL_DIV_DIV: cal_div_div(sel.first, sel.second, month); break;
    }
}

void cal_league(int month)
{
    int lines = fill_month(month, [](int i, int x) {
        for (int k = 0; k < NUM_TEAMS; k++) {
            int h = away_opponent(x, k);
            if (h != -1)
                add_game(i, k, h);
        }
    });
    render_month(month, INFO_NAME, 7, lines);
}

void cal_team(int t, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s %sgames", team_name(t), filter_word());
    fill_month(month, [=](int i, int x) {
        int v = home_opponent(x, t);
        int h = away_opponent(x, t);
        if (v != -1 && !opts.away_only)
            add_entry(i, "%3s", team_code(v));
        else if (h != -1 && !opts.home_only)
            add_entry(i, "@%-3s", team_code(h));
    });
    render_month(month, label, 4, 1);
}

void cal_div(int d, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s Division %sgames\n", div_name(d), filter_word());
    int lines = fill_month(month, [=](int i, int x) {
        for (int k = 0; k < NUM_TEAMS; k++) {
            int h = away_opponent(x, k);
            if (h != -1 && ((in_div(k, d) && !opts.home_only) || (in_div(h, d) && !opts.away_only)))
                add_game(i, k, h);
        }
    });
    render_month(month, label, 7, lines);
}

void cal_team_team(int a, int b, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s %svs. %s", team_name(a), filter_word(), team_name(b));
    fill_month(month, [=](int i, int x) {
        if (away_opponent(x, a) == b && !opts.home_only)
            add_game(i, a, b);
        else if (away_opponent(x, b) == a && !opts.away_only)
            add_game(i, b, a);
    });
    render_month(month, label, 7, 1);
}

void cal_team_div(int t, int d, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s %svs. %s Division", team_name(t), filter_word(), div_name(d));
    fill_month(month, [=](int i, int x) {
        int h = away_opponent(x, t);
        int v = home_opponent(x, t);
        if (h != -1 && !opts.home_only && in_div(h, d))
            add_game(i, t, h);
        else if (v != -1 && !opts.away_only && in_div(v, d))
            add_game(i, v, t);
    });
    render_month(month, label, 7, 1);
}

void cal_div_div(int a, int b, int month)
{
    char label[LABEL_SIZE];
    if (a == b)
        snprintf(label, sizeof label, "%s Intra-Division games\n", div_name(a));
    else
        snprintf(label, sizeof label, "%s Division %svs. %s Division", div_name(a), filter_word(),
                 div_name(b));
    bool same = a == b;
    int lines = fill_month(month, [=](int i, int x) {
        for (int k = 0; k < NUM_TEAMS; k++) {
            int h = away_opponent(x, k);
            if (h == -1)
                continue;
            if ((in_div(k, a) && (same || !opts.home_only) && in_div(h, b)) ||
                (in_div(k, b) && (same || !opts.away_only) && in_div(h, a)))
                add_game(i, k, h);
        }
    });
    render_month(month, label, 7, lines);
}

int first_column(int month)
{
    for (int i = 1; i <= days_in_month[month]; i++) {
        int x = day_index(month, i);
        if (x != -1)
            return ((weekday_of(x) - (i - 1)) % WEEK_DAYS + WEEK_DAYS) % WEEK_DAYS;
    }
    fprintf(stderr, "%s: month not during season: %d\n", progname, month);
    return -1;
}

static void print_rule(int cell_width)
{
    for (int col = 0; col < WEEK_DAYS; col++)
        printf("+%.*s", cell_width, "---------");
    printf("+\n");
}

void render_month(int month, const char *label, int entry_width, int entry_lines)
{
    int c = entry_width + 2;
    int width = WEEK_DAYS * c + 8;
    int year = season.wraps && month < season.start_month ? season.end_year : season.start_year;

    char title[LABEL_SIZE + 32];
    snprintf(title, sizeof title, "%s - %s %d", label, month_name(month), year);
    int length = static_cast<int>(strlen(title));
    printf("%*s\n", width / 2 + length / 2, title);

    printf(" ");
    for (int w = 0; w < WEEK_DAYS; w++)
        printf("%*s%.3s%*s", c / 2 - 1, "", weekday_name(w), c - c / 2 - 1, "");
    printf("\n");
    print_rule(c);

    int first = first_column(month);
    int last = days_in_month[month];
    // The day number in the first column of the week row; before day 1 in the first week.
    int week_start = 1 - (first > 0 ? first : 0);
    for (int week = 0; week < MAX_WEEKS && week_start <= last; week++, week_start += WEEK_DAYS) {
        for (int line = 0; line <= entry_lines; line++) {
            printf("|");
            for (int col = 0; col < WEEK_DAYS; col++) {
                int day = week_start + col;
                if (day < 1 || day > last)
                    printf("%*s|", c, "");
                else if (line == 0)
                    printf("%-*d|", c, day);
                else
                    printf("%*s |", c - 1, cal_cells[day][line - 1]);
            }
            printf("\n");
        }
        print_rule(c);
    }
}
