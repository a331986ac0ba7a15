#include "league/league.h"

#include <cstring>

const season_data *current_season = &BUILT_IN_SEASON;

void use_season(const season_data &season) { current_season = &season; }

// Membership flags, filled once at start-up from the divisions' member codes
// (check_league).
static unsigned char div_flags[MAX_DIVS][MAX_TEAMS];

static bool valid_team(int t) { return t >= 0 && t < league().num_teams; }
static bool valid_div(int d) { return d >= 0 && d < league().num_divs; }

// Whether two codes are the same text. Start-up compares every division member
// with the team codes, and for texts this short a loop costs less than a call.
static bool same_code(const char *a, const char *b)
{
    while (*a != '\0' && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

const char *team_city(int t) { return valid_team(t) ? league().teams[t].city : nullptr; }
const char *team_name(int t) { return valid_team(t) ? league().teams[t].name : nullptr; }
const char *team_code(int t) { return valid_team(t) ? league().teams[t].code : nullptr; }

int find_team(const char *text)
{
    // Most codes differ in their first letter: one comparison a team.
    const team *teams = league().teams;
    for (int t = 0, n = league().num_teams; t < n; t++)
        if (teams[t].code[0] == text[0] && same_code(teams[t].code, text))
            return t;
    return -1;
}

int find_div(const char *text)
{
    for (int d = 0; d < league().num_divs; d++)
        if (same_code(league().divisions[d].code, text))
            return d;
    return -1;
}

const char *div_name(int d) { return valid_div(d) ? league().divisions[d].name : nullptr; }
const char *div_code(int d) { return valid_div(d) ? league().divisions[d].code : nullptr; }

const char *div_member(int d, int k)
{
    if (!valid_div(d) || k < 0 || k >= league().div_size)
        return nullptr;
    return league().divisions[d].members[k];
}

void add_to_div(int d, int t)
{
    if (valid_div(d) && valid_team(t))
        div_flags[d][t] = 1;
}

int in_div(int t, int d) { return valid_div(d) && valid_team(t) ? div_flags[d][t] : 0; }

void clear_div_members() { memset(div_flags, 0, sizeof div_flags); }
