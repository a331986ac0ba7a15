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
    if (fflush(stdout) != 0 || ferror(stdout)) {
        if (errno != EPIPE)
            fprintf(stderr, "%s: write error: %s\n", progname, strerror(errno));
        status = 1;
    }
    exit(status);
}
