// Builds the tables of a season from its source: checks that the lines agree
// with one another, computes the calendar, and lays the games into the grid.
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "csv_games.h"
#include "grid_check.h"
#include "league/cell_code.h"
#include "parse.h"

namespace
{

// Collects findings about one parsed season while filling its tables, all through references into
// the caller's data. The teams come first, since their positions in team_index are the cell
// positions that games use and the names that divisions are checked against. A calendar from
// dates() must exist before day_of can turn month and day into a row index, so date notes,
// periods, rows and games run only after it succeeds. Rows go in before games, which refuse a day
// that a row has already claimed. The grid checks read the finished grid and come last.
struct builder {
    season_tables &out;
    std::vector<finding> &found;
    const season_source &src;
    std::map<std::string, int> team_index;

    // An error makes compile_season return false. A check leaves the season compiled, and
    // findings_fail later decides whether it counts.
    void error(int line, std::string text) { found.push_back({line, false, std::move(text)}); }
    void check(int line, std::string text) { found.push_back({line, true, std::move(text)}); }
    // The overloads for a game also carry its source, because a line number alone does not tell
    // which file the game came from.
    void error(const game_entry &g, std::string text)
    {
        found.push_back({g.line, false, std::move(text), g.source});
    }
    void check(const game_entry &g, std::string text)
    {
        found.push_back({g.line, true, std::move(text), g.source});
    }

    // Where a game was given, as seen from a finding about game g.
    std::string game_place(const game_entry &g, const game_entry &other) const
    {
        std::string place = "line " + std::to_string(other.line);
        if (other.source == g.source)
            return place;
        if (other.source == 0)
            return place + " of the season file";
        // Source 0 is the season file and source k is the games file at index k - 1, so source 2
        // is game_files[1].
        return place + " of " + src.game_files[static_cast<std::size_t>(other.source - 1)].name;
    }

    // The date of a game as its file gives it: with its year from a games file.
    static std::string game_date(const game_entry &g)
    {
        return g.year != 0 ? date_text(full_date{g.month, g.day, g.year})
                           : date_text(g.month, g.day);
    }

    // The day index of a month/day of the season, -1 outside it; -2 after
    // reporting a date that does not exist in the season's years.
    int day_of(int month, int day, int line)
    {
        const season_calendar &cal = out.calendar;
        // The month is tested first because it indexes days_in_month. The table comes from the
        // season's calendar, so this must not run before dates() has set it.
        if (month < 1 || month > 12 || day < 1 || day > cal.months.days_in_month[month]) {
            error(line, "no such date: " + date_text(month, day));
            return -2;
        }
        return calendar_day_index(cal, month, day);
    }

    void required();
    bool dates();
    void teams();
    void divisions();
    void date_notes();
    void periods();
    void rows(std::vector<int> &row_given);
    void games(const std::vector<int> &row_given);
    void grid_checks();
};

void builder::required()
{
    const std::pair<int, const char *> statements[] = {
        {src.title_line, "season"},
        {src.credit_line, "credit"},
        {src.start_line, "start"},
        {src.end_line, "end"},
    };
    for (const auto &[line, keyword] : statements)
        if (line == 0)
            error(0, std::string("no \"") + keyword + "\" line");
    if (src.teams.empty())
        error(0, "no teams");
}

bool builder::dates()
{
    // A missing start or end is not reported here, because required() has already done so. Both
    // dates are tested before returning, so two bad dates give two findings.
    bool ok = src.start_line != 0 && src.end_line != 0;
    if (src.start_line != 0 && !is_real_date(src.start)) {
        error(src.start_line, "no such date: " + src.start_text);
        ok = false;
    }
    if (src.end_line != 0 && !is_real_date(src.end)) {
        error(src.end_line, "no such date: " + src.end_text);
        ok = false;
    }
    if (!ok)
        return false;

    const full_date &s = src.start;
    const full_date &e = src.end;
    // Only the months decide whether the season crosses a new year. October 2023 to April 2024
    // wraps, since 10 > 4, and must end in 2023 + 1. October 2023 to October 2024 does not wrap
    // and is refused, so a month never belongs to two years of one season.
    bool wraps = s.month > e.month;
    if (e.year != s.year + (wraps ? 1 : 0)) {
        error(src.end_line, wraps ? "a season that crosses a new year must end in the next year"
                                  : "the season must end in the year it starts");
        return false;
    }
    if (!wraps && (e.month < s.month || (e.month == s.month && e.day < s.day))) {
        error(src.end_line, "the season ends before it starts");
        return false;
    }
    // The calendar keeps one length of February, the end year's; a season that
    // crosses a new year from February holds the February of its start year too.
    if (wraps && s.month == 2 && is_leap_year(s.year) != is_leap_year(e.year)) {
        error(src.start_line, "the season holds February " + std::to_string(s.year) +
                                  ", which is not as long as February " + std::to_string(e.year) +
                                  " of its end year");
        return false;
    }
    out.calendar = make_calendar(s, e);

    // The weekday is worked out from the start date, and the word in the source is only compared
    // with it. A wrong word is a check, so the calendar stays usable and the result is still true.
    int named = weekday_number(src.start_dow);
    int actual = weekday_of_date(s);
    if (named < 0)
        check(src.start_line, "\"" + src.start_dow + "\" is not a weekday name; " + src.start_text +
                                  " is a " + WEEKDAY_NAMES[actual]);
    else if (named != actual)
        check(src.start_line,
              src.start_text + " is a " + WEEKDAY_NAMES[actual] + ", not a " + src.start_dow);
    return true;
}

void builder::teams()
{
    for (const team_entry &t : src.teams) {
        if (team_index.size() == SEASON_MAX_TEAMS) {
            error(t.line, "more than " + std::to_string(SEASON_MAX_TEAMS) + " teams");
            break;
        }
        // The map's size before the insertion becomes the new team's index. It equals the team's
        // position in src.teams only while no code repeats.
        auto [it, fresh] = team_index.emplace(t.code, static_cast<int>(team_index.size()));
        if (!fresh) {
            error(t.line, "second team \"" + t.code + "\"; the first is on line " +
                              std::to_string(src.teams[static_cast<std::size_t>(it->second)].line));
            // An empty index tells the later steps that team names cannot be judged, so they keep
            // quiet about unknown names instead of adding a finding for each one. The message
            // above must be built first, as it uses the entry being cleared.
            team_index.clear();
            break;
        }
    }
}

void builder::divisions()
{
    std::map<std::string, int> seen;
    for (const division_entry &d : src.divisions) {
        if (seen.size() == SEASON_MAX_DIVS) {
            error(d.line, "more than 26 divisions");
            break;
        }
        // The map keeps the line of the first division with a code, since emplace leaves an
        // existing entry alone. A repeated division still has its members checked below.
        auto [it, fresh] = seen.emplace(d.code, d.line);
        if (!fresh)
            error(d.line, "second division \"" + d.code + "\"; the first is on line " +
                              std::to_string(it->second));
        if (d.members.size() > SEASON_MAX_MEMBERS)
            error(d.line,
                  "more than " + std::to_string(SEASON_MAX_MEMBERS) + " members in a division");
        for (const std::string &m : d.members)
            if (!team_index.empty() && team_index.count(m) == 0)
                check(d.line, "member \"" + m + "\" of division " + d.code + " names no team");
        // Ends as the size of the largest division, with repeated ones included.
        out.div_size = std::max(out.div_size, static_cast<int>(d.members.size()));
    }
}

void builder::date_notes()
{
    for (const date_note_entry &n : src.date_notes)
        if (day_of(n.month, n.day, n.line) == -1)
            check(n.line, "date note for " + date_text(n.month, n.day) + " is outside the season");
}

void builder::periods()
{
    if (src.period_name_line == 0) {
        for (const period_entry &p : src.periods)
            error(p.line, "a period, but no \"period-name\" line");
        return;
    }
    // Set only once a period name is known; without one the periods are errors and the count is
    // left as it was.
    out.num_periods = static_cast<int>(src.periods.size());
    int next = -1; // the day after the previous period
    int number = 0;
    for (const period_entry &p : src.periods) {
        number++;
        int first = day_of(p.month, p.day, p.line);
        std::string what = "period " + std::to_string(number);
        if (first == -1) {
            check(p.line, what + " starts outside the season");
        } else if (first >= 0) {
            // A period at day 0 with length 7 makes next 7, so the following one must start at day
            // 7. The first period has nothing before it and may start on any day of the season.
            if (next >= 0 && first != next)
                check(p.line, what + " does not start the day after period " +
                                  std::to_string(number - 1) + " ends");
            // An end equal to season_length is allowed, since next is the day after the period. In
            // a season of 182 days, length 7 fits from day 175 but not from day 176.
            if (first + p.length > out.calendar.span.season_length)
                check(p.line, what + " runs past the end of the season");
            next = first + p.length;
        }
    }
}

void builder::rows(std::vector<int> &row_given)
{
    int num_teams = static_cast<int>(src.teams.size());
    for (const row_entry &r : src.rows) {
        // The date is looked up before the cells are counted, so a line with both faults gets both
        // findings.
        int d = day_of(r.month, r.day, r.line);
        // The grid checks index their home and away counts by cell position, so a row of another
        // width must not reach the grid.
        if (static_cast<int>(r.cells.size()) != num_teams) {
            error(r.line, "row of " + std::to_string(r.cells.size()) + " cells; the season has " +
                              std::to_string(num_teams) + " teams");
            continue;
        }
        bool ok = true;
        for (char c : r.cells) {
            // Note letters count from A in the order of the notes. With two notes, A and B are
            // accepted, while C gives 2 >= 2 and is refused.
            if (c >= 'A' && c < 'A' + SEASON_MAX_NOTES &&
                c - 'A' >= static_cast<int>(src.notes.size())) {
                error(r.line, std::string("note letter ") + c + " has no note");
                ok = false;
                break;
            }
            // The cast matters where char is signed: a byte of 0x80 or more would be negative
            // there and pass the comparison.
            if (static_cast<unsigned char>(c) > 0x7e) {
                error(r.line, "a cell that is not a printable ASCII character");
                ok = false;
                break;
            }
        }
        if (!ok || d == -2)
            continue;
        if (d == -1) {
            check(r.line, "row for " + date_text(r.month, r.day) + " is outside the season");
            continue;
        }
        std::size_t k = static_cast<std::size_t>(d);
        if (row_given[k] != 0) {
            error(r.line, "second row for " + date_text(r.month, r.day) +
                              "; the first is on line " + std::to_string(row_given[k]));
            continue;
        }
        // The line number doubles as the mark that the day is taken. It serves the test for a
        // second row, the refusal in games() and the choice of rows in grid_checks().
        row_given[k] = r.line;
        out.rows[k] = r.cells;
    }
}

void builder::games(const std::vector<int> &row_given)
{
    // The game each team plays on a day, to find a second one.
    std::map<std::pair<int, int>, const game_entry *> busy;
    for (const game_entry &g : src.games) {
        // A games file's date of another year than the season gives that month.
        int year = out.calendar.span.wraps && g.month < out.calendar.span.start_month
                       ? out.calendar.end_year
                       : src.start.year;
        // A date with the wrong year skips day_of and counts as outside the season. A year of 0
        // means the game gave none, so only its month and day are used.
        int d = g.year != 0 && g.year != year ? -1 : day_of(g.month, g.day, g.line);
        auto v = team_index.find(g.visitor);
        auto h = team_index.find(g.host);
        if (v == team_index.end() || h == team_index.end()) {
            // Stays silent when the index was emptied by a repeated team code, though the game is
            // still skipped.
            if (!team_index.empty())
                error(g, "unknown team \"" + (v == team_index.end() ? g.visitor : g.host) + "\"");
            continue;
        }
        if (v == h) {
            error(g, g.visitor + " cannot play itself");
            continue;
        }
        if (g.note != 0 && g.note - 'A' >= static_cast<int>(src.notes.size())) {
            error(g, std::string("note letter ") + g.note + " has no note");
            continue;
        }
        if (d == -2)
            continue;
        if (d == -1) {
            check(g, "game on " + game_date(g) + " is outside the season");
            continue;
        }
        std::size_t k = static_cast<std::size_t>(d);
        if (row_given[k] != 0) {
            error(g, "a game on " + date_text(g.month, g.day) + ", a day given as a row on line " +
                         std::to_string(row_given[k]) +
                         (g.source != 0 ? " of the season file" : ""));
            continue;
        }
        for (int t : {v->second, h->second}) {
            // The entry keeps a pointer to the first game of that team on that day, which holds
            // because src.games does not change during the loop.
            auto [it, fresh] = busy.emplace(std::make_pair(d, t), &g);
            if (!fresh) {
                check(g, src.teams[static_cast<std::size_t>(t)].code + " already plays on " +
                             date_text(g.month, g.day) + ", on " + game_place(g, *it->second));
                // Leaves only the loop over the two teams, so a game gets at most one such
                // finding. It is still laid into the grid, over what the earlier game put in the
                // same cells.
                break;
            }
        }
        std::string &row = out.rows[k];
        // The visitor's cell names the host, and the host's cell holds the note letter, or + when
        // there is no note.
        row[static_cast<std::size_t>(v->second)] = TEAM_CELLS[h->second];
        row[static_cast<std::size_t>(h->second)] = g.note != 0 ? g.note : '+';
    }
}

void builder::grid_checks()
{
    int num_teams = static_cast<int>(src.teams.size());
    int num_notes = static_cast<int>(src.notes.size());
    std::vector<std::string> codes;
    for (const team_entry &t : src.teams)
        codes.push_back(t.code);
    for (std::size_t d = 0; d < out.rows.size(); d++) {
        // Days with no row line hold only what games() laid, so the row check is for rows typed in
        // the source.
        if (out.row_line[d] == 0)
            continue;
        int month = 0;
        int day = 0;
        calendar_index_date(out.calendar, static_cast<int>(d), month, day);
        for (const std::string &fault :
             row_faults(out.rows[d], codes, num_notes, date_text(month, day)))
            check(out.row_line[d], fault);
    }
    std::vector<int> home(static_cast<std::size_t>(num_teams));
    std::vector<int> away(static_cast<std::size_t>(num_teams));
    for (const std::string &row : out.rows) {
        for (std::size_t t = 0; t < row.size(); t++) {
            int named = cell_team(row[t]);
            // A lowercase letter counts as an away game even if it names no team of the season.
            // Other characters count only when their team index is in range.
            if ((row[t] >= 'a' && row[t] <= 'z') || (named >= 0 && named < num_teams))
                away[t]++;
            else if (row[t] == '+' || (row[t] >= 'A' && row[t] < 'A' + num_notes))
                home[t]++;
        }
    }
    for (std::size_t t = 0; t < src.teams.size(); t++)
        if (home[t] != away[t])
            found.push_back({.line = src.teams[t].line,
                             .is_check = true,
                             .text = src.teams[t].code + " has " + std::to_string(home[t]) +
                                     " home and " + std::to_string(away[t]) + " away games",
                             .is_total = true});
}

} // namespace

// Findings come in order of line, the season file's first, then those of each
// games file; then the season's totals, which a fault of one line also upsets;
// those about a whole file last.
static std::tuple<int, int, int> finding_order(const finding &f)
{
    return {f.line == 0 ? 2 : f.is_total ? 1 : 0, f.source, f.line};
}

bool compile_season(std::string_view text, season_tables &out, std::vector<finding> &found,
                    const games_reader &read)
{
    out = season_tables{};
    // The caller's list may already hold findings. Those before this index are neither judged nor
    // sorted here.
    std::size_t first = found.size();
    parse_source(text, out.source, found);
    // What follows a line of the wrong form would only repeat its fault.
    if (found.size() > first)
        return false;
    // The games files, read as more lines of the wrong form would be.
    for (std::size_t k = 0; k < out.source.game_files.size(); k++) {
        const games_file_entry &file = out.source.game_files[k];
        std::string csv;
        // This text stands when the caller passed no reader; otherwise the reader may replace it
        // with its own reason.
        std::string why = "no games files are read here";
        if (read && read(file.name, csv, why))
            read_csv_games(csv, static_cast<int>(k + 1), out.source, found);
        else
            found.push_back({file.line, false, "cannot read \"" + file.name + "\": " + why});
    }
    if (found.size() > first)
        return false;
    builder b{out, found, out.source, {}};
    b.required();
    b.teams();
    b.divisions();
    if (b.dates()) {
        std::size_t length = static_cast<std::size_t>(out.calendar.span.season_length);
        // One row per day and one cell per team, all starting as '-'. rows() replaces whole
        // strings and games() sets single cells, so the full size must exist first.
        out.rows.assign(length, std::string(b.src.teams.size(), '-'));
        out.row_line.assign(length, 0);
        b.date_notes();
        b.periods();
        b.rows(out.row_line);
        b.games(out.row_line);
    }
    // When dates() fails there is an error in the list, from it or from required(), so an empty
    // grid is not taken for a good one.
    bool ok = std::none_of(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
                           [](const finding &f) { return !f.is_check; });
    // The grid checks add only checks, so ok stays true to the list although it was worked out
    // before them.
    if (ok)
        b.grid_checks();
    // Being stable, the sort keeps findings with equal keys in the order they were made.
    std::stable_sort(
        found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
        [](const finding &x, const finding &y) { return finding_order(x) < finding_order(y); });
    return ok;
}

bool findings_fail(const season_tables &season, const std::vector<finding> &found)
{
    // With a fixture line, checks are let through and only errors fail. Without one, a single
    // check is enough.
    bool fixture = season.source.fixture_line != 0;
    return std::any_of(found.begin(), found.end(),
                       [fixture](const finding &f) { return !f.is_check || !fixture; });
}

std::string format_finding(const std::string &file, const season_tables &season, const finding &f)
{
    std::string text =
        f.source > 0
            ? games_path(file,
                         season.source.game_files[static_cast<std::size_t>(f.source - 1)].name)
            : file;
    if (f.line > 0) {
        text += ':';
        text += std::to_string(f.line);
    }
    text += ": ";
    // Matches findings_fail: a check is marked as a warning just when it does not fail the season,
    // as in "name:12: warning: " before the text.
    if (f.is_check && season.source.fixture_line != 0)
        text += "warning: ";
    return text + f.text;
}
