#include "reports/describe.h"

#include <cstdio>
#include <initializer_list>

#include "league/league.h"

void describe_selection(const query &q, wording words, piece_writer put, void *context)
{
    auto say = [&](std::initializer_list<const char *> pieces) {
        for (const char *piece : pieces)
            put(context, piece);
    };
    int a = q.sel.first, b = q.sel.second;
    if (words == WORDS_CALENDAR) {
        // The calendar's own short forms, the filter capitalised. The title of
        // a division, and that of one division named twice, ends in a line break.
        const char *filter = q.home_only ? "Home " : q.away_only ? "Away " : "";
        switch (q.sel.kind) {
        case SEL_NONE: say({league().title}); return;
        case SEL_TEAM: say({team_name(a), " ", filter, "games"}); return;
        case SEL_DIV: say({div_name(a), " Division ", filter, "games\n"}); return;
        case SEL_TEAM_TEAM: say({team_name(a), " ", filter, "vs. ", team_name(b)}); return;
        case SEL_TEAM_DIV:
            say({team_name(a), " ", filter, "vs. ", div_name(b), " Division"});
            return;
        case SEL_DIV_DIV:
            if (a == b)
                say({div_name(a), " Intra-Division games\n"});
            else
                say({div_name(a), " Division ", filter, "vs. ", div_name(b), " Division"});
            return;
        }
        return;
    }
    if (words == WORDS_STANDINGS) {
        // A table takes one team or division, and no filter.
        switch (q.sel.kind) {
        case SEL_TEAM: say({team_name(a)}); return;
        case SEL_DIV: say({div_name(a), " division"}); return;
        default: say({"All teams"}); return;
        }
    }
    // The sentences: "Bruins home games", "Games for the Bruins home to the
    // Flyers"; after "Upcoming " the first word is not capitalised, and the
    // period report names a division's games without the word "division".
    const char *filter = q.home_only ? "home " : q.away_only ? "away " : "";
    const char *games = words == WORDS_UPCOMING ? "games " : "Games ";
    const char *between = q.home_only || q.away_only ? "for " : "between ";
    const char *joined = q.home_only ? " home to " : q.away_only ? " away at " : " and ";
    switch (q.sel.kind) {
    case SEL_NONE: say({"All games"}); return;
    case SEL_TEAM: say({team_name(a), " ", filter, "games"}); return;
    case SEL_DIV:
        say({div_name(a), words == WORDS_PERIOD ? " " : " division ", filter, "games"});
        return;
    case SEL_TEAM_TEAM:
        say({games, between, "the ", team_name(a), joined, "the ", team_name(b)});
        return;
    case SEL_TEAM_DIV:
        say({games, between, "the ", team_name(a), joined, div_name(b), " division teams"});
        return;
    case SEL_DIV_DIV:
        if (a == b)
            say({games, "between ", div_name(a), " division teams"});
        else
            say({games, between, div_name(a), " division teams", joined, div_name(b),
                 " division teams"});
        return;
    }
}

void print_selection(const query &q, wording words)
{
    describe_selection(
        q, words, [](void *, const char *piece) { fputs(piece, stdout); }, nullptr);
}
