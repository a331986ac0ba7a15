#include "reports/walk.h"

#include <climits>

#include "league/league.h"
#include "reports/game_facts.h"
#include "season/season.h"

// The games of a day that count toward a limit: those to be played, not the
// postponed or cancelled ones, which are shown all the same.
static int games_on(int d, const game *games, int count)
{
    if (league().num_facts == 0)
        return count;
    int on = 0;
    for (int i = 0; i < count; i++)
        on += game_is_on(d, games[i].host);
    return on;
}

int run_report(const query &q, const report_span &span, game_sink &sink)
{
    sink.open_report(span);
    int total = 0;
    int counted = 0; // the games toward span.limit
    if (span.first < span.end) {
        bool takes_games = sink.takes_games();
        auto [month, day] = index_date(span.first);
        walk_day d = {span.first, month, day, weekday_of(span.first)};
        // The limit is looked at between days only: a day once begun is
        // finished, so a report never shows part of a day's games.
        while (d.index < span.end && counted < span.limit) {
            game games[MAX_DAY_GAMES];
            int count = takes_games ? query_games(q, d.index, games) : 0;
            sink.take_day(d, games, count);
            total += count;
            // A report without a limit need not count (a whole season's
            // standings or export asks for every day).
            if (span.limit != INT_MAX)
                counted += games_on(d.index, games, count);
            d.index++;
            d.weekday = d.weekday == 6 ? 0 : d.weekday + 1;
            if (++d.day > days_in_month[d.month]) {
                d.day = 1;
                d.month = d.month == 12 ? 1 : d.month + 1;
            }
        }
    }
    sink.close_report(span, total);
    return total;
}
