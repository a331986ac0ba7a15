// The findings of a season file's read, printed one a line on standard error
// as the program and seasonc both print them, through the reader's public
// formatting (reader/reader.h).
#pragma once

#include "reader/reader.h"

// Prints the findings the read of the season file at path kept, then the line
// that counts those it did not keep. hide_checks leaves the checks out, kept
// or past those kept; checks_warn writes "warning: " before a check's
// message.
void print_findings(const char *path, const season_read &read, bool hide_checks, bool checks_warn);
