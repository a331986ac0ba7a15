// The season of this run and the queries over its tables: teams, divisions
// and their members. A team is its index 0..num_teams-1, a division its index
// 0..num_divs-1; -1 means none and an absent text is a null pointer.
#pragma once

#include "league/season_data.h"

// The season of this run: the built-in one until use_season says otherwise.
// Set once at start-up, before any check or report, and read-only after.
extern const season_data *current_season;
inline const season_data &league() { return *current_season; }
void use_season(const season_data &season);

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

// The membership flags: no team in any division, then team t added to division d.
void clear_div_members();
void add_to_div(int d, int t);
// 1 when team t is a member of division d; 0 also for any index out of range.
int in_div(int t, int d);
