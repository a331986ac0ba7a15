// The table of every game's facts, made once the season is built without
// errors and checked, and the arenas of the venue and site lines as the
// season value's readers see them.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "league/cell_code.h"
#include "reader/state.h"
#include "season/date_core.h"
#include "tz/zone.h"

namespace
{

// Where a host's games are played, as place_of gives it for the site and the
// venue a game names (none, for a game without facts): a host's games mostly
// name the same, or none.
struct place_memo {
    int site;          // the site asked for; -2 before any
    const char *venue; // the venue asked for
    int venue_text;    // the row's venue: the arena's offset in the pool, or -1
    int zone;
};

// What the maker keeps of each team: its place as a host, and on a day read
// from its cells, its first visitor.
struct table_scratch {
    place_memo places[MAX_TEAMS];
    int visitor_of[MAX_TEAMS];
    int visitor_day[MAX_TEAMS]; // the day + 1 whose visitor visitor_of holds
};

static_assert(DECISION_NONE == 0, "no decision in an or of decisions");

// Makes the rows of the table, day by day, and each day's in order of host.
struct table_maker {
    reader_state &state;
    int num_teams;
    int num_notes;
    // A season built without errors has one team of each code.
    const std::int8_t *team_of;
    int n;                   // rows made
    bool results;            // a row has a result
    unsigned char decisions; // the decisions of the rows, or'ed: DECISION_NONE is 0
    int month;               // the date of the day being made
    int day;
    struct {
        int zone;
        int day;
        int minutes;
        long long utc;
    } last_start; // the last start of a time in a zone
    table_scratch &scratch;

    void add(int d, int h, const game_extra *x);
    void scan(int d);

    // The place of the games at host h that name `site` and `venue`, and
    // the facts `x` of one of them (null for none).
    place_memo &place_at(int h, int site, const char *venue, const game_extra *x)
    {
        place_memo &place = scratch.places[h];
        if (place.site != site || place.venue != venue) {
            game_place at = place_of(state, h, x);
            place = {site, venue,
                     site >= 0 ? state.table.site_place[site] : pool_offset(state, at.venue),
                     at.zone};
        }
        return place;
    }
    // The offset of the name of zone z in the pool, kept at its first
    // game; -1 for no zone.
    int zone_text_of(int z)
    {
        if (z < 0)
            return -1;
        int &text = state.table.zone_text[z];
        if (text < 0)
            text = pool_offset(state, pooled(state, zone_name(z)));
        return text;
    }
};

// Adds the row of the game at host h on day d, and the facts of `x`, or
// null for none: its host's venue alone.
[[gnu::always_inline]] inline void table_maker::add(int d, int h, const game_extra *x)
{
    game_facts &r = state.table.rows[n++];
    if (x == nullptr) {
        place_memo &place = place_at(h, -1, nullptr, nullptr);
        r = {d,
             h,
             0,
             NO_TIME,
             GAME_SCHEDULED,
             false,
             -1,
             place.venue_text,
             zone_text_of(place.zone),
             NO_GOALS,
             NO_GOALS,
             DECISION_NONE,
             PHASE_REGULAR,
             -1};
        return;
    }
    // Each field as soon as it is known, which keeps few values at hand.
    const place_memo &place = place_at(h, x->site, x->venue, x);
    r.day = d;
    r.host = h;
    r.at_site = x->site >= 0;
    r.venue = place.venue_text;
    int at_zone = place.zone;
    r.status = x->status;
    r.id = pool_offset(state, x->id);
    r.visitor_goals = x->visitor_goals;
    r.host_goals = x->host_goals;
    results |= x->visitor_goals != NO_GOALS;
    r.decision = x->decision;
    decisions |= x->decision;
    r.phase = x->phase;
    r.phase_text = pool_offset(state, x->phase_text);
    short minutes = x->minutes;
    r.minutes = minutes;
    r.start_utc = 0;
    int zone = x->zone >= 0 ? x->zone : at_zone;
    if (x->given_start) {
        r.start_utc = x->start_utc;
    } else if (minutes >= 0 && zone >= 0) {
        // The games of a day mostly start at one time in one zone.
        if (zone != last_start.zone || d != last_start.day || minutes != last_start.minutes)
            last_start = {zone, d, minutes,
                          zone_utc(zone, state.grid.year_of_month[month], month, day, minutes)};
        r.start_utc = last_start.utc;
        // A time written in another zone than the venue's, in the venue's.
        if (at_zone >= 0 && at_zone != zone)
            r.minutes = static_cast<short>(
                floor_mod(last_start.utc + zone_offset(at_zone, last_start.utc), SECONDS_PER_DAY) /
                60);
    }
    if (at_zone < 0 && minutes >= 0)
        at_zone = zone;
    r.zone = zone_text_of(at_zone);
}

// Adds the rows of day d from its cells: a day given as a row, or one with a
// team in two games (a fixture's clash). The hosts in order, and the first
// visitor of each, from one pass over the row: the day marks the hosts it
// has found one for.
[[gnu::always_inline]] inline void table_maker::scan(int d)
{
    const char *row = state.grid.rows[d];
    int hosts[MAX_TEAMS];
    int num_hosts = 0;
    for (int t = 0; t < num_teams; t++) {
        char c = row[t];
        if (c == '-')
            continue;
        if (c == '+' || (c >= 'A' && c < 'A' + num_notes)) {
            hosts[num_hosts++] = t;
        } else if (int h = team_of_cell(c);
                   h >= 0 && h < num_teams && scratch.visitor_day[h] != d + 1) {
            scratch.visitor_day[h] = d + 1;
            scratch.visitor_of[h] = t;
        }
    }
    const std::uint64_t twice = state.grid.twice[d];
    const std::uint64_t hosts_laid = state.grid.hosts[d];
    const unsigned short *host_game = state.grid.host_game[d];
    const game_line *games = state.lines.games;
    for (int i = 0; i < num_hosts; i++) {
        int h = hosts[i];
        if (scratch.visitor_day[h] != d + 1)
            continue;
        int v = scratch.visitor_of[h];
        // A game of a team in two games that day (a fixture's clash) has
        // the facts of its host's venue alone, as a game of a day given as
        // a row has.
        const std::uint64_t both = std::uint64_t{1} << v | std::uint64_t{1} << h;
        int k = (hosts_laid >> h & 1) != 0 ? host_game[h] - 1 : -1;
        const game_extra *x =
            k >= 0 && games[k].facts && team_of[games[k].visitor] - 1 == v && (twice & both) == 0
                ? &facts_of(state, k)
                : nullptr;
        add(d, h, x);
    }
}

} // namespace

void fill_facts(reader_state &state, season_data &out)
{
    int num_days = out.num_rows;
    auto &rows = state.table.rows;
    auto &day_rows = state.table.day_rows;
    // The arenas of the venue and site lines, kept once each: every arena a
    // game is played at is then in the pool. The season is built without
    // faults, so none is longer than an arena may be.
    for (int k = 0; k < state.lines.num_venues; k++)
        if (state.lines.venues[k].arena != nullptr)
            state.lines.venues[k].arena = pooled(state, state.lines.venues[k].arena);
    for (int k = 0; k < state.lines.num_sites; k++)
        state.lines.sites[k].name =
            pooled(state, {state.lines.sites[k].name, state.lines.sites[k].length});
    // A site's place as the games give it: its arena, and its city after a comma.
    auto &site_place = state.table.site_place;
    for (int k = 0; k < state.lines.num_sites; k++) {
        site_place[k] = pool_offset(state, state.lines.sites[k].name);
        if (const char *city = state.lines.sites[k].city; city != nullptr) {
            char joined[MAX_ARENA_BYTES + 2 + MAX_CITY_BYTES + 1];
            int n = std::snprintf(joined, sizeof joined, "%.*s, %s",
                                  static_cast<int>(state.lines.sites[k].length),
                                  state.lines.sites[k].name, city);
            std::size_t length = n < 0 ? 0 : static_cast<std::size_t>(n);
            const char *kept =
                pooled(state, {joined, length < sizeof joined ? length : sizeof joined - 1});
            site_place[k] = pool_offset(state, kept);
        }
    }
    // The name of each zone a game is played in, kept at its first game.
    for (int &z : state.table.zone_text)
        z = -1;
    // Game lines give their decisions when any of them marks one: then a
    // result without a mark was decided in regulation.
    for (int k = 0; k < state.lines.num_games && state.lines.game_line_marks; k++) {
        game_extra &x = state.lines.extras[k];
        if (state.lines.games[k].source == 0 && state.lines.games[k].facts &&
            x.visitor_goals != NO_GOALS && x.decision == DECISION_NONE)
            x.decision = DECISION_REGULATION;
    }
    int num_teams = out.num_teams;
    table_scratch scratch{};
    for (int t = 0; t < num_teams; t++)
        scratch.places[t].site = -2;
    table_maker m{state,
                  num_teams,
                  out.num_notes,
                  state.lines.by_code.team,
                  0,
                  false,
                  DECISION_NONE,
                  state.build.span.start_month,
                  state.build.span.start_day,
                  {-1, -1, -1, 0},
                  scratch};
    const int *month_days = state.build.months.days_in_month;
    const game_line *games = state.lines.games;
    int month = m.month;
    int day = m.day;
    for (int d = 0; d < num_days; d++) {
        day_rows[d] = m.n;
        std::uint64_t hosts = state.grid.hosts[d];
        if (state.grid.row_given[d] != 0 || state.grid.twice[d] != 0) {
            m.month = month;
            m.day = day;
            m.scan(d);
        } else if (hosts != 0) {
            m.month = month;
            m.day = day;
            // Each team in one game at most: each host's one game, in order of host.
            const unsigned short *host_game = state.grid.host_game[d];
            for (; hosts != 0; hosts &= hosts - 1) {
                int h = std::countr_zero(hosts);
                int k = host_game[h] - 1;
                m.add(d, h, games[k].facts ? &facts_of(state, k) : nullptr);
            }
        }
        if (++day > month_days[month]) {
            day = 1;
            month = month % 12 + 1;
        }
    }
    int n = m.n;
    day_rows[num_days] = n;
    out.num_facts = n;
    out.facts = n > 0 ? rows : nullptr;
    out.day_facts = n > 0 ? day_rows : nullptr;
    out.fact_texts = pool_texts(state);
    out.zone = handle_of(state.lines.zone) >= 0 ? zone_name(handle_of(state.lines.zone)) : nullptr;
    out.game_minutes =
        state.lines.length_line != 0 ? state.lines.game_minutes : DEFAULT_GAME_MINUTES;
    out.revision = state.lines.revision;
    out.revision_year = state.lines.revision_line != 0 ? state.lines.revision_date.year : 0;
    out.revision_month = state.lines.revision_line != 0 ? state.lines.revision_date.month : 0;
    out.revision_day = state.lines.revision_line != 0 ? state.lines.revision_date.day : 0;
    bool has_results = m.results;
    out.has_results = has_results;
    out.decisions_known = has_results && !state.lines.results_without_decisions &&
                          !(state.lines.game_line_results && !state.lines.game_line_marks);
    // A season that does not say how all its games were decided says it of none.
    if (!out.decisions_known && m.decisions != DECISION_NONE)
        for (int k = 0; k < n; k++)
            rows[k].decision = DECISION_NONE;
}

void publish_arenas(reader_state &state, season_read &out)
{
    auto &venues = state.table.venues;
    auto &sites = state.table.sites;
    // A teams file's row of a zone and no arena is no venue line.
    int num_venues = 0;
    for (int k = 0; k < state.lines.num_venues; k++)
        if (state.lines.venues[k].arena != nullptr)
            venues[num_venues++] = {state.lines.venues[k].code, state.lines.venues[k].arena,
                                    state.lines.venues[k].zone.name, nullptr};
    for (int k = 0; k < state.lines.num_sites; k++)
        sites[k] = {nullptr, state.lines.sites[k].name, state.lines.sites[k].zone.name,
                    state.lines.sites[k].city};
    out.venues = venues;
    out.num_venues = num_venues;
    out.sites = sites;
    out.num_sites = state.lines.num_sites;
}
