// The game lines of a team or division selection (one or two of them): its
// next games from a date on (SPAN_DAY, up to -n games), or its games of a
// period (SPAN_PERIOD), a line a game with its date.
#pragma once

#include "options/query.h"
#include "reports/walk.h"

// The sink of the game lines of q's selection, under their headings.
game_sink &game_lines(const query &q);
