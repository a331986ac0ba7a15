// seasonc: checks a season source file and writes the C++ tables the program
// is built with (-o), or prints the season in canonical form (--dump).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "csv_games.h"
#include "season.h"

namespace
{

constexpr const char USAGE[] = "usage: seasonc SEASON_FILE -o OUT.cpp\n"
                               "       seasonc --dump SEASON_FILE\n";

int usage()
{
    std::fputs(USAGE, stderr);
    return 1;
}

bool read_file(const std::string &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    text = buf.str();
    return !in.bad();
}

// Writes `text` to `path` through a temporary file, so that a failed run
// leaves no half-written tables behind for the build to pick up.
bool write_file(const std::string &path, const std::string &text)
{
    std::string tmp = path + ".tmp";
    std::FILE *f = std::fopen(tmp.c_str(), "wb");
    if (f == nullptr)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    int saved = errno;
    std::remove(tmp.c_str());
    errno = saved;
    return false;
}

std::string base_name(const std::string &path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The files the tables were made from, as a make rule for the build's
// dependency scanning: a games file changed rebuilds the tables as the season
// file does.
std::string make_rule(const std::string &target, const std::vector<std::string> &inputs)
{
    auto escaped = [](const std::string &path) {
        std::string out;
        for (char c : path) {
            if (c == ' ' || c == '#' || c == '\\')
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

// Besides the options of USAGE, the build passes "--depfile OUT.d" with -o.
int main(int argc, char **argv)
{
    std::string input;
    std::string output;
    std::string depfile;
    bool dump = false;
    for (int k = 1; k < argc; k++) {
        std::string arg = argv[k];
        if (arg == "--dump" && !dump) {
            dump = true;
        } else if (arg == "-o" && k + 1 < argc && output.empty()) {
            output = argv[++k];
        } else if (arg == "--depfile" && k + 1 < argc && depfile.empty()) {
            depfile = argv[++k];
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return usage();
        }
    }
    if (input.empty() || dump == !output.empty() || (dump && !depfile.empty()))
        return usage();

    std::string text;
    if (!read_file(input, text)) {
        std::fprintf(stderr, "seasonc: cannot read %s: %s\n", input.c_str(), std::strerror(errno));
        return 1;
    }
    season_tables season;
    std::vector<finding> found;
    std::vector<std::string> inputs = {input};
    auto read_games = [&](const std::string &name, std::string &csv, std::string &why) {
        std::string path = games_path(input, name);
        if (!read_file(path, csv)) {
            why = std::strerror(errno);
            return false;
        }
        inputs.push_back(path);
        return true;
    };
    compile_season(text, season, found, read_games);
    for (const finding &f : found)
        std::fprintf(stderr, "%s\n", format_finding(input, season, f).c_str());
    if (findings_fail(season, found))
        return 1;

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
    if (!write_file(output, out.str())) {
        std::fprintf(stderr, "seasonc: cannot write %s: %s\n", output.c_str(),
                     std::strerror(errno));
        return 1;
    }
    if (!depfile.empty() && !write_file(depfile, make_rule(output, inputs))) {
        std::fprintf(stderr, "seasonc: cannot write %s: %s\n", depfile.c_str(),
                     std::strerror(errno));
        return 1;
    }
    return 0;
}
