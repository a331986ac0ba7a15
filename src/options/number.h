// Numbers in argument texts (-n's value, months, periods, the parts of a date),
// read as the C library reads them but never overflowing.
#pragma once

// The decimal value of a text as the C library reads it (white space, a sign,
// digits; 0 without digits), but held to the int range instead of overflowing.
// When end is given it receives the position after the digits, or text when
// there were none.
int text_to_int(const char *text, const char **end = nullptr);
