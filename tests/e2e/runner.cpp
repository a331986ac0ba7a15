#include "runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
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
        return name == "TZ";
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

// Opens a pseudo-terminal with output processing off, so that the program's
// bytes arrive as written. Returns the side the program writes to; *reader
// receives the side this process reads.
static int open_terminal(int *reader)
{
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0)
        throw std::runtime_error("no pseudo-terminal name");
    int side = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode;
    if (side < 0 || tcgetattr(side, &mode) != 0)
        throw std::runtime_error("cannot open the pseudo-terminal");
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (tcsetattr(side, TCSANOW, &mode) != 0)
        throw std::runtime_error("cannot set the pseudo-terminal's mode");
    *reader = master;
    return side;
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
    int out_pipe[2], err_pipe[2], gone_pipe[2] = {-1, -1}, terminal = -1, terminal_side = -1;
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (setup.out) {
    case output_to::capture: posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1); break;
    case output_to::full_device:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case output_to::closed: posix_spawn_file_actions_addclose(&actions, 1); break;
    case output_to::gone_reader:
        if (pipe2(gone_pipe, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        close(gone_pipe[0]);
        posix_spawn_file_actions_adddup2(&actions, gone_pipe[1], 1);
        break;
    case output_to::terminal:
        terminal_side = open_terminal(&terminal);
        posix_spawn_file_actions_adddup2(&actions, terminal_side, 1);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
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

    std::vector<std::string> args = argv, environment = make_env(env);
    auto arg_p = pointers(args), env_p = pointers(environment);
    std::string started = program_to_start(program, env);
    pid_t pid;
    int rc = posix_spawn(&pid, started.c_str(), &actions, &attr, arg_p.data(), env_p.data());
    if (setup.ignore_sigpipe)
        sigaction(SIGPIPE, &saved, nullptr);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (gone_pipe[1] >= 0)
        close(gone_pipe[1]);
    if (terminal_side >= 0)
        close(terminal_side);
    if (rc != 0)
        throw std::runtime_error("cannot start " + started + ": " + strerror(rc));

    run_result result{"", "", -1};
    // The program's terminal is read in place of the output pipe, until the
    // program has closed it (a read then fails with EIO).
    if (terminal >= 0)
        close(out_pipe[0]);
    pollfd fds[2] = {{terminal >= 0 ? terminal : out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string *sinks[2] = {&result.out, &result.err};
    int open_count = 2;
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0)
            break;
        for (int i = 0; i < 2; i++) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buf[65536];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                open_count--;
            }
        }
    }
    int status;
    waitpid(pid, &status, 0);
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
