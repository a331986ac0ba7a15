// The season reader: reads a season file, and the games files (CSV) it names,
// into one season value with every finding about them, as seasonc and the
// program both read a season. It allocates nothing: the files' texts are kept
// in one static buffer that the season's texts point into, so that each read
// replaces the previous one and everything that read returned.
#pragma once

#include <cstddef>

#include "league/limits.h"
#include "league/season_data.h"

// One thing wrong with a season. An error means the season cannot be used; a
// check marks a fault that a season declared a fixture keeps on purpose.
struct season_finding {
    int line;      // 1-based line of its file; 0 for the file as a whole
    int source;    // 0: the season file; k: the games file of the k-th games line
    bool is_check; // a check (a warning in a fixture); else an error
    bool is_total; // a total over the season (a team's home and away games)
    const char *text;
};

struct games_file {
    const char *name; // as its games line writes it
    int line;         // that line of the season file
    bool read;        // its text was read (else a finding says why not)
    bool teams;       // the teams file of a teams line, not a games file
};

// A team's home arena, of a venue line, or a neutral site, of a site line.
struct season_arena {
    const char *code; // the team's code; null for a site
    const char *name;
    const char *zone; // its time zone as the line names it; null for none
    const char *city; // a site's city; null for none (and for a venue)
};

// What a read gives. The findings come in the order seasonc prints them: by
// line, the season file's first and then each games file's, the season's
// totals after those of single lines, and those about a whole file last.
struct season_read {
    season_data season; // complete when num_errors is 0
    bool fixture;       // the season declares itself a fixture
    int num_errors;     // every error found, kept or not
    int num_checks;     // every check found, kept or not
    const season_finding *findings;
    int num_findings; // at most MAX_FINDINGS: the first ones in order
    int more_errors;  // errors found past those kept
    int more_checks;  // checks found past those kept
    const games_file *games_files;
    int num_games_files;
    // The path the games files are named from (see games_path): the season
    // file's, with the symbolic links to it followed; null for a season read
    // as text.
    const char *games_base;
    const season_arena *venues; // the venue lines, in their order
    int num_venues;
    const season_arena *sites; // the site lines, in their order
    int num_sites;
};

// Reads the season file at `path`, then each games file it names, relative to
// the season file's folder unless its name is absolute: the folder of the
// file itself when `path` is a symbolic link to it (games_base). Only regular files are
// read, MAX_SEASON_INPUT_BYTES of them together. Null when the season file
// itself cannot be read, with the reason in *why; a games file that cannot be
// read is a finding. Valid until the next read. `for_build`: the season is
// read to build a program with (seasonc), whose build lists its games files
// among its inputs and cannot depend on a name holding ':' or a backslash: a
// games line naming one is an error. `fixture_checks`: false for a caller
// that shows no check of a fixture (the program): such checks are then
// counted, and push later findings out of those kept as ever, but have no
// text; while all the findings fit, `findings` leaves them out.
const season_read *read_season_file(const char *path, const char **why, bool for_build = false,
                                    bool fixture_checks = true);

// Gives the text of the games file `name` (as its games line writes it): puts
// it at `into` and returns its size, at most `room`; more than `room` bytes
// is a file too large. Returns -1 with the reason in *why when it cannot.
using games_loader = long (*)(void *context, const char *name, char *into, std::size_t room,
                              const char **why);

// Reads a season given as text, and its games files through `load` (with no
// loader, every games file is a finding). Null, with the reason in *why, for a
// text longer than MAX_SEASON_INPUT_BYTES.
const season_read *read_season_text(const char *text, std::size_t size, games_loader load,
                                    void *context, const char **why, bool for_build = false);

// True when the findings stop the season's use: an error, or a check in a
// season that is not a fixture.
bool season_fails(const season_read &read);

// Room for a finding's line as format_finding writes it (longer is cut short).
constexpr std::size_t FINDING_LINE_SIZE = 8192;

// Writes a finding as seasonc prints it, "FILE:LINE: message" ("FILE: message"
// for a whole file), with "warning: " before a check's message in a fixture.
// FILE is `season_path`, or for a finding of a games file the path of that
// file (`games_name` beside the season file). Returns the length written.
int format_finding(char *line, std::size_t size, const char *season_path, const char *games_name,
                   bool fixture, const season_finding &f);

// The line that ends the findings when some were not kept: "FILE: N more findings".
int format_more_findings(char *line, std::size_t size, const char *season_path, int more);

// The path of the games file `name` of the season file `season_path`: in the
// season file's folder unless it is absolute. Returns the length written.
int games_path(char *path, std::size_t size, const char *season_path, const char *name);
