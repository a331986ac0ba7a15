// The season value of a compiled-in season: its data file's tables gathered
// into one season_data. Linked with each season's data, not with the core.
#include "league/league_data.h"

const season_data BUILT_IN_SEASON = {
    .title = INFO_NAME,
    .credit = INFO_BY,
    .start_date = START_DATE,
    .end_date = END_DATE,
    .start_dow = START_DOW,
    .period_name = PERIOD_NAME,
    .num_teams = NUM_TEAMS,
    .num_divs = NUM_DIVS,
    .div_size = DIV_SIZE,
    .num_periods = NUM_PERIODS,
    .num_notes = NUM_NOTES,
    .num_rows = NUM_ROWS,
    .teams = teams,
    .divisions = divisions,
    .notes = notes,
    .date_notes = date_notes,
    .periods = periods,
    .schedule = schedule,
    .num_facts = 0,
    .facts = nullptr,
    .day_facts = nullptr,
    .zone = nullptr,
    .game_minutes = DEFAULT_GAME_MINUTES,
    .revision = 0,
    .revision_year = 0,
    .revision_month = 0,
    .revision_day = 0,
};
