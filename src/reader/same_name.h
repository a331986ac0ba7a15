// How the reader compares a name of a games file with a team's names: one
// function, in any case, so that the rule of case is written once.
#pragma once

#include <string_view>

// True when a and b are the same name in any case: ASCII letters compare
// without their case; every other byte compares as it is.
bool same_name(std::string_view a, std::string_view b);
