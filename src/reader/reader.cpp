// A read of a season: the text buffer that holds the files read, the reading
// of files (regular files only, MAX_SEASON_INPUT_BYTES of them together,
// refused before they are read whole), and the steps of a read in order.
#include "reader/reader.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "reader/state.h"

namespace
{

// The scans of a games file read up to 191 bytes past its end.
constexpr std::size_t PADDING = 256;
// The files' texts, each followed by a 0, one after the other.
constexpr std::size_t BUFFER_SIZE = MAX_SEASON_INPUT_BYTES + MAX_GAMES_FILES + 1 + PADDING;
char text_buffer[BUFFER_SIZE];
std::size_t used;        // bytes of the buffer in use
std::size_t input_bytes; // bytes of the files read, toward MAX_SEASON_INPUT_BYTES

season_read result;

constexpr const char TOO_LARGE[] =
    "larger than 16 MiB, the limit of a season file and its games files together";
constexpr const char TOO_MANY_GAMES_BYTES[] =
    "it takes the season file and its games files past 16 MiB, their limit together";
static_assert(MAX_SEASON_INPUT_BYTES == 16u << 20, "the messages name the limit");

// The reason a season file could not be read, kept until the next read.
char failure[128];

const char *failed(const char *why)
{
    std::snprintf(failure, sizeof failure, "%s", why);
    return failure;
}

// The room left for the text of the next file.
std::size_t room_left() { return MAX_SEASON_INPUT_BYTES - input_bytes; }

// Keeps a text just put at the end of the buffer: ends it with a 0.
char *keep(std::size_t size)
{
    char *text = text_buffer + used;
    text[size] = 0;
    used += size + 1;
    input_bytes += size;
    return text;
}

// Reads what is left of `fd` into `into`, at most `room` bytes; room + 1 when
// there is more, -1 with the reason in *why when a read fails.
long read_all(int fd, char *into, std::size_t room, const char **why)
{
    std::size_t n = 0;
    for (;;) {
        char more;
        bool full = n == room;
        ssize_t got = full ? ::read(fd, &more, 1) : ::read(fd, into + n, room - n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *why = std::strerror(errno);
            return -1;
        }
        if (got == 0)
            return static_cast<long>(n);
        if (full)
            return static_cast<long>(room) + 1;
        n += static_cast<std::size_t>(got);
    }
}

// Reads the file at `path` into `into`, at most `room` bytes: room + 1 for a
// larger file, -1 with the reason in *why for one that cannot be read. Only a
// regular file is read, after following links; it is opened without waiting,
// so that a FIFO never blocks, and its size is known before it is read.
long load_file(const char *path, char *into, std::size_t room, const char **why)
{
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = std::strerror(errno);
        return -1;
    }
    struct stat st {
    };
    long size = -1;
    if (::fstat(fd, &st) != 0)
        *why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        *why = "is a directory";
    else if (!S_ISREG(st.st_mode))
        *why = "is not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > room)
        size = static_cast<long>(room) + 1;
    else
        size = read_all(fd, into, room, why);
    ::close(fd);
    return size;
}

// The season file being read from disk, its links followed, and its games
// files beside it.
const char *season_path;

// The path of the file `path` names with the symbolic links to it followed,
// so that its games files are found in its own folder, not in a link's. A
// link's relative target is read from the link's folder, as the system reads
// it; the folders on the way need nothing, the system following them alike.
// `path` itself when it is no link or its links cannot be followed (a loop,
// a name too long: the file cannot be read then either).
const char *followed_links(const char *path)
{
    static char followed[8192];
    char target[4096];
    char next[sizeof followed];
    if (std::strlen(path) >= sizeof followed)
        return path;
    std::snprintf(followed, sizeof followed, "%s", path);
    // As many as the system follows before it gives up (ELOOP).
    for (int k = 0; k < 40; k++) {
        ssize_t n = ::readlink(followed, target, sizeof target - 1);
        if (n < 0)
            return followed;
        target[n] = '\0';
        const char *slash = std::strrchr(followed, '/');
        int folder =
            target[0] == '/' || slash == nullptr ? 0 : static_cast<int>(slash + 1 - followed);
        int length = std::snprintf(next, sizeof next, "%.*s%s", folder, followed, target);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof next)
            return path;
        std::memcpy(followed, next, static_cast<std::size_t>(length) + 1);
    }
    return path;
}

long load_beside(void *, const char *name, char *into, std::size_t room, const char **why)
{
    static char path[8192];
    int n = games_path(path, sizeof path, season_path, name);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof path) {
        *why = std::strerror(ENAMETOOLONG);
        return -1;
    }
    return load_file(path, into, room, why);
}

void begin()
{
    used = 0;
    input_bytes = 0;
    reset_findings(shared_state);
    show_fixture_checks(shared_state, true);
    reset_games_files(shared_state);
    reset_facts(shared_state);
    std::memset(&shared_state.lines, 0, offsetof(season_lines, teams));
    season_path = nullptr;
    result = {};
}

const season_read *finish()
{
    result.fixture = shared_state.lines.fixture_line != 0;
    result.games_files = shared_state.lines.files;
    result.num_games_files = shared_state.lines.num_files;
    publish_arenas(shared_state, result);
    publish_findings(shared_state, result);
    return &result;
}

// The steps of a read, on the season file's text at the start of the buffer.
const season_read *read_all_of(char *text, std::size_t size, games_loader load, void *context)
{
    read_statements(shared_state, text, size);
    // What follows a line of the wrong form would only repeat its fault.
    if (findings_so_far(shared_state) > 0)
        return finish();
    // The texts of the files the lines name, each read whole before any is
    // judged: the teams file's teams come before the games files', and the
    // years of a season without dates are those of its games.
    static char *texts[MAX_GAMES_FILES];
    static std::size_t sizes[MAX_GAMES_FILES];
    static char whys[MAX_GAMES_FILES][128]; // kept: strerror's text is overwritten
    for (int k = 0; k < shared_state.lines.num_files; k++) {
        games_file &file = shared_state.lines.files[k];
        const char *why = "no games files are read here";
        std::size_t room = room_left();
        long n = load != nullptr ? load(context, file.name, text_buffer + used, room, &why) : -1;
        if (n > static_cast<long>(room))
            why = TOO_MANY_GAMES_BYTES;
        texts[k] = nullptr;
        std::snprintf(whys[k], sizeof whys[k], "%s", why);
        if (n >= 0 && n <= static_cast<long>(room)) {
            sizes[k] = static_cast<std::size_t>(n);
            texts[k] = keep(sizes[k]);
            file.read = true;
        }
    }
    auto cannot_read = [](int k) {
        add_finding(shared_state, shared_state.lines.files[k].line, 0, false, false,
                    "cannot read \"%s\": %s", shown_text(shared_state.lines.files[k].name).text,
                    whys[k]);
    };
    if (shared_state.lines.teams_source > 0) {
        int k = shared_state.lines.teams_source - 1;
        if (texts[k] == nullptr)
            cannot_read(k);
        else
            read_teams_file(shared_state, texts[k], sizes[k], k + 1);
        if (findings_so_far(shared_state) > 0)
            return finish();
    }
    index_team_codes(shared_state);
    if (shared_state.lines.start_line == 0 || shared_state.lines.end_line == 0)
        for (int k = 0; k < shared_state.lines.num_files && shared_state.lines.year_hint <= 0; k++)
            if (texts[k] != nullptr && !shared_state.lines.files[k].teams)
                shared_state.lines.year_hint = first_year_of(texts[k], sizes[k]);
    if (shared_state.lines.has_facts)
        settle_facts(shared_state);
    if (findings_so_far(shared_state) > 0)
        return finish();
    // The games files, read as more lines of the wrong form would be.
    for (int k = 0; k < shared_state.lines.num_files; k++) {
        if (shared_state.lines.files[k].teams)
            continue;
        if (texts[k] == nullptr)
            cannot_read(k);
        else
            read_games_file(shared_state, texts[k], sizes[k], k + 1);
    }
    if (findings_so_far(shared_state) > 0)
        return finish();
    build_season(shared_state, result.season);
    if (shared_state.lines.has_facts && errors_so_far(shared_state) == 0) {
        check_venues(shared_state);
        check_results(shared_state);
        fill_facts(shared_state, result.season);
    }
    return finish();
}

} // namespace

const season_read *read_season_file(const char *path, const char **why, bool for_build,
                                    bool fixture_checks)
{
    begin();
    shared_state.lines.for_build = for_build;
    show_fixture_checks(shared_state, fixture_checks);
    long n = load_file(path, text_buffer, MAX_SEASON_INPUT_BYTES, why);
    if (n < 0) {
        *why = failed(*why);
        return nullptr;
    }
    if (n > static_cast<long>(MAX_SEASON_INPUT_BYTES)) {
        *why = TOO_LARGE;
        return nullptr;
    }
    std::size_t size = static_cast<std::size_t>(n);
    season_path = followed_links(path);
    result.games_base = season_path;
    return read_all_of(keep(size), size, load_beside, nullptr);
}

const season_read *read_season_text(const char *text, std::size_t size, games_loader load,
                                    void *context, const char **why, bool for_build)
{
    begin();
    shared_state.lines.for_build = for_build;
    if (size > MAX_SEASON_INPUT_BYTES) {
        *why = TOO_LARGE;
        return nullptr;
    }
    if (size > 0)
        std::memcpy(text_buffer, text, size);
    return read_all_of(keep(size), size, load, context);
}

bool season_fails(const season_read &read)
{
    return read.num_errors > 0 || (read.num_checks > 0 && !read.fixture);
}
