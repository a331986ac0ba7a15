// Schedule statistics per team (-S): games, home and away, back-to-backs,
// three games in four nights, days of rest, the longest road trip and home
// stand, games on light nights and games per week, over a range of days of the
// season, as a text table or as JSON or CSV data.
#pragma once

#include "options/options.h"

// Ends the program with a message when the command line asks -S for what it
// does not do: -H, -A, -C, -n, -oics, or two teams or divisions.
void check_stats_query(const query &q);

// The range of q's dates (read_dates, options.h): with none the whole
// season, with one from that day to the season's end, with two from the first
// to the second. A second date before the first ends the program with a
// message.
day_range stats_range(const query &q);

// Writes the statistics of the teams sel takes (every team, one team, or a
// division's teams, in team order) over the days of range, in format
// (FORMAT_TEXT, FORMAT_JSON or FORMAT_CSV). A selection of two takes no team.
void report_stats(const selection &sel, day_range range, int format);
