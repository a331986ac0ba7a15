// The monthly calendar (-C): a grid of one month, a week to a row, each day
// showing the games of the selection as short texts of team codes.
#pragma once

constexpr int CAL_DAYS = 32;      // indexed by day of month 1..31
constexpr int CAL_ENTRIES = 32;   // room for the entries of a day: every game of 64 teams
constexpr int CAL_ENTRY_SIZE = 8; // "bos@nyr" and its end mark

// Entries a day holds, the first ones kept: 15 for a league of up to 30
// teams, half the team count for a larger one.
int cal_day_capacity();

// The entries of the month being drawn; the empty text is no entry.
extern char cal_cells[CAL_DAYS][CAL_ENTRIES][CAL_ENTRY_SIZE];

// The calendar of month 1..12 for the current selection.
void report_month(int month);
void cal_league(int month);
void cal_team(int t, int month);
void cal_div(int d, int month);
void cal_team_team(int a, int b, int month);
void cal_team_div(int t, int d, int month);
void cal_div_div(int a, int b, int month);

void render_month(int month, const char *label, int entry_width, int entry_lines);
// The column (0 = Sunday) of day 1 of the month. When no day of the month lies
// in the season, it writes a message and counts the weekday from the season's
// first day.
int first_column(int month);
void clear_cal_cells();
