#include "options/options.h"

#include <cstring>

#include "league/league.h"
#include "options/number.h"
#include "process/process.h"

static const options INITIAL_OPTIONS = {
    .sel = {-1, -1},
    .sel_div = {0, 0},
    .home_only = 0,
    .away_only = 0,
    .calendar = 0,
    .num_games = DEFAULT_NUM_GAMES,
    .num_given = 0,
    .format = FORMAT_TEXT,
    .mon_first = 0,
    .stats = 0,
};

static options current_options = INITIAL_OPTIONS;
const options &opts = current_options;

void reset_options() { current_options = INITIAL_OPTIONS; }

void select_item(int index, int is_div)
{
    for (int slot = 0; slot < 2; slot++) {
        if (current_options.sel[slot] == -1) {
            current_options.sel[slot] = index;
            current_options.sel_div[slot] = is_div;
            return;
        }
    }
    fatal("too many teams or divisions specified\n");
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

arguments parse_options(arguments line)
{
    for (; line.count > 0; line.count--, line.args++) {
        const char *a = *line.args;
        if (strncmp(a, "-v", 2) == 0) {
            print_version();
            end_program(0);
        } else if (strncmp(a, "-h", 2) == 0) {
            usage();
            end_program(0);
        } else if (strncmp(a, "-C", 2) == 0) {
            current_options.calendar = 1;
        } else if (strncmp(a, "-m", 2) == 0) {
            current_options.mon_first = 1;
        } else if (strncmp(a, "-S", 2) == 0) {
            current_options.stats = 1;
        } else if (strncmp(a, "-H", 2) == 0) {
            current_options.home_only = 1;
        } else if (strncmp(a, "-A", 2) == 0) {
            current_options.away_only = 1;
        } else if (strncmp(a, "-n", 2) == 0) {
            const char *value = a + 2;
            current_options.num_games = text_to_int(value);
            current_options.num_given = 1;
            if (current_options.num_games == 0)
                fatal("bad or missing value for -n: \"%s\"\n", value);
        } else if (strncmp(a, "-t", 2) == 0) {
            const char *value = a + 2;
            int t = find_team(value);
            if (t < 0)
                fatal("invalid team code: %s\n", value);
            select_item(t, 0);
        } else if (strncmp(a, "-d", 2) == 0) {
            const char *value = a + 2;
            int v = find_div(value);
            if (v < 0)
                fatal("invalid divison code: %s\n", value);
            select_item(v, 1);
        } else if (strncmp(a, "-o", 2) == 0) {
            const char *value = a + 2;
            if (strcmp(value, "ics") == 0)
                current_options.format = FORMAT_ICS;
            else if (strcmp(value, "json") == 0)
                current_options.format = FORMAT_JSON;
            else if (strcmp(value, "csv") == 0)
                current_options.format = FORMAT_CSV;
            else
                fatal("bad or missing value for -o: \"%s\"\n", value);
        } else if (is_digit(a[0])) {
            return line;
        } else {
            int t = find_team(a);
            int v = t < 0 ? find_div(a) : -1;
            if (t >= 0)
                select_item(t, 0);
            else if (v >= 0)
                select_item(v, 1);
            else
                fatal("unknown team or division code: %s\n", a);
        }
    }
    return line;
}

selection current_selection()
{
    if (opts.sel[0] == -1 && opts.sel[1] == -1)
        return {SEL_NONE, -1, -1};
    if (opts.sel[1] == -1)
        return {opts.sel_div[0] ? SEL_DIV : SEL_TEAM, opts.sel[0], -1};
    if (opts.sel_div[0] && opts.sel_div[1])
        return {SEL_DIV_DIV, opts.sel[0], opts.sel[1]};
    if (opts.sel_div[0])
        return {SEL_TEAM_DIV, opts.sel[1], opts.sel[0]};
    if (opts.sel_div[1])
        return {SEL_TEAM_DIV, opts.sel[0], opts.sel[1]};
    return {SEL_TEAM_TEAM, opts.sel[0], opts.sel[1]};
}
