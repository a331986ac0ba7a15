// The process the program runs in: the name it was started under, its one
// fatal-error path and its one way out, and what it remembers of a failed
// write to standard output. It uses nothing of the program, and every unit may
// use it.
#pragma once

// Starts a run: keeps argv0 as the program's name ("schedule" for null) and
// forgets any write error of an earlier run.
void start_process(const char *argv0);

// The program's name or path exactly as received; every diagnostic starts with it.
const char *progname();

// Writes progname, ": " and the message to standard error, then ends the
// program with exit status 1. User text is always an argument, never the format.
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Records the reason when standard output has just failed for the first time.
void note_output_error();

// Ends the program with the given status after making sure standard output was
// written; a write error turns the status into 1. Every ending goes through here.
[[noreturn]] void end_program(int status);

// The process's exit(3), which end_program calls last. It is a unit of its own
// so that a harness running the program inside its own process can supply
// another one.
[[noreturn]] void exit_process(int status);
