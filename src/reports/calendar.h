// The monthly calendar (-C): a grid of one month, a week to a row, each day
// showing the games of the selection as short texts of team codes.
#pragma once

#include "options/query.h"
#include "reports/walk.h"
#include "season/season.h"

// The sink that draws a month's grid (SPAN_MONTH) for q's selection. today is
// the date whose day number is shown in reverse video in the grid of its month
// and year; month 0 marks nothing. The caller decides whether a person sees
// the grid: the calendar never looks at the terminal or the clock.
game_sink &calendar_grid(const query &q, const civil_date &today);
