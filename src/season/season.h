// The season calendar: the season record made at start-up from the league's
// date constants, and the conversions between calendar dates, day indices,
// weekdays and the printed date texts.
#pragma once

#include "season/date_core.h"

struct season_record {
    int start_month, start_day, start_year; // START_DATE
    int end_month, end_day, end_year;       // END_DATE
    int start_dow;                          // weekday of START_DATE, 0 = Sunday
    int wraps;                              // 1 when the season crosses a new year
    int start_ordinal;                      // day of year of START_DATE when wraps, else 0
    int offset;        // added to a day of year of the end year to make a day index
    int season_length; // days from START_DATE to END_DATE, both included
};

// The season record and the month tables, filled by init_season and read-only
// everywhere else.
extern const season_record &season;
// Indexed by month 1..12; adjusted once at start-up for a leap end year.
extern const int (&days_in_month)[13];
extern const int (&days_before)[13];

// Fills the season record from the league's date constants; ends the program
// with a "YOW!" line when they do not name a season.
void init_season();

// Whether month 1..12 has that day (February as long as in the end year).
bool valid_date(int month, int day);

// The day index of a valid date, or -1 when it lies outside the season or its
// month is not 1..12.
int day_index(int month, int day);
month_day index_date(int index);
// The year month 1..12 lies in, as a calendar title shows it: in a season that
// crosses a new year, the months before the start month (those after the end
// included) belong to the end year, the others to the start year.
int month_year(int month);
int weekday_of(int index);
// The name of weekday 0..6, the empty text for 7, null otherwise.
const char *weekday_name(int w);
// The name of month 1..12, null otherwise.
const char *month_name(int m);

// "month/day" in the shared date buffer; the next call overwrites it.
const char *date_text(int month, int day);
const char *index_date_text(int index);

// Days of the season, as day indices: the first one and how many.
struct day_span {
    int first;
    int length;
};
// The season days of month 1..12; length 0 (and first 0) when none of its days
// lies in the season.
day_span month_in_season(int month);

// A date of the proleptic Gregorian calendar with its year.
struct civil_date {
    long long year;
    int month; // 1..12; 0 for no date
    int day;
};
// Today's local date by the system clock; month 0 when the clock cannot be
// read as one. The program reads it once, where a run starts.
civil_date local_today();
