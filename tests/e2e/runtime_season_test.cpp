// A season read at run time (-f) against the same season built into a
// program: for every season file of the project and a table of command lines
// made from each season's own codes and dates, both print the same bytes on
// standard output and standard error and end with the same status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace
{

struct season_pair {
    const char *name;
    const char *season;  // the season file
    const char *program; // a program built with it
};

const season_pair SEASONS[] = {
#include "runtime_seasons.inc"
};

// What the command lines need to know of a season, read from its file.
struct season_facts {
    std::vector<std::string> teams;     // codes in the order of the file
    std::vector<std::string> divisions; // codes
    int start_month = 1, start_day = 1, start_year = 2000;
    int end_month = 1, end_day = 1;
    bool periods = false;
};

bool read_date(const std::string &text, int &month, int &day, int &year)
{
    return std::sscanf(text.c_str(), "%d/%d/%d", &month, &day, &year) == 3;
}

season_facts facts_of(const std::string &path)
{
    season_facts f;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string keyword, first;
        words >> keyword >> first;
        int year = 0;
        if (keyword == "team")
            f.teams.push_back(first);
        else if (keyword == "division")
            f.divisions.push_back(first);
        else if (keyword == "start")
            read_date(first, f.start_month, f.start_day, f.start_year);
        else if (keyword == "end")
            read_date(first, f.end_month, f.end_day, year);
        else if (keyword == "period-name")
            f.periods = true;
    }
    return f;
}

std::string md(int month, int day) { return std::to_string(month) + "/" + std::to_string(day); }

// The command lines of one season: every report family and selection kind,
// the exports, the help and version texts, and arguments that are errors.
std::vector<std::vector<std::string>> command_lines(const season_facts &f)
{
    std::string start = md(f.start_month, f.start_day);
    std::string end = md(f.end_month, f.end_day);
    std::string t0 = f.teams.empty() ? "xxx" : f.teams[0];
    std::string t1 = f.teams.size() > 1 ? f.teams[1] : t0;
    std::string d0 = f.divisions.empty() ? t1 : f.divisions[0];
    std::string d1 = f.divisions.size() > 1 ? f.divisions[1] : d0;
    std::string m0 = std::to_string(f.start_month);
    std::string m1 = std::to_string(f.end_month);
    std::vector<std::vector<std::string>> lines = {
        {"-v"},
        {"-h"},
        {start, end, "2/29", "13/1", "12/31", "1/1"},
        {t0, start},
        {"-n1000", t0, t1, start},
        {"-H", "-n1000", d0, start},
        {"-A", "-n5", t0, d0, start},
        {"-n1000", d0, d1, start},
        {"-n1000", d0, d0, start},
        {"-C", m0, m1, "7", "13"},
        {"-C", "-m", t0, m0},
        {"-C", "-H", d0, m1},
        {"-C", d0, d1, m0},
        {"-oics"},
        {"-ojson", t0},
        {"-ocsv", "-A", d0},
        {"-oics", "-C", d0, m0, "7"},
        {"-S"},
        {"-S", "-ojson", d0, start},
        {"nosuchteam"},
        {"-n0", t0},
        {t0, t1, d0},
        {},
        {"-C"},
    };
    if (f.periods) {
        lines.push_back({"1", "0", "99", "2"});
        lines.push_back({t0, "3"});
        lines.push_back({"-ojson", d0, "2"});
    }
    return lines;
}

// Shown as the season's name in the tests' names and messages.
void PrintTo(const season_pair &p, std::ostream *out) { *out << p.name; }

class RuntimeSeason : public testing::TestWithParam<season_pair>
{
};

TEST_P(RuntimeSeason, PrintsWhatTheBuiltProgramPrints)
{
    const season_pair &p = GetParam();
    season_facts f = facts_of(p.season);
    // Today is the season's first day, so that the reports of today have a day.
    char today[32];
    std::snprintf(today, sizeof today, "%04d-%02d-%02d 12:00:00", f.start_year, f.start_month,
                  f.start_day);
    std::vector<std::vector<std::string>> lines = command_lines(f);
    for (std::size_t k = 0; k < lines.size(); k++) {
        const std::vector<std::string> &args = lines[k];
        std::vector<std::string> built = {"schedule"};
        built.insert(built.end(), args.begin(), args.end());
        // "-f FILE" first on every other line; on the others "-fFILE" last of
        // the options, before the first argument that begins with a digit.
        std::vector<std::string> read = {"schedule"};
        if (k % 2 == 0) {
            read.insert(read.end(), {"-f", p.season});
            read.insert(read.end(), args.begin(), args.end());
        } else {
            auto first_digit = std::find_if(args.begin(), args.end(), [](const std::string &a) {
                return !a.empty() && a[0] >= '0' && a[0] <= '9';
            });
            read.insert(read.end(), args.begin(), first_digit);
            read.push_back(std::string("-f") + p.season);
            read.insert(read.end(), first_digit, args.end());
        }
        bool today_report = args.empty() || args == std::vector<std::string>{"-C"};
        std::vector<std::string> env =
            today_report ? faketime_env(today) : std::vector<std::string>{};
        run_result want = run_program(p.program, built, env);
        run_result got = run_program(RUNTIME_PROGRAM, read, env);
        std::string shown;
        for (const std::string &a : args)
            shown += " " + a;
        SCOPED_TRACE("schedule" + shown);
        EXPECT_EQ(got.out, want.out);
        EXPECT_EQ(got.err, want.err);
        EXPECT_EQ(got.status, want.status);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySeasonFile, RuntimeSeason, testing::ValuesIn(SEASONS),
                         [](const testing::TestParamInfo<season_pair> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
