// Benchmark of team-name matching: every visitor and host field of the tests'
// 32-team games file (1,344 games) compared, as a games file's reader does,
// with every team's code, city, nickname and "city nickname", by same_name
// (Unicode's simple case folding) and by a plain ASCII case-insensitive compare,
// the matching it replaced. Prints the time per compare of each and their ratio.
//
//   case_fold_bench SEASON_FILE GAMES_CSV [ROUNDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/case_fold.h"

namespace
{

bool ascii_same_nocase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); k++) {
        char x = a[k] >= 'A' && a[k] <= 'Z' ? static_cast<char>(a[k] - 'A' + 'a') : a[k];
        char y = b[k] >= 'A' && b[k] <= 'Z' ? static_cast<char>(b[k] - 'A' + 'a') : b[k];
        if (x != y)
            return false;
    }
    return true;
}

// The quoted texts of a line: `team amb "Amberfield" "Foxes"` gives the two names.
std::vector<std::string> quoted(const std::string &line)
{
    std::vector<std::string> texts;
    for (std::size_t at = line.find('"'); at != std::string::npos;) {
        std::size_t end = line.find('"', at + 1);
        texts.push_back(line.substr(at + 1, end - at - 1));
        at = line.find('"', end + 1);
    }
    return texts;
}

template <typename compare>
double ns_per_compare(const std::vector<std::string> &fields, const std::vector<std::string> &names,
                      int rounds, compare same, long &matches)
{
    auto start = std::chrono::steady_clock::now();
    matches = 0;
    for (int r = 0; r < rounds; r++)
        for (const std::string &f : fields)
            for (const std::string &n : names)
                matches += same(f, n) ? 1 : 0;
    std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / (static_cast<double>(rounds) * static_cast<double>(fields.size()) *
                           static_cast<double>(names.size()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: case_fold_bench SEASON_FILE GAMES_CSV [ROUNDS]\n");
        return 2;
    }
    int rounds = argc > 3 ? std::atoi(argv[3]) : 50;
    std::vector<std::string> names;
    std::ifstream season(argv[1]);
    for (std::string line; std::getline(season, line);) {
        if (line.rfind("team ", 0) != 0)
            continue;
        std::vector<std::string> texts = quoted(line);
        names.push_back(line.substr(5, 3));
        names.push_back(texts.at(0));
        names.push_back(texts.at(1));
        names.push_back(texts.at(0) + " " + texts.at(1));
    }
    std::vector<std::string> fields;
    std::ifstream csv(argv[2]);
    std::string line;
    std::getline(csv, line); // the header: Date,Start,Visitor,Home,Note
    while (std::getline(csv, line)) {
        std::vector<std::string> cols;
        std::stringstream row(line);
        for (std::string col; std::getline(row, col, ',');)
            cols.push_back(col);
        fields.push_back(cols.at(2));
        fields.push_back(cols.at(3));
    }
    long ascii_matches = 0;
    long folded_matches = 0;
    // Each once to warm up, then measured.
    ns_per_compare(fields, names, 1, ascii_same_nocase, ascii_matches);
    ns_per_compare(fields, names, 1, same_name, folded_matches);
    double ascii = ns_per_compare(fields, names, rounds, ascii_same_nocase, ascii_matches);
    double folded = ns_per_compare(fields, names, rounds, same_name, folded_matches);
    std::printf("%zu fields x %zu names x %d rounds\n", fields.size(), names.size(), rounds);
    std::printf("ASCII compare: %.2f ns per compare (%ld matches)\n", ascii, ascii_matches);
    std::printf("same_name:     %.2f ns per compare (%ld matches)\n", folded, folded_matches);
    std::printf("same_name / ASCII: %.2f\n", folded / ascii);
    return ascii_matches == folded_matches ? 0 : 1;
}
