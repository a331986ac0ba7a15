// Builds a season from its lines: checks that the lines agree with one
// another, computes the calendar with the program's own date core, lays the
// games into the grid, and fills the season value's tables.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "league/cell_code.h"
#include "reader/grid_rules.h"
#include "reader/state.h"
#include "season/date_core.h"
#include "text/bounded_text.h"

namespace
{

static_assert(CELL_TEAMS == MAX_TEAMS, "a cell character for each team a season may have");

bool is_home_cell(char c, int num_notes) { return c == '+' || (c >= 'A' && c < 'A' + num_notes); }

// How the totals count a cell: an away game, a home game, or neither.
enum cell_kind { NO_GAME, AWAY, HOME };

cell_kind kind_of(char c, int num_teams, int num_notes)
{
    int named = team_of_cell(c);
    if ((c >= 'a' && c <= 'z') || (named >= 0 && named < num_teams))
        return AWAY;
    return is_home_cell(c, num_notes) ? HOME : NO_GAME;
}

// Reports a fault of a row as a check of `line`; with `line` 0 it reports
// nothing. True when the search for faults stops: at the first, with `line` 0.
READER_PRINTF(3, 4) bool row_fault(reader_state *state, int line, const char *format, ...)
{
    if (line == 0)
        return true;
    va_list args;
    va_start(args, format);
    add_finding_v(*state, line, 0, true, false, format, args);
    va_end(args);
    return false;
}

// The faults of a grid row on the day `date`, in order of cell, each a check
// of `line` naming the teams by the codes of the season's lines; with `line`
// 0 (and no state) it stops at the first fault and reports nothing. Returns
// the faults found.
int row_faults(reader_state *state, const char *row, int num_teams, int num_notes, const char *date,
               int line)
{
    int faults = 0;
    auto code = [state](int t) { return state != nullptr ? state->lines.teams[t].code : ""; };
    int length = static_cast<int>(std::strlen(row));
    // The cells that name each team, counted in one pass at the first home cell.
    int named_by[MAX_TEAMS];
    bool counted = false;
    for (int t = 0; t < length && t < num_teams; t++) {
        char c = row[t];
        if (c == '-')
            continue;
        int named = team_of_cell(c);
        bool stop = false;
        // A letter always names a team, one past the last included; the other
        // team characters only in a league that large.
        if ((c >= 'a' && c <= 'z') || (named >= 0 && named < num_teams)) {
            int host = named;
            if (host >= num_teams) {
                faults++;
                stop = row_fault(state, line, "the cell of %s on %s names no team: '%c'", code(t),
                                 date, c);
            } else if (host == t) {
                faults++;
                stop = row_fault(state, line, "%s plays itself on %s", code(t), date);
            } else if (!is_home_cell(row[host], num_notes)) {
                faults++;
                stop = row_fault(state, line,
                                 "%s at %s on %s has no home half: the cell of %s is '%c'", code(t),
                                 code(host), date, code(host), row[host]);
            }
        } else if (is_home_cell(c, num_notes)) {
            if (!counted) {
                for (int k = 0; k < MAX_TEAMS; k++)
                    named_by[k] = 0;
                for (int k = 0; k < length; k++)
                    if (int of = team_of_cell(row[k]); of >= 0)
                        named_by[of]++;
                counted = true;
            }
            int visitors = named_by[t];
            if (visitors == 0) {
                faults++;
                stop = row_fault(state, line, "the home game of %s on %s has no visitor", code(t),
                                 date);
            } else if (visitors > 1) {
                faults++;
                stop = row_fault(state, line, "%s is in %d games on %s", code(t), visitors, date);
            }
        } else {
            faults++;
            stop = row_fault(state, line, "the cell of %s on %s is not a game: '%c'", code(t), date,
                             c);
        }
        if (stop)
            break;
    }
    return faults;
}

} // namespace

namespace
{

// Writes "month/day/year" of a date into `out` (room for 32 bytes), as
// findings write dates.
void full_date_text(char *out, const calendar_date &date)
{
    std::memcpy(out, date_words(date.month, date.day, date.year).text, sizeof date_words::text);
}

// A code as the season file writes it, from its number.
struct code_text {
    char text[4];
    explicit code_text(int n)
        : text{static_cast<char>('a' + n / 676), static_cast<char>('a' + n / 26 % 26),
               static_cast<char>('a' + n % 26), 0}
    {
    }
};

// Reports what keeps a game out of the grid, in the order the checks come:
// a date that does not exist, a team that is not the season's or plays
// itself, a note the season lacks, a date outside the season, a day given as
// a row. Only a game with one of these faults comes here.
struct builder {
    reader_state &state;
    int num_teams; // as the team lines declare them, kept or not

    READER_PRINTF(4, 5) void error(int line, int source, const char *format, ...)
    {
        va_list args;
        va_start(args, format);
        add_finding_v(state, line, source, false, false, format, args);
        va_end(args);
    }
    READER_PRINTF(4, 5) void check(int line, int source, const char *format, ...)
    {
        va_list args;
        va_start(args, format);
        add_finding_v(state, line, source, true, false, format, args);
        va_end(args);
    }

    // The day index of a month/day of the season, -1 outside it (or of
    // another year than the season gives that month, for a date of a year);
    // -2 after reporting a date that does not exist in the season's years.
    int day_of(int month, int day, int year, int line, int source)
    {
        int d = month >= 0 && month <= 12 && day >= 0 && day <= 31
                    ? state.grid.day_index[month][day]
                    : -2;
        if (d >= 0 && year != 0 && year != state.grid.year_of_month[month])
            return -1;
        if (d == -2)
            error(line, source, "no such date: %s", date_words(month, day).text);
        return d;
    }

    // Puts a cell of the kind `now` into the grid, keeping the totals of home
    // and away games.
    void set_cell(int d, int t, char c, cell_kind now) const
    {
        char &cell = state.grid.rows[d][t];
        if (cell != '-') {
            cell_kind was = kind_of(cell, num_teams, state.lines.num_notes);
            state.grid.home[t] -= was == HOME;
            state.grid.away[t] -= was == AWAY;
        }
        state.grid.home[t] += now == HOME;
        state.grid.away[t] += now == AWAY;
        cell = c;
    }

    void required();
    void teams();
    void divisions();
    bool dates();
    void date_notes();
    void periods();
    void rows();
    void game_fault(const game_line &g, int d, int v, int h);
    void second_game(const game_line &g, int t, const game_line &other);
    void show_second_game(const game_line &g, int t, const game_line &other);
    int game_day(const game_line &g) const;
    void record_busy(int d) const;
    void lay_again(int k, int d, int v, int h, bool shown);
    void lay_games();
    void clear_grid() const;
    void grid_checks();
};

// The dates of the first and the last game that a games file dates (or a
// game line's instant); false when no game has a year.
bool games_span(const reader_state &state, calendar_date &first, calendar_date &last)
{
    bool any = false;
    auto key = [](const calendar_date &d) { return (d.year * 13 + d.month) * 32 + d.day; };
    for (int k = 0; k < state.lines.num_games; k++) {
        const game_line &g = state.lines.games[k];
        if (g.year == 0)
            continue;
        calendar_date d = {g.month, g.day, g.year};
        if (!any || key(d) < key(first))
            first = d;
        if (!any || key(d) > key(last))
            last = d;
        any = true;
    }
    return any;
}

void builder::required()
{
    calendar_date first{};
    calendar_date last{};
    // Without start and end lines, the season runs from its first game to its last.
    bool dated = (state.lines.start_line == 0 || state.lines.end_line == 0) &&
                 games_span(state, first, last);
    const struct {
        int line;
        const char *keyword;
    } statements[] = {
        {state.lines.title_line, "season"},
        {dated ? -1 : state.lines.start_line, "start"},
        {dated ? -1 : state.lines.end_line, "end"},
    };
    for (const auto &s : statements)
        if (s.line == 0)
            error(0, 0, "no \"%s\" line", s.keyword);
    if (state.lines.num_team_lines == 0)
        error(0, 0, "no teams");
}

void builder::teams()
{
    state.build.indexed = state.lines.by_code.unique;
    state.build.team_of = state.build.indexed ? state.lines.by_code.team : state.build.no_teams;
    // Teams indexed by their codes are of one code each: no second team.
    for (int t = 0; t < state.lines.num_teams && !state.build.indexed; t++) {
        const team_line &team = state.lines.teams[t];
        int first_team = team_of_code(state, team.number);
        if (first_team != t) {
            const team_line &first = state.lines.teams[first_team];
            if (first.source == team.source)
                error(team.line, team.source, "second team \"%s\"; the first is on line %d",
                      team.code, first.line);
            else
                error(team.line, team.source, "second team \"%s\"; the first is on line %d of %s",
                      team.code, first.line,
                      shown_text(state.lines.files[first.source - 1].name).text);
            return;
        }
    }
    if (state.lines.num_team_lines > MAX_TEAMS)
        error(state.lines.extra_team_line, 0, "more than %d teams", MAX_TEAMS);
}

void builder::divisions()
{
    const division_line *seen[MAX_DIVS];
    int num_seen = 0;
    for (int k = 0; k < state.lines.num_divisions; k++) {
        const division_line &d = state.lines.divisions[k];
        if (num_seen == MAX_DIVS) {
            error(d.line, 0, "more than %d divisions", MAX_DIVS);
            break;
        }
        const division_line *first = nullptr;
        for (int s = 0; s < num_seen && first == nullptr; s++)
            if (std::strcmp(seen[s]->code, d.code) == 0)
                first = seen[s];
        if (first != nullptr)
            error(d.line, 0, "second division \"%s\"; the first is on line %d", d.code,
                  first->line);
        else
            seen[num_seen++] = &d;
        if (d.num_members > MAX_DIV_SIZE)
            error(d.line, 0, "more than %d members in a division", MAX_DIV_SIZE);
        const char *member = d.first_member;
        for (int m = 0; m < d.num_members; m++) {
            if (state.build.indexed && team_of_code(state, code_number(member)) < 0)
                check(d.line, 0, "member \"%s\" of division %s names no team", member, d.code);
            member += std::strlen(member) + 1;
            member += std::strspn(member, " \t");
        }
        state.build.div_size =
            d.num_members > state.build.div_size ? d.num_members : state.build.div_size;
    }
}

bool builder::dates()
{
    calendar_date first_game{};
    calendar_date last_game{};
    bool dated = (state.lines.start_line == 0 || state.lines.end_line == 0) &&
                 games_span(state, first_game, last_game);
    const calendar_date s = state.lines.start_line != 0 ? state.lines.start : first_game;
    const calendar_date e = state.lines.end_line != 0 ? state.lines.end : last_game;
    full_date_text(state.build.start_date, s);
    full_date_text(state.build.end_date, e);
    bool ok = (state.lines.start_line != 0 || dated) && (state.lines.end_line != 0 || dated);
    if (ok && dated && state.lines.start_line == 0 && state.lines.end_line == 0 &&
        (e.year > s.year + 1 ||
         (e.year == s.year + 1 && (e.month > s.month || (e.month == s.month && e.day >= s.day))))) {
        error(0, 0,
              "the games run from %s to %s, longer than a season; give its \"start\" and "
              "\"end\" lines",
              state.build.start_date, state.build.end_date);
        return false;
    }
    if (state.lines.start_line != 0 && !is_real_date(s.year, s.month, s.day)) {
        error(state.lines.start_line, 0, "no such date: %s", state.build.start_date);
        ok = false;
    }
    if (state.lines.end_line != 0 && !is_real_date(e.year, e.month, e.day)) {
        error(state.lines.end_line, 0, "no such date: %s", state.build.end_date);
        ok = false;
    }
    // The revision's date becomes every event's stamp: a date that exists.
    const calendar_date &r = state.lines.revision_date;
    if (state.lines.revision_line != 0 && !is_real_date(r.year, r.month, r.day)) {
        char revision_date[32];
        full_date_text(revision_date, r);
        error(state.lines.revision_line, 0, "no such date: %s", revision_date);
    }
    if (!ok)
        return false;

    bool wraps = s.month > e.month;
    if (e.year != s.year + (wraps ? 1 : 0)) {
        error(state.lines.end_line, 0, "%s",
              wraps ? "a season that crosses a new year must end in the next year"
                    : "the season must end in the year it starts");
        return false;
    }
    if (!wraps && (e.month < s.month || (e.month == s.month && e.day < s.day))) {
        error(state.lines.end_line, 0, "the season ends before it starts");
        return false;
    }
    // The calendar keeps one length of February, the end year's; a season that
    // crosses a new year from February holds the February of its start year too.
    if (wraps && s.month == 2 && is_leap_year(s.year) != is_leap_year(e.year)) {
        error(state.lines.start_line, 0,
              "the season holds February %d, which is not as long as February %d of its end "
              "year",
              s.year, e.year);
        return false;
    }
    state.build.months = season_month_tables(e.year, e.month);
    state.build.span = make_season_span(state.build.months, s.month, s.day, e.month, e.day);
    state.build.end_year = e.year;
    state.build.length = state.build.span.season_length;
    // The day index of every date, as span_day_index gives it: counted from
    // the start day in the start month, from the index of the first day in
    // every other month of the season.
    for (int month = 0; month <= 12; month++) {
        state.grid.year_of_month[month] = wraps && month < s.month ? e.year : s.year;
        short *index = state.grid.day_index[month];
        const int length = month >= 1 ? state.build.months.days_in_month[month] : 0;
        bool in =
            wraps ? month >= s.month || month <= e.month : month >= s.month && month <= e.month;
        const int first =
            month == s.month ? -s.day
            : in ? span_day_index(state.build.span, state.build.months.days_before, month, 1) - 1
                 : 0;
        // The season's days of the month run from `low` to `high`: first +
        // day of each, -1 before and after, -2 for a day the month lacks.
        // (A loop of shorts, which the compiler makes a few vector operations.)
        const auto base = static_cast<short>(in ? first : -1);
        const auto step = static_cast<short>(in ? 1 : 0);
        for (short day = 0; day < 32; day++)
            index[day] = static_cast<short>(base + step * day);
        int low = !in ? length + 1 : month == s.month ? s.day : 1;
        int high = !in ? length : month == e.month ? e.day : length;
        for (int day = 1; day < low && day <= length && in; day++)
            index[day] = -1;
        for (int day = high + 1; day <= length; day++)
            index[day] = -1;
        for (int day = length + 1; day < 32; day++)
            index[day] = -2;
        index[0] = -2;
    }

    int actual = gregorian_weekday(s.year, s.month, s.day);
    // A start without its weekday, or a season dated by its games, is on the date's.
    if (state.lines.start_dow == nullptr || state.lines.start_line == 0) {
        state.lines.start_dow = WEEKDAY_NAMES[actual];
        return true;
    }
    int named = weekday_number(state.lines.start_dow);
    if (named < 0)
        check(state.lines.start_line, 0, "\"%s\" is not a weekday name; %s is a %s",
              shown_text(state.lines.start_dow).text, state.build.start_date,
              WEEKDAY_NAMES[actual]);
    else if (named != actual)
        check(state.lines.start_line, 0, "%s is a %s, not a %s", state.build.start_date,
              WEEKDAY_NAMES[actual], state.lines.start_dow);
    return true;
}

void builder::date_notes()
{
    for (int k = 0; k < state.lines.num_date_notes; k++) {
        const date_note_line &n = state.lines.date_notes[k];
        if (day_of(n.month, n.day, n.year, n.line, 0) == -1)
            check(n.line, 0, "date note for %s is outside the season",
                  date_words(n.month, n.day).text);
    }
}

void builder::periods()
{
    if (state.lines.period_name_line == 0) {
        for (int k = 0; k < state.lines.num_periods; k++)
            error(state.lines.periods[k].line, 0, "a period, but no \"period-name\" line");
        return;
    }
    int next = -1; // the day after the previous period
    for (int k = 0; k < state.lines.num_periods; k++) {
        const period_line &p = state.lines.periods[k];
        int number = k + 1;
        int first = day_of(p.month, p.day, p.year, p.line, 0);
        if (first == -1) {
            check(p.line, 0, "period %d starts outside the season", number);
        } else if (first >= 0) {
            if (next >= 0 && first != next)
                check(p.line, 0, "period %d does not start the day after period %d ends", number,
                      number - 1);
            if (first + p.length > state.build.length)
                check(p.line, 0, "period %d runs past the end of the season", number);
            next = first + p.length;
        }
    }
}

void builder::rows()
{
    for (int k = 0; k < state.lines.num_rows; k++) {
        const row_line &r = state.lines.rows[k];
        int d = day_of(r.month, r.day, r.year, r.line, 0);
        if (r.num_cells != num_teams) {
            error(r.line, 0, "row of %d cells; the season has %d teams", r.num_cells, num_teams);
            continue;
        }
        bool ok = true;
        for (int t = 0; t < r.num_cells && ok; t++) {
            char c = r.cells[t];
            if (c >= 'A' && c < 'A' + MAX_NOTES && c - 'A' >= state.lines.num_notes) {
                error(r.line, 0, "note letter %c has no note", c);
                ok = false;
            } else if (static_cast<unsigned char>(c) > 0x7e) {
                error(r.line, 0, "a cell that is not a printable ASCII character");
                ok = false;
            }
        }
        if (!ok || d == -2)
            continue;
        if (d == -1) {
            check(r.line, 0, "row for %s is outside the season", date_words(r.month, r.day).text);
            continue;
        }
        if (state.grid.row_given[d] != 0) {
            error(r.line, 0, "second row for %s; the first is on line %d",
                  date_words(r.month, r.day).text, state.grid.row_given[d]);
            continue;
        }
        state.grid.row_given[d] = r.line;
        if (num_teams <= MAX_TEAMS)
            for (int t = 0; t < num_teams; t++)
                set_cell(d, t, r.cells[t], kind_of(r.cells[t], num_teams, state.lines.num_notes));
    }
}

[[gnu::noinline]] void builder::game_fault(const game_line &g, int d, int v, int h)
{
    if (d == -2)
        error(g.line, g.source, "no such date: %s", date_words(g.month, g.day).text);
    if (v < 0 || h < 0) {
        if (state.build.indexed)
            error(g.line, g.source, "unknown team \"%s\"",
                  code_text(v < 0 ? g.visitor : g.host).text);
    } else if (v == h) {
        error(g.line, g.source, "%s cannot play itself", code_text(g.visitor).text);
    } else if (g.note != 0 && g.note - 'A' >= state.lines.num_notes) {
        error(g.line, g.source, "note letter %c has no note", g.note);
    } else if (d == -1) {
        // The date of a game as its file gives it: with its year from a games file.
        check(g.line, g.source, "game on %s is outside the season",
              (g.year != 0 ? date_words(g.month, g.day, g.year) : date_words(g.month, g.day)).text);
    } else if (d >= 0) {
        error(g.line, g.source, "a game on %s, a day given as a row on line %d%s",
              date_words(g.month, g.day).text, state.grid.row_given[d],
              g.source != 0 ? " of the season file" : "");
    }
}

// Reports team t, already in the game `other` on the day of game g.
void builder::second_game(const game_line &g, int t, const game_line &other)
{
    if (finding_formatted(state, g.line, g.source, true, false))
        show_second_game(g, t, other);
    else
        add_unshown_check(state, g.line, g.source);
}

// The same, of a finding that is shown.
[[gnu::noinline]] void builder::show_second_game(const game_line &g, int t, const game_line &other)
{
    // Where the other game was given, as seen from this one.
    char place[SHOWN_SIZE + 64];
    int n = std::snprintf(place, sizeof place, "line %d", other.line);
    if (other.source != g.source && n > 0)
        std::snprintf(place + n, sizeof place - static_cast<std::size_t>(n), " of %s",
                      other.source == 0
                          ? "the season file"
                          : shown_text(state.lines.files[other.source - 1].name).text);
    // The games of the team that day are no whole games of the grid: a
    // season that says more of its games says what they lose.
    check(g.line, g.source, "%s already plays on %s, on %s%s", state.lines.teams[t].code,
          date_words(g.month, g.day).text, place,
          state.lines.has_facts ? "; its games that day have no start, arena, status or id" : "");
}

// The day index of game g's date: -1 outside the season, -2 for no such date.
[[gnu::noinline]] int builder::game_day(const game_line &g) const
{
    if (g.month > 12 || g.day > 31)
        return -2;
    // A games file's date of another year than the season gives that month.
    return g.year != 0 && g.year != state.grid.year_of_month[g.month]
               ? -1
               : state.grid.day_index[g.month][g.day];
}

// The first game of each team on day d, from the day's first team in two
// games on: until then, each host's one game.
void builder::record_busy(int d) const
{
    season_grid &grid = state.grid;
    if (grid.busy_kept[d])
        return;
    grid.busy_kept[d] = true;
    const game_line *games = state.lines.games;
    const std::int8_t *team_of = state.build.team_of;
    const unsigned short *host_game = grid.host_game[d];
    unsigned short *busy = grid.busy[d];
    for (std::uint64_t hosts = grid.hosts[d]; hosts != 0; hosts &= hosts - 1) {
        int h = std::countr_zero(hosts);
        unsigned short game = host_game[h];
        int v = team_of[games[game - 1].visitor] - 1;
        busy[v] = busy[h] = game;
    }
}

// Lays game k, of a team that already has a cell on day d: the second game
// of a team that day (a fixture's clash), reported with the first. The
// teams with a cell that day are those in a game. Unless the check is
// `shown`, it is counted alone: no game of a day is then named beside
// another, and none is kept as a team's first game that day.
[[gnu::noinline]] void builder::lay_again(int k, int d, int v, int h, bool shown)
{
    if (shown)
        record_busy(d);
    // Read before a cell is stored: a character may be any of these to the compiler.
    season_grid &grid = state.grid;
    const game_line *games = state.lines.games;
    const game_line &g = games[k];
    char *row = grid.rows[d];
    unsigned short *busy = grid.busy[d];
    auto game = static_cast<unsigned short>(k + 1);
    const std::uint64_t bv = std::uint64_t{1} << v;
    const std::uint64_t bh = std::uint64_t{1} << h;
    const char was_v = row[v];
    const char was_h = row[h];
    grid.hosts[d] |= bh;
    grid.host_game[d][h] = game;
    grid.twice[d] |= (was_v != '-' ? bv : 0) | (was_h != '-' ? bh : 0);
    // The team already in a game (the visitor, if both are), reported once
    // the cells are laid; a team's first game that day. (A row of more teams
    // than a grid holds ends at once: its 0 is no game.)
    const bool busy_v = was_v != '-' && was_v != 0;
    const bool busy_h = was_h != '-' && was_h != 0;
    const int again = busy_v ? v : busy_h ? h : -1;
    if (shown && !busy_v)
        busy[v] = game;
    if (shown && !busy_h)
        busy[h] = game;
    // The totals of home and away games, without the cells each team had:
    // a day of games laid has a team's cell for an away game, '+' or a
    // note's letter for a home game.
    int *home = grid.home;
    int *away = grid.away;
    if (busy_v) {
        bool was_away = team_of_cell(was_v) >= 0;
        away[v] -= was_away;
        home[v] -= !was_away;
    }
    if (busy_h) {
        bool was_away = team_of_cell(was_h) >= 0;
        away[h] -= was_away;
        home[h] -= !was_away;
    }
    away[v]++;
    home[h]++;
    row[v] = TEAM_CELLS[h];
    row[h] = g.note != 0 ? g.note : '+';
    if (again >= 0 && shown)
        second_game(g, again, games[busy[again] - 1]);
    else if (again >= 0)
        add_unshown_check(state, g.line, g.source);
}

void builder::lay_games()
{
    // Read once for all the games: the grid's cells are characters, which
    // might be any of these to the compiler.
    const game_line *games = state.lines.games;
    const int num_games = state.lines.num_games;
    const std::int8_t *team_of = state.build.team_of;
    const int num_notes = state.lines.num_notes;
    season_grid &grid = state.grid;
    // The day of the last date met, and its row unless a day given as a row
    // or outside the season: a games file mostly gives the games of a day
    // together. Once a day has a team in two games, its games keep each
    // team's game.
    std::uint32_t date = 0xffffffffu; // none: no date is of the year 65535
    int d = -2;
    char *row = nullptr;
    bool keep_busy = false;
    // The checks of a fixture the caller shows none of are counted alone.
    const bool shown = !unshown_checks(state);
    // The host's cell of a game of each note character: '+' for none, the
    // letter of a note the season has, 0 for any other.
    char host_cell[256] = {};
    host_cell[0] = '+';
    for (int n = 0; n < num_notes; n++)
        host_cell['A' + n] = static_cast<char>('A' + n);
    for (int k = 0; k < num_games; k++) {
        const game_line &g = games[k];
        const std::uint32_t game_date =
            std::uint32_t{g.year} | std::uint32_t{g.month} << 16 | std::uint32_t{g.day} << 24;
        if (game_date != date) {
            date = game_date;
            d = game_day(g);
            row = d >= 0 && grid.row_given[d] == 0 ? grid.rows[d] : nullptr;
            keep_busy = d >= 0 && grid.busy_kept[d];
        }
        int v = team_of[g.visitor] - 1;
        int h = team_of[g.host] - 1;
        const char cell = host_cell[static_cast<unsigned char>(g.note)];
        if (row == nullptr || (v | h) < 0 || v == h || cell == 0) {
            game_fault(g, d, v, h);
            continue;
        }
        // A visitor's cell names a team of the season, a host's is '+' or a
        // note's letter: a cell of neither team yet is a day each is free.
        if (row[v] != '-' || row[h] != '-') {
            lay_again(k, d, v, h, shown);
            keep_busy = shown;
            continue;
        }
        row[v] = TEAM_CELLS[h];
        row[h] = cell;
        grid.away[v]++;
        grid.home[h]++;
        auto game = static_cast<unsigned short>(k + 1);
        grid.hosts[d] |= std::uint64_t{1} << h;
        grid.host_game[d][h] = game;
        if (keep_busy)
            grid.busy[d][v] = grid.busy[d][h] = game;
    }
}

void builder::grid_checks()
{
    for (int d = 0; d < state.build.length && state.lines.num_rows > 0; d++) {
        if (state.grid.row_given[d] == 0)
            continue;
        month_day date = span_index_date(state.build.span, state.build.months.days_in_month, d);
        row_faults(&state, state.grid.rows[d], num_teams, state.lines.num_notes,
                   date_words(date.month, date.day).text, state.grid.row_given[d]);
    }
    for (int t = 0; t < num_teams; t++) {
        if (state.grid.home[t] == state.grid.away[t])
            continue;
        const team_line &team = state.lines.teams[t];
        // "CODE has H home and A away games", without a printf's cost.
        char *text = finding_text(state, team.line, team.source, true, true);
        if (text == nullptr)
            continue;
        bounded_text out = text_into(text, FINDING_TEXT_SIZE);
        add_text(out, team.code);
        add_text(out, " has ");
        add_number(out, state.grid.home[t]);
        add_text(out, " home and ");
        add_number(out, state.grid.away[t]);
        add_text(out, " away games");
        end_text(out);
    }
}

// The cells of a row of no games.
struct empty_row {
    char cells[MAX_TEAMS];
};
constexpr empty_row make_empty_row()
{
    empty_row r{};
    for (char &c : r.cells)
        c = '-';
    return r;
}
constexpr empty_row EMPTY_ROW = make_empty_row();

// Empties the grid of a season whose dates are good, and the totals.
void builder::clear_grid() const
{
    int width = num_teams <= MAX_TEAMS ? num_teams : 0;
    auto days = static_cast<std::size_t>(state.build.length);
    season_grid &grid = state.grid;
    // A row's cells, MAX_TEAMS of them, in a few stores; then its 0.
    for (std::size_t d = 0; d < days; d++) {
        std::memcpy(grid.rows[d], EMPTY_ROW.cells, sizeof EMPTY_ROW.cells);
        grid.rows[d][width] = 0;
    }
    // No day is given as a row yet, and no team is busy, nor hosts a game.
    std::memset(grid.row_given, 0, days * sizeof grid.row_given[0]);
    std::memset(grid.hosts, 0, days * sizeof grid.hosts[0]);
    std::memset(grid.twice, 0, days * sizeof grid.twice[0]);
    std::memset(grid.busy_kept, 0, days * sizeof grid.busy_kept[0]);
    for (int t = 0; t < MAX_TEAMS; t++)
        grid.home[t] = grid.away[t] = 0;
}

// Fills the season value from the lines and the grid.
void fill(reader_state &state, season_data &out)
{
    for (int t = 0; t < state.lines.num_teams; t++)
        state.build.teams[t] = {state.lines.teams[t].city, state.lines.teams[t].name,
                                state.lines.teams[t].code};
    int num_divs = state.lines.num_divisions < MAX_DIVS ? state.lines.num_divisions : MAX_DIVS;
    // The value's readers read the first num_divs alone.
    for (int k = 0; k < num_divs; k++) {
        division &div = state.build.divisions[k];
        div = {nullptr, {}, nullptr};
        const division_line &d = state.lines.divisions[k];
        div.name = d.name;
        div.code = d.code;
        const char *member = d.first_member;
        for (int m = 0; m < d.num_members && m < MAX_DIV_SIZE; m++) {
            div.members[m] = member;
            member += std::strlen(member) + 1;
            member += std::strspn(member, " \t");
        }
    }
    for (int k = 0; k < MAX_NOTES; k++)
        state.build.notes[k] = k < state.lines.num_notes ? state.lines.notes[k].text : nullptr;
    for (int k = 0; k < state.lines.num_date_notes; k++) {
        const date_note_line &n = state.lines.date_notes[k];
        state.build.date_notes[k] = {n.month, n.day, n.text};
    }
    state.build.date_notes[state.lines.num_date_notes] = {0, 0, nullptr};
    state.build.periods[0] = {0, 0, 0};
    for (int k = 0; k < state.lines.num_periods; k++)
        state.build.periods[k] = {state.lines.periods[k].day, state.lines.periods[k].month,
                                  state.lines.periods[k].length};
    const char **schedule = state.build.schedule;
    for (int d = 0, length = state.build.length; d < length; d++)
        schedule[d] = state.grid.rows[d];
    out = {
        .title = state.lines.title,
        .credit = state.lines.credit_line != 0 ? state.lines.credit : "",
        .start_date = state.build.start_date,
        .end_date = state.build.end_date,
        .start_dow = state.lines.start_dow,
        .period_name = state.lines.period_name_line != 0 ? state.lines.period_name : "",
        .num_teams = state.lines.num_teams,
        .num_divs = num_divs,
        .div_size = state.build.div_size,
        .num_periods = state.lines.period_name_line != 0 ? state.lines.num_periods : -1,
        .num_notes = state.lines.num_notes,
        .num_rows = state.build.length,
        .teams = state.build.teams,
        .divisions = state.build.divisions,
        .notes = state.build.notes,
        .date_notes = state.build.date_notes,
        .periods = state.build.periods,
        .schedule = state.build.schedule,
        .num_facts = 0,
        .facts = nullptr,
        .day_facts = nullptr,
        .fact_texts = nullptr,
        .zone = nullptr,
        .game_minutes = DEFAULT_GAME_MINUTES,
        .revision = 0,
        .revision_year = 0,
        .revision_month = 0,
        .revision_day = 0,
        .has_results = false,
        .decisions_known = false,
        .ranking = DEFAULT_RANKING,
    };
    if (state.lines.points_line != 0)
        for (int k = 0; k < NUM_POINTS; k++)
            out.ranking.points[k] = state.lines.ranking.points[k];
    if (state.lines.tiebreak_line != 0) {
        out.ranking.num_tiebreaks = state.lines.ranking.num_tiebreaks;
        for (int k = 0; k < MAX_TIEBREAKS; k++)
            out.ranking.tiebreaks[k] =
                k < state.lines.ranking.num_tiebreaks ? state.lines.ranking.tiebreaks[k] : 0;
    }
}

} // namespace

bool row_is_whole_games(const char *cells, int num_teams, int num_notes)
{
    return row_faults(nullptr, cells, num_teams, num_notes, "", 0) == 0;
}

void build_season(reader_state &state, season_data &out)
{
    builder bl{state, state.lines.num_team_lines};
    state.build.length = 0;
    state.build.div_size = 0;
    bl.required();
    bl.teams();
    bl.divisions();
    if (bl.dates()) {
        bl.clear_grid();
        bl.date_notes();
        bl.periods();
        bl.rows();
        bl.lay_games();
    }
    if (errors_so_far(state) == 0)
        bl.grid_checks();
    fill(state, out);
}
