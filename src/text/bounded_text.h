// A text written into a buffer of fixed size the way snprintf writes one: what
// does not fit is dropped, and the text always ends with its end mark. The
// reports build their lines and labels with it. Header only.
#pragma once

#include <cstddef>
#include <cstring>

#include "text/numbers.h"

struct bounded_text {
    char *start; // the buffer
    char *p;     // where the next character goes
    char *end;   // the place of the end mark when the buffer is full
};

// A text written into buf, of size bytes (at least one).
inline bounded_text text_into(char *buf, std::size_t size) { return {buf, buf, buf + size - 1}; }

inline void add_char(bounded_text &out, char c)
{
    if (out.p < out.end)
        *out.p++ = c;
}

// count copies of c.
inline void add_chars(bounded_text &out, char c, int count)
{
    std::size_t room = static_cast<std::size_t>(out.end - out.p);
    std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    n = n < room ? n : room;
    std::memset(out.p, c, n);
    out.p += n;
}

// The first length bytes of text.
inline void add_bytes(bounded_text &out, const char *text, std::size_t length)
{
    std::size_t room = static_cast<std::size_t>(out.end - out.p);
    std::size_t n = length < room ? length : room;
    std::memcpy(out.p, text, n);
    out.p += n;
}

// text padded with spaces to width bytes, as "%*s" pads it: on the left for a
// positive width, on the right for a negative one ("%-*s").
inline void add_text(bounded_text &out, const char *text, int width = 0)
{
    std::size_t length = std::strlen(text);
    int pad = (width < 0 ? -width : width) - static_cast<int>(length);
    if (width > 0)
        add_chars(out, ' ', pad);
    add_bytes(out, text, length);
    if (width < 0)
        add_chars(out, ' ', pad);
}

// value in decimal, as "%lld" writes it (text/numbers.h).
inline void add_number(bounded_text &out, long long value)
{
    char digits[NUMBER_TEXT_SIZE];
    add_bytes(out, digits, static_cast<std::size_t>(write_number(digits, value) - digits));
}

// Ends the text with its end mark; returns its length.
inline int end_text(bounded_text &out)
{
    *out.p = '\0';
    return static_cast<int>(out.p - out.start);
}
