#include "reports/day.h"

#include <cstdio>

#include "league/grid.h"
#include "league/league.h"
#include "season/season.h"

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
        if (kind == SPAN_PERIOD) {
            printf("%s schedule for %s %d...\n", league().title, league().period_name, span.number);
            return;
        }
        date = index_date(span.first);
        // The date text "%d/%d" written in the header's own printf.
        printf("%s schedule for %s, %d/%d...\n", league().title,
               weekday_name(weekday_of(span.first)), date.month, date.day);
    }

    void take_day(const walk_day &day, const game *games, int count) override
    {
        // A period's days are headed by their dates, but for a day whose grid
        // row is all '-'.
        if (kind == SPAN_PERIOD && !no_games(day.index))
            printf("%s, %d/%d: \n", weekday_name(day.weekday), day.month, day.day);
        for (int i = 0; i < count; i++) {
            int h = games[i].host;
            const char *note = game_note(day.index, h);
            if (note == nullptr)
                printf("     %-14s at %s\n", team_city(games[i].visitor), team_city(h));
            else
                printf("     %-14s at %s %s\n", team_city(games[i].visitor), team_city(h), note);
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
        const char *note = date_note(date.month, date.day);
        if (note == nullptr)
            printf("     No games scheduled\n");
        else
            printf("     No games scheduled: %s\n", note);
    }

  private:
    span_kind kind = SPAN_DAY;
    month_day date = {0, 0}; // the listed day's
};

listing_sink listing;

} // namespace

game_sink &day_listing() { return listing; }
