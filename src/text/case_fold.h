// Team names compared as their readers see them: Unicode's simple case folding
// of UTF-8 text, so that "MONTRÉAL" names the team of "Montréal". The table is
// made from Unicode's CaseFolding.txt by tools/gen-case-fold and compiled in;
// nothing is allocated, and ASCII text takes a path of its own.
#pragma once

#include <string_view>

// The simple case folding of one code point (itself when it has none).
char32_t fold_case(char32_t c);
// Writes the case-folded form of UTF-8 text into out (size bytes, always ended by a 0 when size >
// 0); bytes that are not valid UTF-8 are copied as they are. Returns the length of the whole folded
// text. A character that does not fit whole is left out, with all that follows it.
int fold_text(std::string_view text, char *out, int size);
// Whether two UTF-8 texts are equal under simple case folding (invalid bytes compare as
// themselves).
bool same_name(std::string_view a, std::string_view b);
