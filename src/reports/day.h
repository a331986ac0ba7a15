// The reports for one day of the season: the league's day listing, or the
// upcoming games of the selection from that day on.
#pragma once

// The report for day index 0 <= index < season_length under the current selection.
void report_date(int index);
void print_day(int index);
// Prints the league's games of one day as listing lines; returns how many.
int list_day_games(int index);
// The note text of a date, or null when it has none.
const char *date_note(int month, int day);
