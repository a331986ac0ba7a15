// The process's exit, apart from the rest of the process unit so that a
// harness can put its own in place.
#include <cstdlib>

#include "process/process.h"

void exit_process(int status) { exit(status); }
