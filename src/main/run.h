// The program's main flow: start-up in a fixed order, then one report for
// today or one for each argument left after the options.
#pragma once

// The whole program: start-up, options and reports. Returns the exit status.
int schedule_main(int argc, char **argv);
