#include "reports/upcoming.h"

#include <cstdio>
#include <cstring>

#include "league/grid.h"
#include "league/league.h"
#include "reports/describe.h"
#include "reports/game_facts.h"
#include "season/season.h"
#include "text/bounded_text.h"

// One game line: the day text in 18 columns, visitor at host, and the note.
static void print_game(const walk_day &day, int visitor, int host)
{
    // The day text, "%s, %d/%d:" left-justified in 18 columns.
    char when[sizeof "Wednesday, -2147483648/-2147483648:"];
    bounded_text out = text_into(when, sizeof when);
    add_text(out, weekday_name(day.weekday));
    add_text(out, ", ");
    add_number(out, day.month);
    add_char(out, '/');
    add_number(out, day.day);
    add_char(out, ':');
    end_text(out);
    const char *note = game_note(day.index, host);
    char words[GAME_WORDS_SIZE];
    game_words(words, day.index, host);
    if (note == nullptr)
        printf("     %-18s%s at %s%s\n", when, team_city(visitor), team_city(host), words);
    else
        printf("     %-18s%s at %s%s %s\n", when, team_city(visitor), team_city(host), words, note);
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
