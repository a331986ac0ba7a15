// The numbered periods of the season (such as weeks) and their reports: every
// game of one period, for the league or for the selection.
#pragma once

// Stores period n's first month, day and length into the places given (each
// may be null); 0, or -1 and nothing stored when n is not 1..NUM_PERIODS.
int period_info(int n, int *month, int *day, int *length);
// The days of a period: the first day index and the number of days.
struct day_span {
    int first;
    int length;
};
// The days of period n; first -1 and length 0 when n is not 1..NUM_PERIODS.
day_span period_days(int n);
// The period that day index holds or the next one after it; -1 when none.
int period_of(int index);

// The report for period 1 <= n <= NUM_PERIODS under the current selection.
void report_period(int n);
void period_league(int n);
void period_team(int team, int n);
void period_div(int div, int n);
void period_team_team(int team1, int team2, int n);
void period_team_div(int team, int div, int n);
void period_div_div(int div1, int div2, int n);
