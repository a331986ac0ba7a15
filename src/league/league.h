// Queries over the league tables: teams, divisions and their members.
// A team is its index 0..NUM_TEAMS-1, a division its index 0..NUM_DIVS-1;
// -1 means none and an absent text is a null pointer.
#pragma once

#include "league/league_data.h"

const char *team_city(int t);
const char *team_name(int t);
const char *team_code(int t);

// The first team (or division) whose code equals the whole of text; -1 if none.
int find_team(const char *text);
int find_div(const char *text);

const char *div_name(int d);
const char *div_code(int d);
// The code in slot k of division d; null for an empty slot or a bad index.
const char *div_member(int d, int k);

void add_to_div(int d, int t);
// 1 when team t is a member of division d; 0 also for any index out of range.
int in_div(int t, int d);

// Sets the membership flags from the member codes; a code that names no team
// ends the program with a "YOW!" line.
void check_divisions();
