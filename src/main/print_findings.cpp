#include "main/print_findings.h"

#include <cstdio>

void print_findings(const char *path, const season_read &read, bool hide_checks, bool checks_warn)
{
    static char line[FINDING_LINE_SIZE];
    for (int k = 0; k < read.num_findings; k++) {
        const season_finding &f = read.findings[k];
        if (f.is_check && hide_checks)
            continue;
        // A games file's finding names it where it was read: beside the file
        // a symbolic link leads to.
        const char *games = f.source > 0 ? read.games_files[f.source - 1].name : nullptr;
        format_finding(line, sizeof line, games != nullptr ? read.games_base : path, games,
                       checks_warn, f);
        std::fprintf(stderr, "%s\n", line);
    }
    int more = read.more_errors + (hide_checks ? 0 : read.more_checks);
    if (more > 0) {
        format_more_findings(line, sizeof line, path, more);
        std::fprintf(stderr, "%s\n", line);
    }
}
