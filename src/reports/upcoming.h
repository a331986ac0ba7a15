// The next games of a selection (one or two teams or divisions) from a day on,
// and the matchers that pick a selection's games of one day; the period
// reports run the same matchers.
#pragma once

#include "options/options.h"

void upcoming_team(int team, int start);
void upcoming_div(int div, int start);
void upcoming_team_team(int team1, int team2, int start);
// The team comes first, whichever slot of the command line held it.
void upcoming_team_div(int team, int div, int start);
void upcoming_div_div(int div1, int div2, int start);

// Prints the game lines of the games sel takes on day (-H and -A applied);
// returns how many.
int print_games(const selection &sel, int day);
// print_games for each kind of selection, its indices in the report's order.
int match_team(int team, int day);
int match_div(int div, int day);
int match_team_team(int team1, int team2, int day);
int match_team_div(int team, int div, int day);
int match_div_div(int div1, int div2, int day);

// One game line: the day text in 18 columns, visitor at host, and the note.
void print_game(int day, int visitor, int host);

// "home ", "away " or the empty text, from -H and -A.
const char *filter_text();
