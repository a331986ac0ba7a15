// The line reader of the season compiler: turns the text of a season source
// into a season_source, reporting each line whose form is wrong.
#pragma once

#include "season.h"

// Reads every line of `text`; errors of form are appended to `found`.
void parse_source(std::string_view text, season_source &src, std::vector<finding> &found);

// True for a team or division code: three lowercase letters.
bool is_code(std::string_view text);

// A statement of the season format as the reader knows it: its keyword (empty
// for a game line, which begins with its date) and its form, the words ('w')
// and strings ('s') after the keyword; a trailing '*' takes any number of
// further words, a trailing "[w]" one further word or none.
struct statement_form {
    std::string_view keyword;
    std::string_view form;
};

// Every statement, in the order of the format's manual page.
std::vector<statement_form> statement_forms();
