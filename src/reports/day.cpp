#include "reports/day.h"

#include <cstdio>

#include "league/grid.h"
#include "league/league.h"
#include "reports/game_facts.h"
#include "season/season.h"
#include "text/bounded_text.h"
#include "text/utf8.h"

const char *date_note(int month, int day)
{
    // A row with month 0 ends the table; when several rows have the same date, the first is taken.
    for (const date_note_row *row = league().date_notes; row->month != 0; row++)
        if (row->month == month && row->day == day)
            return row->text;
    return nullptr;
}

namespace
{

// A game's line: two cities, the one padded to 14 columns, the game's words
// and its note, as the reader's limits keep them.
constexpr std::size_t GAME_LINE_SIZE =
    5 + MAX_CITY_BYTES + 14 + 4 + MAX_CITY_BYTES + GAME_WORDS_SIZE + 1 + MAX_NOTE_BYTES + 2;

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
            // A game's line, made whole and written at once: a bulk run of
            // dates is mostly these lines, and a printf costs by its fields.
            char line[GAME_LINE_SIZE];
            bounded_text out = text_into(line, sizeof line);
            // The visitor's city in 14 columns: padded by the characters it shows.
            const char *visitor = team_city(games[i].visitor);
            add_bytes(out, "     ", 5);
            add_text(out, visitor, -padded_width(visitor, 14));
            add_bytes(out, " at ", 4);
            add_text(out, team_city(h));
            end_game_line(out, line, day.index, h);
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
        // The date is the one take_day stored last, as open_report does not reset it: a day
        // without games must still be handed over for its own note to be found.
        const char *note = date_note(date.month, date.day);
        if (note != nullptr)
            printf(": %s", note);
        printf("\n");
    }

  private:
    span_kind kind = SPAN_DAY;
    month_day date = {0, 0}; // the day of a date's listing
};

// One shared object: another open_report overwrites the kind, so listings can follow one another
// but not overlap.
listing_sink listing;

} // namespace

game_sink &day_listing() { return listing; }
