// The table of every game's facts, made once the season is built without
// errors and checked, and the arenas of the venue and site lines as the
// season value's readers see them.
#include <cstdio>
#include <cstring>

#include "league/cell_code.h"
#include "reader/state.h"
#include "season/date_core.h"
#include "tz/zone.h"

void fill_facts(reader_state &state, season_data &out)
{
    // The date of each day of the season, from the day of each date.
    auto &day_month = state.table.day_month;
    auto &day_of_month = state.table.day_of_month;
    int num_days = out.num_rows;
    for (int month = 1; month <= 12; month++)
        for (int day = 1; day <= 31; day++)
            if (int d = state.grid.day_index[month][day]; d >= 0 && d < num_days) {
                day_month[d] = month;
                day_of_month[d] = day;
            }
    auto &rows = state.table.rows;
    auto &day_rows = state.table.day_rows;
    auto &game_at = state.table.game_at; // the game laid at a host, + 1
    auto &meetings = state.table.meetings;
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
    auto &zone_text = state.table.zone_text;
    for (int &z : zone_text)
        z = -1;
    int num_teams = out.num_teams;
    // A season built without errors has one team of each code.
    const std::int8_t *team_of = state.lines.by_code.team;
    for (int d = 0; d < num_days; d++)
        for (int t = 0; t < num_teams; t++)
            game_at[d][t] = 0;
    // The team a cell's character names; -1 for none.
    short team_of_char[256];
    for (short &t : team_of_char)
        t = -1;
    for (int t = 0; t < CELL_TEAMS; t++)
        team_of_char[static_cast<unsigned char>(TEAM_CELLS[t])] = static_cast<short>(t);
    int visitor_of[MAX_TEAMS];
    struct {
        int zone;
        int day;
        int minutes;
        long long utc;
    } last_start = {-1, -1, -1, 0};  // the last start of a time in a zone
    int visitor_day[MAX_TEAMS] = {}; // the day + 1 whose visitor visitor_of holds
    // The games of each team on each day: a team in two (a fixture's
    // clash) leaves its games that day without facts of their own.
    auto &plays = state.table.plays;
    for (int d = 0; d < num_days; d++)
        for (int t = 0; t < num_teams; t++)
            plays[d][t] = 0;
    auto day_of_game = [&state](const game_line &g) {
        int d = g.year != 0 && g.year != state.grid.year_of_month[g.month] ? -1
                : g.month <= 12 && g.day <= 31 ? state.grid.day_index[g.month][g.day]
                                               : -1;
        return d >= 0 && state.grid.row_given[d] == 0 ? d : -1;
    };
    // The last game of a host on a day is the one its cell holds.
    for (int k = 0; k < state.lines.num_games; k++) {
        const game_line &g = state.lines.games[k];
        int d = day_of_game(g);
        if (d < 0 || d >= num_days)
            continue;
        game_at[d][team_of[g.host] - 1] = k + 1;
        for (int t : {team_of[g.visitor] - 1, team_of[g.host] - 1})
            if (plays[d][t] < 2)
                plays[d][t]++;
    }
    for (int v = 0; v < num_teams; v++)
        for (int h = 0; h < num_teams; h++)
            meetings[v][h] = 0;
    int n = 0;
    bool has_results = false;
    // Game lines give their decisions when any of them marks one: then a
    // result without a mark was decided in regulation.
    for (int k = 0; k < state.lines.num_games && state.lines.game_line_marks; k++) {
        game_extra &x = state.lines.extras[k];
        if (state.lines.games[k].source == 0 && state.lines.games[k].facts &&
            x.visitor_goals != NO_GOALS && x.decision == DECISION_NONE)
            x.decision = DECISION_REGULATION;
    }
    for (int d = 0; d < num_days; d++) {
        day_rows[d] = n;
        const char *row = out.schedule[d];
        int year = state.grid.year_of_month[day_month[d]];
        // The hosts in order, and the first visitor of each, from one pass
        // over the row: the day marks the hosts it has found one for.
        int hosts[MAX_TEAMS];
        int num_hosts = 0;
        for (int t = 0; t < num_teams; t++) {
            char c = row[t];
            if (c == '-')
                continue;
            if (c == '+' || (c >= 'A' && c < 'A' + out.num_notes)) {
                hosts[num_hosts++] = t;
            } else if (int h = team_of_char[static_cast<unsigned char>(c)];
                       h >= 0 && h < num_teams && visitor_day[h] != d + 1) {
                visitor_day[h] = d + 1;
                visitor_of[h] = t;
            }
        }
        for (int i = 0; i < num_hosts; i++) {
            int h = hosts[i];
            if (visitor_day[h] != d + 1)
                continue;
            int v = visitor_of[h];
            // A game of a team in two games that day (a fixture's clash)
            // has the facts of its host's venue alone, as a game of a day
            // given as a row has.
            int k = game_at[d][h] - 1;
            const game_extra *x = k >= 0 && state.lines.games[k].facts &&
                                          team_of[state.lines.games[k].visitor] - 1 == v &&
                                          plays[d][v] == 1 && plays[d][h] == 1
                                      ? &state.lines.extras[k]
                                      : nullptr;
            game_place at = place_of(state, h, x);
            game_facts &r = rows[n++];
            r = {d,
                 h,
                 0,
                 NO_TIME,
                 ++meetings[v][h],
                 GAME_SCHEDULED,
                 x != nullptr && x->site >= 0,
                 -1,
                 x != nullptr && x->site >= 0 ? site_place[x->site] : pool_offset(state, at.venue),
                 -1,
                 NO_GOALS,
                 NO_GOALS,
                 DECISION_NONE,
                 PHASE_REGULAR,
                 -1};
            if (x != nullptr) {
                r.status = x->status;
                r.visitor_goals = x->visitor_goals;
                r.host_goals = x->host_goals;
                r.decision = x->decision;
                r.phase = x->phase;
                r.phase_text = pool_offset(state, x->phase_text);
                has_results = has_results || x->visitor_goals != NO_GOALS;
                r.id = pool_offset(state, x->id);
                r.minutes = x->minutes;
                int zone = x->zone >= 0 ? x->zone : at.zone;
                if (x->given_start) {
                    r.start_utc = x->start_utc;
                } else if (x->minutes >= 0 && zone >= 0) {
                    // The games of a day mostly start at one time in one zone.
                    if (zone != last_start.zone || d != last_start.day ||
                        x->minutes != last_start.minutes)
                        last_start = {
                            zone, d, x->minutes,
                            zone_utc(zone, year, day_month[d], day_of_month[d], x->minutes)};
                    r.start_utc = last_start.utc;
                    // A time written in another zone than the venue's, in the venue's.
                    if (at.zone >= 0 && at.zone != zone)
                        r.minutes = static_cast<short>(
                            floor_mod(r.start_utc + zone_offset(at.zone, r.start_utc),
                                      SECONDS_PER_DAY) /
                            60);
                }
                if (at.zone < 0 && x->minutes >= 0)
                    at.zone = zone;
            }
            if (at.zone >= 0 && zone_text[at.zone] < 0)
                zone_text[at.zone] = pool_offset(state, pooled(state, zone_name(at.zone)));
            r.zone = at.zone >= 0 ? zone_text[at.zone] : -1;
        }
    }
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
    out.has_results = has_results;
    out.decisions_known = has_results && !state.lines.results_without_decisions &&
                          !(state.lines.game_line_results && !state.lines.game_line_marks);
    // A season that does not say how all its games were decided says it of none.
    if (!out.decisions_known)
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
