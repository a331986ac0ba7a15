#include "league/check.h"

#include <cstring>

#include "league/league.h"
#include "process/process.h"
#include "season/season.h"

// The grid and the period table must fit the season before any report reads them.
static void check_league_tables()
{
    if (NUM_TEAMS < 0 || NUM_TEAMS > MAX_TEAMS)
        fatal("YOW! NUM_TEAMS not set correctly: %d\n", NUM_TEAMS);
    if (NUM_DIVS < 0 || NUM_DIVS > MAX_DIVS)
        fatal("YOW! NUM_DIVS not set correctly: %d\n", NUM_DIVS);
    if (DIV_SIZE < 0 || DIV_SIZE > MAX_DIV_SIZE)
        fatal("YOW! DIV_SIZE not set correctly: %d\n", DIV_SIZE);
    if (NUM_NOTES < 0 || NUM_NOTES > MAX_NOTES)
        fatal("YOW! NUM_NOTES not set correctly: %d\n", NUM_NOTES);
}

static void check_schedule()
{
    if (NUM_ROWS != season.season_length)
        fatal("YOW! schedule has %d rows for a season of %d days\n", NUM_ROWS,
              season.season_length);
    for (int d = 0; d < NUM_ROWS; d++) {
        if (schedule[d] == nullptr)
            fatal("YOW! schedule row for %s is missing\n", index_date_text(d));
        size_t cells = strlen(schedule[d]);
        if (cells != static_cast<size_t>(NUM_TEAMS))
            fatal("YOW! schedule row for %s has %zu cells, not %d\n", index_date_text(d), cells,
                  NUM_TEAMS);
    }
    for (int n = 0; n < NUM_PERIODS; n++) {
        const period_row &p = periods[n];
        int first = valid_date(p.month, p.day) ? day_index(p.month, p.day) : -1;
        if (first < 0 || p.length < 0 || p.length > season.season_length - first)
            fatal("YOW! %s %d not within the season\n", PERIOD_NAME, n + 1);
    }
}

void check_league()
{
    check_league_tables();
    check_divisions();
    check_schedule();
}
