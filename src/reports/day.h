// The league's day listing: all games of a day (a date argument with no team
// or division named), or of every day of a period, visitor first.
#pragma once

#include "reports/walk.h"

// The sink of the league's listings: a date's one day (SPAN_DAY, which the
// walk hands over with its heading) or a period's days (SPAN_PERIOD).
game_sink &day_listing();

// The note text of a date, or null when it has none.
const char *date_note(int month, int day);
