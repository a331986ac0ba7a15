// seasonc's side of a read: the season reader does the reading and the
// checks; this copies what it gives into seasonc's model, feeds it games files
// from a caller's function, and prints a finding as seasonc does.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "season.h"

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
    out.div_size = s.div_size;
    out.num_periods = s.num_periods;
    for (int d = 0; d < s.num_rows; d++)
        out.rows.emplace_back(s.schedule[d]);
    if (s.num_rows > 0)
        out.calendar = make_calendar(src.start, src.end);
    auto optional_text = [](const char *text) {
        return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
    };
    for (int k = 0; k < s.num_facts; k++) {
        const game_facts &f = s.facts[k];
        out.facts.push_back({f.day, f.host, f.start_utc, f.minutes, f.meeting, f.status, f.at_site,
                             optional_text(f.id), optional_text(f.venue), optional_text(f.zone)});
    }
    if (s.num_facts > 0)
        out.day_facts.assign(s.day_facts, s.day_facts + s.num_rows + 1);
    out.zone = optional_text(s.zone);
    out.game_minutes = s.game_minutes;
    out.revision = s.revision;
    out.revision_date = {s.revision_month, s.revision_day, s.revision_year};
    return out;
}

std::vector<finding> copy_findings(const season_read &read)
{
    std::vector<finding> found;
    for (int k = 0; k < read.num_findings; k++) {
        const season_finding &f = read.findings[k];
        found.push_back({f.line, f.is_check, f.text, f.source, f.is_total});
    }
    return found;
}

bool compile_season(std::string_view text, season_tables &out, std::vector<finding> &found,
                    const games_reader &read)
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
    const char *why = nullptr;
    const season_read *r =
        read_season_text(text.data(), text.size(), read ? +load : nullptr, &games, &why, true);
    if (r == nullptr) {
        out = season_tables{};
        found.push_back({0, false, why});
        return false;
    }
    out = copy_season(*r);
    for (finding &f : copy_findings(*r))
        found.push_back(std::move(f));
    return r->num_errors == 0;
}

bool findings_fail(const season_tables &season, const std::vector<finding> &found)
{
    for (const finding &f : found)
        if (!f.is_check || !season.source.fixture)
            return true;
    return false;
}

std::string format_finding(const std::string &file, const season_tables &season, const finding &f)
{
    char line[FINDING_LINE_SIZE];
    const char *games_name =
        f.source > 0 ? season.source.game_files[static_cast<std::size_t>(f.source - 1)].name.c_str()
                     : nullptr;
    format_finding(line, sizeof line, file.c_str(), games_name, season.source.fixture,
                   {f.line, f.source, f.is_check, f.is_total, f.text.c_str()});
    return line;
}

std::string games_path(const std::string &season_file, const std::string &name)
{
    int n = games_path(nullptr, 0, season_file.c_str(), name.c_str());
    std::string path(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
    games_path(path.data(), path.size(), season_file.c_str(), name.c_str());
    path.pop_back();
    return path;
}
