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

// Starts program with argv exactly as given (argv[0] included) and the
// environment plus the extra NAME=value entries (which override). TZ is UTC
// unless an entry says otherwise.
run_result run_program(const std::string &program, const std::vector<std::string> &argv,
                       const std::vector<std::string> &env = {});

// The environment entries that make the program see the given local time
// ("YYYY-MM-DD hh:mm:ss") as now, through faketime.
std::vector<std::string> faketime_env(const std::string &when);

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
