// The pieces of text that the data documents (-o, and -S as data) are written
// with: characters and texts through stdio's buffer of standard output, JSON
// strings escaped as RFC 8259 says and CSV fields quoted as RFC 4180 says.
#pragma once

#include <cstdio>

// Every byte goes through stdio's buffer of standard output, one character or
// one text at a time, so no text is cut at any length and nothing is allocated.
inline void put(char c) { putc_unlocked(c, stdout); }

// Texts here are short: a character at a time costs less than a call of fputs.
inline void put_text(const char *text)
{
    for (; *text != '\0'; text++)
        put(*text);
}

// The inside of a JSON string: quote, backslash and control characters escaped.
void json_chars(const char *text);
// A JSON string: json_chars between quotes.
inline void json_string(const char *text)
{
    put('"');
    json_chars(text);
    put('"');
}

// The fields of team t as JSON writes them, "code", "city" and "name", after
// an opening brace: the caller writes the brace and any further fields.
void json_team_fields(int t);

// One CSV field, quoted when it holds a comma, a quote or a line break, its
// quotes doubled.
void csv_field(const char *text);
