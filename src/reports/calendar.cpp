#include "reports/calendar.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "league/league.h"
#include "options/options.h"
#include "process/process.h"
#include "reports/games.h"
#include "season/season.h"

constexpr int CAL_DAYS = 32;      // indexed by day of month 1..31
constexpr int CAL_ENTRIES = 32;   // room for the entries of a day: every game of 64 teams
constexpr int CAL_ENTRY_SIZE = 8; // "bos@nyr" and its end mark

// The entries of the month being drawn; the empty text is no entry.
static char cal_cells[CAL_DAYS][CAL_ENTRIES][CAL_ENTRY_SIZE];
static int cal_count[CAL_DAYS]; // entries made for each day

static void render_month(int month, const char *label, int entry_width, int entry_lines);
// The column (0 = Sunday) of day 1 of the month. When no day of the month lies
// in the season, it writes a message and counts the weekday from the season's
// first day.
static int first_column(int month);

// A calendar's label: the longest is that of two divisions, two names of the
// most bytes in "%s Division Home vs. %s Division" (sizeof counts the end
// mark). The other views put fewer words around their names, and the league
// view's label is the season's title.
constexpr int LABEL_SIZE = 2 * MAX_NAME_BYTES + int{sizeof " Division Home vs.  Division"};
static_assert(MAX_NAME_BYTES + sizeof " Intra-Division games\n" <= LABEL_SIZE);
static_assert(MAX_TITLE_BYTES < LABEL_SIZE);
// A grid's title: the label, then " - ", the longest month's name and a year
// as "%d" writes the widest int.
constexpr int TITLE_SIZE = LABEL_SIZE + sizeof " - September -2147483648" - 1;
constexpr int WEEK_DAYS = 7;
constexpr int MAX_WEEKS = 6;

// Today's day number on a terminal: reverse video around its digits only, so
// the padding after them keeps the grid aligned.
constexpr char MARK_ON[] = "\033[7m";
constexpr char MARK_OFF[] = "\033[27m";
constexpr int MARK_SIZE = sizeof MARK_ON - 1 + sizeof MARK_OFF - 1;

// The longest grid line: "|", seven cells of an entry (or c - 1 characters) and
// " |", the line break, today's mark and the end mark.
constexpr int LINE_SIZE = 1 + WEEK_DAYS * (CAL_ENTRY_SIZE + 2) + 2 + MARK_SIZE;

// A text being written into a fixed buffer, the way snprintf writes: what does
// not fit is dropped, and the text always ends with its end mark. The grid is
// written this way, a line at a time, because a printf call per cell made up
// most of the cost of a calendar.
struct text_out {
    char *p;   // where the next character goes
    char *end; // the place of the end mark when the buffer is full
};

static text_out text_into(char *buf, int size) { return {buf, buf + size - 1}; }

static void put_char(text_out &out, char c)
{
    if (out.p < out.end)
        *out.p++ = c;
}

// Writes text padded with spaces to width characters, as "%*s" does: on the
// left for a positive width, on the right for a negative one ("%-*s").
static void put_text(text_out &out, const char *text, int width)
{
    int length = static_cast<int>(strlen(text));
    for (int pad = width - length; pad > 0; pad--)
        put_char(out, ' ');
    for (int i = 0; i < length; i++)
        put_char(out, text[i]);
    for (int pad = -width - length; pad > 0; pad--)
        put_char(out, ' ');
}

// Writes a day of the month (1..31) as "%-*d" does with width; a marked day
// has its digits in reverse video and the same padding after them.
static void put_day(text_out &out, int day, int width, bool marked)
{
    char digits[] = {static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10), '\0'};
    const char *text = day < 10 ? digits + 1 : digits;
    if (!marked) {
        put_text(out, text, -width);
        return;
    }
    put_text(out, MARK_ON, 0);
    put_text(out, text, 0);
    put_text(out, MARK_OFF, 0);
    put_text(out, "", static_cast<int>(strlen(text)) - width);
}

// Ends the text and returns its length.
static int text_end(text_out &out, char *buf)
{
    *out.p = '\0';
    return static_cast<int>(out.p - buf);
}

static void clear_cal_cells()
{
    memset(cal_cells, 0, sizeof cal_cells);
    memset(cal_count, 0, sizeof cal_count);
}

static_assert(CAL_ENTRIES >= MAX_TEAMS / 2, "a day holds every game of the largest league");

// Entries a day holds, the first ones kept: 15 for a league of up to 30
// teams, half the team count for a larger one.
static int cal_day_capacity() { return league().num_teams > 30 ? league().num_teams / 2 : 15; }

// The next empty entry of a day, as a text to write into; null when the day
// already holds cal_day_capacity() entries (it keeps the first ones).
static char *next_entry(int day)
{
    if (cal_count[day] >= cal_day_capacity())
        return nullptr;
    return cal_cells[day][cal_count[day]++];
}

// The length of a code of at most three characters; 4 for a longer one.
static int short_length(const char *code)
{
    int length = 0;
    while (length < 4 && code[length] != '\0')
        length++;
    return length;
}

// The game entry "%3s@%-3s": the visitor's code, '@' and the host's code.
static void add_game(int day, int visitor, int host)
{
    char *entry = next_entry(day);
    if (entry == nullptr)
        return;
    const char *v = team_code(visitor);
    const char *h = team_code(host);
    int v_length = short_length(v);
    int h_length = short_length(h);
    if (v_length <= 3 && h_length <= 3) {
        // Codes of three characters or fewer, the usual case, fill the 7
        // characters exactly: written in place.
        for (int k = 0; k < 3; k++) {
            entry[k] = k < 3 - v_length ? ' ' : v[k - (3 - v_length)];
            entry[4 + k] = k < h_length ? h[k] : ' ';
        }
        entry[3] = '@';
        entry[7] = '\0';
        return;
    }
    text_out out = text_into(entry, CAL_ENTRY_SIZE);
    put_text(out, team_code(visitor), 3);
    put_char(out, '@');
    put_text(out, team_code(host), -3);
    text_end(out, entry);
}

// The one-team entries: "%3s" of the visitor at home, "@%-3s" of the host away.
static void add_team_entry(int day, const char *prefix, const char *code, int width)
{
    char *entry = next_entry(day);
    if (entry == nullptr)
        return;
    int length = short_length(code);
    bool home = width == 3 && prefix[0] == '\0';
    bool away = width == -3 && prefix[0] == '@' && prefix[1] == '\0';
    if (length <= 3 && (home || away)) {
        // The usual case, written in place: the code right-aligned in three
        // characters, or '@' and the code left-aligned.
        if (home) {
            for (int k = 0; k < 3; k++)
                entry[k] = k < 3 - length ? ' ' : code[k - (3 - length)];
            entry[3] = '\0';
        } else {
            entry[0] = '@';
            for (int k = 0; k < 3; k++)
                entry[1 + k] = k < length ? code[k] : ' ';
            entry[4] = '\0';
        }
        return;
    }
    text_out out = text_into(entry, CAL_ENTRY_SIZE);
    put_text(out, prefix, 0);
    put_text(out, code, width);
    text_end(out, entry);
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

// Makes the game entry of every game the selection takes on season day x,
// day i of the month.
static void add_games(const selection &sel, int i, int x)
{
    game games[MAX_DAY_GAMES];
    int count = day_games(sel, x, games);
    for (int k = 0; k < count; k++)
        add_game(i, games[k].visitor, games[k].host);
}

void cal_league(int month)
{
    int lines = fill_month(month, [](int i, int x) { add_games({SEL_NONE, -1, -1}, i, x); });
    render_month(month, league().title, 7, lines);
}

void cal_team(int t, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s %sgames", team_name(t), filter_word());
    fill_month(month, [=](int i, int x) {
        game games[MAX_DAY_GAMES];
        if (day_games({SEL_TEAM, t, -1}, x, games) == 0)
            return;
        // A home game's visitor is another team; an away game's visitor is t.
        if (games[0].visitor != t)
            add_team_entry(i, "", team_code(games[0].visitor), 3);
        else
            add_team_entry(i, "@", team_code(games[0].host), -3);
    });
    render_month(month, label, 4, 1);
}

void cal_div(int d, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s Division %sgames\n", div_name(d), filter_word());
    int lines = fill_month(month, [=](int i, int x) { add_games({SEL_DIV, d, -1}, i, x); });
    render_month(month, label, 7, lines);
}

void cal_team_team(int a, int b, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s %svs. %s", team_name(a), filter_word(), team_name(b));
    fill_month(month, [=](int i, int x) { add_games({SEL_TEAM_TEAM, a, b}, i, x); });
    render_month(month, label, 7, 1);
}

void cal_team_div(int t, int d, int month)
{
    char label[LABEL_SIZE];
    snprintf(label, sizeof label, "%s %svs. %s Division", team_name(t), filter_word(), div_name(d));
    fill_month(month, [=](int i, int x) { add_games({SEL_TEAM_DIV, t, d}, i, x); });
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
    int lines = fill_month(month, [=](int i, int x) { add_games({SEL_DIV_DIV, a, b}, i, x); });
    render_month(month, label, 7, lines);
}

static int first_column(int month)
{
    for (int i = 1; i <= days_in_month[month]; i++) {
        int x = day_index(month, i);
        if (x != -1)
            return ((weekday_of(x) - (i - 1)) % WEEK_DAYS + WEEK_DAYS) % WEEK_DAYS;
    }
    fprintf(stderr, "%s: month not during season: %d\n", progname(), month);
    // Counted from the season's first day and its weekday, as the season's own
    // days are, so the grid agrees with the months of the season.
    long long from_start = days_from_civil(month_year(month), month, 1) -
                           days_from_civil(season.start_year, season.start_month, season.start_day);
    return static_cast<int>(((season.start_dow + from_start) % WEEK_DAYS + WEEK_DAYS) % WEEK_DAYS);
}

// Today's day of the month when the grid of this month and year is shown to a
// person: standard output a terminal, TERM set and not "dumb", and NO_COLOR
// unset or empty. 0 when nothing is to be marked.
static int marked_day(int month, int year)
{
    if (!isatty(fileno(stdout)))
        return 0;
    const char *term = getenv("TERM");
    if (term == nullptr || strcmp(term, "dumb") == 0)
        return 0;
    const char *no_color = getenv("NO_COLOR");
    if (no_color != nullptr && no_color[0] != '\0')
        return 0;
    time_t now = time(nullptr);
    struct tm local;
    if (now == static_cast<time_t>(-1) || localtime_r(&now, &local) == nullptr)
        return 0;
    if (local.tm_mon + 1 != month || local.tm_year + 1900LL != year)
        return 0;
    return local.tm_mday;
}

// The rule line between week rows: "+" and c hyphens for each day, then "+".
static int make_rule(char *rule, int size, int cell_width)
{
    text_out out = text_into(rule, size);
    for (int col = 0; col < WEEK_DAYS; col++) {
        put_char(out, '+');
        for (int k = 0; k < cell_width; k++)
            put_char(out, '-');
    }
    put_char(out, '+');
    put_char(out, '\n');
    return text_end(out, rule);
}

static void render_month(int month, const char *label, int entry_width, int entry_lines)
{
    int c = entry_width + 2;
    int width = WEEK_DAYS * c + 8;
    int year = month_year(month);
    // With -m a week row runs from Monday: column col shows weekday (col + shift) % 7.
    int shift = opts.mon_first ? 1 : 0;

    char title[TITLE_SIZE];
    snprintf(title, sizeof title, "%s - %s %d", label, month_name(month), year);
    int length = static_cast<int>(strlen(title));
    printf("%*s\n", width / 2 + length / 2, title);

    printf(" ");
    for (int w = 0; w < WEEK_DAYS; w++)
        printf("%*s%.3s%*s", c / 2 - 1, "", weekday_name((w + shift) % WEEK_DAYS), c - c / 2 - 1,
               "");
    printf("\n");
    char rule[LINE_SIZE];
    size_t rule_length = static_cast<size_t>(make_rule(rule, sizeof rule, c));
    fwrite(rule, 1, rule_length, stdout);

    int first = (first_column(month) + WEEK_DAYS - shift) % WEEK_DAYS;
    int last = days_in_month[month];
    int today = marked_day(month, year);
    // The day number in the first column of the week row; before day 1 in the first week.
    int week_start = 1 - first;
    for (int week = 0; week < MAX_WEEKS && week_start <= last; week++, week_start += WEEK_DAYS) {
        for (int line = 0; line <= entry_lines; line++) {
            char text[LINE_SIZE];
            text_out out = text_into(text, sizeof text);
            put_char(out, '|');
            for (int col = 0; col < WEEK_DAYS; col++) {
                int day = week_start + col;
                if (day < 1 || day > last) {
                    put_text(out, "", c);
                } else if (line == 0) {
                    put_day(out, day, c, day == today);
                } else {
                    put_text(out, cal_cells[day][line - 1], c - 1);
                    put_char(out, ' ');
                }
                put_char(out, '|');
            }
            put_char(out, '\n');
            fwrite(text, 1, static_cast<size_t>(text_end(out, text)), stdout);
        }
        fwrite(rule, 1, rule_length, stdout);
    }
}
