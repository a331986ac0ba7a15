#include "reports/stats.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "league/grid.h"
#include "league/league.h"
#include "options/number.h"
#include "options/options.h"
#include "process/process.h"
#include "reports/data_text.h"
#include "reports/describe.h"
#include "reports/game_facts.h"
#include "reports/games.h"
#include "reports/walk.h"
#include "season/season.h"
#include "text/bounded_text.h"
#include "text/utf8.h"

// ---- The command line ------------------------------------------------------

void check_stats_query(const query &q)
{
    // A team's figures count all of its games: a filter or a limit would
    // change what a back-to-back or a road trip is.
    check_whole_records_query(q, "-S");
}

day_range stats_range(const query &q)
{
    day_range range = {0, season.season_length - 1};
    if (q.num_dates > 0)
        range.first = q.dates[0];
    if (q.num_dates > 1)
        range.last = q.dates[1];
    if (range.last < range.first)
        fatal("bad range: %s is before %s\n", q.args.args[1], q.args.args[0]);
    return range;
}

// ---- The figures -------------------------------------------------------------

// Weeks from Monday to Sunday that a range can touch: up to six days of its
// first week lie before it and up to six of its last week after it.
constexpr int MAX_WEEKS = (6 + MAX_SEASON_DAYS + 6) / 7;

// The day of a game before any game of the range: far enough before day 0
// that no day of the range is the day after it or three days after it.
constexpr int NO_DAY = -8;

struct team_stats {
    int games, home, away;
    int back_to_backs; // games the day after a game
    int three_in_four; // games with two others in the three days before
    int rest_sum;      // days without a game between its games
    int road_run;      // away games in a row up to its last game
    int home_run;      // home games in a row up to its last game
    int longest_road_trip;
    int longest_home_stand;
    int light_night_games;
    int last;        // the day of its last game, NO_DAY before its first
    int before_last; // the day of the game before that, or NO_DAY
    int weeks[MAX_WEEKS];
};

// The figures of every team of the league over the range: one pass over the
// days fills them, whatever the selection, and the writers print the selected.
static team_stats figures[MAX_TEAMS];

// Where the range lies in weeks: the day index of the Monday of its first week
// (negative when that Monday is before the season), and how many weeks.
struct week_span {
    int first_monday;
    int count;
};

static week_span weeksof(day_range range)
{
    int first_monday = range.first - (weekday_of(range.first) + 6) % 7;
    int count = (range.last - first_monday) / 7 + 1;
    return {first_monday, count < MAX_WEEKS ? count : MAX_WEEKS};
}

// Counts one game of team t on day. A team plays one game a day; in a grid
// whose two halves disagree a team may be named in a second game of the day,
// which counts no more than the day's first.
static void add_game(int t, int day, int week, bool home, bool light)
{
    team_stats &s = figures[t];
    if (s.last == day)
        return;
    s.games++;
    if (home) {
        s.home++;
        s.road_run = 0;
        if (++s.home_run > s.longest_home_stand)
            s.longest_home_stand = s.home_run;
    } else {
        s.away++;
        s.home_run = 0;
        if (++s.road_run > s.longest_road_trip)
            s.longest_road_trip = s.road_run;
    }
    if (s.last == day - 1)
        s.back_to_backs++;
    // Its games never share a day, so the two before it lie in the three days
    // before it exactly when the earlier of them does.
    if (s.before_last >= day - 3)
        s.three_in_four++;
    if (s.last != NO_DAY)
        s.rest_sum += day - s.last - 1;
    if (light)
        s.light_night_games++;
    s.weeks[week]++;
    s.before_last = s.last;
    s.last = day;
}

namespace
{

// Counts the games the walk hands over, day by day, into the figures.
class stats_sink final : public game_sink
{
  public:
    explicit stats_sink(week_span span) : weeks(span) {}
    void open_report(const report_span &) override {}
    void close_report(const report_span &, int) override {}

    void take_day(const walk_day &d, const game *listed, int count) override
    {
        int week = (d.index - weeks.first_monday) / 7;
        if (week >= weeks.count)
            return;
        // A game postponed or cancelled is not played that day: it counts for
        // nothing, and a light night is one of the games played. The regular
        // season alone counts: not a game of the preseason or the playoffs.
        // A season without facts of its games plays every game listed.
        const game *games = listed;
        int on = count;
        game played[MAX_DAY_GAMES];
        if (league().num_facts != 0) {
            on = 0;
            for (int i = 0; i < count; i++) {
                const game_facts *f = game_facts_of(d.index, listed[i].host);
                if (game_is_on(d.index, listed[i].host) &&
                    (f == nullptr || f->phase == PHASE_REGULAR))
                    played[on++] = listed[i];
            }
            games = played;
        }
        // A light night: fewer than half of the league's teams play, two a game.
        bool light = 4 * on < league().num_teams;
        for (int i = 0; i < on; i++) {
            add_game(games[i].visitor, d.index, week, false, light);
            add_game(games[i].host, d.index, week, true, light);
        }
    }

  private:
    week_span weeks;
};

} // namespace

// Fills the figures of every team over the range through the walk of the
// league's days: games before it or after it play no part, as if the season
// were the range alone.
static void count_games(day_range range, week_span weeks)
{
    int teams = league().num_teams < MAX_TEAMS ? league().num_teams : MAX_TEAMS;
    memset(figures, 0, sizeof figures[0] * static_cast<size_t>(teams));
    for (int t = 0; t < teams; t++)
        figures[t].last = figures[t].before_last = NO_DAY;
    stats_sink counter(weeks);
    run_report(LEAGUE_QUERY, {SPAN_SEASON, 0, range.first, range.last + 1, INT_MAX}, counter);
}

// The mean days of rest in hundredths, rounded half up; -1 with fewer than two
// games.
static int rest_hundredths(const team_stats &s)
{
    if (s.games < 2)
        return -1;
    int gaps = s.games - 1;
    return (s.rest_sum * 200 + gaps) / (2 * gaps);
}

static bool selected(const selection &sel, int t)
{
    switch (sel.kind) {
    case SEL_NONE: return true;
    case SEL_TEAM: return t == sel.first;
    case SEL_DIV: return in_div(t, sel.first) != 0;
    default: return false;
    }
}

// The selection in words, as the export says it: "All games", "Bruins
// games", "Northeast division games"; the statistics take no filter and no
// second team or division.
static const char *selection_text(const selection &sel)
{
    static char text[MAX_NAME_BYTES + sizeof " division games"];
    bounded_text out = text_into(text, sizeof text);
    query q = {};
    q.sel = sel;
    describe_selection(
        q, WORDS_EXPORT,
        [](void *context, const char *piece) {
            add_text(*static_cast<bounded_text *>(context), piece);
        },
        &out);
    end_text(out);
    return text;
}

// ---- Dates of weeks ------------------------------------------------------------

// The date of day index d, which may lie up to six days before the season.
static civil_date date_of(int d)
{
    if (d >= 0) {
        month_day date = index_date(d);
        return {month_year(date.month), date.month, date.day};
    }
    civil_date date = {season.start_year, season.start_month, season.start_day};
    for (; d < 0; d++) {
        if (--date.day > 0)
            continue;
        if (--date.month == 0) {
            date.month = 12;
            date.year--;
        }
        date.day = month_length(static_cast<int>(date.year), date.month);
    }
    return date;
}

// "YYYY-MM-DD" of a date, as the exports write dates.
struct iso_text {
    char text[ISO_DATE_SIZE];
};

static iso_text iso_date(civil_date date)
{
    iso_text iso;
    write_date(iso.text, date.year, date.month, date.day);
    return iso;
}

// ---- Writing -------------------------------------------------------------------

// A number of zero or more, right-aligned in width columns.
static void put_number(int value, int width)
{
    char digits[NUMBER_TEXT_SIZE];
    int n = static_cast<int>(write_number(digits, value < 0 ? 0 : value) - digits);
    for (int i = n; i < width; i++)
        put(' ');
    put_text(digits);
}

// Hundredths as a decimal number with two places, right-aligned in width.
static void put_hundredths(int value, int width)
{
    put_number(value / 100, width - 3);
    put('.');
    put(static_cast<char>('0' + value / 10 % 10));
    put(static_cast<char>('0' + value % 10));
}

// A text left-aligned in width columns, as printf's "%-*s" writes ASCII: padded
// by the characters it shows, not its bytes.
static void put_padded(const char *text, int width)
{
    put_text(text);
    for (int pad = padding_for(text, width); pad > 0; pad--)
        put(' ');
}

// ---- Text ------------------------------------------------------------------------
// A row per team, then its games week by week; both fit 80 columns for cities
// of up to CITY_WIDTH characters, and a longer city widens its own rows only.

constexpr int CITY_WIDTH = 14;     // as the day listing's visitor column
constexpr int FIGURE_WIDTH = 6;    // "  Rest", "  1.85"
constexpr int WEEK_WIDTH = 4;      // "  27", " Nov"
constexpr int WEEKS_PER_LINE = 16; // CITY_WIDTH + 16 * WEEK_WIDTH = 78 columns

static const char *const FIGURE_HEADINGS[] = {"Games", "Home", "Away",  "B2B",  "3in4",
                                              "Rest",  "Trip", "Stand", "Light"};

static void text_row(int t, const team_stats &s)
{
    put_padded(team_city(t), CITY_WIDTH);
    const int before_rest[] = {s.games, s.home, s.away, s.back_to_backs, s.three_in_four};
    for (int value : before_rest)
        put_number(value, FIGURE_WIDTH);
    int rest = rest_hundredths(s);
    if (rest < 0)
        put_padded("     -", FIGURE_WIDTH);
    else
        put_hundredths(rest, FIGURE_WIDTH);
    const int after_rest[] = {s.longest_road_trip, s.longest_home_stand, s.light_night_games};
    for (int value : after_rest)
        put_number(value, FIGURE_WIDTH);
    put('\n');
}

// The weeks first..first+count-1 of the weeks table: the month over the first
// week of each month and over the first column, the Mondays' days, and a row
// per team.
static void text_weeks(const selection &sel, const civil_date *mondays, int first, int count)
{
    // The months' row ends with its last month: the blanks before a month are
    // written with it.
    int blanks = CITY_WIDTH;
    for (int w = first; w < first + count; w++) {
        blanks += WEEK_WIDTH;
        if (w > first && mondays[w].month == mondays[w - 1].month)
            continue;
        printf("%*.3s", blanks, month_name(mondays[w].month));
        blanks = 0;
    }
    put('\n');
    put_padded("Team", CITY_WIDTH);
    for (int w = first; w < first + count; w++)
        put_number(mondays[w].day, WEEK_WIDTH);
    put('\n');
    for (int t = 0; t < league().num_teams && t < MAX_TEAMS; t++) {
        if (!selected(sel, t))
            continue;
        put_padded(team_city(t), CITY_WIDTH);
        for (int w = first; w < first + count; w++)
            put_number(figures[t].weeks[w], WEEK_WIDTH);
        put('\n');
    }
}

static void write_text(const selection &sel, day_range range, week_span weeks,
                       const civil_date *mondays)
{
    month_day from = index_date(range.first);
    month_day to = index_date(range.last);
    printf("%s statistics: %s, %d/%d - %d/%d\n", league().title, selection_text(sel), from.month,
           from.day, to.month, to.day);
    put_padded("Team", CITY_WIDTH);
    for (const char *heading : FIGURE_HEADINGS)
        printf("%*s", FIGURE_WIDTH, heading);
    put('\n');
    for (int t = 0; t < league().num_teams && t < MAX_TEAMS; t++)
        if (selected(sel, t))
            text_row(t, figures[t]);
    put_text("\nB2B: games the day after a game. 3in4: games with two others in the three\n"
             "days before. Rest: mean days without a game between games. Trip, Stand: most\n"
             "away, home games in a row. Light: games on days when fewer than half of the\n"
             "league's teams play.\n");
    put_text("\nGames per week, Monday to Sunday:\n");
    // As many lines of weeks as needed, of equal length as far as they go.
    int lines = (weeks.count + WEEKS_PER_LINE - 1) / WEEKS_PER_LINE;
    int per_line = (weeks.count + lines - 1) / lines;
    for (int w = 0; w < weeks.count; w += per_line) {
        if (w > 0)
            put('\n');
        text_weeks(sel, mondays, w, weeks.count - w < per_line ? weeks.count - w : per_line);
    }
}

// ---- JSON (RFC 8259) -----------------------------------------------------------

static void json_field(const char *name, int value)
{
    put_text(", \"");
    put_text(name);
    put_text("\": ");
    put_number(value, 0);
}

static void write_json(const selection &sel, day_range range, week_span weeks,
                       const iso_text *mondays)
{
    put_text("{\n  \"season\": ");
    json_string(league().title);
    put_text(",\n  \"selection\": ");
    json_string(selection_text(sel));
    put_text(",\n  \"from\": \"");
    put_text(iso_date(date_of(range.first)).text);
    put_text("\",\n  \"to\": \"");
    put_text(iso_date(date_of(range.last)).text);
    put_text("\",\n  \"teams\": [");
    const char *separator = "\n    ";
    for (int t = 0; t < league().num_teams && t < MAX_TEAMS; t++) {
        if (!selected(sel, t))
            continue;
        const team_stats &s = figures[t];
        put_text(separator);
        separator = ",\n    ";
        put('{');
        json_team_fields(t);
        json_field("games", s.games);
        json_field("home", s.home);
        json_field("away", s.away);
        json_field("back_to_backs", s.back_to_backs);
        json_field("three_in_four", s.three_in_four);
        put_text(", \"rest_days\": ");
        int rest = rest_hundredths(s);
        if (rest < 0)
            put_text("null");
        else
            put_hundredths(rest, 0);
        json_field("longest_road_trip", s.longest_road_trip);
        json_field("longest_home_stand", s.longest_home_stand);
        json_field("light_night_games", s.light_night_games);
        put_text(", \"weeks\": [");
        for (int w = 0; w < weeks.count; w++) {
            put_text(w == 0 ? "{\"monday\": \"" : ", {\"monday\": \"");
            put_text(mondays[w].text);
            put_text("\", \"games\": ");
            put_number(s.weeks[w], 0);
            put('}');
        }
        put_text("]}");
    }
    put_text(separator[0] == ',' ? "\n  ]\n}\n" : "]\n}\n");
}

// ---- CSV (RFC 4180) --------------------------------------------------------------

static void write_csv(const selection &sel, week_span weeks, const iso_text *mondays)
{
    put_text("code,city,name,games,home,away,back_to_backs,three_in_four,rest_days,"
             "longest_road_trip,longest_home_stand,light_night_games");
    for (int w = 0; w < weeks.count; w++) {
        put(',');
        put_text(mondays[w].text);
    }
    put_text("\r\n");
    for (int t = 0; t < league().num_teams && t < MAX_TEAMS; t++) {
        if (!selected(sel, t))
            continue;
        const team_stats &s = figures[t];
        csv_field(team_code(t));
        put(',');
        csv_field(team_city(t));
        put(',');
        csv_field(team_name(t));
        const int before_rest[] = {s.games, s.home, s.away, s.back_to_backs, s.three_in_four};
        for (int value : before_rest) {
            put(',');
            put_number(value, 0);
        }
        put(',');
        int rest = rest_hundredths(s);
        if (rest >= 0)
            put_hundredths(rest, 0);
        const int after_rest[] = {s.longest_road_trip, s.longest_home_stand, s.light_night_games};
        for (int value : after_rest) {
            put(',');
            put_number(value, 0);
        }
        for (int w = 0; w < weeks.count; w++) {
            put(',');
            put_number(s.weeks[w], 0);
        }
        put_text("\r\n");
    }
}

void report_stats(const selection &sel, day_range range, int format)
{
    week_span weeks = weeksof(range);
    count_games(range, weeks);
    civil_date mondays[MAX_WEEKS];
    for (int w = 0; w < weeks.count; w++)
        mondays[w] = date_of(weeks.first_monday + 7 * w);
    if (format == FORMAT_TEXT) {
        write_text(sel, range, weeks, mondays);
        return;
    }
    iso_text iso_mondays[MAX_WEEKS];
    for (int w = 0; w < weeks.count; w++)
        iso_mondays[w] = iso_date(mondays[w]);
    if (format == FORMAT_JSON)
        write_json(sel, range, weeks, iso_mondays);
    else if (format == FORMAT_CSV)
        write_csv(sel, weeks, iso_mondays);
}
