#include <cstdio>
#include <unistd.h>

#include "main/run.h"
#include "process/process.h"

// Standard output's buffer. Given before any output, it spares the C library
// a heap allocation; a terminal still gets each line as it is made.
static char stdout_buffer[BUFSIZ];

int main(int argc, char **argv)
{
    setvbuf(stdout, stdout_buffer, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, sizeof stdout_buffer);
    end_program(schedule_main(argc, argv));
}
