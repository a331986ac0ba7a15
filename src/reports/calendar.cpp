#include "reports/calendar.h"

#include <cstdio>
#include <cstring>

#include "league/league.h"
#include "process/process.h"
#include "reports/describe.h"
#include "season/season.h"
#include "text/bounded_text.h"
#include "text/numbers.h"
#include "text/utf8.h"

constexpr int CAL_DAYS = 32;      // indexed by day of month 1..31
constexpr int CAL_ENTRIES = 32;   // room for the entries of a day: every game of 64 teams
constexpr int CAL_ENTRY_SIZE = 8; // "bos@nyr" and its end mark

// The entries of the month being drawn; the empty text is no entry.
static char cal_cells[CAL_DAYS][CAL_ENTRIES][CAL_ENTRY_SIZE];
static int cal_count[CAL_DAYS]; // entries made for each day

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

// The grid is written a line at a time into a buffer (text/bounded_text.h):
// a printf call per cell made up most of the cost of a calendar.

// Writes a day of the month (1..31) as "%-*d" does with width; a marked day
// has its digits in reverse video and the same padding after them.
static void put_day(bounded_text &out, int day, int width, bool marked)
{
    char digits[NUMBER_TEXT_SIZE];
    int length = static_cast<int>(write_number(digits, day) - digits);
    if (!marked) {
        add_text(out, digits, -width);
        return;
    }
    add_text(out, MARK_ON);
    add_text(out, digits);
    add_text(out, MARK_OFF);
    add_chars(out, ' ', width - length);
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

// The game entry "%3s@%-3s": the visitor's code, '@' and the host's code.
static void add_game(int day, int visitor, int host)
{
    char *entry = next_entry(day);
    if (entry == nullptr)
        return;
    bounded_text out = text_into(entry, CAL_ENTRY_SIZE);
    add_text(out, team_code(visitor), 3);
    add_char(out, '@');
    add_text(out, team_code(host), -3);
    end_text(out);
}

// The one-team entries: "%3s" of the visitor at home, "@%-3s" of the host away.
static void add_team_entry(int day, const char *prefix, const char *code, int width)
{
    char *entry = next_entry(day);
    if (entry == nullptr)
        return;
    bounded_text out = text_into(entry, CAL_ENTRY_SIZE);
    add_text(out, prefix);
    add_text(out, code, width);
    end_text(out);
}

// The column (0 = Sunday) of day 1 of the month. When no day of the month lies
// in the season, it writes a message and counts the weekday from the season's
// first day.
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

// The rule line between week rows: "+" and c hyphens for each day, then "+".
static int make_rule(char *rule, std::size_t size, int cell_width)
{
    bounded_text out = text_into(rule, size);
    for (int col = 0; col < WEEK_DAYS; col++) {
        add_char(out, '+');
        add_chars(out, '-', cell_width);
    }
    add_char(out, '+');
    add_char(out, '\n');
    return end_text(out);
}

// Draws the grid of a month from the entries made for it, under its title;
// first_weekday is the weekday of the first column (0 Sunday, 1 Monday, -m),
// and today the date to mark in it (month 0 for none).
static void render_month(int month, const char *label, int entry_width, int entry_lines,
                         int first_weekday, const civil_date &today)
{
    int c = entry_width + 2;
    int width = WEEK_DAYS * c + 8;
    int year = month_year(month);
    // Column col shows weekday (col + shift) % 7.
    int shift = first_weekday;

    char title[TITLE_SIZE];
    snprintf(title, sizeof title, "%s - %s %d", label, month_name(month), year);
    // Centred by the characters it shows: as "%*s" with width / 2 + length / 2
    // centres an ASCII title.
    int length = display_width(title);
    int indent = width / 2 + length / 2 - length;
    printf("%*s%s\n", indent > 0 ? indent : 0, "", title);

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
    int marked = today.month == month && today.year == year ? today.day : 0;
    // The day number in the first column of the week row; before day 1 in the first week.
    int week_start = 1 - first;
    for (int week = 0; week < MAX_WEEKS && week_start <= last; week++, week_start += WEEK_DAYS) {
        for (int line = 0; line <= entry_lines; line++) {
            char text[LINE_SIZE];
            bounded_text out = text_into(text, sizeof text);
            add_char(out, '|');
            for (int col = 0; col < WEEK_DAYS; col++) {
                int day = week_start + col;
                if (day < 1 || day > last) {
                    add_chars(out, ' ', c);
                } else if (line == 0) {
                    put_day(out, day, c, day == marked);
                } else {
                    add_text(out, cal_cells[day][line - 1], c - 1);
                    add_char(out, ' ');
                }
                add_char(out, '|');
            }
            add_char(out, '\n');
            fwrite(text, 1, static_cast<size_t>(end_text(out)), stdout);
        }
        fwrite(rule, 1, rule_length, stdout);
    }
}

namespace
{

// Writes the pieces of a label into a fixed buffer.
void put_piece(void *context, const char *piece)
{
    add_text(*static_cast<bounded_text *>(context), piece);
}

class calendar_sink final : public game_sink
{
  public:
    const query *q = nullptr;
    civil_date today = {0, 0, 0};

    void open_report(const report_span &span) override
    {
        clear_cal_cells();
        most = 0;
        month = span.number;
    }

    void take_day(const walk_day &day, const game *games, int count) override
    {
        if (q->sel.kind == SEL_TEAM) {
            // The team's one game: the visitor's code at home, '@' and the
            // host's away.
            if (count == 0)
                return;
            if (games[0].visitor != q->sel.first)
                add_team_entry(day.day, "", team_code(games[0].visitor), 3);
            else
                add_team_entry(day.day, "@", team_code(games[0].host), -3);
        } else {
            for (int k = 0; k < count; k++)
                add_game(day.day, games[k].visitor, games[k].host);
        }
        if (cal_count[day.day] > most)
            most = cal_count[day.day];
    }

    void close_report(const report_span &, int) override
    {
        char label[LABEL_SIZE];
        bounded_text out = text_into(label, sizeof label);
        describe_selection(*q, WORDS_CALENDAR, put_piece, &out);
        end_text(out);
        // A team's cells hold its code alone; a selection that holds a team has
        // at most one game a day, shown on one line whatever the month holds.
        selection_kind kind = q->sel.kind;
        int width = kind == SEL_TEAM ? 4 : 7;
        bool one_game = kind == SEL_TEAM || kind == SEL_TEAM_TEAM || kind == SEL_TEAM_DIV;
        render_month(month, label, width, one_game ? 1 : most, q->week_start, today);
    }

  private:
    int month = 0;
    int most = 0; // the most entries of a day in the month
};

calendar_sink calendar;

} // namespace

game_sink &calendar_grid(const query &q, const civil_date &today)
{
    calendar.q = &q;
    calendar.today = today;
    return calendar;
}
