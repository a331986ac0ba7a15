// What every part of the program shares about the process it runs in: the
// name it was started under, its one fatal-error path and its one way out.
#pragma once

// The program's name or path exactly as received; every diagnostic starts with it.
extern const char *progname;

// Writes progname, ": " and the message to standard error, then ends the
// program with exit status 1. User text is always an argument, never the format.
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Ends the program with the given status after making sure standard output was
// written; a write error turns the status into 1. Every ending goes through here.
[[noreturn]] void end_program(int status);

// The whole program: start-up, options and reports. Returns the exit status.
int schedule_main(int argc, char **argv);

// The errno of the first write to standard output that failed, 0 while none
// has. The stream only remembers that a write failed, and a later flush may
// succeed, so the reason is kept here for end_program's message.
extern int output_error;
// Records the reason when standard output has just failed for the first time.
void note_output_error();
