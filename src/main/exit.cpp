// The program's one way out. Output that could not be written makes the exit
// status 1 with a message, as a failure; a reader that went away early
// (a closed pipe) ends it quietly.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main/program.h"

void end_program(int status)
{
    note_output_error();
    bool failed = fflush(stdout) != 0;
    if (failed && output_error == 0)
        output_error = errno;
    if (failed || ferror(stdout)) {
        if (output_error == 0)
            fprintf(stderr, "%s: write error\n", progname);
        else if (output_error != EPIPE)
            fprintf(stderr, "%s: write error: %s\n", progname, strerror(output_error));
        status = 1;
    }
    exit(status);
}
