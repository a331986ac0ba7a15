// seasonc's side of a read: the season reader does the reading and the
// checks; this copies what it gives into seasonc's model, feeds it games files
// from a caller's function, and prints the reader's findings as seasonc does.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "season.h"
#include "tz/zone.h"

namespace
{

std::string text_of(const char *text) { return text != nullptr ? text : ""; }

full_date date_of(const char *text)
{
    full_date date{0, 0, 0};
    if (text != nullptr && std::sscanf(text, "%d/%d/%d", &date.month, &date.day, &date.year) != 3)
        date = {0, 0, 0};
    return date;
}

long long floor_div(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A game's start as a game line gives it back (fact_entry::start_word), made
// while the zones of the read that gave it are loaded. A time of day is read
// again in the venue's zone on the game's date, as the first of a repeated
// hour: a start that this does not give back (the second of the hour when
// clocks go back, a start of seconds, or one written in another zone that
// falls on another day at the venue) is written as the instant, in the
// venue's offset or, when that puts it on another day, in the whole hour
// nearest it that keeps the game's date.
std::string start_word(const season_tables &out, const game_facts &f, const char *zone_text,
                       bool venue_has_zone)
{
    if (f.minutes == TIME_TBD)
        return "tbd";
    if (f.minutes < 0)
        return "";
    char text[96];
    std::snprintf(text, sizeof text, "%d:%02d", f.minutes / 60, f.minutes % 60);
    // A start at a venue in no zone is an instant alone.
    zone_fault fault = ZONE_OK;
    int zone = zone_text != nullptr ? load_zone(zone_text, std::strlen(zone_text), &fault) : -1;
    int month = 0;
    int day = 0;
    calendar_index_date(out.calendar, f.day, month, day);
    const season_source &src = out.source;
    int year = month < src.start.month ? src.end.year : src.start.year;
    if (zone >= 0 && zone_utc(zone, year, month, day, f.minutes) == f.start_utc)
        return venue_has_zone ? std::string(text) : std::string(text) + " " + zone_text;
    constexpr long long DAY = 86400;
    constexpr long long MOST = 23 * 3600 + 59 * 60;
    long long midnight = days_from_civil(year, month, day) * DAY;
    long long least = -floor_div(f.start_utc - midnight, 60) * 60;
    long long last = floor_div(midnight + DAY - 1 - f.start_utc, 60) * 60;
    long long offset = floor_div(zone_offset(zone, f.start_utc), 60) * 60;
    // Out of that range, the whole hour nearest it in the range.
    if (offset < least)
        offset = -floor_div(-least, 3600) * 3600;
    else if (offset > last)
        offset = floor_div(last, 3600) * 3600;
    offset = std::clamp(offset, -MOST, MOST);
    long long local = f.start_utc + offset;
    civil_day date = civil_from_days(floor_div(local, DAY));
    long long second = local - floor_div(local, DAY) * DAY;
    long long off = offset < 0 ? -offset : offset;
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02lld:%02lld:%02lld%c%02lld:%02lld",
                  date.year, date.month, date.day, second / 3600, second / 60 % 60, second % 60,
                  offset < 0 ? '-' : '+', off / 3600, off / 60 % 60);
    return text;
}

} // namespace

season_tables copy_season(const season_read &read)
{
    const season_data &s = read.season;
    season_tables out;
    season_source &src = out.source;
    src.title = text_of(s.title);
    src.credit = text_of(s.credit);
    src.start_text = text_of(s.start_date);
    src.start = date_of(s.start_date);
    src.start_dow = text_of(s.start_dow);
    src.end_text = text_of(s.end_date);
    src.end = date_of(s.end_date);
    src.period_name = text_of(s.period_name);
    src.has_periods = s.num_periods >= 0;
    src.fixture = read.fixture;
    for (int t = 0; t < s.num_teams; t++)
        src.teams.push_back({s.teams[t].code, s.teams[t].city, s.teams[t].name});
    for (int d = 0; d < s.num_divs; d++) {
        const division &div = s.divisions[d];
        division_entry entry{div.code, div.name, {}};
        for (int k = 0; k < MAX_DIV_SIZE && div.members[k] != nullptr; k++)
            entry.members.emplace_back(div.members[k]);
        src.divisions.push_back(std::move(entry));
    }
    for (int k = 0; k < s.num_notes; k++)
        src.notes.push_back({static_cast<char>('A' + k), s.notes[k]});
    for (const date_note_row *n = s.date_notes; n != nullptr && n->month != 0; n++)
        src.date_notes.push_back({n->month, n->day, n->text});
    for (int k = 0; k < s.num_periods; k++)
        src.periods.push_back({s.periods[k].month, s.periods[k].day, s.periods[k].length});
    for (int k = 0; k < read.num_games_files; k++)
        src.game_files.push_back({read.games_files[k].name});
    auto optional_text = [](const char *text) {
        return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
    };
    for (int k = 0; k < read.num_venues; k++)
        src.venues.push_back({read.venues[k].code, read.venues[k].name,
                              optional_text(read.venues[k].zone), std::nullopt});
    for (int k = 0; k < read.num_sites; k++)
        src.sites.push_back({"", read.sites[k].name, optional_text(read.sites[k].zone),
                             optional_text(read.sites[k].city)});
    out.div_size = s.div_size;
    out.num_periods = s.num_periods;
    for (int d = 0; d < s.num_rows; d++)
        out.rows.emplace_back(s.schedule[d]);
    if (s.num_rows > 0)
        out.calendar = make_calendar(src.start, src.end);
    out.zone = optional_text(s.zone);
    auto fact_text = [&s](int offset) { return offset >= 0 ? s.fact_texts + offset : nullptr; };
    for (int k = 0; k < s.num_facts; k++) {
        const game_facts &f = s.facts[k];
        // Whether a time with no zone word is read in the game's own zone.
        bool venue_has_zone = f.at_site || out.zone.has_value();
        for (const arena_entry &v : src.venues)
            if (v.code == src.teams[static_cast<std::size_t>(f.host)].code && v.zone)
                venue_has_zone = true;
        out.facts.push_back({f.day, f.host, f.start_utc, f.minutes, f.status, f.at_site,
                             optional_text(fact_text(f.id)), optional_text(fact_text(f.venue)),
                             optional_text(fact_text(f.zone)),
                             start_word(out, f, fact_text(f.zone), venue_has_zone), f.visitor_goals,
                             f.host_goals, f.decision, f.phase,
                             optional_text(fact_text(f.phase_text))});
    }
    if (s.num_facts > 0)
        out.day_facts.assign(s.day_facts, s.day_facts + s.num_rows + 1);
    out.game_minutes = s.game_minutes;
    out.revision = s.revision;
    out.revision_date = {s.revision_month, s.revision_day, s.revision_year};
    out.has_results = s.has_results;
    out.decisions_known = s.decisions_known;
    out.ranking = s.ranking;
    return out;
}

const season_read *compile_season(std::string_view text, season_tables &out,
                                  const games_reader &read, std::string *refusal)
{
    struct context {
        const games_reader &read;
        std::string why;
    } games{read, {}};
    auto load = [](void *c, const char *name, char *into, std::size_t room,
                   const char **why) -> long {
        context &g = *static_cast<context *>(c);
        std::string csv;
        g.why.clear();
        if (!g.read(name, csv, g.why)) {
            *why = g.why.c_str();
            return -1;
        }
        if (csv.size() > room)
            return static_cast<long>(room) + 1;
        std::copy(csv.begin(), csv.end(), into);
        return static_cast<long>(csv.size());
    };
    const char *refused = nullptr;
    const season_read *r =
        read_season_text(text.data(), text.size(), read ? +load : nullptr, &games, &refused, true);
    if (r == nullptr) {
        out = season_tables{};
        if (refusal != nullptr)
            *refusal = refused;
        return nullptr;
    }
    out = copy_season(*r);
    return r;
}

std::string findings_text(const std::string &file, const season_read &read)
{
    std::string text;
    char line[FINDING_LINE_SIZE];
    for (int k = 0; k < read.num_findings; k++) {
        const season_finding &f = read.findings[k];
        const char *games = f.source > 0 ? read.games_files[f.source - 1].name : nullptr;
        format_finding(line, sizeof line, file.c_str(), games, read.fixture, f);
        text += line;
        text += '\n';
    }
    return text;
}

std::string games_path(const std::string &season_file, const std::string &name)
{
    int n = games_path(nullptr, 0, season_file.c_str(), name.c_str());
    std::string path(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
    games_path(path.data(), path.size(), season_file.c_str(), name.c_str());
    path.pop_back();
    return path;
}
