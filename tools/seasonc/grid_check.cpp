// The consistency rules of a grid row, shared by the checks and by the dump,
// which writes a consistent row as its games and any other row cell by cell.
#include "grid_check.h"

#include <algorithm>

#include "league/cell_code.h"

std::vector<std::string> row_faults(const std::string &row, const std::vector<std::string> &codes,
                                    int num_notes, const std::string &date)
{
    std::vector<std::string> faults;
    auto is_home = [num_notes](char c) { return c == '+' || (c >= 'A' && c < 'A' + num_notes); };
    std::size_t num_teams = codes.size();
    for (std::size_t t = 0; t < row.size() && t < num_teams; t++) {
        char c = row[t];
        const std::string &code = codes[t];
        if (c == '-')
            continue;
        int named = cell_team(c);
        // A letter always names a team, one past the last included; the other
        // team characters only in a league that large.
        if ((c >= 'a' && c <= 'z') || (named >= 0 && static_cast<std::size_t>(named) < num_teams)) {
            std::size_t host = static_cast<std::size_t>(named);
            if (host >= num_teams)
                faults.push_back("the cell of " + code + " on " + date + " names no team: '" +
                                 std::string(1, c) + "'");
            else if (host == t)
                faults.push_back(code + " plays itself on " + date);
            else if (!is_home(row[host]))
                faults.push_back(code + " at " + codes[host] + " on " + date +
                                 " has no home half: the cell of " + codes[host] + " is '" +
                                 std::string(1, row[host]) + "'");
        } else if (is_home(c)) {
            auto visitors = std::count(row.begin(), row.end(), TEAM_CELLS[t]);
            if (visitors == 0)
                faults.push_back("the home game of " + code + " on " + date + " has no visitor");
            else if (visitors > 1)
                faults.push_back(code + " is in " + std::to_string(visitors) + " games on " + date);
        } else {
            faults.push_back("the cell of " + code + " on " + date + " is not a game: '" +
                             std::string(1, c) + "'");
        }
    }
    return faults;
}
