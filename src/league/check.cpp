#include "league/check.h"

#include <cstring>

#include "league/league.h"
#include "process/process.h"
#include "season/season.h"

// The grid and the period table must fit the season before any report reads them.
static void check_league_tables()
{
    if (league().num_teams < 0 || league().num_teams > MAX_TEAMS)
        fatal("YOW! NUM_TEAMS not set correctly: %d\n", league().num_teams);
    if (league().num_divs < 0 || league().num_divs > MAX_DIVS)
        fatal("YOW! NUM_DIVS not set correctly: %d\n", league().num_divs);
    if (league().div_size < 0 || league().div_size > MAX_DIV_SIZE)
        fatal("YOW! DIV_SIZE not set correctly: %d\n", league().div_size);
    if (league().num_notes < 0 || league().num_notes > MAX_NOTES)
        fatal("YOW! NUM_NOTES not set correctly: %d\n", league().num_notes);
}

// Sets the membership flags from the member codes; a code that names no team
// is refused. The table is read directly: this runs at every start-up.
static void check_divisions()
{
    // The flags are static, so a second run in one process would otherwise keep the previous
    // season's members.
    clear_div_members();
    for (int d = 0; d < league().num_divs; d++) {
        const division &div = league().divisions[d];
        // A null slot ends the list early; slots after it are not read.
        for (int k = 0; k < league().div_size && div.members[k] != nullptr; k++) {
            int t = find_team(div.members[k]);
            if (t < 0)
                fatal("YOW! division \"%s\" has bogus team: \"%s\"\n", div.name, div.members[k]);
            add_to_div(d, t);
        }
    }
}

static void check_schedule()
{
    if (league().num_rows != season.season_length)
        fatal("YOW! schedule has %d rows for a season of %d days\n", league().num_rows,
              season.season_length);
    // A season read at run time has its rows laid by the reader, each of
    // num_teams cells; the rows of the tables compiled in are counted here.
    bool compiled_in = &league() == &BUILT_IN_SEASON;
    for (int d = 0; compiled_in && d < league().num_rows; d++) {
        if (league().schedule[d] == nullptr)
            fatal("YOW! schedule row for %s is missing\n", index_date_text(d));
        size_t cells = strlen(league().schedule[d]);
        if (cells != static_cast<size_t>(league().num_teams))
            fatal("YOW! schedule row for %s has %zu cells, not %d\n", index_date_text(d), cells,
                  league().num_teams);
    }
    for (int n = 0; n < league().num_periods; n++) {
        const period_row &p = league().periods[n];
        int first = valid_date(p.month, p.day) ? day_index(p.month, p.day) : -1;
        if (first < 0 || p.length < 0 || p.length > season.season_length - first)
            fatal("YOW! %s %d not within the season\n", league().period_name, n + 1);
    }
}

void check_league()
{
    check_league_tables();
    check_divisions();
    check_schedule();
}
