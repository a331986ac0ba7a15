// The command line's options and team or division codes, read into the query
// of the run, and the help and version texts.
#pragma once

#include "options/query.h"

constexpr int DEFAULT_NUM_GAMES = 3;
constexpr int VERSION_MAJOR = 3;
constexpr int VERSION_MINOR = 3;
extern const char AUTHOR[];

// The files -I names: a games file and the teams file after it (null for
// none); both null without -I.
struct import_files {
    const char *games;
    const char *teams;
};

// A word of the command line that names a team or a division, kept as text
// until the season that knows the codes is read.
struct code_word {
    char option;      // 't' for -t, 'd' for -d, '\0' for a code alone
    const char *text; // the code
};

// A selection holds two codes: a third ends the run, whatever it names.
constexpr int MAX_CODES = 3;

// The command line read in one pass over its words: what the run needs before
// the season is read (-I, -f), and the query of the run but for its
// selection, whose codes wait for the season.
struct command_line {
    import_files import;        // -I: both null without it; the run then reads nothing else
    const char *season_file;    // -f: the season file to read (the last -f wins), or null
    query q;                    // the options, and in q.args the arguments after them (the
                                // first one that begins with a digit and the rest)
    code_word codes[MAX_CODES]; // the codes in order, those before `stop`
    int num_codes;
    // The first word that ends the run once the codes before it are read:
    // 'v', 'h', 'n' (a bad -n) or 'o' (a bad -o); '\0' for none.
    char stop;
    const char *stop_value; // the value of a bad -n or -o
};

// Reads the command line's words after argv[0]. Ends the program when -f or -I
// has no value, or when anything follows -I's files.
command_line read_command_line(arguments line);

// The query of the command line once its season is read: the codes make the
// selection, in order. Does not return after -v, -h or a bad word, which it
// meets in the order of the command line. Needs the season (the codes are its
// teams and divisions).
query make_query(const command_line &line);

// Reads the date arguments of -S or -T (option) into q's dates, at most most
// of them. A bad date, a date outside the season or one too many ends the
// program with a message.
void read_dates(query &q, int most, const char *option);

// Ends the program with a message when q asks -S or -T (option), a report of
// its teams' whole records, for what would change a record: a filter (-H,
// -A), a limit (-n), a calendar (-C), iCalendar output, or two selections.
void check_whole_records_query(const query &q, const char *option);

// Adds a team (is_div false) or a division to sel after those it holds, a team
// put before a division; false, and sel unchanged, when it holds two already.
bool add_to_selection(selection &sel, int index, bool is_div);

// Writes the help text to standard output.
void usage();
void print_version();
