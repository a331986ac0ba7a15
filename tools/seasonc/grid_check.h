// What is wrong with one row of the grid, read the way the program reads it:
// both halves of every game, one game per team, cells the program knows.
#pragma once

#include <string>
#include <vector>

// The faults of `row` (one cell per team of `codes`) on the day `date`, in
// order of cell; empty when the row is a set of whole, separate games.
std::vector<std::string> row_faults(const std::string &row, const std::vector<std::string> &codes,
                                    int num_notes, const std::string &date);
