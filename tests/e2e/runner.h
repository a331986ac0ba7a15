// Runs a built program as a process and captures everything it shows: standard
// output, standard error and the exit status.
#pragma once

#include <string>
#include <vector>

struct run_result {
    std::string out;
    std::string err;
    int status; // exit status, or 128 + signal number when killed
};

// A season file read at run time: the program name that stands for the Orlune
// season's program run with "-f FILE" right after argv[0]. A fixture given as a
// season file is this, its macro PROGRAM_<fixture> holding the same text.
std::string season_file_program(const std::string &season_file);

// Starts program with argv exactly as given (argv[0] included; for a
// season_file_program, "-f FILE" after argv[0]) and the
// environment plus the extra NAME=value entries (which override); an entry
// NAME without '=' removes that variable. TZ is UTC, SCHEDULE_FILE unset and
// XDG_CONFIG_HOME a folder that does not exist, unless an entry says otherwise.
run_result run_program(const std::string &program, const std::vector<std::string> &argv,
                       const std::vector<std::string> &env = {});

// What the program's standard output is connected to.
enum class output_to {
    capture,     // a pipe read into run_result::out
    full_device, // /dev/full: every write fails with ENOSPC
    closed,      // no descriptor 1 at all
    gone_reader, // a pipe whose reading end is already closed
    terminal,    // a pseudo-terminal, its output read into run_result::out as
                 // written (no conversion of line breaks)
};

struct run_setup {
    output_to out = output_to::capture;
    bool ignore_sigpipe = false; // start the program with SIGPIPE ignored
    // A run still going after this long is killed (status 128 + SIGKILL) and
    // the test fails.
    int timeout_seconds = 60;
};

// run_program with standard output and SIGPIPE set up as given; out stays
// empty unless the output is captured.
run_result run_program(const std::string &program, const std::vector<std::string> &argv,
                       const std::vector<std::string> &env, const run_setup &setup);

// The environment entries that make the program see the given local time
// ("YYYY-MM-DD hh:mm:ss") as now, through faketime.
std::vector<std::string> faketime_env(const std::string &when);

// Each line of text, split at '\n'.
std::vector<std::string> lines_of(const std::string &text);

// One end-to-end case: arguments after argv[0], and the exact expected outputs.
struct program_case {
    const char *name;
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int status;
};

// Runs every case under argv[0] "schedule" (plus env) and checks all three outputs.
void check_cases(const std::string &program, const std::vector<program_case> &cases,
                 const std::vector<std::string> &env = {});
