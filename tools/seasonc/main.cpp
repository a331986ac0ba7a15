// seasonc: checks a season source file and writes the C++ tables the program
// is built with (-o), with the season's code lists beside them (--codes), or
// prints the season in canonical form (--dump).
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "main/print_findings.h"
#include "season.h"

namespace
{

constexpr const char USAGE[] = "usage: seasonc [-q] SEASON_FILE -o OUT.cpp\n"
                               "       seasonc [-q] --dump SEASON_FILE\n";

int usage()
{
    std::fputs(USAGE, stderr);
    return 1;
}

// Writes all of `text` to `fd`; false with errno set when a write fails.
bool write_all(int fd, const std::string &text)
{
    const char *p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `text` into what `path` already is, a FIFO or a character device
// (such as /dev/stdout's terminal or pipe): it is neither replaced nor
// truncated. A path that is no link is not followed should one be put there.
bool write_in_place(const std::string &path, bool is_link, const std::string &text)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (is_link ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return false;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    bool ok = write_all(fd, text);
    int saved = errno;
    if (::close(fd) != 0 && ok)
        return false;
    errno = saved;
    return ok;
}

// Writes `text` to a new file of a unique name in the folder of `path`, then
// renames it over `path`: a failed run leaves no half-written tables for the
// build to pick up, two runs on one output do not share a file, and a link
// planted at any name is replaced, never followed.
bool write_replacing(const std::string &path, const std::string &text)
{
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file for its owner only; give it the mode a new file gets.
    mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && write_all(fd, text);
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return false;
}

// Writes the tables to `path`: a regular file, or none, is replaced whole; a
// FIFO or a character device is written in place, also through a symbolic
// link; anything else is refused with a message. False after the message.
bool write_output(const std::string &path, const std::string &text)
{
    struct stat link_st {
    };
    struct stat st {
    };
    bool exists = ::lstat(path.c_str(), &link_st) == 0;
    if (!exists && errno != ENOENT) {
        std::fprintf(stderr, "seasonc: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    bool target = exists && ::stat(path.c_str(), &st) == 0;
    bool ok = true;
    if (!exists || S_ISREG(link_st.st_mode)) {
        ok = write_replacing(path, text);
    } else if (target && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        ok = write_in_place(path, S_ISLNK(link_st.st_mode), text);
    } else {
        const char *what =
            S_ISLNK(link_st.st_mode)   ? "a symbolic link, not to a FIFO or character device"
            : S_ISDIR(link_st.st_mode) ? "a directory"
                                       : "not a regular file, FIFO or character device";
        std::fprintf(stderr, "seasonc: will not write %s: %s\n", path.c_str(), what);
        return false;
    }
    if (!ok)
        std::fprintf(stderr, "seasonc: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return ok;
}

std::string base_name(const std::string &path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The files the tables were made from, as a make rule for the build's
// dependency scanning: a games file changed rebuilds the tables as the season
// file does. A space, '#' and ':' are escaped with a backslash and '$' is
// doubled, as GNU make and ninja both read them; a backslash is left as it is,
// which both read as itself (make would keep a doubled one double). CMake reads
// the rule again for the build and cannot carry a ':' (nor a backslash) there:
// a games file's name may hold neither (see the games statement in parse.cpp).
std::string make_rule(const std::string &target, const std::vector<std::string> &inputs)
{
    auto escaped = [](const std::string &path) {
        std::string out;
        for (char c : path) {
            if (c == ' ' || c == '#' || c == ':')
                out += '\\';
            if (c == '$')
                out += '$';
            out += c;
        }
        return out;
    };
    std::string rule = escaped(target) + ":";
    for (const std::string &path : inputs)
        rule += " " + escaped(path);
    return rule + "\n";
}

} // namespace

// Besides the options of USAGE, the build passes "--depfile OUT.d" and
// "--codes OUT.codes" (the season's code lists, see write_codes) with -o.
int main(int argc, char **argv)
{
    std::string input;
    std::string output;
    std::string depfile;
    std::string codes;
    bool dump = false;
    bool quiet = false; // -q: no warnings of a fixture, whose faults are on purpose
    for (int k = 1; k < argc; k++) {
        std::string arg = argv[k];
        if (arg == "--dump" && !dump) {
            dump = true;
        } else if (arg == "-q" && !quiet) {
            quiet = true;
        } else if (arg == "-o" && k + 1 < argc && output.empty()) {
            output = argv[++k];
        } else if (arg == "--depfile" && k + 1 < argc && depfile.empty()) {
            depfile = argv[++k];
        } else if (arg == "--codes" && k + 1 < argc && codes.empty()) {
            codes = argv[++k];
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return usage();
        }
    }
    if (input.empty() || dump == !output.empty() || (dump && (!depfile.empty() || !codes.empty())))
        return usage();

    const char *why = nullptr;
    const season_read *read = read_season_file(input.c_str(), &why, true);
    if (read == nullptr) {
        std::fprintf(stderr, "seasonc: cannot read %s: %s\n", input.c_str(), why);
        return 1;
    }
    // -q leaves out the checks of a fixture, kept or past those kept.
    print_findings(input.c_str(), *read, quiet && read->fixture, read->fixture);
    if (season_fails(*read))
        return 1;
    std::vector<std::string> inputs = {input};
    for (int k = 0; k < read->num_games_files; k++)
        if (read->games_files[k].read)
            inputs.push_back(games_path(read->games_base, read->games_files[k].name));
    season_tables season = copy_season(*read);

    std::ostringstream out;
    if (dump) {
        write_dump(season, out);
        std::string s = out.str();
        if (std::fwrite(s.data(), 1, s.size(), stdout) != s.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "seasonc: write error: %s\n", std::strerror(errno));
            return 1;
        }
        return 0;
    }
    write_tables(season, base_name(input), out);
    if (!write_output(output, out.str()))
        return 1;
    if (!codes.empty()) {
        std::ostringstream lists;
        write_codes(season, lists);
        if (!write_output(codes, lists.str()))
            return 1;
    }
    if (!depfile.empty() && !write_output(depfile, make_rule(output, inputs)))
        return 1;
    return 0;
}
