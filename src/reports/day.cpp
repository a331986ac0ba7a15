#include "reports/day.h"

#include <cstdio>

#include "league/grid.h"
#include "league/league.h"
#include "options/options.h"
#include "reports/games.h"
#include "reports/upcoming.h"
#include "season/season.h"

void report_date(int index)
{
    selection sel = current_selection();
    switch (sel.kind) {
    case SEL_NONE: print_day(index); break;
    case SEL_TEAM: upcoming_team(sel.first, index); break;
    case SEL_DIV: upcoming_div(sel.first, index); break;
    case SEL_TEAM_TEAM: upcoming_team_team(sel.first, sel.second, index); break;
    case SEL_TEAM_DIV: upcoming_team_div(sel.first, sel.second, index); break;
    case SEL_DIV_DIV: upcoming_div_div(sel.first, sel.second, index); break;
    }
}

void print_day(int index)
{
    auto [month, day] = index_date(index);
    // The date text "%d/%d" written in the header's own printf.
    printf("%s schedule for %s, %d/%d...\n", league().title, weekday_name(weekday_of(index)), month,
           day);
    if (list_day_games(index) > 0)
        return;
    printf("     No games scheduled");
    const char *note = date_note(month, day);
    if (note != nullptr)
        printf(": %s", note);
    printf("\n");
}

int list_day_games(int index)
{
    game games[MAX_DAY_GAMES];
    int count = day_games({SEL_NONE, -1, -1}, index, games);
    for (int i = 0; i < count; i++) {
        int h = games[i].host;
        printf("     %-14s at %s", team_city(games[i].visitor), team_city(h));
        const char *note = game_note(index, h);
        if (note != nullptr)
            printf(" %s", note);
        printf("\n");
    }
    return count;
}

const char *date_note(int month, int day)
{
    for (const date_note_row *row = league().date_notes; row->month != 0; row++)
        if (row->month == month && row->day == day)
            return row->text;
    return nullptr;
}
