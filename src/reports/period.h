// The numbered periods of the season (such as weeks): their days, and the
// period a day falls in. The day listing and the game lines show a period's
// games; these say which days it has.
#pragma once

#include "season/season.h"

// Stores period n's first month, day and length into the places given (each
// may be null); 0, or -1 and nothing stored when n is not 1..NUM_PERIODS.
int period_info(int n, int *month, int *day, int *length);
// The days of period n; first -1 and length 0 when n is not 1..NUM_PERIODS.
day_span period_days(int n);
// The period that day index holds or the next one after it; -1 when none.
int period_of(int index);
