#include "options/options.h"

#include <cstring>

#include "league/league.h"
#include "options/number.h"
#include "process/process.h"

// The query of a command line that names nothing.
static constexpr query INITIAL_QUERY = {
    .sel = {SEL_NONE, -1, -1},
    .home_only = false,
    .away_only = false,
    .limit = DEFAULT_NUM_GAMES,
    .limit_given = false,
    .months = false,
    .args = {0, nullptr},
    .format = FORMAT_TEXT,
    .week_start = 0,
    .season_file = nullptr,
    .stats = false,
    .standings = false,
};

bool add_to_selection(selection &sel, int index, bool is_div)
{
    switch (sel.kind) {
    case SEL_NONE: sel = {is_div ? SEL_DIV : SEL_TEAM, index, -1}; return true;
    case SEL_TEAM: sel = {is_div ? SEL_TEAM_DIV : SEL_TEAM_TEAM, sel.first, index}; return true;
    case SEL_DIV:
        sel = is_div ? selection{SEL_DIV_DIV, sel.first, index}
                     : selection{SEL_TEAM_DIV, index, sel.first};
        return true;
    default: return false;
    }
}

static void select_item(query &q, int index, bool is_div)
{
    if (!add_to_selection(q.sel, index, is_div))
        fatal("too many teams or divisions specified\n");
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The value of -f or -I: the rest of its argument, or else the next argument
// (the options whose value may stand apart, since a file's name may begin
// with a digit). Leaves line at the last argument it used.
static const char *file_value(arguments &line)
{
    const char *value = *line.args + 2;
    if (value[0] != '\0')
        return value;
    if (line.count < 2)
        fatal("bad or missing value for -%c: \"%s\"\n", (*line.args)[1], value);
    line.count--;
    line.args++;
    return *line.args;
}

const char *season_file_option(arguments line)
{
    const char *file = nullptr;
    for (; line.count > 0 && !is_digit((*line.args)[0]); line.count--, line.args++)
        if (strncmp(*line.args, "-f", 2) == 0)
            file = file_value(line);
    return file;
}

import_files import_option(arguments line)
{
    for (; line.count > 0 && !is_digit((*line.args)[0]); line.count--, line.args++) {
        if (strncmp(*line.args, "-I", 2) != 0)
            continue;
        import_files files = {file_value(line), nullptr};
        if (line.count > 1 && line.args[1][0] != '-') {
            line.count--;
            line.args++;
            files.teams = *line.args;
        }
        if (line.count > 1)
            fatal("-I takes a games file and a teams file after it, not also \"%s\"\n",
                  line.args[1]);
        return files;
    }
    return {nullptr, nullptr};
}

query parse_options(arguments line)
{
    query q = INITIAL_QUERY;
    for (; line.count > 0; line.count--, line.args++) {
        const char *a = *line.args;
        if (is_digit(a[0]))
            break;
        // An option is its first two characters; the rest of the argument is
        // its value, or ignored.
        const char *value = a[0] == '-' && a[1] != '\0' ? a + 2 : nullptr;
        switch (value != nullptr ? a[1] : '\0') {
        case 'v': print_version(); end_program(0);
        case 'h': usage(); end_program(0);
        case 'C': q.months = true; break;
        case 'm': q.week_start = 1; break;
        case 'S': q.stats = true; break;
        case 'T': q.standings = true; break;
        case 'H': q.home_only = true; break;
        case 'A': q.away_only = true; break;
        case 'n':
            q.limit = text_to_int(value);
            q.limit_given = true;
            if (q.limit == 0)
                fatal("bad or missing value for -n: \"%s\"\n", value);
            break;
        case 't': {
            int t = find_team(value);
            if (t < 0)
                fatal("invalid team code: %s\n", value);
            select_item(q, t, false);
            break;
        }
        case 'd': {
            int v = find_div(value);
            if (v < 0)
                fatal("invalid divison code: %s\n", value);
            select_item(q, v, true);
            break;
        }
        case 'f': q.season_file = file_value(line); break;
        case 'o':
            if (strcmp(value, "ics") == 0)
                q.format = FORMAT_ICS;
            else if (strcmp(value, "json") == 0)
                q.format = FORMAT_JSON;
            else if (strcmp(value, "csv") == 0)
                q.format = FORMAT_CSV;
            else
                fatal("bad or missing value for -o: \"%s\"\n", value);
            break;
        default: {
            // Not an option: a team or division code (a code that is both is the team).
            int t = find_team(a);
            int v = t < 0 ? find_div(a) : -1;
            if (t >= 0)
                select_item(q, t, false);
            else if (v >= 0)
                select_item(q, v, true);
            else
                fatal("unknown team or division code: %s\n", a);
        }
        }
    }
    q.args = line;
    return q;
}
