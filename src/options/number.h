// Numbers and dates in argument texts (-n's value, months, periods, dates),
// read as the C library reads numbers but never overflowing.
#pragma once

// The decimal value of a text as the C library reads it (white space, a sign,
// digits; 0 without digits), but held to the int range instead of overflowing.
// When end is given it receives the position after the digits, or text when
// there were none.
int text_to_int(const char *text, const char **end = nullptr);

// Reads a date argument "mm/dd" (anything after the day is ignored); 0 on
// success, -1 after writing a message. Needs the season's month tables.
int parse_date(const char *text, int *month, int *day);
