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
    .num_facts = NUM_FACTS,
    .facts = NUM_FACTS > 0 ? facts : nullptr,
    .day_facts = NUM_FACTS > 0 ? day_facts : nullptr,
    .fact_texts = FACT_TEXTS,
    .zone = SEASON_ZONE,
    .game_minutes = GAME_MINUTES,
    .revision = REVISION,
    .revision_year = REVISION_YEAR,
    .revision_month = REVISION_MONTH,
    .revision_day = REVISION_DAY,
};
