// The league's day listing: all games of a day (a date argument with no team
// or division named), or of every day of a period, visitor first.
#pragma once

#include "reports/walk.h"

// The sink of the league's listings: a day's (SPAN_DAY) or a period's
// (SPAN_PERIOD), under their headings. One sink, reused by each run.
game_sink &day_listing();

// The note text of a date, or null when it has none.
const char *date_note(int month, int day);
