// Export mode (-o): the games that a run's reports would list are collected,
// each game once, and written at the end as one iCalendar, JSON or CSV
// document, in date order and within a day in the order of the day listing.
#pragma once

// Forgets every collected game; called before the first report of a run.
void clear_export();

// Collect the games of the report that the same argument makes as text: the
// day listing or the upcoming games from day index `index` (-n counted as
// there), the selection's games in month 1..12 (with a message when no day of
// it lies in the season), or in period 1 <= n <= NUM_PERIODS.
void export_date(int index);
void export_month(int month);
void export_period(int n);
// Collects the selection's games of the whole season; -n limits them only
// when it was given.
void export_season();

// Writes the document of the collected games in the format of -o.
void write_export();
