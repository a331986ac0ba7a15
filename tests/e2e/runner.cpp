#include "runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

extern char **environ;

static std::vector<std::string> make_env(const std::vector<std::string> &extra)
{
    std::vector<std::string> env;
    auto overridden = [&](const std::string &entry) {
        std::string name = entry.substr(0, entry.find('='));
        for (const auto &e : extra)
            if (e.substr(0, e.find('=')) == name)
                return true;
        // The season the program finds by itself is the built-in one unless a
        // test says otherwise: no season file of the environment or the user.
        return name == "TZ" || name == "SCHEDULE_FILE" || name == "XDG_CONFIG_HOME";
    };
    for (char **e = environ; *e != nullptr; e++)
        if (!overridden(*e))
            env.emplace_back(*e);
    bool tz_given = false;
    for (const auto &e : extra) {
        if (e.find('=') != std::string::npos)
            env.push_back(e);
        tz_given = tz_given || e.substr(0, e.find('=')) == "TZ";
    }
    if (!tz_given)
        env.emplace_back("TZ=UTC");
    bool config_given = false;
    for (const auto &e : extra)
        config_given = config_given || e.substr(0, e.find('=')) == "XDG_CONFIG_HOME";
    if (!config_given)
        env.emplace_back("XDG_CONFIG_HOME=/nonexistent/schedule-tests");
    return env;
}

static std::vector<char *> pointers(std::vector<std::string> &texts)
{
    std::vector<char *> p;
    for (auto &t : texts)
        p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

namespace
{

// A file descriptor of this process, closed when the holder goes away: a run
// that throws leaves none open.
struct descriptor {
    int fd = -1;

    descriptor() = default;
    descriptor(const descriptor &) = delete;
    descriptor &operator=(const descriptor &) = delete;
    ~descriptor() { close_now(); }

    void close_now()
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
};

void open_pipe(descriptor &reader, descriptor &writer)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe failed: ") + strerror(errno));
    reader.fd = ends[0];
    writer.fd = ends[1];
}

// Opens a pseudo-terminal with output processing off, so that the program's
// bytes arrive as written: reader is the side this process reads, side the
// one the program writes to.
void open_terminal(descriptor &reader, descriptor &side)
{
    reader.fd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (reader.fd < 0 || grantpt(reader.fd) != 0 || unlockpt(reader.fd) != 0)
        throw std::runtime_error("no pseudo-terminal");
    char name[128];
    if (ptsname_r(reader.fd, name, sizeof name) != 0)
        throw std::runtime_error("no pseudo-terminal name");
    side.fd = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode;
    if (side.fd < 0 || tcgetattr(side.fd, &mode) != 0)
        throw std::runtime_error("cannot open the pseudo-terminal");
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (tcsetattr(side.fd, TCSANOW, &mode) != 0)
        throw std::runtime_error("cannot set the pseudo-terminal's mode");
}

} // namespace

std::string season_file_program(const std::string &season_file)
{
    return SEASON_FILE_PROGRAM + season_file;
}

// The program and arguments a run means: a season_file_program is the Orlune
// season's program with "-f FILE" right after argv[0]; any other program runs
// with argv as given.
static void read_season_file_program(std::string &program, std::vector<std::string> &argv)
{
    const std::string prefix = SEASON_FILE_PROGRAM;
    if (program.rfind(prefix, 0) != 0)
        return;
    std::string season_file = program.substr(prefix.size());
    program = ORLUNE_PROGRAM;
    auto after_name = argv.begin() + (argv.empty() ? 0 : 1);
    argv.insert(after_name, {"-f", season_file});
}

// The program a run starts: E2E_STATIC_PROGRAM, when set, stands in for the
// Orlune season's program, except in runs that fake the clock (a static
// program does not load the preloaded faketime library); E2E_SHIPPED_PROGRAM,
// when set too, stands in for that one (a packaged program, for instance).
static std::string program_to_start(const std::string &program, const std::vector<std::string> &env)
{
    const char *static_program = std::getenv("E2E_STATIC_PROGRAM");
    if (static_program == nullptr || *static_program == '\0' || program != ORLUNE_PROGRAM)
        return program;
    const char *shipped = std::getenv("E2E_SHIPPED_PROGRAM");
    if (shipped != nullptr && *shipped != '\0')
        static_program = shipped;
    for (const auto &e : env)
        if (e.rfind("LD_PRELOAD=", 0) == 0)
            return program;
    return static_program;
}

run_result run_program(const std::string &program, const std::vector<std::string> &argv,
                       const std::vector<std::string> &env)
{
    return run_program(program, argv, env, run_setup{});
}

run_result run_program(const std::string &program, const std::vector<std::string> &argv,
                       const std::vector<std::string> &env, const run_setup &setup)
{
    // Every descriptor first, each closed by its holder if a later step throws.
    descriptor out_read, out_write, err_read, err_write, gone_read, gone_write, terminal,
        terminal_side;
    open_pipe(out_read, out_write);
    open_pipe(err_read, err_write);
    if (setup.out == output_to::gone_reader) {
        open_pipe(gone_read, gone_write);
        gone_read.close_now();
    }
    if (setup.out == output_to::terminal)
        open_terminal(terminal, terminal_side);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (setup.out) {
    case output_to::capture: posix_spawn_file_actions_adddup2(&actions, out_write.fd, 1); break;
    case output_to::full_device:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case output_to::closed: posix_spawn_file_actions_addclose(&actions, 1); break;
    case output_to::gone_reader:
        posix_spawn_file_actions_adddup2(&actions, gone_write.fd, 1);
        break;
    case output_to::terminal:
        posix_spawn_file_actions_adddup2(&actions, terminal_side.fd, 1);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, err_write.fd, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    // A child keeps the signals its parent ignores; SIGPIPE is otherwise set
    // back to its default, whatever this process does with it.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    struct sigaction ignore = {}, saved = {};
    ignore.sa_handler = SIG_IGN;
    if (setup.ignore_sigpipe) {
        sigaction(SIGPIPE, &ignore, &saved);
    } else {
        posix_spawnattr_setsigdefault(&attr, &sigpipe);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    }

    std::string meant = program;
    std::vector<std::string> args = argv, environment = make_env(env);
    read_season_file_program(meant, args);
    auto arg_p = pointers(args), env_p = pointers(environment);
    std::string started = program_to_start(meant, env);
    pid_t pid;
    int rc = posix_spawn(&pid, started.c_str(), &actions, &attr, arg_p.data(), env_p.data());
    if (setup.ignore_sigpipe)
        sigaction(SIGPIPE, &saved, nullptr);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends: only the child may hold them, or the reads below would
    // never see the end of its output.
    out_write.close_now();
    err_write.close_now();
    gone_write.close_now();
    terminal_side.close_now();
    if (rc != 0)
        throw std::runtime_error("cannot start " + started + ": " + strerror(rc));

    run_result result{"", "", -1};
    // The program's terminal is read in place of the output pipe, until the
    // program has closed it (a read then fails with EIO).
    if (terminal.fd >= 0)
        out_read.close_now();
    descriptor *sources[2] = {terminal.fd >= 0 ? &terminal : &out_read, &err_read};
    pollfd fds[2] = {{sources[0]->fd, POLLIN, 0}, {err_read.fd, POLLIN, 0}};
    std::string *sinks[2] = {&result.out, &result.err};
    int open_count = 2;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(setup.timeout_seconds);
    bool timed_out = false;
    while (open_count > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timed_out = true;
            break;
        }
        int ready = poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        for (int i = 0; i < 2; i++) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buf[65536];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                sources[i]->close_now();
                fds[i].fd = -1;
                open_count--;
            }
        }
    }
    // A program that outlives its time is killed, and the test fails saying so.
    if (timed_out) {
        kill(pid, SIGKILL);
        ADD_FAILURE() << started << " still running after " << setup.timeout_seconds
                      << " seconds: killed";
    }
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> faketime_env(const std::string &when)
{
    // faketime is preloaded ahead of the sanitizer runtime of a sanitized
    // build, which refuses to start unless told that this order is intended.
    const char *asan = std::getenv("ASAN_OPTIONS");
    std::string asan_options = std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                               (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
    return {"LD_PRELOAD=" FAKETIME_LIBRARY, "FAKETIME=@" + when, "FAKETIME_DONT_RESET=1",
            asan_options};
}

void check_cases(const std::string &program, const std::vector<program_case> &cases,
                 const std::vector<std::string> &env)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> argv = {"schedule"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        run_result r = run_program(program, argv, env);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
