// The command line's options and team or division codes, read into the one
// options record that every report consults.
#pragma once

constexpr int DEFAULT_NUM_GAMES = 3;
constexpr int VERSION_MAJOR = 3;
constexpr int VERSION_MINOR = 3;
extern const char AUTHOR[];

// What a run writes: the text reports, or one document of the games (-o).
enum output_format { FORMAT_TEXT, FORMAT_ICS, FORMAT_JSON, FORMAT_CSV };

struct options {
    int sel[2];     // the selected teams or divisions in command-line order; -1 for none
    int sel_div[2]; // 1 when the slot holds a division
    int home_only;  // -H: only the first selection's home games
    int away_only;  // -A: only the first selection's away games
    int calendar;   // -C: arguments are months and reports are calendar grids
    int num_games;  // -n: an upcoming-games report stops after this many games
    int num_given;  // 1 when -n was given
    int format;     // -o: an output_format; FORMAT_TEXT without -o
    int mon_first;  // -m: calendar weeks start on Monday instead of Sunday
    int stats;      // -S: schedule statistics per team over a range of dates
};

// The options of this run, filled by reset_options, select_item and
// parse_options; read-only everywhere else.
extern const options &opts;

// Puts opts back to its values at start-up.
void reset_options();

// The arguments of a command line after argv[0].
struct arguments {
    int count;
    char **args;
};

// Reads options and codes from the front of the arguments and returns the
// arguments after them: the first one that begins with a digit and the rest.
// Does not return after -v, -h or a bad argument.
arguments parse_options(arguments line);
// Puts a team (is_div 0) or division in the first free selection slot; a
// third one ends the program.
void select_item(int index, int is_div);

// Writes the help text to standard output.
void usage();
void print_version();

// The six kinds of selection, in the order every report family handles them.
enum selection_kind { SEL_NONE, SEL_TEAM, SEL_DIV, SEL_TEAM_TEAM, SEL_TEAM_DIV, SEL_DIV_DIV };

struct selection {
    selection_kind kind;
    int first;  // a team or division index; for SEL_TEAM_DIV always the team
    int second; // the second team or division, -1 for one selection
};

// The selection of opts, with a team and a division put team first.
selection current_selection();
