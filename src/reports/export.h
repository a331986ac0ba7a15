// Export mode (-o): the games that a run's reports would list are collected,
// each game once, and written at the end as one iCalendar, JSON or CSV
// document, in date order and within a day in the order of the day listing.
#pragma once

#include "options/query.h"
#include "reports/walk.h"

// The sink that collects the games of every report of a run, whatever its
// span, and writes them in q's format when the run ends. It starts empty.
game_sink &export_document(const query &q);
