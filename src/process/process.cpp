#include "process/process.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

static const char *program_name = "schedule";

// The errno of the first write to standard output that failed, 0 while none
// has. The stream only remembers that a write failed, and a later flush may
// succeed, so the reason is kept here for end_program's message.
static int output_error;

void start_process(const char *argv0)
{
    program_name = argv0 != nullptr ? argv0 : "schedule";
    output_error = 0;
}

const char *progname() { return program_name; }

void fatal(const char *format, ...)
{
    fprintf(stderr, "%s: ", program_name);
    va_list ap;
    va_start(ap, format);
    vfprintf(stderr, format, ap);
    va_end(ap);
    end_program(1);
}

void note_output_error()
{
    // Only successful writes and the program's own computing come between a
    // failed write and this check, and neither changes errno.
    if (output_error == 0 && ferror(stdout))
        output_error = errno;
}

// Output that could not be written makes the exit status 1 with a message, as
// a failure; a reader that went away early (a closed pipe) ends it quietly.
void end_program(int status)
{
    note_output_error();
    bool failed = fflush(stdout) != 0;
    if (failed && output_error == 0)
        output_error = errno;
    if (failed || ferror(stdout)) {
        if (output_error == 0)
            fprintf(stderr, "%s: write error\n", program_name);
        else if (output_error != EPIPE)
            fprintf(stderr, "%s: write error: %s\n", program_name, strerror(output_error));
        status = 1;
    }
    exit_process(status);
}
