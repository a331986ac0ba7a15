// The monthly calendar (-C): a grid of one month, a week to a row, each day
// showing the games of the selection as short texts of team codes.
#pragma once

// The calendar of month 1..12 for the current selection.
void report_month(int month);
void cal_league(int month);
void cal_team(int t, int month);
void cal_div(int d, int month);
void cal_team_team(int a, int b, int month);
void cal_team_div(int t, int d, int month);
void cal_div_div(int a, int b, int month);
