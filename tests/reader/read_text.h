// A season read from texts in memory, for the reader's tests: its games and
// teams files by name, and its findings as the program prints them (the
// season file named "s").
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "reader/reader.h"

using named_files = std::map<std::string, std::string>;

inline const season_read *read_files(const std::string &season, const named_files &csv)
{
    auto load = [](void *context, const char *name, char *into, std::size_t room,
                   const char **why) -> long {
        const named_files &all = *static_cast<const named_files *>(context);
        auto found = all.find(name);
        if (found == all.end() || found->second.size() > room) {
            *why = "no such file";
            return -1;
        }
        found->second.copy(into, found->second.size());
        return static_cast<long>(found->second.size());
    };
    const char *why = nullptr;
    return read_season_text(season.data(), season.size(), load, const_cast<named_files *>(&csv),
                            &why);
}

// Every finding, one a line; without the season's totals (a team's home and
// away games) when `totals` is false.
inline std::string findings_of(const season_read &read, bool totals = true)
{
    std::string lines;
    char line[FINDING_LINE_SIZE];
    for (int k = 0; k < read.num_findings; k++) {
        const season_finding &f = read.findings[k];
        if (f.is_total && !totals)
            continue;
        const char *games = f.source > 0 ? read.games_files[f.source - 1].name : nullptr;
        format_finding(line, sizeof line, "s", games, read.fixture, f);
        lines += std::string(line) + "\n";
    }
    return lines;
}
