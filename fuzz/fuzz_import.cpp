// libFuzzer harness for -I: the input is a league's games file, and after its
// first NUL byte the text of its teams file. Both are written to a folder of
// the harness's own, and the whole program makes a season file of them with
// -I (with the teams file when the input has one), run twice through the
// program harness. A games or teams file is outside input: no crash, hang,
// leak or undefined behaviour whatever it holds.
//
// When -I writes a season file, the harness saves it beside the two files, as
// a user does, and reads it back with -f, exporting every game and printing
// the standings. -I reads of the files only what its lines need, so the read
// may fail on a row of the games file (an empty date, a team that plays
// itself) or on the teams file (a code twice), which the reader names; but
// the lines -I wrote are the reader's to take: a finding other than a warning
// on a line of the season file itself is a fault of -I. So is a finding on a
// row of the games file about a field of a column that the games line maps by
// what it holds (time=, date=, status=, decision=, result=): -I maps such a
// column only when the reader reads each of its fields as one, and a mapped
// column is found by its mapped header alone. (Not start=: a start_utc column
// the reader finds by its name gives the same findings.)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

#include "program_harness.h"

namespace
{

std::string folder;
std::string games_path;
std::string teams_path;
std::string season_path;

// The folder holds only the three files the harness writes.
void remove_folder()
{
    unlink(games_path.c_str());
    unlink(teams_path.c_str());
    unlink(season_path.c_str());
    rmdir(folder.c_str());
}

// Whether every finding on a line of the season file (a line of standard
// error that begins "PATH:LINE: ") is a warning.
bool findings_on_lines_only_warn(const program_run &read)
{
    const char *at = read.err;
    const char *end = read.err + read.err_size;
    const std::string &path = season_path;
    while (at < end) {
        const char *line_end =
            static_cast<const char *>(memchr(at, '\n', static_cast<size_t>(end - at)));
        if (line_end == nullptr)
            line_end = end;
        std::string_view line(at, static_cast<size_t>(line_end - at));
        if (line.size() > path.size() && line.compare(0, path.size(), path) == 0 &&
            line[path.size()] == ':') {
            size_t k = path.size() + 1;
            size_t digits = k;
            while (k < line.size() && line[k] >= '0' && line[k] <= '9')
                k++;
            if (k > digits && line.compare(k, 11, ": warning: ") != 0)
                return false;
        }
        at = line_end + 1;
    }
    return true;
}

// The columns the games line of a season file maps ("time", "date"...), each
// a bit of `keys`: the words before '=' after the games file's name, a value
// being a word or a string with its \" and \\.
constexpr const char *MAPPED_KEYS[] = {"time", "date", "status", "decision", "result"};

unsigned mapped_keys(const program_run &made)
{
    std::string_view text(made.out, static_cast<size_t>(made.out_size));
    size_t at = text.find("\ngames \"");
    if (at == text.npos)
        return 0;
    at = text.find('"', at + 8); // past the name, which holds no quote
    if (at == text.npos)
        return 0;
    unsigned keys = 0;
    for (at++; at < text.size() && text[at] == ' ';) {
        size_t key = ++at;
        while (at < text.size() && text[at] != '=' && text[at] != '\n')
            at++;
        if (at >= text.size() || text[at] != '=')
            break;
        std::string_view name = text.substr(key, at - key);
        for (size_t k = 0; k < sizeof MAPPED_KEYS / sizeof MAPPED_KEYS[0]; k++)
            if (name == MAPPED_KEYS[k])
                keys |= 1u << k;
        if (++at < text.size() && text[at] == '"') {
            for (at++; at < text.size() && text[at] != '"'; at++)
                if (text[at] == '\\')
                    at++;
            at++;
        } else {
            while (at < text.size() && text[at] != ' ' && text[at] != '\n')
                at++;
        }
    }
    return keys;
}

// Whether a finding on a row of the games file (a line of standard error that
// begins "PATH:LINE: ") is about a field of a column the games line maps.
bool finding_on_mapped_column(const program_run &read, unsigned keys)
{
    // The findings each mapped column's fields may give, by MAPPED_KEYS.
    static const char *const FINDINGS[][2] = {
        {"bad time \"", "unknown zone word \""}, {"bad date \"", nullptr},
        {"unknown status \"", nullptr},          {"bad decision \"", nullptr},
        {"bad result \"", "result \""},
    };
    std::string_view err(read.err, static_cast<size_t>(read.err_size));
    const std::string &path = games_path;
    for (size_t at = 0; at < err.size();) {
        size_t end = err.find('\n', at);
        if (end == err.npos)
            end = err.size();
        std::string_view line = err.substr(at, end - at);
        at = end + 1;
        if (line.size() <= path.size() || line.compare(0, path.size(), path) != 0 ||
            line[path.size()] != ':')
            continue;
        size_t k = path.size() + 1;
        while (k < line.size() && line[k] >= '0' && line[k] <= '9')
            k++;
        if (k + 2 > line.size() || line.compare(k, 2, ": ") != 0)
            continue;
        std::string_view finding = line.substr(k + 2);
        for (size_t m = 0; m < sizeof MAPPED_KEYS / sizeof MAPPED_KEYS[0]; m++)
            for (const char *start : FINDINGS[m])
                if ((keys & (1u << m)) != 0 && start != nullptr &&
                    finding.compare(0, std::strlen(start), start) == 0)
                    return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Under TMPDIR when it is set: a folder in memory (/dev/shm) spares each
    // run the disk's writeback of the files it rewrites.
    const char *tmp = getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fuzz-import-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        abort();
    folder = pattern;
    games_path = folder + "/games.csv";
    teams_path = folder + "/teams.csv";
    season_path = folder + "/league.season";
    atexit(remove_folder);
    // The program's own choice of season must not reach past -f, nor the
    // user's zone into the season file -I writes.
    unsetenv("SCHEDULE_FILE");
    setenv("XDG_CONFIG_HOME", "/nonexistent/fuzz", 1);
    setenv("TZ", "UTC", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const uint8_t *nul = static_cast<const uint8_t *>(memchr(data, 0, size));
    size_t games_size = nul != nullptr ? static_cast<size_t>(nul - data) : size;
    if (!write_input_file(games_path.c_str(), data, games_size))
        abort();
    if (nul != nullptr) {
        if (!write_input_file(teams_path.c_str(), nul + 1, size - games_size - 1))
            abort();
    } else {
        unlink(teams_path.c_str());
    }

    char *argv[8];
    int argc = 0;
    argv[argc++] = const_cast<char *>("schedule");
    argv[argc++] = const_cast<char *>("-I");
    argv[argc++] = games_path.data();
    if (nul != nullptr)
        argv[argc++] = teams_path.data();
    argv[argc] = nullptr;
    const program_run &made = run_program_twice(argc, argv);
    if (made.status != 0)
        return 0;
    // A season file was written, and says so on no other stream.
    if (made.err_size != 0 || made.out_size <= 0)
        abort();
    if (!write_input_file(season_path.c_str(), made.out, static_cast<size_t>(made.out_size)))
        abort();

    unsigned keys = mapped_keys(made);
    static const char *const LINES[][4] = {
        {"-ocsv"},
        {"-T"},
    };
    for (const auto &line : LINES) {
        char *back[8];
        int n = 0;
        back[n++] = const_cast<char *>("schedule");
        back[n++] = const_cast<char *>("-f");
        back[n++] = season_path.data();
        for (const char *word : line)
            if (word != nullptr)
                back[n++] = const_cast<char *>(word);
        back[n] = nullptr;
        const program_run &read = run_program_twice(n, back);
        if (read.status == 0)
            continue;
        if (!findings_on_lines_only_warn(read) || finding_on_mapped_column(read, keys))
            abort();
    }
    return 0;
}
