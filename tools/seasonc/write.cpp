// The writers of a built season: the C++ tables the program is compiled with,
// the canonical text form that --dump prints, and the code lists (--codes)
// that the man page and the shell completions are made from.
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "league/cell_code.h"
#include "reader/grid_rules.h"
#include "season.h"

namespace
{

// A C++ string literal of `text` that the compiler reads as nothing else:
// bytes outside printable ASCII become octal escapes (always three digits),
// and '?' is escaped so that no "??!" can be read as a trigraph.
std::string c_literal(const std::string &text)
{
    std::string lit = "\"";
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\' || c == '?') {
            lit += '\\';
            lit += ch;
        } else if (c < 0x20 || c > 0x7e) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            lit += esc;
        } else {
            lit += ch;
        }
    }
    return lit + "\"";
}

// A quoted string of the season format.
std::string quoted(const std::string &text)
{
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string padded(const std::string &text, std::size_t width)
{
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::vector<std::string> team_codes(const season_source &src)
{
    std::vector<std::string> codes;
    for (const team_entry &t : src.teams)
        codes.push_back(t.code);
    return codes;
}

// The words of a game line after its note that give the facts of the game
// of host `host` on day `d`: its start, its arena when it is not its host's
// own, its status and its id.
void write_game_facts(const season_tables &season, std::size_t d, std::size_t host,
                      std::ostream &out)
{
    const season_source &src = season.source;
    const char *const statuses[] = {"", " postponed", " cancelled", " live", " final"};
    const char *const decisions[] = {"", " reg", " ot", " so"};
    for (int k = season.day_facts[d]; k < season.day_facts[d + 1]; k++) {
        const fact_entry &f = season.facts[static_cast<std::size_t>(k)];
        if (static_cast<std::size_t>(f.host) != host)
            continue;
        if (!f.start_word.empty())
            out << " " << f.start_word;
        const std::string *home = nullptr;
        for (const arena_entry &v : src.venues)
            if (v.code == src.teams[host].code)
                home = &v.name;
        if (f.venue && (f.at_site || home == nullptr || *home != *f.venue))
            out << " at " << quoted(*f.venue);
        // A result makes a game final: its status goes without saying.
        bool result = f.visitor_goals != NO_GOALS;
        out << statuses[result || f.status < 0 || f.status > GAME_FINAL ? 0 : f.status];
        if (result)
            out << " " << f.visitor_goals << "-" << f.host_goals
                << decisions[f.decision >= 0 && f.decision <= DECISION_SHOOTOUT ? f.decision : 0];
        if (f.phase == PHASE_PRESEASON)
            out << " phase preseason";
        else if (f.phase == PHASE_PLAYOFFS)
            out << " phase playoffs";
        else if (f.phase == PHASE_NAMED && f.phase_text)
            out << " phase " << quoted(*f.phase_text);
        if (f.id)
            out << " id " << *f.id;
    }
}

// A game line of a day: visitor and host by their places, the host's note
// letter (0 for none).
struct day_game {
    std::size_t visitor;
    std::size_t host;
    char note;
};

// Game lines that lay a day's row `row` as it is when its cells are not whole
// games (a fixture's team in two games), so that the games of the day that
// have facts of their own keep them: each is a game of two teams that play no
// other, written once, and every other team's cell is laid by games that say
// nothing but their teams and note. Empty when no game of the day has facts
// of its own, or no such lines lay the row (a row given as it is may hold
// cells no game lays): the day is then its row.
int lines_of_team(const std::vector<day_game> &games, std::size_t t)
{
    int count = 0;
    for (const day_game &g : games)
        count += g.visitor == t || g.host == t ? 1 : 0;
    return count;
}

std::vector<day_game> games_laying(const season_tables &season, std::size_t d,
                                   const std::string &row, int num_notes)
{
    std::size_t n = row.size();
    auto is_home = [&](char c) { return c == '+' || (c >= 'A' && c < 'A' + num_notes); };
    auto has_facts = [&](std::size_t host) {
        if (season.facts.empty())
            return false;
        std::ostringstream words;
        write_game_facts(season, d, host, words);
        return !words.str().empty();
    };
    std::vector<day_game> games;
    std::vector<int> visitors(n, 0); // of each host
    for (std::size_t t = 0; t < n; t++) {
        int h = cell_team(row[t]);
        if (h >= 0 && static_cast<std::size_t>(h) < n && static_cast<std::size_t>(h) != t) {
            std::size_t host = static_cast<std::size_t>(h);
            games.push_back({t, host, row[host] != '+' && is_home(row[host]) ? row[host] : '\0'});
            visitors[host]++;
        } else if (row[t] != '-' && !is_home(row[t])) {
            return {};
        }
    }
    // A day none of whose games has facts of its own loses nothing as its row.
    if (std::none_of(games.begin(), games.end(),
                     [&](const day_game &g) { return has_facts(g.host); }))
        return {};
    // A host no visitor's cell names was laid by a game of a team whose own
    // cell a later game took: a visitor whose game says no more.
    std::vector<day_game> first;
    for (std::size_t h = 0; h < n; h++) {
        if (!is_home(row[h]) || visitors[h] > 0)
            continue;
        auto spare = std::find_if(games.begin(), games.end(), [&](const day_game &g) {
            return g.host != h && !has_facts(g.host);
        });
        if (spare == games.end())
            return {};
        first.push_back({spare->visitor, h, row[h] != '+' ? row[h] : '\0'});
    }
    // A visitor's own game comes after every other game of its team.
    std::vector<day_game> order = first;
    std::vector<bool> done(games.size(), false);
    for (std::size_t placed = 0; placed < games.size();) {
        bool any = false;
        for (std::size_t k = 0; k < games.size(); k++) {
            if (done[k])
                continue;
            std::size_t v = games[k].visitor;
            bool waits = false;
            for (std::size_t j = 0; j < games.size() && !waits; j++)
                waits = !done[j] && j != k && games[j].host == v;
            if (waits)
                continue;
            order.push_back(games[k]);
            done[k] = true;
            placed++;
            any = true;
        }
        if (!any)
            return {};
    }
    // The lines must lay the row, and every game with facts must be of two
    // teams in no other line.
    std::string laid(n, '-');
    std::vector<int> lines_of(n, 0);
    for (const day_game &g : order) {
        laid[g.visitor] = TEAM_CELLS[g.host];
        laid[g.host] = g.note != 0 ? g.note : '+';
        lines_of[g.visitor]++;
        lines_of[g.host]++;
    }
    if (laid != row)
        return {};
    for (const day_game &g : games)
        if (has_facts(g.host) && (lines_of[g.visitor] != 1 || lines_of[g.host] != 1))
            return {};
    return order;
}

} // namespace

void write_tables(const season_tables &season, const std::string &source_name, std::ostream &out)
{
    const season_source &src = season.source;
    std::string name = source_name;
    for (char &c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    out << "// The tables of the season \"" << name << "\", made by seasonc from that\n"
        << "// file. Edit the season file, not this one.\n"
        << "#include \"league/league_data.h\"\n\n"
        << "// clang-format off\n"
        << "const int NUM_TEAMS = " << src.teams.size() << ";\n"
        << "const int NUM_DIVS = " << src.divisions.size() << ";\n"
        << "const int DIV_SIZE = " << season.div_size << ";\n"
        << "const int NUM_PERIODS = " << season.num_periods << ";\n"
        << "const int NUM_NOTES = " << src.notes.size() << ";\n"
        << "const int NUM_ROWS = " << season.rows.size() << ";\n\n"
        << "const char INFO_NAME[] = " << c_literal(src.title) << ";\n"
        << "const char INFO_BY[] = " << c_literal(src.credit) << ";\n"
        << "const char START_DATE[] = " << c_literal(src.start_text) << ";\n"
        << "const char END_DATE[] = " << c_literal(src.end_text) << ";\n"
        << "const char START_DOW[] = " << c_literal(src.start_dow) << ";\n"
        << "const char PERIOD_NAME[] = " << c_literal(src.period_name) << ";\n\n";

    std::size_t city_width = 0;
    std::size_t name_width = 0;
    for (const team_entry &t : src.teams) {
        city_width = std::max(city_width, c_literal(t.city).size() + 1);
        name_width = std::max(name_width, c_literal(t.name).size() + 1);
    }
    out << "const team teams[] = {\n";
    for (const team_entry &t : src.teams)
        out << "    {" << padded(c_literal(t.city) + ",", city_width) << " "
            << padded(c_literal(t.name) + ",", name_width) << " " << c_literal(t.code) << "},\n";
    out << "};\n\n";

    std::size_t div_name_width = 0;
    std::size_t members_width = 0;
    std::vector<std::string> member_lists;
    for (const division_entry &d : src.divisions) {
        std::string list = "{";
        for (std::size_t k = 0; k < d.members.size(); k++)
            list += (k > 0 ? ", " : "") + c_literal(d.members[k]);
        list += "},";
        member_lists.push_back(list);
        div_name_width = std::max(div_name_width, c_literal(d.name).size() + 1);
        members_width = std::max(members_width, list.size());
    }
    out << "const division divisions[] = {\n";
    for (std::size_t k = 0; k < src.divisions.size(); k++) {
        const division_entry &d = src.divisions[k];
        out << "    {" << padded(c_literal(d.name) + ",", div_name_width) << " "
            << padded(member_lists[k], members_width) << " " << c_literal(d.code) << "},\n";
    }
    if (src.divisions.empty())
        out << "    {nullptr, {}, nullptr}, // a season without divisions stores one empty row\n";
    out << "};\n\n";

    out << "const char *const notes[] = {";
    for (std::size_t k = 0; k < src.notes.size(); k++)
        out << (k > 0 ? ", " : "") << c_literal(src.notes[k].text);
    out << (src.notes.empty() ? "nullptr" : "") << "};\n\n";

    out << "const date_note_row date_notes[] = {\n";
    for (const date_note_entry &n : src.date_notes)
        out << "    {" << n.month << ", " << n.day << ", " << c_literal(n.text) << "},\n";
    out << "    {0, 0, nullptr},\n};\n\n";

    out << "const period_row periods[] = {\n";
    for (const period_entry &p : src.periods)
        out << "    {" << p.day << ", " << p.month << ", " << p.length << "},\n";
    if (src.periods.empty())
        out << "    {0, 0, 0},\n";
    out << "};\n\n";

    out << "const char *const schedule[] = {\n";
    for (std::size_t d = 0; d < season.rows.size(); d++) {
        int month = 0;
        int day = 0;
        calendar_index_date(season.calendar, static_cast<int>(d), month, day);
        char index[24];
        std::snprintf(index, sizeof index, "%3zu", d);
        out << "    " << c_literal(season.rows[d]) << ", // " << index << " "
            << date_text(month, day) << "\n";
    }
    out << "};\n\n";

    auto text_or_null = [](const std::optional<std::string> &text) {
        return text ? c_literal(*text) : std::string("nullptr");
    };
    // The facts name their texts by offset in FACT_TEXTS, each text once: a
    // row of pointers would be relocated when the program starts.
    std::map<std::string, std::size_t> text_offsets;
    std::string fact_texts;
    std::vector<const std::string *> texts_in_order;
    auto offset_of = [&](const std::optional<std::string> &text) -> std::string {
        if (!text)
            return "-1";
        auto [at, added] = text_offsets.emplace(*text, fact_texts.size());
        if (added) {
            fact_texts += *text;
            fact_texts += '\0';
            texts_in_order.push_back(&at->first);
        }
        return std::to_string(at->second);
    };
    const char *const statuses[] = {"GAME_SCHEDULED", "GAME_POSTPONED", "GAME_CANCELLED",
                                    "GAME_LIVE", "GAME_FINAL"};
    const char *const decisions[] = {"DECISION_NONE", "DECISION_REGULATION", "DECISION_OVERTIME",
                                     "DECISION_SHOOTOUT"};
    const char *const phases[] = {"PHASE_REGULAR", "PHASE_PRESEASON", "PHASE_PLAYOFFS",
                                  "PHASE_NAMED"};
    out << "const int NUM_FACTS = " << season.facts.size() << ";\n"
        << "const game_facts facts[] = {\n";
    for (const fact_entry &f : season.facts) {
        std::string id = offset_of(f.id);
        std::string venue = offset_of(f.venue);
        std::string zone = offset_of(f.zone);
        std::string phase_text = offset_of(f.phase_text);
        auto goals = [](int g) {
            return g == NO_GOALS ? std::string("NO_GOALS") : std::to_string(g);
        };
        out << "    {" << f.day << ", " << f.host << ", " << f.start_utc << "LL, " << f.minutes
            << ", " << statuses[static_cast<std::size_t>(f.status)] << ", "
            << (f.at_site ? "true" : "false") << ", " << id << ", " << venue << ", " << zone << ", "
            << goals(f.visitor_goals) << ", " << goals(f.host_goals) << ", "
            << decisions[static_cast<std::size_t>(f.decision)] << ", "
            << phases[static_cast<std::size_t>(f.phase)] << ", " << phase_text << "},\n";
    }
    if (season.facts.empty())
        out << "    {0, 0, 0LL, NO_TIME, GAME_SCHEDULED, false, -1, -1, -1, NO_GOALS, NO_GOALS, "
               "DECISION_NONE, PHASE_REGULAR, -1},\n";
    out << "};\n"
        << "const int day_facts[] = {";
    for (std::size_t k = 0; k < season.day_facts.size(); k++)
        out << (k > 0 ? ", " : "") << season.day_facts[k];
    out << (season.day_facts.empty() ? "0" : "") << "};\n"
        << "const char FACT_TEXTS[] =";
    // A text a line, each with its 0 (an escape of three digits, so that no
    // digit after it is read into it); the literal's own 0 ends the block.
    for (const std::string *text : texts_in_order)
        out << "\n    " << c_literal(*text + '\0');
    out << (texts_in_order.empty() ? " \"\"" : "") << ";\n"
        << "const char *const SEASON_ZONE = " << text_or_null(season.zone) << ";\n"
        << "const int GAME_MINUTES = " << season.game_minutes << ";\n"
        << "const int REVISION = " << season.revision << ";\n"
        << "const int REVISION_YEAR = " << season.revision_date.year << ";\n"
        << "const int REVISION_MONTH = " << season.revision_date.month << ";\n"
        << "const int REVISION_DAY = " << season.revision_date.day << ";\n"
        << "const bool HAS_RESULTS = " << (season.has_results ? "true" : "false") << ";\n"
        << "const bool DECISIONS_KNOWN = " << (season.decisions_known ? "true" : "false") << ";\n";
    const char *const rules[] = {"TIEBREAK_PCT", "TIEBREAK_RW", "TIEBREAK_ROW", "TIEBREAK_W",
                                 "TIEBREAK_H2H", "TIEBREAK_GD", "TIEBREAK_GF"};
    const ranking_rules &ranking = season.ranking;
    out << "const ranking_rules RANKING = {{";
    for (int k = 0; k < NUM_POINTS; k++)
        out << (k > 0 ? ", " : "") << ranking.points[k];
    out << "}, " << ranking.num_tiebreaks << ", {";
    for (int k = 0; k < MAX_TIEBREAKS; k++)
        out << (k > 0 ? ", " : "")
            << (k < ranking.num_tiebreaks && ranking.tiebreaks[k] < NUM_TIEBREAK_RULES
                    ? rules[ranking.tiebreaks[k]]
                    : "TIEBREAK_PCT");
    out << "}};\n\n";

    out << "static_assert(sizeof teams / sizeof teams[0] == NUM_TEAMS, \"one team row per "
           "team\");\n"
        << "static_assert(sizeof schedule / sizeof schedule[0] == NUM_ROWS, "
           "\"one grid row per day\");\n";
    if (!src.divisions.empty())
        out << "static_assert(sizeof divisions / sizeof divisions[0] == NUM_DIVS, "
               "\"one row per division\");\n";
    if (!src.notes.empty())
        out << "static_assert(sizeof notes / sizeof notes[0] == NUM_NOTES, "
               "\"one text per note\");\n";
    out << "// clang-format on\n";
}

void write_dump(const season_tables &season, std::ostream &out)
{
    const season_source &src = season.source;
    out << "season " << quoted(src.title) << "\n";
    if (!src.credit.empty())
        out << "credit " << quoted(src.credit) << "\n";
    out << "start " << src.start.month << "/" << src.start.day << "/" << src.start.year << " "
        << src.start_dow << "\n"
        << "end " << src.end.month << "/" << src.end.day << "/" << src.end.year << "\n";
    if (src.fixture)
        out << "fixture\n";

    // A season's facts come from any of these statements and words: a
    // season whose facts would all be their defaults still has them, and
    // says so with its length.
    bool has_facts = !season.facts.empty();
    bool facts_said =
        season.zone || season.revision_date.year != 0 || !src.venues.empty() ||
        !src.sites.empty() ||
        std::any_of(season.facts.begin(), season.facts.end(), [](const fact_entry &f) {
            return !f.start_word.empty() || f.status != GAME_SCHEDULED || f.id || f.venue ||
                   f.phase != PHASE_REGULAR;
        });
    if (season.revision_date.year != 0)
        out << "revision " << season.revision << " " << date_text(season.revision_date) << "\n";
    if (season.zone)
        out << "zone " << *season.zone << "\n";
    if (season.game_minutes != DEFAULT_GAME_MINUTES || (has_facts && !facts_said)) {
        char length[16];
        std::snprintf(length, sizeof length, "%d:%02d", season.game_minutes / 60,
                      season.game_minutes % 60);
        out << "length " << length << "\n";
    }

    // The points and tie-breakers, when they are not the defaults.
    const ranking_rules &r = season.ranking;
    bool points_said = false;
    bool tiebreak_said = r.num_tiebreaks != DEFAULT_RANKING.num_tiebreaks;
    for (int k = 0; k < NUM_POINTS; k++)
        points_said = points_said || r.points[k] != DEFAULT_RANKING.points[k];
    for (int k = 0; k < r.num_tiebreaks && !tiebreak_said; k++)
        tiebreak_said = r.tiebreaks[k] != DEFAULT_RANKING.tiebreaks[k];
    if (points_said) {
        out << "points";
        for (int k = 0; k < NUM_POINTS; k++)
            out << " " << r.points[k];
        out << "\n";
    }
    if (tiebreak_said) {
        const char *const words[] = {"pct", "rw", "row", "w", "h2h", "gd", "gf"};
        out << "tiebreak";
        for (int k = 0; k < r.num_tiebreaks; k++)
            out << " " << (r.tiebreaks[k] < NUM_TIEBREAK_RULES ? words[r.tiebreaks[k]] : "pct");
        out << "\n";
    }

    std::size_t city_width = 0;
    for (const team_entry &t : src.teams)
        city_width = std::max(city_width, quoted(t.city).size());
    out << "\n";
    for (const team_entry &t : src.teams)
        out << "team " << t.code << " " << padded(quoted(t.city), city_width) << " "
            << quoted(t.name) << "\n";

    if (!src.venues.empty() || !src.sites.empty())
        out << "\n";
    for (const arena_entry &v : src.venues)
        out << "venue " << v.code << " " << quoted(v.name) << (v.zone ? " " + *v.zone : "") << "\n";
    for (const arena_entry &v : src.sites)
        out << "site " << quoted(v.name) << (v.city ? " " + quoted(*v.city) : "") << " "
            << v.zone.value_or("") << "\n";

    if (!src.divisions.empty()) {
        std::size_t name_width = 0;
        for (const division_entry &d : src.divisions)
            name_width = std::max(name_width, quoted(d.name).size());
        out << "\n";
        for (const division_entry &d : src.divisions) {
            out << "division " << d.code << " " << padded(quoted(d.name), name_width);
            for (const std::string &m : d.members)
                out << " " << m;
            out << "\n";
        }
    }

    if (!src.notes.empty() || !src.date_notes.empty())
        out << "\n";
    for (const note_entry &n : src.notes)
        out << "note " << n.letter << " " << quoted(n.text) << "\n";
    for (const date_note_entry &n : src.date_notes)
        out << "date-note " << date_text(n.month, n.day) << " " << quoted(n.text) << "\n";

    if (src.has_periods) {
        out << "\nperiod-name " << quoted(src.period_name) << "\n";
        for (const period_entry &p : src.periods)
            out << "period " << date_text(p.month, p.day) << " " << p.length << "\n";
    }

    // Each day as its games when its row is a set of whole games, else as the row.
    std::vector<std::string> codes = team_codes(src);
    int num_notes = static_cast<int>(src.notes.size());
    bool first = true;
    for (std::size_t d = 0; d < season.rows.size(); d++) {
        const std::string &row = season.rows[d];
        if (std::all_of(row.begin(), row.end(), [](char c) { return c == '-'; }))
            continue;
        int month = 0;
        int day = 0;
        calendar_index_date(season.calendar, static_cast<int>(d), month, day);
        std::string date = date_text(month, day);
        if (first)
            out << "\n";
        first = false;
        if (!row_is_whole_games(row.c_str(), static_cast<int>(codes.size()), num_notes)) {
            std::vector<day_game> games = games_laying(season, d, row, num_notes);
            if (games.empty())
                out << "row " << date << " " << row << "\n";
            for (const day_game &g : games) {
                out << date << " " << codes[g.visitor] << " " << codes[g.host];
                if (g.note != 0)
                    out << " " << g.note;
                // Only a game of two teams in no other line has facts.
                if (!season.facts.empty() && lines_of_team(games, g.visitor) == 1 &&
                    lines_of_team(games, g.host) == 1)
                    write_game_facts(season, d, g.host, out);
                out << "\n";
            }
            continue;
        }
        for (std::size_t t = 0; t < row.size(); t++) {
            int named = cell_team(row[t]);
            if (named < 0)
                continue;
            std::size_t host = static_cast<std::size_t>(named);
            out << date << " " << codes[t] << " " << codes[host];
            if (row[host] != '+')
                out << " " << row[host];
            if (!season.facts.empty())
                write_game_facts(season, d, host, out);
            out << "\n";
        }
    }
}

void write_codes(const season_tables &season, std::ostream &out)
{
    const season_source &src = season.source;
    out << "season\t" << src.title << "\n"
        << "dates\t" << date_text(src.start.month, src.start.day) << "\t"
        << date_text(src.end.month, src.end.day) << "\n";
    for (const team_entry &t : src.teams)
        out << "team\t" << t.code << "\t" << t.city << "\n";
    for (const division_entry &d : src.divisions)
        out << "division\t" << d.code << "\t" << d.name << "\n";
}
