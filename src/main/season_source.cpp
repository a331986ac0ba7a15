#include "main/season_source.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "league/league.h"
#include "main/print_findings.h"
#include "process/process.h"
#include "reader/reader.h"
#include "reader/statements.h"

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

// Whether the first line of a file is the header of a CSV file rather than a
// statement: it holds a comma, a semicolon or a tab outside double quotes, and
// its first word is neither a statement's keyword nor a date (a season file may
// separate its words by tabs). A blank first line or a comment is no header.
static bool is_csv_header(std::string_view line)
{
    if (line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    std::size_t word_end = line.find_first_of(" \t,;");
    std::string_view word(line.data(), word_end == line.npos ? line.size() : word_end);
    if (word.empty() || word[0] == '#' || (word[0] >= '0' && word[0] <= '9'))
        return false;
    for (int k = 0; k < num_statement_forms(); k++)
        if (word == statement_form_at(k).keyword)
            return false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ',' || c == ';' || c == '\t'))
            return true;
    }
    return false;
}

// Whether the file at path begins with a CSV header line (see is_csv_header).
static bool starts_with_csv_header(const char *path)
{
    static char head[4096];
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ssize_t n = read(fd, head, sizeof head);
    close(fd);
    if (n <= 0)
        return false;
    std::string_view text(head, static_cast<std::size_t>(n));
    std::size_t end = text.find_first_of("\r\n");
    return is_csv_header(std::string_view(head, end == text.npos ? text.size() : end));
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
    // A games file given for a season file: one line that says so, rather
    // than a finding for each of its lines.
    if (read->num_errors > 0 && starts_with_csv_header(path))
        fatal("%s: a games file, not a season file: its first line is a CSV header (see "
              "schedule-season(5); schedule -I %s prints a season file that reads it)\n",
              path, path);
    // Checks are warnings, unless the season keeps its faults on purpose.
    print_findings(path, *read, read->fixture, true);
    if (read->num_errors > 0)
        end_program(1);
    use_season(read->season);
}
