// The table of every game's facts, made once the season is built without
// errors and checked, and the arenas of the venue and site lines as the
// season value's readers see them.
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__) && !defined(SCHEDULE_PLAIN)
#include <emmintrin.h>
#endif

#include "league/cell_code.h"
#include "reader/state.h"
#include "season/date_core.h"
#include "tz/zone.h"

namespace
{

// Where a host's games are played, as place_of gives it for the site and the
// venue a game names (none, for a game without facts), and the row of a game
// there that says nothing more: a host's games mostly name the same, or none.
struct place_memo {
    int site;          // the site asked for; -2 before any
    const char *venue; // the venue asked for
    int zone;          // the place's zone; -1 for none
    game_facts row;    // its host, venue and zone; no start, status, id or result
};

// The offset of a zone at the last start found the long way, and the
// instants around it where every local time reads with that offset (see
// start_in); none at first (from 0 to 0).
struct start_span {
    long offset;
    long long low;
    long long high;
};

// The UTC instant of a local time in a zone on the date `days` after
// 1970-01-01, as zone_utc gives it.
long long utc_of(int zone, long long days, int minutes)
{
    civil_day date = civil_from_days(days);
    return zone_utc(zone, static_cast<int>(date.year), date.month, date.day, minutes);
}

#if defined(SCHEDULE_PLAIN)
// The plain build reads every start the long way.
long long start_in(start_span &, long long days, int zone, int minutes)
{
    return utc_of(zone, days, minutes);
}
constexpr bool PLAIN = true;
#else
// The instant zone_utc gives, and the span of its zone's offset at it.
[[gnu::noinline]] long long start_the_long_way(start_span &span, long long days, int zone,
                                               int minutes)
{
    long long utc = utc_of(zone, days, minutes);
    constexpr long long MARGIN = 3LL * SECONDS_PER_DAY;
    offset_span s = zone_span(zone, utc);
    span = {s.offset, s.from == LLONG_MIN ? LLONG_MIN : s.from + MARGIN,
            s.to == LLONG_MAX ? LLONG_MAX : s.to - MARGIN};
    return utc;
}
// The UTC instant of a local time in a zone, on the date `days` after
// 1970-01-01, as zone_utc gives it: the local time less the offset of the
// zone's last start, when that falls well inside the span of that offset. No
// local time there is in a change's gap or repeated hour: offsets stay under
// 26 hours, so 3 days from either end no change of the zone's comes near it.
[[gnu::always_inline]] inline long long start_in(start_span &span, long long days, int zone,
                                                 int minutes)
{
    long long utc = days * SECONDS_PER_DAY + minutes * 60LL - span.offset;
    if (utc >= span.low && utc < span.high)
        return utc;
    return start_the_long_way(span, days, zone, minutes);
}
constexpr bool PLAIN = false;
#endif

// The teams of a grid row (MAX_TEAMS cells and its 0) whose cell is not
// '-', a bit for each of the first num_teams.
inline std::uint64_t cells_in_use(const char *row, int num_teams)
{
    static_assert(MAX_TEAMS == 64, "a row is four blocks of 16 cells");
    std::uint64_t empty = 0;
#if defined(__SSE2__) && !defined(SCHEDULE_PLAIN)
    const __m128i dash = _mm_set1_epi8('-');
    for (std::size_t k = 0; k < 4; k++) {
        __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 16 * k));
        auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(cells, dash)));
        empty |= std::uint64_t{bits} << (16 * k);
    }
#else
    for (int t = 0; t < MAX_TEAMS; t++)
        empty |= std::uint64_t{row[t] == '-'} << t;
#endif
    std::uint64_t teams = num_teams < 64 ? (std::uint64_t{1} << num_teams) - 1 : ~std::uint64_t{0};
    return ~empty & teams;
}

// What the maker keeps: each team's place as a host, and each zone's span
// of its last start.
struct table_scratch {
    place_memo places[MAX_TEAMS];
    start_span spans[MAX_ZONES];
    std::int8_t cell_class[256]; // each character's, as a cell of this season (see NO_CELL)
};

// The columns of each fact of a row beyond its time and zone (see
// fact_columns): a status changes with a result too.
constexpr unsigned column_bits(std::initializer_list<games_column> columns)
{
    unsigned bits = 0;
    for (games_column col : columns)
        bits |= column_bit(col);
    return bits;
}
constexpr unsigned VENUE_COLUMNS = column_bits({COL_VENUE});
constexpr unsigned START_COLUMNS = column_bits({COL_START, COL_START_UTC});
constexpr unsigned STATUS_COLUMNS = column_bits({COL_STATUS});
constexpr unsigned ID_COLUMNS = column_bits({COL_ID});
constexpr unsigned RESULT_COLUMNS = column_bits(
    {COL_VISITOR_SCORE, COL_HOST_SCORE, COL_RESULT, COL_DECISION, COL_MARK_A, COL_MARK_B});
constexpr unsigned PHASE_COLUMNS = column_bits({COL_PHASE});
static_assert(NUM_COLUMNS <= 32, "a bit for each column");

// What a cell is to the table: no game, a home game, or else the host a
// visitor's cell names.
constexpr std::int8_t NO_CELL = -1;
constexpr std::int8_t HOME_CELL = -2;

static_assert(DECISION_NONE == 0, "no decision in an or of decisions");

// The offset of the name of zone z in the pool, kept at its first game; -1
// for no zone.
int zone_text_of(reader_state &state, int z)
{
    if (z < 0)
        return -1;
    int &text = state.table.zone_text[z];
    if (text < 0)
        text = pool_offset(state, pooled(state, zone_name(z)));
    return text;
}

// Makes `place` that of the games at host h that name `site` and `venue`,
// and the facts `x` of one of them (null for none).
[[gnu::noinline]] void make_place(reader_state &state, place_memo &place, int h, int site,
                                  const char *venue, const game_extra *x)
{
    game_place at = place_of(state, h, x);
    place.site = site;
    place.venue = venue;
    place.zone = at.zone;
    place.row = {0,
                 h,
                 0,
                 NO_TIME,
                 GAME_SCHEDULED,
                 site >= 0,
                 -1,
                 site >= 0 ? state.table.site_place[site] : pool_offset(state, at.venue),
                 zone_text_of(state, at.zone),
                 NO_GOALS,
                 NO_GOALS,
                 DECISION_NONE,
                 PHASE_REGULAR,
                 -1};
}

// The last start of a time in a zone, at a venue's zone, on the day being
// made: the games of a day mostly start at one time in one zone.
struct start_memo {
    int zone; // -2 for none
    int at_zone;
    int minutes;
    long long utc;
    short shown; // the start in at_zone's time, when at_zone is one
};

// Makes the rows of the table, day by day, and each day's in order of host.
struct table_maker {
    reader_state &state;
    int num_teams;
    int num_notes;
    // A season built without errors has one team of each code.
    const std::int8_t *team_of;
    // The columns of facts other than times and zones that the games may
    // give (fact_columns): without them, a game's row is its place's, its
    // day and its start.
    unsigned columns;
    int n;                   // rows made
    bool results;            // a row has a result
    unsigned char decisions; // the decisions of the rows, or'ed: DECISION_NONE is 0
    long long days;          // the day being made, as days after 1970-01-01
    table_scratch &scratch;

    template <bool More>
    void add(game_facts &r, start_memo &last, int d, int h, const game_extra *x);
    game_facts *scan(game_facts *out, start_memo &last, int d);
    template <bool More> void make_days(int num_days);

    // The place of the games at host h that name `site` and `venue`, and
    // the facts `x` of one of them (null for none).
    const place_memo &place_at(int h, int site, const char *venue, const game_extra *x) const
    {
        place_memo &place = scratch.places[h];
        if (place.site != site || place.venue != venue)
            make_place(state, place, h, site, venue, x);
        return place;
    }
};

// Adds the row of the game at host h on day d, and the facts of `x`, or
// null for none: its host's venue alone. Without More, of a season whose
// games say no more than their times and zones (no fact_columns).
template <bool More>
[[gnu::always_inline]] inline void table_maker::add(game_facts &r, start_memo &last, int d, int h,
                                                    const game_extra *x)
{
    if (x == nullptr) {
        r = place_at(h, -1, nullptr, nullptr).row;
        r.day = d;
        return;
    }
    // A fact of a column no games give is as a game without facts has it.
    const bool venues = More && (columns & VENUE_COLUMNS) != 0;
    const bool starts = More && (columns & START_COLUMNS) != 0;
    const place_memo &place =
        venues ? place_at(h, x->site, x->venue, x) : place_at(h, -1, nullptr, x);
    r = place.row;
    r.day = d;
    const short minutes = x->minutes;
    r.minutes = minutes;
    const int at_zone = place.zone;
    const int zone = x->zone >= 0 ? x->zone : at_zone;
    if (More) {
        if ((columns & (STATUS_COLUMNS | RESULT_COLUMNS)) != 0)
            r.status = x->status;
        if ((columns & ID_COLUMNS) != 0)
            r.id = pool_offset(state, x->id);
        if ((columns & RESULT_COLUMNS) != 0) {
            r.visitor_goals = x->visitor_goals;
            r.host_goals = x->host_goals;
            results |= x->visitor_goals != NO_GOALS;
            r.decision = x->decision;
            decisions |= x->decision;
        }
        if ((columns & PHASE_COLUMNS) != 0) {
            r.phase = x->phase;
            r.phase_text = pool_offset(state, x->phase_text);
        }
        if (starts && x->given_start)
            r.start_utc = x->start_utc;
    }
    if ((!starts || !x->given_start) && minutes >= 0 && zone >= 0) {
        if (zone != last.zone || at_zone != last.at_zone || minutes != last.minutes) {
            long long utc = start_in(scratch.spans[zone], days, zone, minutes);
            // A time written in another zone than the venue's, in the venue's.
            short shown =
                at_zone >= 0 && at_zone != zone
                    ? static_cast<short>(
                          floor_mod(utc + zone_offset(at_zone, utc), SECONDS_PER_DAY) / 60)
                    : minutes;
            last = {zone, at_zone, minutes, utc, shown};
        }
        r.start_utc = last.utc;
        r.minutes = last.shown;
    }
    if (at_zone < 0 && minutes >= 0)
        r.zone = zone_text_of(state, zone);
}

// Adds the rows of day d from its cells: a day given as a row, or one with a
// team in two games (a fixture's clash). The hosts in order, and the first
// visitor of each, from one pass over the row.
[[gnu::always_inline]] inline game_facts *table_maker::scan(game_facts *out, start_memo &last,
                                                            int d)
{
    const char *row = state.grid.rows[d];
    std::uint64_t home_cells = 0; // the teams whose cell is a home cell
    std::uint64_t named = 0;      // the teams a visitor's cell names
    int first_visitor[MAX_TEAMS]; // of each team of `named`
    for (std::uint64_t in_use = cells_in_use(row, num_teams); in_use != 0; in_use &= in_use - 1) {
        int t = std::countr_zero(in_use);
        int c = scratch.cell_class[static_cast<unsigned char>(row[t])];
        if (c == NO_CELL)
            continue;
        if (c == HOME_CELL) {
            home_cells |= std::uint64_t{1} << t;
        } else if ((named >> c & 1) == 0) {
            named |= std::uint64_t{1} << c;
            first_visitor[c] = t;
        }
    }
    const std::uint64_t twice = state.grid.twice[d];
    const std::uint64_t hosts_laid = state.grid.hosts[d];
    const unsigned short *host_game = state.grid.host_game[d];
    const game_line *games = state.lines.games;
    for (std::uint64_t hosts = home_cells & named; hosts != 0; hosts &= hosts - 1) {
        int h = std::countr_zero(hosts);
        int v = first_visitor[h];
        // A game of a team in two games that day (a fixture's clash) has
        // the facts of its host's venue alone, as a game of a day given as
        // a row has.
        const std::uint64_t both = std::uint64_t{1} << v | std::uint64_t{1} << h;
        int k = (hosts_laid >> h & 1) != 0 ? host_game[h] - 1 : -1;
        const game_extra *x =
            (twice & both) == 0 && k >= 0 && games[k].facts && team_of[games[k].visitor] - 1 == v
                ? &facts_of(state, k)
                : nullptr;
        add<true>(*out++, last, d, h, x);
    }
    return out;
}

// Adds the rows of the season's days.
template <bool More> void table_maker::make_days(int num_days)
{
    const game_line *games = state.lines.games;
    const season_grid &grid = state.grid;
    int *day_rows = state.table.day_rows;
    const long long first_days =
        days_from_civil(state.grid.year_of_month[state.build.span.start_month],
                        state.build.span.start_month, state.build.span.start_day);
    game_facts *const rows = state.table.rows;
    game_facts *out = rows + n;
    int made = n;
    for (int d = 0; d < num_days; d++) {
        day_rows[d] = made;
        std::uint64_t hosts = grid.hosts[d];
        // A day of no games laid and given as no row has no rows.
        if ((hosts | static_cast<unsigned>(grid.row_given[d])) == 0)
            continue;
        days = first_days + d;
        start_memo last = {-2, -1, 0, 0, 0};
        if (grid.row_given[d] != 0 || grid.twice[d] != 0) {
            out = scan(out, last, d);
            made = static_cast<int>(out - rows);
            continue;
        }
        // Each team in one game at most: each host's one game, in order of host.
        const unsigned short *host_game = grid.host_game[d];
        for (; hosts != 0; hosts &= hosts - 1) {
            int h = std::countr_zero(hosts);
            int k = host_game[h] - 1;
            add<More>(*out++, last, d, h, games[k].facts ? &facts_of(state, k) : nullptr);
        }
        made = static_cast<int>(out - rows);
    }
    n = made;
    day_rows[num_days] = n;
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
    // A team's place is made at its first game; no zone has a span yet.
    table_scratch scratch;
    for (int t = 0; t < num_teams; t++)
        scratch.places[t].site = -2;
    for (start_span &span : scratch.spans)
        span = {0, 0, 0};
    // The plain build reads every fact of every game, as if every column were given.
    table_maker m{state,
                  num_teams,
                  out.num_notes,
                  state.lines.by_code.team,
                  PLAIN ? ~0u : state.lines.fact_columns,
                  0,
                  false,
                  DECISION_NONE,
                  0,
                  scratch};
    // The cells as the table reads them: a home cell before a team's.
    std::memset(scratch.cell_class, NO_CELL, sizeof scratch.cell_class);
    for (int t = 0; t < num_teams; t++)
        scratch.cell_class[static_cast<unsigned char>(TEAM_CELLS[t])] = static_cast<std::int8_t>(t);
    for (int k = 0; k < out.num_notes; k++)
        scratch.cell_class['A' + k] = HOME_CELL;
    scratch.cell_class[static_cast<unsigned char>('+')] = HOME_CELL;
    scratch.cell_class[static_cast<unsigned char>('-')] = NO_CELL;
    if (m.columns != 0)
        m.make_days<true>(num_days);
    else
        m.make_days<false>(num_days);
    int n = m.n;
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
