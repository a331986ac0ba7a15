#include "reports/upcoming.h"

#include <cstdio>
#include <cstring>

#include "league/grid.h"
#include "league/league.h"
#include "reports/describe.h"
#include "reports/game_facts.h"
#include "season/season.h"

// The number of characters "%d" writes for value.
static int decimal_width(int value)
{
    int width = value < 0 ? 2 : 1;
    for (long long v = value < 0 ? -static_cast<long long>(value) : value; v >= 10; v /= 10)
        width++;
    return width;
}

// One game line: the day text in 18 columns, visitor at host, and the note.
static void print_game(const walk_day &day, int visitor, int host)
{
    // The day text "%s, %d/%d:" left-justified in 18 columns, written in the
    // line's one printf with the spaces that fill its column counted here: a
    // text made apart with snprintf cost more than the rest of the line.
    const char *weekday = weekday_name(day.weekday);
    int length =
        static_cast<int>(strlen(weekday)) + 4 + decimal_width(day.month) + decimal_width(day.day);
    int fill = length < 18 ? 18 - length : 0;
    const char *note = game_note(day.index, host);
    char words[GAME_WORDS_SIZE];
    game_words(words, day.index, host);
    if (note == nullptr)
        printf("     %s, %d/%d:%*s%s at %s%s\n", weekday, day.month, day.day, fill, "",
               team_city(visitor), team_city(host), words);
    else
        printf("     %s, %d/%d:%*s%s at %s%s %s\n", weekday, day.month, day.day, fill, "",
               team_city(visitor), team_city(host), words, note);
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
