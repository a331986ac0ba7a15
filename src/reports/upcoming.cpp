#include "reports/upcoming.h"

#include <cstdio>
#include <cstring>

#include "league/grid.h"
#include "league/league.h"
#include "reports/describe.h"
#include "reports/game_facts.h"
#include "season/season.h"
#include "text/bounded_text.h"

// One game line: the day text in 18 columns, visitor at host, the game's
// words and its note; made whole and written at once, as a printf costs by
// its fields.
static void print_game(const walk_day &day, int visitor, int host)
{
    char line[5 + sizeof "Wednesday, -2147483648/-2147483648:" + MAX_CITY_BYTES + 4 +
              MAX_CITY_BYTES + GAME_WORDS_SIZE + 1 + MAX_NOTE_BYTES + 2];
    bounded_text out = text_into(line, sizeof line);
    add_bytes(out, "     ", 5);
    // The day text, "%s, %d/%d:" left-justified in 18 columns.
    const char *when = out.p;
    add_text(out, weekday_name(day.weekday));
    add_text(out, ", ");
    add_number(out, day.month);
    add_char(out, '/');
    add_number(out, day.day);
    add_char(out, ':');
    add_chars(out, ' ', 18 - static_cast<int>(out.p - when));
    add_text(out, team_city(visitor));
    add_bytes(out, " at ", 4);
    add_text(out, team_city(host));
    end_game_line(out, line, day.index, host);
}

namespace
{

class lines_sink final : public game_sink
{
  public:
    const query *q = nullptr;

    void open_report(const report_span &span) override
    {
        if (span.kind == SPAN_PERIOD) {
            print_selection(*q, WORDS_PERIOD);
            printf(" in %s %d...\n", league().period_name, span.number);
        } else {
            fputs("Upcoming ", stdout);
            print_selection(*q, WORDS_UPCOMING);
            fputs("...\n", stdout);
        }
    }

    void take_day(const walk_day &day, const game *games, int count) override
    {
        for (int i = 0; i < count; i++)
            print_game(day, games[i].visitor, games[i].host);
    }

    void close_report(const report_span &, int total) override
    {
        if (total == 0)
            printf("No games scheduled.\n");
    }
};

lines_sink lines;

} // namespace

game_sink &game_lines(const query &q)
{
    lines.q = &q;
    return lines;
}
