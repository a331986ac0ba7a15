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

// The state of every read: the one there is.
reader_state reader;

constexpr const char TOO_LARGE[] =
    "larger than 16 MiB, the limit of a season file and its games files together";
constexpr const char TOO_MANY_GAMES_BYTES[] =
    "it takes the season file and its games files past 16 MiB, their limit together";
static_assert(MAX_SEASON_INPUT_BYTES == 16u << 20, "the messages name the limit");

// The reason a season file could not be read, kept until the next read.
const char *failed(read_files &files, const char *why)
{
    std::snprintf(files.failure, sizeof files.failure, "%s", why);
    return files.failure;
}

// The room left for the text of the next file.
std::size_t room_left(const read_files &files)
{
    return MAX_SEASON_INPUT_BYTES - files.input_bytes;
}

// Keeps a text just put at the end of the buffer: ends it with a 0.
char *keep(read_files &files, std::size_t size)
{
    char *text = files.text_buffer + files.used;
    text[size] = 0;
    files.used += size + 1;
    files.input_bytes += size;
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

// The path of the file `path` names with the symbolic links to it followed,
// so that its games files are found in its own folder, not in a link's. A
// link's relative target is read from the link's folder, as the system reads
// it; the folders on the way need nothing, the system following them alike.
// `path` itself when it is no link or its links cannot be followed (a loop,
// a name too long: the file cannot be read then either).
const char *followed_links(read_files &files, const char *path)
{
    char(&followed)[sizeof files.followed] = files.followed;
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

// The games files beside the season file being read from disk (`context`
// is the read's files).
long load_beside(void *context, const char *name, char *into, std::size_t room, const char **why)
{
    read_files &files = *static_cast<read_files *>(context);
    char(&path)[sizeof files.path] = files.path;
    int n = games_path(path, sizeof path, files.season_path, name);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof path) {
        *why = std::strerror(ENAMETOOLONG);
        return -1;
    }
    return load_file(path, into, room, why);
}

void begin(reader_state &state)
{
    state.files.used = 0;
    state.files.input_bytes = 0;
    reset_findings(state);
    show_fixture_checks(state, true);
    reset_games_files(state);
    reset_facts(state);
    std::memset(&state.lines, 0, offsetof(season_lines, teams));
    state.files.season_path = nullptr;
    state.result = {};
}

const season_read *finish(reader_state &state)
{
    season_read &result = state.result;
    result.fixture = state.lines.fixture_line != 0;
    result.games_files = state.lines.files;
    result.num_games_files = state.lines.num_files;
    publish_arenas(state, result);
    publish_findings(state, result);
    return &state.result;
}

// The steps of a read, on the season file's text at the start of the buffer.
const season_read *read_all_of(reader_state &state, char *text, std::size_t size, games_loader load,
                               void *context)
{
    read_files &files = state.files;
    read_statements(state, text, size);
    // What follows a line of the wrong form would only repeat its fault.
    if (findings_so_far(state) > 0)
        return finish(state);
    // The texts of the files the lines name, each read whole before any is
    // judged: the teams file's teams come before the games files', and the
    // years of a season without dates are those of its games.
    char **texts = files.texts;
    std::size_t *sizes = files.sizes;
    char(*whys)[sizeof files.whys[0]] = files.whys;
    for (int k = 0; k < state.lines.num_files; k++) {
        games_file &file = state.lines.files[k];
        const char *why = "no games files are read here";
        std::size_t room = room_left(files);
        long n = load != nullptr
                     ? load(context, file.name, files.text_buffer + files.used, room, &why)
                     : -1;
        if (n > static_cast<long>(room))
            why = TOO_MANY_GAMES_BYTES;
        texts[k] = nullptr;
        if (n >= 0 && n <= static_cast<long>(room)) {
            sizes[k] = static_cast<std::size_t>(n);
            texts[k] = keep(files, sizes[k]);
            file.read = true;
        } else {
            std::snprintf(whys[k], sizeof whys[k], "%s", why);
        }
    }
    auto cannot_read = [&state, whys](int k) {
        add_finding(state, state.lines.files[k].line, 0, false, false, "cannot read \"%s\": %s",
                    shown_text(state.lines.files[k].name).text, whys[k]);
    };
    if (state.lines.teams_source > 0) {
        int k = state.lines.teams_source - 1;
        if (texts[k] == nullptr)
            cannot_read(k);
        else
            read_teams_file(state, texts[k], sizes[k], k + 1);
        if (findings_so_far(state) > 0)
            return finish(state);
    }
    index_team_codes(state);
    if (state.lines.start_line == 0 || state.lines.end_line == 0) {
        for (int k = 0; k < state.lines.num_files && state.lines.year_hint <= 0; k++)
            if (texts[k] != nullptr && !state.lines.files[k].teams)
                state.lines.year_hint = first_year_of(texts[k], sizes[k]);
        // Else the year of a game line's date or instant: the zones' offsets
        // are kept for the years around it.
        for (int k = 0; k < state.lines.num_games && state.lines.year_hint <= 0; k++)
            state.lines.year_hint = state.lines.games[k].year;
    }
    if (state.lines.has_facts)
        settle_facts(state);
    if (findings_so_far(state) > 0)
        return finish(state);
    // The games files, read as more lines of the wrong form would be.
    for (int k = 0; k < state.lines.num_files; k++) {
        if (state.lines.files[k].teams)
            continue;
        if (texts[k] == nullptr)
            cannot_read(k);
        else
            read_games_file(state, texts[k], sizes[k], k + 1);
    }
    if (findings_so_far(state) > 0)
        return finish(state);
    build_season(state, state.result.season);
    if (state.lines.has_facts && errors_so_far(state) == 0) {
        check_venues(state);
        check_results(state);
        fill_facts(state, state.result.season);
    }
    return finish(state);
}

} // namespace

const season_read *read_season_file(const char *path, const char **why, bool for_build,
                                    bool fixture_checks)
{
    reader_state &state = reader;
    begin(state);
    state.lines.for_build = for_build;
    show_fixture_checks(state, fixture_checks);
    long n = load_file(path, state.files.text_buffer, MAX_SEASON_INPUT_BYTES, why);
    if (n < 0) {
        *why = failed(state.files, *why);
        return nullptr;
    }
    if (n > static_cast<long>(MAX_SEASON_INPUT_BYTES)) {
        *why = TOO_LARGE;
        return nullptr;
    }
    std::size_t size = static_cast<std::size_t>(n);
    state.files.season_path = followed_links(state.files, path);
    state.result.games_base = state.files.season_path;
    return read_all_of(state, keep(state.files, size), size, load_beside, &state.files);
}

const season_read *read_season_text(const char *text, std::size_t size, games_loader load,
                                    void *context, const char **why, bool for_build)
{
    reader_state &state = reader;
    begin(state);
    state.lines.for_build = for_build;
    if (size > MAX_SEASON_INPUT_BYTES) {
        *why = TOO_LARGE;
        return nullptr;
    }
    if (size > 0)
        std::memcpy(state.files.text_buffer, text, size);
    return read_all_of(state, keep(state.files, size), size, load, context);
}

bool season_fails(const season_read &read)
{
    return read.num_errors > 0 || (read.num_checks > 0 && !read.fixture);
}
