// The query of a run: what the command line asks for, as one value that
// the options make (options.h) and every report reads. It holds no state of its own:
// a run passes it, or what a report needs of it, as an argument.
#pragma once

// What a run writes: the text reports, or one document of the games (-o).
enum output_format { FORMAT_TEXT, FORMAT_ICS, FORMAT_JSON, FORMAT_CSV };

// The six kinds of selection, in the order every report handles them.
enum selection_kind { SEL_NONE, SEL_TEAM, SEL_DIV, SEL_TEAM_TEAM, SEL_TEAM_DIV, SEL_DIV_DIV };

struct selection {
    selection_kind kind;
    int first;  // a team or division index; for SEL_TEAM_DIV always the team
    int second; // the second team or division, -1 for one selection
};

// The arguments of a command line after argv[0].
struct arguments {
    int count;
    char **args;
};

// Day indices of the season, both included.
struct day_range {
    int first;
    int last;
};

struct query {
    selection sel;        // the teams or divisions named, a team before a division
    bool home_only;       // -H: only the first selection's home games
    bool away_only;       // -A: only the first selection's away games
    int limit;            // -n: an upcoming-games report stops after the day of this game
    bool limit_given;     // -n was given: it limits a whole-season document too
    bool months;          // -C: the arguments are months and the reports calendar grids
    arguments args;       // the dates, months or period numbers after the options
    output_format format; // -o; FORMAT_TEXT without it
    int week_start;       // the weekday a calendar week starts on: 0 Sunday, 1 Monday (-m)
    bool stats;           // -S: statistics per team over a range of dates
    bool standings;       // -T: the standings after a day's games
    // The date arguments of -S and -T as day indices of the season, read
    // once (read_dates, options.h): how many, and the days in their order.
    int num_dates;
    int dates[2];
};

// The query that names nothing and limits nothing: every game of the league.
// A command line starts from it (options.cpp, which sets the default -n); -S and
// -T walk the whole league with it, whatever the selection.
constexpr query LEAGUE_QUERY = {
    .sel = {SEL_NONE, -1, -1},
    .home_only = false,
    .away_only = false,
    .limit = 0,
    .limit_given = false,
    .months = false,
    .args = {0, nullptr},
    .format = FORMAT_TEXT,
    .week_start = 0,
    .stats = false,
    .standings = false,
    .num_dates = 0,
    .dates = {0, 0},
};
