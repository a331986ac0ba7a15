#include "options/options.h"

#include <cstring>

#include "league/league.h"
#include "options/number.h"
#include "process/process.h"
#include "season/season.h"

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

// Keeps a word that ends the run once the codes are known, when it is the
// first; a word past a third code is never reached (the third code ends the
// run).
static void note_stop(command_line &c, char stop, const char *value)
{
    if (c.stop != '\0' || c.num_codes == MAX_CODES)
        return;
    c.stop = stop;
    c.stop_value = value;
}

static void note_code(command_line &c, char option, const char *text)
{
    if (c.stop != '\0' || c.num_codes == MAX_CODES)
        return;
    c.codes[c.num_codes] = {option, text};
    c.num_codes++;
}

command_line read_command_line(arguments line)
{
    command_line c = {};
    c.q = LEAGUE_QUERY;
    c.q.limit = DEFAULT_NUM_GAMES;
    for (; line.count > 0; line.count--, line.args++) {
        const char *a = *line.args;
        if (is_digit(a[0]))
            break;
        // An option is its first two characters; the rest of the argument is
        // its value, or ignored.
        const char *value = a[0] == '-' && a[1] != '\0' ? a + 2 : nullptr;
        switch (value != nullptr ? a[1] : '\0') {
        case 'v':
        case 'h': note_stop(c, a[1], nullptr); break;
        case 'C': c.q.months = true; break;
        case 'm': c.q.week_start = 1; break;
        case 'S': c.q.stats = true; break;
        case 'T': c.q.standings = true; break;
        case 'H': c.q.home_only = true; break;
        case 'A': c.q.away_only = true; break;
        case 'n':
            c.q.limit = text_to_int(value);
            c.q.limit_given = true;
            if (c.q.limit == 0)
                note_stop(c, 'n', value);
            break;
        case 't':
        case 'd': note_code(c, a[1], value); break;
        case 'f': c.season_file = file_value(line); break;
        case 'I': {
            // -I: a games file, and a teams file after it; nothing else
            // follows. Its file is needed as -f's is; but a word before it
            // that ends the run (-v, -h, a bad -n or -o) ends it first.
            const char *games = file_value(line);
            if (c.stop != '\0')
                return c;
            c.import = {games, nullptr};
            if (line.count > 1 && line.args[1][0] != '-') {
                line.count--;
                line.args++;
                c.import.teams = *line.args;
            }
            if (line.count > 1)
                fatal("-I takes a games file and a teams file after it, not also \"%s\"\n",
                      line.args[1]);
            return c;
        }
        case 'o':
            if (strcmp(value, "ics") == 0)
                c.q.format = FORMAT_ICS;
            else if (strcmp(value, "json") == 0)
                c.q.format = FORMAT_JSON;
            else if (strcmp(value, "csv") == 0)
                c.q.format = FORMAT_CSV;
            else
                note_stop(c, 'o', value);
            break;
        default: note_code(c, '\0', a); // a team or division code
        }
    }
    c.q.args = line;
    return c;
}

query make_query(const command_line &c)
{
    query q = c.q;
    for (int k = 0; k < c.num_codes; k++) {
        const code_word &w = c.codes[k];
        if (w.option == 't') {
            int t = find_team(w.text);
            if (t < 0)
                fatal("invalid team code: %s\n", w.text);
            select_item(q, t, false);
        } else if (w.option == 'd') {
            int v = find_div(w.text);
            if (v < 0)
                fatal("invalid divison code: %s\n", w.text);
            select_item(q, v, true);
        } else {
            // A code that is both a team's and a division's is the team's.
            int t = find_team(w.text);
            int v = t < 0 ? find_div(w.text) : -1;
            if (t >= 0)
                select_item(q, t, false);
            else if (v >= 0)
                select_item(q, v, true);
            else
                fatal("unknown team or division code: %s\n", w.text);
        }
    }
    switch (c.stop) {
    case 'v': print_version(); end_program(0);
    case 'h': usage(); end_program(0);
    case 'n': fatal("bad or missing value for -n: \"%s\"\n", c.stop_value);
    case 'o': fatal("bad or missing value for -o: \"%s\"\n", c.stop_value);
    default: return q;
    }
}

void check_whole_records_query(const query &q, const char *option)
{
    if (q.home_only)
        fatal("%s does not apply to %s\n", "-H", option);
    if (q.away_only)
        fatal("%s does not apply to %s\n", "-A", option);
    if (q.months)
        fatal("%s does not apply to %s\n", "-C", option);
    if (q.limit_given)
        fatal("%s does not apply to %s\n", "-n", option);
    if (q.format == FORMAT_ICS)
        fatal("%s does not apply to %s\n", "-oics", option);
    if (q.sel.kind != SEL_NONE && q.sel.kind != SEL_TEAM && q.sel.kind != SEL_DIV)
        fatal("%s takes one team or division, not two\n", option);
}

void read_dates(query &q, int most, const char *option)
{
    if (q.args.count > most)
        fatal("too many dates for %s: %s\n", option, q.args.args[most]);
    q.num_dates = 0;
    for (int i = 0; i < q.args.count; i++) {
        int month, day;
        if (parse_date(q.args.args[i], &month, &day) != 0)
            end_program(1); // parse_date said why
        int d = day_index(month, day);
        if (d < 0)
            fatal("The %s season runs from %d/%d - %d/%d\n", league().title, season.start_month,
                  season.start_day, season.end_month, season.end_day);
        q.dates[q.num_dates++] = d;
    }
}
