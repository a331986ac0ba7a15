#include "main/print_findings.h"

#include <cstdio>

void print_findings(const char *path, const season_read &read, bool hide_checks, bool checks_warn)
{
    // A finding's line and its newline, written at once: standard error is
    // unbuffered, and a printf costs more than the line.
    static char line[FINDING_LINE_SIZE + 1];
    auto put_line = [](int length) {
        line[length] = '\n';
        std::fwrite(line, 1, static_cast<std::size_t>(length) + 1, stderr);
    };
    for (int k = 0; k < read.num_findings; k++) {
        const season_finding &f = read.findings[k];
        if (f.is_check && hide_checks)
            continue;
        // A games file's finding names it where it was read: beside the file
        // a symbolic link leads to.
        const char *games = f.source > 0 ? read.games_files[f.source - 1].name : nullptr;
        put_line(format_finding(line, FINDING_LINE_SIZE, games != nullptr ? read.games_base : path,
                                games, checks_warn, f));
    }
    int more = read.more_errors + (hide_checks ? 0 : read.more_checks);
    if (more > 0)
        put_line(format_more_findings(line, FINDING_LINE_SIZE, path, more));
}
