// The pieces of text that the data documents (-o, and -S as data) are written
// with: characters and texts onto standard output, JSON strings escaped as
// RFC 8259 says and CSV fields quoted as RFC 4180 says. Each writer writes
// into a sink: standard output itself (stdio's buffer) or an out_buffer.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

// Standard output as a sink: every byte goes through stdio's buffer, one
// character or one text at a time, so no text is cut at any length and
// nothing is allocated. Texts here are short: a character at a time costs
// less than a call of fputs.
struct stdout_sink {
    static void put(char c) { putc_unlocked(c, stdout); }
    static void put_bytes(const char *bytes, std::size_t length)
    {
        for (std::size_t i = 0; i < length; i++)
            put(bytes[i]);
    }
};

// A whole document's bytes, gathered in a buffer of its own and handed to
// stdio a buffer at a time, so that a text costs one copy: the exports, which
// write nothing else while they write one. What the buffer still holds is
// written when it goes out of scope.
class out_buffer
{
  public:
    out_buffer() = default;
    out_buffer(const out_buffer &) = delete;
    out_buffer &operator=(const out_buffer &) = delete;
    ~out_buffer() { flush(); }

    void put(char c)
    {
        if (next == end)
            flush();
        *next++ = c;
    }

    void put_bytes(const char *bytes, std::size_t length)
    {
        if (static_cast<std::size_t>(end - next) < length) {
            flush();
            if (length > sizeof buffer) {
                fwrite(bytes, 1, length, stdout);
                return;
            }
        }
        std::memcpy(next, bytes, length);
        next += length;
    }

    void flush()
    {
        if (next != buffer)
            fwrite(buffer, 1, static_cast<std::size_t>(next - buffer), stdout);
        next = buffer;
    }

  private:
    char buffer[8192];
    char *next = buffer;
    char *const end = buffer + sizeof buffer;
};

// A set of bytes, looked up by the byte: a scan for the next byte that a
// writer does not copy as it is costs a load and a test a byte.
struct byte_set {
    bool has[256];
};

// The bytes that end a JSON string's run: its end, quote, backslash and the
// control characters.
constexpr byte_set JSON_STOPS = [] {
    byte_set set{};
    for (int c = 0; c < 0x20; c++)
        set.has[c] = true;
    set.has[static_cast<unsigned char>('"')] = true;
    set.has[static_cast<unsigned char>('\\')] = true;
    return set;
}();

// The bytes that end a CSV field's run: its end, and those that have it quoted.
constexpr byte_set CSV_STOPS = [] {
    byte_set set{};
    set.has[0] = true;
    set.has[static_cast<unsigned char>(',')] = true;
    set.has[static_cast<unsigned char>('"')] = true;
    set.has[static_cast<unsigned char>('\r')] = true;
    set.has[static_cast<unsigned char>('\n')] = true;
    return set;
}();

inline void put(char c) { stdout_sink::put(c); }

inline void put_text(const char *text)
{
    for (; *text != '\0'; text++)
        put(*text);
}

// A text into a sink (a literal's length is counted when it is compiled).
template <typename Sink> void put_text(Sink &out, const char *text)
{
    out.put_bytes(text, std::strlen(text));
}

// The inside of a JSON string: quote, backslash and control characters
// escaped; the runs between them copied whole.
template <typename Sink> void json_chars(Sink &out, const char *text)
{
    static const char HEX[] = "0123456789abcdef";
    const char *p = text;
    for (;;) {
        const char *start = p;
        while (!JSON_STOPS.has[static_cast<unsigned char>(*p)])
            p++;
        if (p != start)
            out.put_bytes(start, static_cast<std::size_t>(p - start));
        auto c = static_cast<unsigned char>(*p);
        if (c == '\0')
            return;
        if (c == '"' || c == '\\') {
            out.put('\\');
            out.put(static_cast<char>(c));
        } else if (c == '\n') {
            put_text(out, "\\n");
        } else if (c == '\t') {
            put_text(out, "\\t");
        } else if (c == '\r') {
            put_text(out, "\\r");
        } else {
            put_text(out, "\\u00");
            out.put(HEX[c >> 4]);
            out.put(HEX[c & 15]);
        }
        p++;
    }
}
void json_chars(const char *text);

// A JSON string: json_chars between quotes.
template <typename Sink> void json_string(Sink &out, const char *text)
{
    out.put('"');
    json_chars(out, text);
    out.put('"');
}
inline void json_string(const char *text)
{
    stdout_sink out;
    json_string(out, text);
}

// The fields of team t as JSON writes them, "code", "city" and "name", after
// an opening brace: the caller writes the brace and any further fields.
void json_team_fields(int t);
void json_team_fields(out_buffer &out, int t);

// One CSV field, quoted when it holds a comma, a quote or a line break, its
// quotes doubled.
template <typename Sink> void csv_field(Sink &out, const char *text)
{
    const char *p = text;
    while (!CSV_STOPS.has[static_cast<unsigned char>(*p)])
        p++;
    if (*p == '\0') {
        out.put_bytes(text, static_cast<std::size_t>(p - text));
        return;
    }
    out.put('"');
    for (p = text; *p != '\0'; p++) {
        if (*p == '"')
            out.put('"');
        out.put(*p);
    }
    out.put('"');
}
void csv_field(const char *text);
