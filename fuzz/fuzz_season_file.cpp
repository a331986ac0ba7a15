// libFuzzer harness for seasons read at run time: the input is a season file,
// and after its first NUL byte the text of a games file. Both are written to
// a folder of the harness's own (the games file as "games.csv", which the
// seeds' games lines name), and the whole program reads them with -f, then
// makes a set of reports of every kind from them, each run twice through the
// program harness. A season file is outside input: no crash, hang, leak or
// undefined behaviour whatever it holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "program_harness.h"

namespace
{

std::string folder;
std::string season_path;
std::string games_path;

// The folder holds only the two files the harness writes.
void remove_folder()
{
    unlink(season_path.c_str());
    unlink(games_path.c_str());
    rmdir(folder.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Under TMPDIR when it is set: a folder in memory (/dev/shm) spares each
    // run the disk's writeback of the two files it rewrites.
    const char *tmp = getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fuzz-season-file-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        abort();
    folder = pattern;
    season_path = folder + "/fuzz.season";
    games_path = folder + "/games.csv";
    atexit(remove_folder);
    // The program's own choice of season must not reach past -f.
    unsetenv("SCHEDULE_FILE");
    setenv("XDG_CONFIG_HOME", "/nonexistent/fuzz", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const uint8_t *nul = static_cast<const uint8_t *>(memchr(data, 0, size));
    size_t season_size = nul != nullptr ? static_cast<size_t>(nul - data) : size;
    if (!write_input_file(season_path.c_str(), data, season_size))
        abort();
    if (nul != nullptr) {
        if (!write_input_file(games_path.c_str(), nul + 1, size - season_size - 1))
            abort();
    } else {
        unlink(games_path.c_str());
    }

    // The reports: help and version, days and upcoming games, calendars, the
    // exports, the statistics, the standings; the codes are the ones most
    // seasons know.
    static const char *const LINES[][16] = {
        {"-h"},
        {"-v"},
        {"1/20", "10/6", "12/31", "2/29", "5/3"},
        {"-n1000", "bos", "1/20"},
        {"-C", "1", "2", "10", "12"},
        {"-C", "-m", "-H", "atl", "3"},
        {"-oics"},
        {"-ojson", "-A", "pac"},
        {"-ocsv"},
        {"-S"},
        {"-T"},
        {"-T", "-ojson", "-A", "pac", "12/31"},
        {"-T", "-ocsv", "10/15"},
        {"1", "0", "99"},
    };
    for (size_t k = 0; k < sizeof LINES / sizeof LINES[0]; k++) {
        const auto &line = LINES[k];
        char *argv[20];
        int argc = 0;
        argv[argc++] = const_cast<char *>("schedule");
        argv[argc++] = const_cast<char *>("-f");
        argv[argc++] = season_path.data();
        for (const char *word : line)
            if (word != nullptr)
                argv[argc++] = const_cast<char *>(word);
        argv[argc] = nullptr;
        const program_run &run = run_program_twice(argc, argv);
        // A season that cannot be read fails the same way on every line.
        if (run.status != 0 && k == 0)
            break;
    }
    return 0;
}
