#include "reports/day.h"

#include <cstdio>

#include "league/grid.h"
#include "league/league.h"
#include "reports/game_facts.h"
#include "season/season.h"
#include "text/utf8.h"

const char *date_note(int month, int day)
{
    for (const date_note_row *row = league().date_notes; row->month != 0; row++)
        if (row->month == month && row->day == day)
            return row->text;
    return nullptr;
}

namespace
{

class listing_sink final : public game_sink
{
  public:
    void open_report(const report_span &span) override
    {
        kind = span.kind;
        if (kind == SPAN_PERIOD)
            printf("%s schedule for %s %d...\n", league().title, league().period_name, span.number);
    }

    void take_day(const walk_day &day, const game *games, int count) override
    {
        if (kind == SPAN_DAY) {
            // A date's one day, headed by its date: the text "%d/%d" written
            // in the header's own printf.
            date = {day.month, day.day};
            printf("%s schedule for %s, %d/%d...\n", league().title, weekday_name(day.weekday),
                   day.month, day.day);
        } else if (!no_games(day.index)) {
            // A period's days are headed by their dates, but for a day whose
            // grid row is all '-'.
            printf("%s, %d/%d: \n", weekday_name(day.weekday), day.month, day.day);
        }
        for (int i = 0; i < count; i++) {
            int h = games[i].host;
            // The visitor's city in 14 columns: padded by the characters it shows.
            const char *visitor = team_city(games[i].visitor);
            printf("     %-*s at %s", padded_width(visitor, 14), visitor, team_city(h));
            if (league().num_facts > 0) {
                char words[GAME_WORDS_SIZE];
                fputs(game_words(words, day.index, h), stdout);
            }
            const char *note = game_note(day.index, h);
            if (note != nullptr)
                printf(" %s", note);
            printf("\n");
        }
    }

    void close_report(const report_span &, int total) override
    {
        if (total > 0)
            return;
        if (kind == SPAN_PERIOD) {
            printf("No games scheduled.\n");
            return;
        }
        printf("     No games scheduled");
        const char *note = date_note(date.month, date.day);
        if (note != nullptr)
            printf(": %s", note);
        printf("\n");
    }

  private:
    span_kind kind = SPAN_DAY;
    month_day date = {0, 0}; // the day of a date's listing
};

listing_sink listing;

} // namespace

game_sink &day_listing() { return listing; }
