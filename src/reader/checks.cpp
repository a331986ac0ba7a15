// The checks of where games are played and of their results, once the season
// is built without errors: a site no game names, a venue one character away
// from a site's name, an arena that is no site at which two teams play home
// games, a result given to a game that keeps none.
#include <cstdio>
#include <cstring>

#include "league/cell_code.h"
#include "reader/state.h"
#include "season/date_core.h"
#include "tz/zone.h"

namespace
{

// A name folded as sites are found: ASCII letters lowercased, spaces around
// it left out, each run of spaces one space. Returns its length in `out`.
std::size_t folded(std::string_view name, char *out, std::size_t room)
{
    name = trim(name);
    std::size_t n = 0;
    for (std::size_t k = 0; k < name.size() && n < room; k++) {
        char c = name[k];
        if (c == ' ' || c == '\t') {
            if (out[n - 1] != ' ')
                out[n++] = ' ';
            continue;
        }
        out[n++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
    }
    return n;
}

// True when a and b differ by one character left out, added or changed.
bool one_edit(std::string_view a, std::string_view b)
{
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > 1)
        return false;
    std::size_t k = 0;
    while (k < b.size() && a[k] == b[k])
        k++;
    if (k == b.size())
        return a.size() != b.size();
    std::size_t skip = a.size() == b.size() ? 1 : 0;
    return std::string_view(a.data() + k + 1, a.size() - k - 1) ==
           std::string_view(b.data() + k + skip, b.size() - k - skip);
}

// The site whose name, or "arena, city", a venue that names no site is one
// edit away from; -1 for none.
int near_site(const reader_state &state, std::string_view venue)
{
    constexpr std::size_t ROOM = MAX_ARENA_BYTES + 2 + MAX_CITY_BYTES + 1;
    char v[ROOM];
    char w[ROOM];
    std::string_view fv(v, folded(venue, v, ROOM));
    for (int k = 0; k < state.lines.num_sites; k++) {
        const site_line &site = state.lines.sites[k];
        std::size_t n = folded({site.name, site.length}, w, ROOM);
        if (one_edit(fv, {w, n}))
            return k;
        if (site.city == nullptr || n + 2 >= ROOM)
            continue;
        w[n] = ',';
        w[n + 1] = ' ';
        std::size_t c = folded(site.city, w + n + 2, ROOM - n - 2);
        if (one_edit(fv, {w, n + 2 + c}))
            return k;
        // "Arena,City", as a comma without its space writes it.
        std::memmove(w + n + 1, w + n + 2, c);
        if (one_edit(fv, {w, n + 1 + c}))
            return k;
    }
    return -1;
}

// Warns once about a venue one edit away from a site's name.
void check_near_site(reader_state &state, std::string_view venue, int line, int source)
{
    if (state.lines.num_sites == 0)
        return;
    for (int k = 0; k < state.checks.num_warned; k++)
        if (venue == state.checks.warned_venues[k])
            return;
    int site = near_site(state, venue);
    if (site < 0)
        return;
    if (state.checks.num_warned < MAX_SITES)
        state.checks.warned_venues[state.checks.num_warned++] = pooled(state, venue);
    add_finding(state, line, source, true, false,
                "venue \"%s\" is not the site \"%s\", one character away; write the site's name",
                shown_text(venue).text,
                shown_text({state.lines.sites[site].name, state.lines.sites[site].length}).text);
}

} // namespace

void check_venues(reader_state &state)
{
    state.checks.num_warned = 0;
    for (int k = 0; k < state.lines.num_sites; k++)
        if (!state.lines.sites[k].named)
            add_finding(state, state.lines.sites[k].line, 0, true, false,
                        "no game is played at site \"%s\"",
                        shown_text({state.lines.sites[k].name, state.lines.sites[k].length}).text);
    if (!state.lines.any_arena)
        return;
    // The arenas games name that are no site, each with its first host: a
    // host's run of games at one arena is noted once.
    arena_use *uses = state.checks.uses;
    int num_uses = 0;
    for (int e = 0; e < state.checks.num_arena_games; e++) {
        int k = state.checks.arena_games[e];
        const game_line &g = state.lines.games[k];
        const game_extra &x = facts_of(state, k);
        int u = 0;
        while (u < num_uses &&
               (uses[u].name[0] != x.venue[0] || std::strcmp(uses[u].name, x.venue) != 0))
            u++;
        if (u == num_uses) {
            uses[num_uses++] = {x.venue, g.host, false};
            check_near_site(state, x.venue, g.line, g.source);
            continue;
        }
        if (uses[u].warned || uses[u].host == g.host)
            continue;
        uses[u].warned = true;
        bool near = false;
        for (int w = 0; w < state.checks.num_warned && !near; w++)
            near = std::strcmp(state.checks.warned_venues[w], x.venue) == 0;
        if (!near)
            add_finding(state, g.line, g.source, true, false,
                        "two teams play home games at \"%s\": declare it with a \"site\" line",
                        shown_text(x.venue).text);
    }
}

void check_results(reader_state &state)
{
    if (!state.lines.any_result_dropped)
        return;
    for (int k = 0; k < state.lines.num_games; k++) {
        const game_line &g = state.lines.games[k];
        if (g.facts && facts_of(state, k).result_dropped)
            add_finding(state, g.line, g.source, true, false, "a result on a %s game",
                        facts_of(state, k).status == GAME_CANCELLED ? "cancelled" : "postponed");
    }
}
