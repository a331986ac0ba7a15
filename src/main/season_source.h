// The season a run uses, chosen once where the run starts, before anything
// reads it: the file that -f names, else SCHEDULE_FILE's, else the user's
// season file when there is one, else the season built into the program.
#pragma once

// Reads the season file of the run, when there is one, and makes it the
// season of the run. `file_option` is the file of -f, or null. Its findings
// go to standard error: its errors end the program with status 1, its checks
// are warnings (none for a season declared a fixture). A file that cannot be
// read ends the program with one line saying why.
void choose_season(const char *file_option);
