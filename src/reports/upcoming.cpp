#include "reports/upcoming.h"

#include <cstdio>
#include <cstring>

#include "league/grid.h"
#include "league/league.h"
#include "options/options.h"
#include "reports/games.h"
#include "season/season.h"

const char *filter_text()
{
    if (opts.home_only)
        return "home ";
    if (opts.away_only)
        return "away ";
    return "";
}

// The number of characters "%d" writes for value.
static int decimal_width(int value)
{
    int width = value < 0 ? 2 : 1;
    for (long long v = value < 0 ? -static_cast<long long>(value) : value; v >= 10; v /= 10)
        width++;
    return width;
}

void print_game(int day, int visitor, int host)
{
    auto [month, day_of_month] = index_date(day);
    // The day text "%s, %d/%d:" left-justified in 18 columns, written in the
    // line's one printf with the spaces that fill its column counted here: a
    // text made apart with snprintf cost more than the rest of the line.
    const char *weekday = weekday_name(weekday_of(day));
    int length =
        static_cast<int>(strlen(weekday)) + 4 + decimal_width(month) + decimal_width(day_of_month);
    int fill = length < 18 ? 18 - length : 0;
    const char *note = game_note(day, host);
    if (note == nullptr)
        printf("     %s, %d/%d:%*s%s at %s\n", weekday, month, day_of_month, fill, "",
               team_city(visitor), team_city(host));
    else
        printf("     %s, %d/%d:%*s%s at %s %s\n", weekday, month, day_of_month, fill, "",
               team_city(visitor), team_city(host), note);
}

int print_games(const selection &sel, int day)
{
    game games[MAX_DAY_GAMES];
    int count = day_games(sel, day, games);
    for (int i = 0; i < count; i++)
        print_game(day, games[i].visitor, games[i].host);
    return count;
}

int match_team(int team, int day) { return print_games({SEL_TEAM, team, -1}, day); }

int match_div(int div, int day) { return print_games({SEL_DIV, div, -1}, day); }

int match_team_team(int team1, int team2, int day)
{
    return print_games({SEL_TEAM_TEAM, team1, team2}, day);
}

int match_team_div(int team, int div, int day)
{
    return print_games({SEL_TEAM_DIV, team, div}, day);
}

int match_div_div(int div1, int div2, int day)
{
    return print_games({SEL_DIV_DIV, div1, div2}, day);
}

// Runs a matcher day by day from start until num_games games are printed or
// the season ends; a day once begun is finished.
template <typename Matcher> static void scan_upcoming(int start, Matcher match)
{
    int count = 0;
    for (int day = start; day < season.season_length && count < opts.num_games; day++)
        count += match(day);
    if (count == 0)
        printf("No games scheduled.\n");
}

void upcoming_team(int team, int start)
{
    printf("Upcoming %s %sgames...\n", team_name(team), filter_text());
    scan_upcoming(start, [=](int day) { return match_team(team, day); });
}

void upcoming_div(int div, int start)
{
    printf("Upcoming %s division %sgames...\n", div_name(div), filter_text());
    scan_upcoming(start, [=](int day) { return match_div(div, day); });
}

void upcoming_team_team(int team1, int team2, int start)
{
    if (opts.home_only)
        printf("Upcoming games for the %s home to the %s...\n", team_name(team1), team_name(team2));
    else if (opts.away_only)
        printf("Upcoming games for the %s away at the %s...\n", team_name(team1), team_name(team2));
    else
        printf("Upcoming games between the %s and the %s...\n", team_name(team1), team_name(team2));
    scan_upcoming(start, [=](int day) { return match_team_team(team1, team2, day); });
}

void upcoming_team_div(int team, int div, int start)
{
    if (opts.home_only)
        printf("Upcoming games for the %s home to %s division teams...\n", team_name(team),
               div_name(div));
    else if (opts.away_only)
        printf("Upcoming games for the %s away at %s division teams...\n", team_name(team),
               div_name(div));
    else
        printf("Upcoming games between the %s and %s division teams...\n", team_name(team),
               div_name(div));
    scan_upcoming(start, [=](int day) { return match_team_div(team, div, day); });
}

void upcoming_div_div(int div1, int div2, int start)
{
    if (div1 == div2)
        printf("Upcoming games between %s division teams...\n", div_name(div1));
    else if (opts.home_only)
        printf("Upcoming games for %s division teams home to %s division teams...\n",
               div_name(div1), div_name(div2));
    else if (opts.away_only)
        printf("Upcoming games for %s division teams away at %s division teams...\n",
               div_name(div1), div_name(div2));
    else
        printf("Upcoming games between %s division teams and %s division teams...\n",
               div_name(div1), div_name(div2));
    scan_upcoming(start, [=](int day) { return match_div_div(div1, div2, day); });
}
