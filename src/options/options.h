// The command line's options and team or division codes, read into the query
// of the run, and the help and version texts.
#pragma once

#include "options/query.h"

constexpr int DEFAULT_NUM_GAMES = 3;
constexpr int VERSION_MAJOR = 3;
constexpr int VERSION_MINOR = 3;
extern const char AUTHOR[];

// The query of a command line: the options and codes read from the front of
// the arguments, and in args the arguments after them (the first one that
// begins with a digit and the rest). Does not return after -v, -h or a bad
// argument. Needs the season (the codes are its teams and divisions).
query parse_options(arguments line);

// The season file that -f names among the options (the last -f wins), or
// null; ends the program when -f has no value. Read before parse_options, which
// needs the season to know its codes.
const char *season_file_option(arguments line);

// The files -I names: a games file and the teams file after it (null for
// none); both null without -I. Ends the program when -I has no value, or when
// anything follows its files. Read before the season, which -I does not use.
struct import_files {
    const char *games;
    const char *teams;
};
import_files import_option(arguments line);

// Adds a team (is_div false) or a division to sel after those it holds, a team
// put before a division; false, and sel unchanged, when it holds two already.
bool add_to_selection(selection &sel, int index, bool is_div);

// Writes the help text to standard output.
void usage();
void print_version();
