// The next games of a selection (one or two teams or divisions) from a day on,
// and the matchers that pick a selection's games of one day; the period
// reports run the same matchers.
#pragma once

void upcoming_team(int team, int start);
void upcoming_div(int div, int start);
void upcoming_team_team(int team1, int team2, int start);
// The team comes first, whichever slot of the command line held it.
void upcoming_team_div(int team, int div, int start);
void upcoming_div_div(int div1, int div2, int start);

// Each prints the day's games its selection takes and returns how many.
int match_team(int team, int day);
int match_div(int div, int day);
int match_team_team(int team1, int team2, int day);
int match_team_div(int team, int div, int day);
int match_div_div(int div1, int div2, int day);

// One game line: the day text in 18 columns, visitor at host, and the note.
void print_game(int day, int visitor, int host);

// "home ", "away " or the empty text, from -H and -A.
const char *filter_text();
