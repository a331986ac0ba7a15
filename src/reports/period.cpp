#include "reports/period.h"

#include <cstdio>

#include "league/grid.h"
#include "league/league.h"
#include "options/options.h"
#include "reports/day.h"
#include "reports/upcoming.h"
#include "season/season.h"

int period_info(int n, int *month, int *day, int *length)
{
    if (n < 1 || n > league().num_periods)
        return -1;
    const period_row &p = league().periods[n - 1];
    if (month)
        *month = p.month;
    if (day)
        *day = p.day;
    if (length)
        *length = p.length;
    return 0;
}

day_span period_days(int n)
{
    int month = 0, day = 0, length = 0;
    period_info(n, &month, &day, &length);
    return {day_index(month, day), length};
}

int period_of(int index)
{
    for (int n = 1; n <= league().num_periods; n++) {
        day_span span = period_days(n);
        if (index < span.first + span.length)
            return n;
    }
    return -1;
}

void report_period(int n)
{
    selection sel = current_selection();
    switch (sel.kind) {
    case SEL_NONE: period_league(n); break;
    case SEL_TEAM: period_team(sel.first, n); break;
    case SEL_DIV: period_div(sel.first, n); break;
    case SEL_TEAM_TEAM: period_team_team(sel.first, sel.second, n); break;
    case SEL_TEAM_DIV: period_team_div(sel.first, sel.second, n); break;
    case SEL_DIV_DIV: period_div_div(sel.first, sel.second, n); break;
    }
}

void period_league(int n)
{
    printf("%s schedule for %s %d...\n", league().title, league().period_name, n);
    day_span span = period_days(n);
    int total = 0;
    for (int d = span.first; d < span.first + span.length; d++) {
        if (no_games(d))
            continue;
        printf("%s, %s: \n", weekday_name(weekday_of(d)), index_date_text(d));
        total += list_day_games(d);
    }
    if (total == 0)
        printf("No games scheduled.\n");
}

// Runs a matcher over every day of period n, with no limit on the games.
template <typename Matcher> static void scan_period(int n, Matcher match)
{
    day_span span = period_days(n);
    int count = 0;
    for (int d = span.first; d < span.first + span.length; d++)
        count += match(d);
    if (count == 0)
        printf("No games scheduled.\n");
}

void period_team(int team, int n)
{
    printf("%s %sgames in %s %d...\n", team_name(team), filter_text(), league().period_name, n);
    scan_period(n, [=](int day) { return match_team(team, day); });
}

void period_div(int div, int n)
{
    printf("%s %sgames in %s %d...\n", div_name(div), filter_text(), league().period_name, n);
    scan_period(n, [=](int day) { return match_div(div, day); });
}

void period_team_team(int team1, int team2, int n)
{
    if (opts.home_only)
        printf("Games for the %s home to the %s in %s %d...\n", team_name(team1), team_name(team2),
               league().period_name, n);
    else if (opts.away_only)
        printf("Games for the %s away at the %s in %s %d...\n", team_name(team1), team_name(team2),
               league().period_name, n);
    else
        printf("Games between the %s and the %s in %s %d...\n", team_name(team1), team_name(team2),
               league().period_name, n);
    scan_period(n, [=](int day) { return match_team_team(team1, team2, day); });
}

void period_team_div(int team, int div, int n)
{
    if (opts.home_only)
        printf("Games for the %s home to %s division teams in %s %d...\n", team_name(team),
               div_name(div), league().period_name, n);
    else if (opts.away_only)
        printf("Games for the %s away at %s division teams in %s %d...\n", team_name(team),
               div_name(div), league().period_name, n);
    else
        printf("Games between the %s and %s division teams in %s %d...\n", team_name(team),
               div_name(div), league().period_name, n);
    scan_period(n, [=](int day) { return match_team_div(team, div, day); });
}

void period_div_div(int div1, int div2, int n)
{
    if (div1 == div2)
        printf("Games between %s division teams in %s %d...\n", div_name(div1),
               league().period_name, n);
    else if (opts.home_only)
        printf("Games for %s division teams home to %s division teams in %s %d...\n",
               div_name(div1), div_name(div2), league().period_name, n);
    else if (opts.away_only)
        printf("Games for %s division teams away at %s division teams in %s %d...\n",
               div_name(div1), div_name(div2), league().period_name, n);
    else
        printf("Games between %s division teams and %s division teams in %s %d...\n",
               div_name(div1), div_name(div2), league().period_name, n);
    scan_period(n, [=](int day) { return match_div_div(div1, div2, day); });
}
