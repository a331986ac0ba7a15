#include "main/season_source.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "league/league.h"
#include "process/process.h"
#include "reader/reader.h"

// The user's season file: $XDG_CONFIG_HOME/schedule/season, or
// ~/.config/schedule/season when XDG_CONFIG_HOME is unset, empty or a relative
// path (which the XDG rule says to ignore). Null when there is none: nothing
// at that name, a file where a folder of its path should be (a HOME of
// /dev/null), a name too long, or no folder to look in. Anything else at that
// name is present, and refused when it cannot be read.
static const char *user_season_file()
{
    static char path[PATH_MAX];
    const char *config = getenv("XDG_CONFIG_HOME");
    const char *home = getenv("HOME");
    int length;
    if (config != nullptr && config[0] == '/')
        length = snprintf(path, sizeof path, "%s/schedule/season", config);
    else if (home != nullptr && home[0] != '\0')
        length = snprintf(path, sizeof path, "%s/.config/schedule/season", home);
    else
        return nullptr;
    if (length < 0 || static_cast<size_t>(length) >= sizeof path)
        return nullptr;
    struct stat st;
    if (stat(path, &st) != 0 && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG))
        return nullptr;
    return path;
}

// Prints the findings a season file's read kept, and the count of those it
// did not. Checks are warnings, unless the season keeps its faults on purpose.
static void print_findings(const char *path, const season_read &read)
{
    static char line[FINDING_LINE_SIZE];
    for (int k = 0; k < read.num_findings; k++) {
        const season_finding &f = read.findings[k];
        if (f.is_check && read.fixture)
            continue;
        // A games file's finding names it where it was read: beside the file
        // a symbolic link leads to.
        const char *games = f.source > 0 ? read.games_files[f.source - 1].name : nullptr;
        format_finding(line, sizeof line, games != nullptr ? read.games_base : path, games, true,
                       f);
        fprintf(stderr, "%s\n", line);
    }
    int more = read.more_errors + (read.fixture ? 0 : read.more_checks);
    if (more > 0) {
        format_more_findings(line, sizeof line, path, more);
        fprintf(stderr, "%s\n", line);
    }
}

void choose_season(const char *file_option)
{
    const char *path = file_option;
    if (path == nullptr) {
        path = getenv("SCHEDULE_FILE");
        if (path != nullptr && path[0] == '\0')
            path = nullptr;
    }
    if (path == nullptr)
        path = user_season_file();
    if (path == nullptr)
        return;
    const char *why = "";
    // The checks of a fixture are not printed: the read need not write them.
    const season_read *read = read_season_file(path, &why, false, false);
    if (read == nullptr)
        fatal("cannot read %s: %s\n", path, why);
    print_findings(path, *read);
    if (read->num_errors > 0)
        end_program(1);
    use_season(read->season);
}
