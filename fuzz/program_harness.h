// The whole program inside a fuzz target's process: schedule_main run with
// its standard output and error captured in memory, and its one way out
// (end_program's last call, exit_process) jumping back to the harness instead
// of ending the process. Shared by the targets that run the program.
#pragma once

#include <cstddef>
#include <cstdio>

// What one run printed, and how it ended.
struct program_run {
    char *out;
    char *err;
    long out_size;
    long err_size;
    int status;
};

// Runs schedule_main on argv, twice: nothing may carry over from one run to
// the next, so both must print the same and end the same. Aborts (a finding
// of the fuzzer) when they differ, when the status is neither 0 nor 1, or when
// a failure says nothing. Returns the first run.
const program_run &run_program_twice(int argc, char **argv);

// Writes `size` bytes of `data` as the file at `path`, for the targets that
// hand the program files of their input; false when it cannot.
bool write_input_file(const char *path, const void *data, size_t size);
