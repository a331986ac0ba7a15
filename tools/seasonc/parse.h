// The line reader of the season compiler: turns the text of a season source
// into a season_source, reporting each line whose form is wrong.
#pragma once

#include "season.h"

// Reads every line of `text`; errors of form are appended to `found`.
void parse_source(std::string_view text, season_source &src, std::vector<finding> &found);

// True for a team or division code: three lowercase letters.
bool is_code(std::string_view text);
