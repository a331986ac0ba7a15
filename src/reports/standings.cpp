#include "reports/standings.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>

#include "league/league.h"
#include "options/number.h"
#include "options/options.h"
#include "process/process.h"
#include "reports/data_text.h"
#include "reports/describe.h"
#include "text/numbers.h"
#include "text/utf8.h"

// ---- The command line ------------------------------------------------------

void check_standings_query(const query &q)
{
    // A table counts every game of its teams: a filter, a limit or a calendar
    // would change what a record is.
    if (q.stats)
        fatal("%s does not apply to -T\n", "-S");
    check_whole_records_query(q, "-T");
}

int standings_day(const query &q, const civil_date &today)
{
    if (q.num_dates > 0)
        return q.dates[0];
    int d = today.month == 0 ? -1 : day_index(today.month, today.day);
    return d >= 0 ? d : season.season_length - 1;
}

// ---- Counting ----------------------------------------------------------------

static team_standing standings[MAX_TEAMS];
// The points team i won in its games against team j: the head-to-head
// tie-breaker sums them over the teams level with it. Few tables come to that
// rule, so the points are counted when one first does (count_h2h), over the
// days of the count, days 0 to counted_day.
static int h2h_points[MAX_TEAMS][MAX_TEAMS];
static bool h2h_counted;
static int counted_day;

static int num_teams() { return league().num_teams < MAX_TEAMS ? league().num_teams : MAX_TEAMS; }

bool standings_decided() { return league().decisions_known || !league().has_results; }

const team_standing &standing_of(int t) { return standings[t]; }

// How a game ended for one team: won or lost in regulation, in overtime or in
// a shootout, or tied (after overtime too). A team's games are counted by
// these; its records, points and wins in regulation are summed from them when
// the count ends.
enum ending : unsigned char {
    WON_REG,
    WON_OT,
    WON_SO,
    LOST_REG,
    LOST_OT,
    LOST_SO,
    TIED,
    NUM_ENDINGS
};

// What a team's counted games add up to as the count goes.
struct alignas(64) team_tally {
    // How its last games ended, two bits a game (game_outcome), the last
    // lowest: its last ten and its streak are read from them when the count
    // ends.
    unsigned long long outcomes;
    int gf;
    // Its games away (0) and at home (1), by ending: 16 bits hold a game a
    // day against each other team.
    unsigned short games[2][NUM_ENDINGS];
    int ga; // apart from gf: the two sums cost less than one of both
};
static_assert((MAX_TEAMS - 1) * MAX_SEASON_DAYS <= 0xFFFF, "a team's games fit 16 bits");
static team_tally tallies[MAX_TEAMS];

// The games whose outcomes a tally holds.
constexpr int KEPT_OUTCOMES = 32;
static_assert(LAST_GAMES <= KEPT_OUTCOMES, "the last ten are kept");

// What an ending gives a team, by the season's points; made when a count
// begins. Without decisions an overtime loss is not known from one in
// regulation, and no game gives points.
struct ending_value {
    int points;
    unsigned outcome; // a game_outcome
};
static ending_value ending_values[NUM_ENDINGS];
// The most points one game gives a team, 0 when none gives any; found when a
// count begins.
static int most_game_points;

static void clear_standings()
{
    size_t teams = static_cast<size_t>(num_teams());
    memset(tallies, 0, sizeof tallies[0] * teams);
    h2h_counted = false;
    bool decided = standings_decided();
    const int *points = league().ranking.points;
    most_game_points = 0;
    for (int p = 0; p < NUM_POINTS; p++)
        most_game_points = points[p] > most_game_points ? points[p] : most_game_points;
    static const unsigned OUTCOMES[NUM_ENDINGS] = {OUTCOME_WIN,  OUTCOME_WIN,     OUTCOME_WIN,
                                                   OUTCOME_LOSS, OUTCOME_OT_LOSS, OUTCOME_OT_LOSS,
                                                   OUTCOME_TIE};
    static const points_kind POINTS[NUM_ENDINGS] = {POINTS_WIN,  POINTS_OT_WIN,  POINTS_OT_WIN,
                                                    POINTS_LOSS, POINTS_OT_LOSS, POINTS_OT_LOSS,
                                                    POINTS_TIE};
    for (int e = 0; e < NUM_ENDINGS; e++) {
        bool lost = e >= LOST_REG && e <= LOST_SO;
        ending_values[e] = {decided ? points[POINTS[e]] : 0,
                            decided || !lost ? OUTCOMES[e] : unsigned{OUTCOME_LOSS}};
    }
}

constexpr unsigned LAST_GAMES_MASK = (1u << (2 * LAST_GAMES)) - 1;
static_assert(2 * LAST_GAMES <= 32, "the last games fit an unsigned");

// Counts one game of team t, its goals for and against, away (side 0) or at
// home (side 1), that ended for it so.
static inline void add_game(int t, int gf, int ga, int end, int side)
{
    team_tally &s = tallies[t];
    s.gf += gf;
    s.ga += ga;
    s.games[side][end]++;
    s.outcomes = s.outcomes << 2 | ending_values[end].outcome;
}

// How a game was decided, by its decision: in regulation unless it says
// overtime or a shootout.
constexpr auto DECIDED_BY = [] {
    std::array<unsigned char, 256> by{};
    by[DECISION_OVERTIME] = WON_OT - WON_REG;
    by[DECISION_SHOOTOUT] = WON_SO - WON_REG;
    return by;
}();

// A game that counts: of the regular season, final, with a result.
struct counted_game {
    int visitor;
    int visitor_end; // an ending
    int host_end;
};

// Whether the game of row f of a day counts, the day's grid row and its
// number of teams given, and if so the game. A row of facts is the game at
// its host, whose visitor is the team whose cell names the host (the first:
// the season gives no result to a game of a team in two games that day).
static inline bool counts(const game_facts &f, const char *row, int teams, counted_game &g)
{
    if (f.status != GAME_FINAL || f.phase != PHASE_REGULAR)
        return false;
    int h = f.host;
    g.visitor =
        static_cast<unsigned>(h) < static_cast<unsigned>(teams) ? row_visitor(row, h, teams) : -1;
    if (g.visitor < 0)
        return false;
    // A final game has its result but in a season that gives none.
    int vg = f.visitor_goals, hg = f.host_goals;
    if (vg < 0 || hg < 0)
        return false;
    int by = DECIDED_BY[f.decision];
    g.visitor_end = vg > hg ? WON_REG + by : vg < hg ? LOST_REG + by : TIED;
    g.host_end = vg > hg ? LOST_REG + by : vg < hg ? WON_REG + by : TIED;
    return true;
}

// Counts the games of day d.
static void count_day(int d)
{
    const season_data &s = league();
    if (s.num_facts == 0 || !s.has_results)
        return;
    // Read once for the day, as no count changes them.
    const game_facts *f = s.facts + s.day_facts[d];
    const game_facts *const end = s.facts + s.day_facts[d + 1];
    const char *const row = s.schedule[d];
    const int teams = s.num_teams;
    for (; f != end; f++) {
        counted_game g;
        if (!counts(*f, row, teams, g))
            continue;
        add_game(g.visitor, f->visitor_goals, f->host_goals, g.visitor_end, 0);
        add_game(f->host, f->host_goals, f->visitor_goals, g.host_end, 1);
    }
}

// The points of each team's games against each other, over the days of the
// count.
static void count_h2h()
{
    const season_data &s = league();
    size_t teams = static_cast<size_t>(num_teams());
    for (size_t t = 0; t < teams; t++)
        memset(h2h_points[t], 0, sizeof h2h_points[t][0] * teams);
    h2h_counted = true;
    if (s.num_facts == 0)
        return;
    for (int d = 0; d <= counted_day; d++) {
        for (int k = s.day_facts[d]; k < s.day_facts[d + 1]; k++) {
            counted_game g;
            if (!counts(s.facts[k], s.schedule[d], s.num_teams, g))
                continue;
            int h = s.facts[k].host;
            h2h_points[g.visitor][h] += ending_values[g.visitor_end].points;
            h2h_points[h][g.visitor] += ending_values[g.host_end].points;
        }
    }
}

// The streak of team t, whose last KEPT_OUTCOMES games all ended with
// outcome: its games counted back from day last_day until one ended
// otherwise, in the reverse of the count's order.
static int long_streak(int t, unsigned outcome, int last_day)
{
    const season_data &s = league();
    int streak = 0;
    for (int d = last_day; d >= 0; d--) {
        const char *row = s.schedule[d];
        for (int k = s.day_facts[d + 1] - 1; k >= s.day_facts[d]; k--) {
            counted_game g;
            if (!counts(s.facts[k], row, s.num_teams, g))
                continue;
            // The host's game was counted after the visitor's.
            for (int side = 1; side >= 0; side--) {
                int team = side == 1 ? s.facts[k].host : g.visitor;
                if (team != t)
                    continue;
                if (ending_values[side == 1 ? g.host_end : g.visitor_end].outcome != outcome)
                    return streak;
                streak++;
            }
        }
    }
    return streak;
}

// The figures summed from the counts of days 0 to last_day: records, games
// played, points, the last ten and the streak.
static void finish_standings(int last_day)
{
    counted_day = last_day;
    const int *points = league().ranking.points;
    bool decided = standings_decided();
    for (int t = 0; t < num_teams(); t++) {
        const team_tally &c = tallies[t];
        team_standing &s = standings[t];
        record_counts away = {{0, 0, 0, 0}};
        record_counts home = {{0, 0, 0, 0}};
        for (int e = 0; e < NUM_ENDINGS; e++) {
            away.n[ending_values[e].outcome] += c.games[0][e];
            home.n[ending_values[e].outcome] += c.games[1][e];
        }
        s = {};
        s.away = away;
        s.home = home;
        for (int k = 0; k < 4; k++)
            s.all.n[k] = s.home.n[k] + s.away.n[k];
        s.gp = s.all.w() + s.all.l() + s.all.otl() + s.all.t();
        s.gf = c.gf;
        s.ga = c.ga;
        s.last_games = static_cast<unsigned>(c.outcomes) & LAST_GAMES_MASK;
        // The streak: the last games that ended as the last one did.
        auto last = static_cast<unsigned>(c.outcomes & 3);
        int kept = s.gp < KEPT_OUTCOMES ? s.gp : KEPT_OUTCOMES;
        int streak = 0;
        for (unsigned long long games = c.outcomes; streak < kept && (games & 3) == last;
             games >>= 2)
            streak++;
        s.streak = streak == KEPT_OUTCOMES && s.gp > KEPT_OUTCOMES ? long_streak(t, last, last_day)
                                                                   : streak;
        s.streak_kind = static_cast<game_outcome>(last);
        if (!decided)
            continue;
        s.reg_wins = c.games[0][WON_REG] + c.games[1][WON_REG];
        s.ot_wins = c.games[0][WON_OT] + c.games[1][WON_OT];
        s.points = s.reg_wins * points[POINTS_WIN] +
                   (s.all.w() - s.reg_wins) * points[POINTS_OT_WIN] +
                   s.all.otl() * points[POINTS_OT_LOSS] + s.all.l() * points[POINTS_LOSS] +
                   s.all.t() * points[POINTS_TIE];
    }
}

// ---- Ranking -------------------------------------------------------------------

// A value a rule ranks by, as a fraction: the points percentage is one; the
// others have den 1. More ranks higher.
struct rank_value {
    long long num;
    long long den;
};

static int compare(rank_value a, rank_value b)
{
    long long x = a.num * b.den, y = b.num * a.den;
    return x < y ? -1 : x > y ? 1 : 0;
}

// Whether a rule can be applied: without decisions, only those that need
// none, the goals (wins rank the table already): points, the percentage of
// them, regulation and overtime wins are not known, nor the points of
// head-to-head games.
static bool rule_known(int rule)
{
    if (standings_decided())
        return rule >= 0 && rule < NUM_TIEBREAK_RULES;
    return rule == TIEBREAK_GD || rule == TIEBREAK_GF;
}

// The value of team t by rule, among the count teams of group (h2h counts
// the games against them only).
static rank_value rule_value(int t, int rule, const int *group, int count)
{
    const team_standing &s = standings[t];
    switch (rule) {
    case TIEBREAK_PCT:
        // points / (most points a game gives x games): the most is the same
        // for every team, so points / games ranks alike. No game ranks as 0.
        return s.gp > 0 ? rank_value{s.points, s.gp} : rank_value{0, 1};
    case TIEBREAK_RW: return {s.reg_wins, 1};
    case TIEBREAK_ROW: return {s.reg_wins + s.ot_wins, 1};
    case TIEBREAK_W: return {s.all.w(), 1};
    case TIEBREAK_H2H: {
        long long sum = 0;
        for (int i = 0; i < count; i++)
            sum += h2h_points[t][group[i]];
        return {sum, 1};
    }
    case TIEBREAK_GD: return {s.gf - s.ga, 1};
    case TIEBREAK_GF: return {s.gf, 1};
    default: return {0, 1};
    }
}

// Sorts teams[0..count) and their values, higher first; a stable insertion
// sort, so teams of equal value keep their order.
static void sort_by(int *teams, rank_value *values, int count)
{
    for (int i = 1; i < count; i++) {
        int t = teams[i];
        rank_value v = values[i];
        int j = i;
        for (; j > 0 && compare(values[j - 1], v) < 0; j--) {
            teams[j] = teams[j - 1];
            values[j] = values[j - 1];
        }
        teams[j] = t;
        values[j] = v;
    }
}

static void rank_group(int *group, int count);

// Ranks again each run of teams that their sorted values leave level.
static void rank_level_runs(int *teams, const rank_value *values, int count)
{
    for (int i = 0; i < count;) {
        int j = i + 1;
        while (j < count && compare(values[i], values[j]) == 0)
            j++;
        if (j - i > 1)
            rank_group(teams + i, j - i);
        i = j;
    }
}

// Ranks a group of teams level on points, in team order on entry, by the
// season's tie-breakers: the first rule that tells them apart orders them,
// and each group it leaves level is ranked again from the first rule among
// its own members, so that head-to-head points are counted anew among fewer
// teams. A group that no rule tells apart keeps team order. Each call is on a
// smaller group than its caller's.
static void rank_group(int *group, int count)
{
    if (count < 2)
        return;
    const ranking_rules &rules = league().ranking;
    int rule_count = rules.num_tiebreaks < MAX_TIEBREAKS ? rules.num_tiebreaks : MAX_TIEBREAKS;
    for (int k = 0; k < rule_count; k++) {
        int rule = rules.tiebreaks[k];
        if (!rule_known(rule))
            continue;
        if (rule == TIEBREAK_H2H && !h2h_counted)
            count_h2h();
        rank_value values[MAX_TEAMS];
        for (int i = 0; i < count; i++)
            values[i] = rule_value(group[i], rule, group, count);
        sort_by(group, values, count);
        if (compare(values[0], values[count - 1]) == 0)
            continue;
        rank_level_runs(group, values, count);
        return;
    }
}

// Ranks teams[0..count), in team order, by points (by wins without
// decisions), then the tie-breakers.
static void rank_teams(int *teams, int count)
{
    bool decided = standings_decided();
    rank_value values[MAX_TEAMS];
    for (int i = 0; i < count; i++)
        values[i] = {decided ? standings[teams[i]].points : standings[teams[i]].all.w(), 1};
    sort_by(teams, values, count);
    rank_level_runs(teams, values, count);
}

// The teams a table ranks, in team order: the league's, or a division's.
static int table_teams(const selection &sel, int (&teams)[MAX_TEAMS])
{
    int count = 0;
    for (int t = 0; t < num_teams(); t++)
        if (sel.kind != SEL_DIV || in_div(t, sel.first))
            teams[count++] = t;
    return count;
}

// ---- Writing ---------------------------------------------------------------------

// Each field's key as a JSON row writes it before the value, `"rank": ` for
// the first and `, "code": ` for the others, made once when the program is
// built: 16 bytes of room, `length` of them the key's.
struct json_key {
    char text[16];
    std::size_t length;
};

// Room for any figure as text, the longest a record of four numbers of a
// team's games: each at most two sides of three endings of 16 bits, six
// digits.
constexpr int CELL_BYTES = 32;
static_assert(2 * 3 * 0xFFFF < 1000000 && 4 * 6 + 3 < CELL_BYTES, "room for a record");
struct cell_text {
    char text[CELL_BYTES];
    int length; // the figure's bytes, before its end mark
};

// The lines of a table, its legend and the rows of data, gathered in memory
// and written to standard output a buffer at a time: a character at a time
// through stdio costs more. A row of figures is at most ROW_BYTES long (each
// cell and its padding at most CELL_BYTES each), written unchecked after
// begin_row; the season's own texts, of any length, and the padding after a
// city go through the checked put, put_bytes and add_spaces (which make it
// a sink of data_text.h), after which begin_row makes room again.
constexpr size_t ROW_BYTES = 2048;
struct line_buffer {
    char text[2 * ROW_BYTES];
    size_t length;

    // Makes room for a row of figures.
    void begin_row()
    {
        if (length > sizeof text - ROW_BYTES)
            flush();
    }
    void add(char c) { text[length++] = c; }
    // A JSON row's key, copied whole: the row's room holds its 16 bytes.
    void add(const json_key &key)
    {
        std::memcpy(text + length, key.text, sizeof key.text);
        length += key.length;
    }
    void add(const char *piece)
    {
        for (; *piece != '\0'; piece++)
            text[length++] = *piece;
    }
    // A figure, copied whole: the row's room holds its CELL_BYTES.
    void add(const cell_text &cell)
    {
        std::memcpy(text + length, cell.text, CELL_BYTES);
        length += static_cast<size_t>(cell.length);
    }
    // A figure after pad blanks, at most CELL_BYTES, each written whole.
    void add(const cell_text &cell, int pad)
    {
        char *out = text + length;
        std::memset(out, ' ', CELL_BYTES);
        out += pad;
        std::memcpy(out, cell.text, CELL_BYTES);
        length = static_cast<size_t>(out + cell.length - text);
    }
    // Blanks, as many as a city's padding may take.
    void add_spaces(int n)
    {
        for (; n > 0; n--)
            put(' ');
    }
    void put(char c)
    {
        if (length == sizeof text)
            flush();
        text[length++] = c;
    }
    void put_text(const char *chars) { put_bytes(chars, strlen(chars)); }
    // Bytes of any length: a text of the season's, words of the legend.
    void put_bytes(const char *bytes, size_t n)
    {
        if (sizeof text - length < n) {
            flush();
            if (n > sizeof text) {
                fwrite(bytes, 1, n, stdout);
                return;
            }
        }
        std::memcpy(text + length, bytes, n);
        length += n;
    }
    void flush()
    {
        fwrite(text, 1, length, stdout);
        length = 0;
    }
};
static line_buffer line;

// ---- Texts of the figures ------------------------------------------------------

// The points percentage in thousandths, rounded half up; -1 when it has none
// (no game, or no decisions, or a season whose games give no points).
static int pct_thousandths(const team_standing &s)
{
    long long most = most_game_points;
    if (!standings_decided() || s.gp == 0 || most <= 0 || s.points < 0)
        return -1;
    long long den = most * s.gp;
    return static_cast<int>((s.points * 2000LL + den) / (2 * den));
}

// "0.625" (leading zero: JSON and CSV) or ".625" (the table's form); returns
// its end.
static char *pct_text(char *out, int thousandths, bool leading_zero)
{
    char *p = out;
    if (thousandths >= 1000 || leading_zero)
        p = write_number(p, thousandths / 1000);
    *p++ = '.';
    *p++ = static_cast<char>('0' + thousandths / 100 % 10);
    *p++ = static_cast<char>('0' + thousandths / 10 % 10);
    *p++ = static_cast<char>('0' + thousandths % 10);
    *p = '\0';
    return p;
}

// Whether a table shows ties: some game of its teams ended level.
static bool shows_ties(const int *teams, int count)
{
    for (int i = 0; i < count; i++)
        if (standings[teams[i]].all.t() > 0)
            return true;
    return false;
}

// A record: W-L-OTL, W-L-OTL-T with ties; without decisions W-L, W-L-T.
// Returns its end.
static char *record_text(char *out, const record_counts &r, bool ties)
{
    char *p = write_number(out, r.w());
    *p++ = '-';
    p = write_number(p, r.l());
    if (standings_decided()) {
        *p++ = '-';
        p = write_number(p, r.otl());
    }
    if (ties) {
        *p++ = '-';
        p = write_number(p, r.t());
    }
    return p;
}

// The record of the last ten games.
static record_counts last_ten(const team_standing &s)
{
    record_counts r = {{0, 0, 0, 0}};
    unsigned games = s.last_games;
    for (int n = s.gp < LAST_GAMES ? s.gp : LAST_GAMES; n > 0; n--, games >>= 2)
        r.n[games & 3]++;
    return r;
}

// "W3", "L2", "OT1", "T1"; empty before a team's first game. Returns its end.
static char *streak_text(char *out, const team_standing &s)
{
    static const char *const KINDS[] = {"W", "L", "OT", "T"};
    if (s.streak == 0) {
        out[0] = '\0';
        return out;
    }
    const char *kind = KINDS[s.streak_kind];
    size_t length = strlen(kind);
    memcpy(out, kind, length);
    return write_number(out + length, s.streak);
}

// The length of a cell's text that ends at end.
static void set_end(cell_text &cell, const char *end)
{
    cell.length = static_cast<int>(end - cell.text);
}

// ---- The table ------------------------------------------------------------------

enum column {
    COL_RANK,
    COL_TEAM,
    COL_GP,
    COL_W,
    COL_L,
    COL_OTL,
    COL_T,
    COL_PTS,
    COL_PCT,
    COL_RW,
    COL_ROW,
    COL_GF,
    COL_GA,
    COL_DIFF,
    COL_HOME,
    COL_AWAY,
    COL_L10,
    COL_STREAK,
    NUM_COLUMNS,
};

static const char *const HEADINGS[NUM_COLUMNS] = {
    "",   "Team", "GP", "W",  "L",    "OTL",  "T",    "PTS", "P%",
    "RW", "ROW",  "GF", "GA", "DIFF", "Home", "Away", "L10", "Strk",
};

// The table is held to this many columns, whatever shows it: a terminal, a
// pipe and a file get the same table.
constexpr int TABLE_WIDTH = 80;

// The columns a table too wide for TABLE_WIDTH leaves out, a step at a time
// until it fits: the last ten, the streak, home and away together, ROW, RW,
// GA, GF. The others always stay; a city too long for them widens the table.
static const column DROP_ORDER[][2] = {
    {COL_L10, COL_L10}, {COL_STREAK, COL_STREAK}, {COL_HOME, COL_AWAY}, {COL_ROW, COL_ROW},
    {COL_RW, COL_RW},   {COL_GA, COL_GA},         {COL_GF, COL_GF},
};

// The columns a UTF-8 text shows: the one width of every padded name.
static int text_columns(const char *text) { return display_width(text); }

static cell_text cells[MAX_TEAMS][NUM_COLUMNS];

// Fills the row of team t, ranked rank, for the text table.
static void make_row(cell_text *row, int t, int rank, bool ties)
{
    const team_standing &s = standings[t];
    bool decided = standings_decided();
    auto number = [&](column c, long long value) {
        set_end(row[c], write_number(row[c].text, value));
    };
    auto unknown = [&](column c) {
        row[c].text[0] = '-';
        row[c].text[1] = '\0';
        row[c].length = 1;
    };
    number(COL_RANK, rank);
    row[COL_TEAM].text[0] = '\0'; // the city, written from the season

    number(COL_GP, s.gp);
    number(COL_W, s.all.w());
    number(COL_L, s.all.l());
    number(COL_T, s.all.t());
    number(COL_GF, s.gf);
    number(COL_GA, s.ga);
    int diff = s.gf - s.ga;
    if (diff > 0) {
        row[COL_DIFF].text[0] = '+';
        set_end(row[COL_DIFF], write_number(row[COL_DIFF].text + 1, diff));
    } else {
        number(COL_DIFF, diff);
    }
    if (decided) {
        number(COL_OTL, s.all.otl());
        number(COL_PTS, s.points);
        number(COL_RW, s.reg_wins);
        number(COL_ROW, s.reg_wins + s.ot_wins);
    } else {
        unknown(COL_OTL);
        unknown(COL_PTS);
        unknown(COL_RW);
        unknown(COL_ROW);
    }
    int pct = pct_thousandths(s);
    if (pct < 0)
        unknown(COL_PCT);
    else
        set_end(row[COL_PCT], pct_text(row[COL_PCT].text, pct, false));
    set_end(row[COL_HOME], record_text(row[COL_HOME].text, s.home, ties));
    set_end(row[COL_AWAY], record_text(row[COL_AWAY].text, s.away, ties));
    set_end(row[COL_L10], record_text(row[COL_L10].text, last_ten(s), ties));
    if (s.streak == 0)
        unknown(COL_STREAK);
    else
        set_end(row[COL_STREAK], streak_text(row[COL_STREAK].text, s));
}

// A piece of the legend: its words, their bytes and the columns they show,
// worked out when the program is built for the words of a literal.
struct legend_words {
    const char *text;
    size_t length;
    int columns;

    template <size_t N>
    // NOLINTNEXTLINE(google-explicit-constructor): a literal is a piece as it is
    consteval legend_words(const char (&words)[N])
        : text(words), length(N - 1), columns(display_width(std::string_view(words, N - 1)))
    {
    }
    // Words made as the legend is written, length bytes of them: a number,
    // a rule and its comma.
    legend_words(const char *words, size_t bytes)
        : text(words), length(bytes), columns(display_width(std::string_view(words, bytes)))
    {
    }
};

// Writes words after a line of at most TABLE_WIDTH columns that holds *used
// already, breaking lines between words.
static void put_wrapped(int *used, const legend_words &words)
{
    const char *text = words.text;
    // Words that all fit on the line are written as they are, a blank
    // between each two: a text of words without blanks at either end.
    if (words.length > 0 && text[0] != ' ' && text[words.length - 1] != ' ' &&
        (*used > 0 ? *used + 1 : 0) + words.columns <= TABLE_WIDTH) {
        if (*used > 0) {
            line.put(' ');
            (*used)++;
        }
        line.put_bytes(text, words.length);
        *used += words.columns;
        return;
    }
    const char *end = text + words.length;
    while (text != end) {
        const void *blank = memchr(text, ' ', static_cast<size_t>(end - text));
        size_t word =
            static_cast<size_t>((blank != nullptr ? static_cast<const char *>(blank) : end) - text);
        int word_columns = display_width(std::string_view(text, word));
        if (*used > 0 && *used + 1 + word_columns > TABLE_WIDTH) {
            line.put('\n');
            *used = 0;
        } else if (*used > 0) {
            line.put(' ');
            (*used)++;
        }
        line.put_bytes(text, word);
        *used += word_columns;
        text += text + word != end ? word + 1 : word;
    }
}

constexpr const char *RULE_WORDS[NUM_TIEBREAK_RULES] = {
    "P%", "RW", "ROW", "W", "points in the games between them", "goal difference", "goals for",
};
static_assert(
    [] {
        for (const char *words : RULE_WORDS)
            if (std::char_traits<char>::length(words) + 2 > 64)
                return false;
        return true;
    }(),
    "a rule's words and their comma fit a piece of the legend");

static void write_legend(const bool *shown, bool ties, bool decided)
{
    const int *points = league().ranking.points;
    int used = 0;
    auto say = [&](const legend_words &words) { put_wrapped(&used, words); };
    auto say_number = [&](int value) {
        char text[NUMBER_TEXT_SIZE];
        say(legend_words(text, static_cast<size_t>(write_number(text, value) - text)));
    };
    line.put('\n');
    say("GP: games played. W: wins.");
    say(decided ? legend_words("L: losses in regulation.") : legend_words("L: losses."));
    if (shown[COL_OTL])
        say("OTL: losses in overtime or a shootout.");
    if (ties)
        say("T: ties.");
    if (decided) {
        say("PTS: points,");
        say_number(points[POINTS_WIN]);
        say("for a win in regulation,");
        say_number(points[POINTS_OT_WIN]);
        say("in overtime or a shootout,");
        say_number(points[POINTS_OT_LOSS]);
        say("for a loss in overtime or a shootout,");
        say_number(points[POINTS_LOSS]);
        say(ties ? legend_words("in regulation,") : legend_words("in regulation."));
        if (ties) {
            say_number(points[POINTS_TIE]);
            say("for a tie.");
        }
    } else {
        say("PTS: points.");
    }
    if (shown[COL_PCT])
        say("P%: points over the most the games could give.");
    if (shown[COL_RW])
        say("RW: wins in regulation.");
    if (shown[COL_ROW])
        say("ROW: wins in regulation or overtime, not in a shootout.");
    if (shown[COL_GF])
        say("GF: goals for.");
    if (shown[COL_GA])
        say("GA: goals against.");
    say("DIFF: goal difference.");
    if (shown[COL_HOME])
        say("Home, Away: records at home and away.");
    if (shown[COL_L10])
        say("L10: the record of the last ten games.");
    if (shown[COL_HOME] || shown[COL_L10])
        say(decided
                ? (ties ? legend_words("A record is W-L-OTL-T.")
                        : legend_words("A record is W-L-OTL."))
                : (ties ? legend_words("A record is W-L-T.") : legend_words("A record is W-L.")));
    if (shown[COL_STREAK])
        say(decided ? legend_words("Strk: the games in a row won (W), lost in regulation (L), in "
                                   "overtime or a shootout (OT) or tied (T).")
                    : legend_words("Strk: the games in a row won (W), lost (L) or tied (T)."));
    // The order of the table.
    const ranking_rules &rules = league().ranking;
    say(decided ? legend_words("Teams level on points are ranked by")
                : legend_words("Teams are ranked by wins, then by"));
    int rule_count = rules.num_tiebreaks < MAX_TIEBREAKS ? rules.num_tiebreaks : MAX_TIEBREAKS;
    int known[MAX_TIEBREAKS];
    int said = 0;
    for (int k = 0; k < rule_count; k++)
        if (rule_known(rules.tiebreaks[k]))
            known[said++] = rules.tiebreaks[k];
    for (int k = 0; k < said; k++) {
        // The rule's words and a comma, or a semicolon after the one rule.
        char piece[64];
        size_t length = strlen(RULE_WORDS[known[k]]);
        memcpy(piece, RULE_WORDS[known[k]], length);
        piece[length] = said > 1 ? ',' : ';';
        piece[length + 1] = '\0';
        say(legend_words(piece, length + 1));
    }
    if (said > 1)
        say("in that order;");
    say(said > 0 ? legend_words("those still level keep team order.")
                 : legend_words("team order."));
    line.put('\n');
    if (!league().has_results) {
        used = 0;
        say("No game of this season has a result.");
        line.put('\n');
    } else if (!decided) {
        used = 0;
        say("This season's results do not say how the games were decided, in regulation, "
            "overtime or a shootout: W and L count all wins and losses, and OTL, PTS, P%, RW "
            "and ROW are not known.");
        line.put('\n');
    }
}

// The selection in the words of the standings: "All teams", "Bruins",
// "Northeast division".
static void selection_words(const selection &sel, piece_writer writer, void *context)
{
    query q = {};
    q.sel = sel;
    describe_selection(q, WORDS_STANDINGS, writer, context);
}

static void write_text(const selection &sel, int last_day, const int *teams, int count,
                       const int *ranks)
{
    bool ties = shows_ties(teams, count);
    bool decided = standings_decided();
    auto [month, day] = index_date(last_day);
    line.begin_row();
    line.put_text(league().title);
    line.put_text(" standings: ");
    selection_words(
        sel, [](void *, const char *piece) { line.put_text(piece); }, nullptr);
    line.put_text(", after the games of ");
    line.put_text(date_text(month, day));
    line.put('\n');

    bool shown[NUM_COLUMNS];
    int widths[NUM_COLUMNS];
    for (int c = 0; c < NUM_COLUMNS; c++) {
        shown[c] = c != COL_T || ties;
        widths[c] = text_columns(HEADINGS[c]);
    }
    // The columns each cell shows: the figures' bytes, and the city's
    // characters as the length of the team's cell, which holds no text.
    for (int i = 0; i < count; i++) {
        make_row(cells[i], teams[i], ranks[i], ties);
        cells[i][COL_TEAM].length = text_columns(team_city(teams[i]));
        for (int c = 0; c < NUM_COLUMNS; c++)
            widths[c] = cells[i][c].length > widths[c] ? cells[i][c].length : widths[c];
    }
    auto line_width = [&] {
        int width = -1; // no space before the first column
        for (int c = 0; c < NUM_COLUMNS; c++)
            width += shown[c] ? widths[c] + 1 : 0;
        return width;
    };
    for (const auto &step : DROP_ORDER) {
        if (line_width() <= TABLE_WIDTH)
            break;
        shown[step[0]] = shown[step[1]] = false;
    }

    int last_shown = 0;
    for (int c = 0; c < NUM_COLUMNS; c++)
        last_shown = shown[c] ? c : last_shown;
    // The team's column, its city padded, but for a last column, whose
    // blanks would only end the line; then room for the row's figures.
    auto put_city = [&](const char *city, int columns) {
        line.put_bytes(city, strlen(city));
        if (COL_TEAM != last_shown)
            line.add_spaces(widths[COL_TEAM] - columns);
        line.begin_row();
    };
    line.begin_row();
    for (int c = 0; c < NUM_COLUMNS; c++) {
        if (!shown[c])
            continue;
        if (c > 0)
            line.add(' ');
        if (c == COL_TEAM) {
            put_city(HEADINGS[c], text_columns(HEADINGS[c]));
        } else {
            line.add_spaces(widths[c] - text_columns(HEADINGS[c]));
            line.add(HEADINGS[c]);
        }
    }
    line.add('\n');
    // The rank and the team always show; the figures after them that show,
    // each after its blank and its padding.
    int figures[NUM_COLUMNS];
    int num_figures = 0;
    for (int c = COL_TEAM + 1; c < NUM_COLUMNS; c++)
        if (shown[c])
            figures[num_figures++] = c;
    for (int i = 0; i < count; i++) {
        line.begin_row();
        line.add(cells[i][COL_RANK], widths[COL_RANK] - cells[i][COL_RANK].length);
        line.add(' ');
        put_city(team_city(teams[i]), cells[i][COL_TEAM].length);
        for (int k = 0; k < num_figures; k++) {
            int c = figures[k];
            line.add(cells[i][c], 1 + widths[c] - cells[i][c].length);
        }
        line.add('\n');
    }
    write_legend(shown, ties, decided);
    line.flush();
}

// ---- JSON (RFC 8259) and CSV (RFC 4180) ----------------------------------------

static const char *const RULE_NAMES[NUM_TIEBREAK_RULES] = {"pct", "rw", "row", "w",
                                                           "h2h", "gd", "gf"};

// The scalar fields of a team, in the order JSON and CSV write them.
constexpr const char *FIELD_NAMES[] = {
    "rank", "code", "city", "name", "gp", "w",    "l",    "otl",  "t",      "pts",
    "pct",  "rw",   "row",  "gf",   "ga", "diff", "home", "away", "last10", "streak",
};
constexpr int NUM_FIELDS = sizeof FIELD_NAMES / sizeof FIELD_NAMES[0];

// The keys of the fields (json_key).
constexpr auto JSON_KEYS = [] {
    std::array<json_key, NUM_FIELDS> keys{};
    for (int k = 0; k < NUM_FIELDS; k++) {
        json_key &key = keys[static_cast<std::size_t>(k)];
        auto add = [&key](const char *piece) {
            for (; *piece != '\0'; piece++)
                key.text[key.length++] = *piece;
        };
        add(k == 0 ? "\"" : ", \"");
        add(FIELD_NAMES[k]);
        add("\": ");
    }
    return keys;
}();
static_assert(sizeof ", \"streak\": " <= sizeof(json_key::text), "room for every key");

// A row of figures fits the line buffer's room for one: a cell of the table
// with its blank and its padding, a field of data with its name and quotes.
static_assert(NUM_COLUMNS * (1 + 2 * CELL_BYTES) <= static_cast<int>(ROW_BYTES));
static_assert(NUM_FIELDS * (CELL_BYTES + 24) <= static_cast<int>(ROW_BYTES));

enum field_kind {
    FIELD_NUMBER, // a JSON number, written bare in CSV
    FIELD_TEXT,   // a JSON string of digits, '-' and letters, as CSV writes it
    FIELD_NAME,   // the season's text: a JSON string escaped, a CSV field quoted if need be
    FIELD_NULL,   // not known: null, an empty CSV field
};

struct field_value {
    field_kind kind;
    const char *text;      // FIELD_NAME
    const cell_text *cell; // FIELD_NUMBER and FIELD_TEXT
};

// The fields of team t, ranked rank, into texts (room for each in cell).
static void team_fields(int t, int rank, bool ties, field_value *fields, cell_text *cell)
{
    const team_standing &s = standings[t];
    bool decided = standings_decided();
    int k = 0;
    // A field of the kind given whose text ends at end, in cell k.
    auto figure = [&](field_kind kind, const char *end) {
        set_end(cell[k], end);
        fields[k] = {kind, nullptr, &cell[k]};
        k++;
    };
    auto number = [&](long long value) { figure(FIELD_NUMBER, write_number(cell[k].text, value)); };
    auto known_number = [&](long long value) {
        if (decided)
            number(value);
        else
            fields[k++] = {FIELD_NULL, nullptr, nullptr};
    };
    auto text = [&](const char *value) { fields[k++] = {FIELD_NAME, value, nullptr}; };
    number(rank);
    text(team_code(t));
    text(team_city(t));
    text(team_name(t));
    number(s.gp);
    number(s.all.w());
    number(s.all.l());
    known_number(s.all.otl());
    number(s.all.t());
    known_number(s.points);
    int pct = pct_thousandths(s);
    if (pct < 0)
        fields[k++] = {FIELD_NULL, nullptr, nullptr};
    else
        figure(FIELD_NUMBER, pct_text(cell[k].text, pct, true));
    known_number(s.reg_wins);
    known_number(s.reg_wins + s.ot_wins);
    number(s.gf);
    number(s.ga);
    number(s.gf - s.ga);
    figure(FIELD_TEXT, record_text(cell[k].text, s.home, ties));
    figure(FIELD_TEXT, record_text(cell[k].text, s.away, ties));
    figure(FIELD_TEXT, record_text(cell[k].text, last_ten(s), ties));
    if (s.streak == 0)
        fields[k] = {FIELD_NULL, nullptr, nullptr};
    else
        figure(FIELD_TEXT, streak_text(cell[k].text, s));
}

static void write_json(const selection &sel, int last_day, const int *teams, int count,
                       const int *ranks)
{
    bool ties = shows_ties(teams, count);
    auto [month, day] = index_date(last_day);
    char as_of[ISO_DATE_SIZE];
    write_date(as_of, month_year(month), month, day);
    line.put_text("{\n  \"season\": ");
    json_string(line, league().title);
    line.put_text(",\n  \"selection\": \"");
    selection_words(
        sel, [](void *, const char *piece) { json_chars(line, piece); }, nullptr);
    line.put_text("\",\n  \"as_of\": \"");
    line.put_text(as_of);
    line.put_text("\",\n  \"points\": {");
    static const char *const POINT_NAMES[NUM_POINTS] = {"w", "otw", "otl", "l", "t"};
    for (int p = 0; p < NUM_POINTS; p++) {
        line.put_text(p == 0 ? "\"" : ", \"");
        line.put_text(POINT_NAMES[p]);
        line.put_text("\": ");
        char number[NUMBER_TEXT_SIZE];
        write_number(number, league().ranking.points[p]);
        line.put_text(number);
    }
    line.put_text("},\n  \"tiebreak\": [");
    const ranking_rules &rules = league().ranking;
    int rule_count = rules.num_tiebreaks < MAX_TIEBREAKS ? rules.num_tiebreaks : MAX_TIEBREAKS;
    for (int k = 0, said = 0; k < rule_count; k++) {
        if (rules.tiebreaks[k] >= NUM_TIEBREAK_RULES)
            continue;
        line.put_text(said++ == 0 ? "\"" : ", \"");
        line.put_text(RULE_NAMES[rules.tiebreaks[k]]);
        line.put('"');
    }
    line.put_text("],\n  \"decisions_known\": ");
    line.put_text(standings_decided() ? "true" : "false");
    line.put_text(",\n  \"teams\": [");
    for (int i = 0; i < count; i++) {
        field_value fields[NUM_FIELDS];
        team_fields(teams[i], ranks[i], ties, fields, cells[0]);
        line.begin_row();
        line.add(i == 0 ? "\n    {" : ",\n    {");
        for (int k = 0; k < NUM_FIELDS; k++) {
            line.add(JSON_KEYS[static_cast<std::size_t>(k)]);
            switch (fields[k].kind) {
            case FIELD_NULL: line.add("null"); break;
            case FIELD_NUMBER: line.add(*fields[k].cell); break;
            case FIELD_TEXT:
                line.add('"');
                line.add(*fields[k].cell);
                line.add('"');
                break;
            case FIELD_NAME:
                json_string(line, fields[k].text);
                line.begin_row();
                break;
            }
        }
        line.add('}');
    }
    line.put_text(count > 0 ? "\n  ]\n}\n" : "]\n}\n");
    line.flush();
}

static void write_csv(const int *teams, int count, const int *ranks)
{
    bool ties = shows_ties(teams, count);
    line.begin_row();
    for (int k = 0; k < NUM_FIELDS; k++) {
        if (k > 0)
            line.add(',');
        line.add(FIELD_NAMES[k]);
    }
    line.add("\r\n");
    for (int i = 0; i < count; i++) {
        field_value fields[NUM_FIELDS];
        team_fields(teams[i], ranks[i], ties, fields, cells[0]);
        line.begin_row();
        for (int k = 0; k < NUM_FIELDS; k++) {
            if (k > 0)
                line.add(',');
            if (fields[k].kind == FIELD_NUMBER || fields[k].kind == FIELD_TEXT) {
                line.add(*fields[k].cell);
            } else if (fields[k].kind == FIELD_NAME) {
                csv_field(line, fields[k].text);
                line.begin_row();
            }
        }
        line.add("\r\n");
    }
    line.flush();
}

// ---- The sink --------------------------------------------------------------------

namespace
{

class standings_sink final : public game_sink
{
  public:
    const query *q = nullptr; // the selection and the format of the table
    bool writes = false;      // the report's close writes it (-T), or only counts

    void open_report(const report_span &) override { clear_standings(); }
    standings_sink() { games_wanted = false; }
    void take_day(const walk_day &day, const game *, int) override { count_day(day.index); }
    void close_report(const report_span &span, int) override
    {
        finish_standings(span.end - 1);
        if (writes)
            write(span.end - 1);
    }

  private:
    void write(int last_day) const
    {
        int teams[MAX_TEAMS];
        int count = table_teams(q->sel, teams);
        rank_teams(teams, count);
        int ranks[MAX_TEAMS];
        for (int i = 0; i < count; i++)
            ranks[i] = i + 1;
        if (q->sel.kind == SEL_TEAM) {
            // Its row alone, with its rank in the league.
            int i = 0;
            while (i < count && teams[i] != q->sel.first)
                i++;
            if (i == count)
                return;
            teams[0] = teams[i];
            ranks[0] = ranks[i];
            count = 1;
        }
        if (q->format == FORMAT_JSON)
            write_json(q->sel, last_day, teams, count, ranks);
        else if (q->format == FORMAT_CSV)
            write_csv(teams, count, ranks);
        else
            write_text(q->sel, last_day, teams, count, ranks);
    }
};

} // namespace

int rank_standings(const selection &sel, int last_day, int (&order)[MAX_TEAMS])
{
    standings_sink counter;
    run_report(LEAGUE_QUERY, {SPAN_SEASON, 0, 0, last_day + 1, INT_MAX}, counter);
    int count = table_teams(sel, order);
    rank_teams(order, count);
    return count;
}

void report_standings(const query &q, int last_day)
{
    standings_sink table;
    table.q = &q;
    table.writes = true;
    run_report(LEAGUE_QUERY, {SPAN_SEASON, 0, 0, last_day + 1, INT_MAX}, table);
}
