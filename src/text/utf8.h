// UTF-8 text as its readers see it: one decoder of code points that the
// season reader's case folding and its findings share, and the columns a text
// takes on a terminal, by which every padded name of a report is padded.
// Header only, nothing allocated; ASCII text takes one comparison a byte.
#pragma once

#include <cstddef>
#include <string_view>

// A byte that begins no well-formed UTF-8 sequence is read as INVALID_BYTE plus
// the byte: a value past every code point, so it equals only the same byte.
constexpr char32_t INVALID_BYTE = 0x110000;

// One unit of the text at `at` (before its end), which it moves past it: the
// code point of a well-formed UTF-8 sequence, or INVALID_BYTE plus the byte at
// `at` when none begins there (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate, a value past U+10FFFF). The next unit then
// starts one byte on.
constexpr char32_t next_unit(std::string_view text, std::size_t &at)
{
    auto byte_at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte_at(at);
    if (lead < 0x80) {
        at++;
        return lead;
    }
    // The length of the sequence and the range of its second byte, by its
    // first; every later byte is 80..BF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;  // no overlong form
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    }
    if (length == 0 || text.size() - at < length)
        return INVALID_BYTE + byte_at(at++);
    for (std::size_t k = 1; k < length; k++) {
        unsigned char b = byte_at(at + k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF))
            return INVALID_BYTE + byte_at(at++);
        c = c << 6 | (b & 0x3Fu);
    }
    at += length;
    return c;
}

// The bytes of the well-formed UTF-8 character that begins text: 1 to 4; 0
// when none begins there (or text is empty).
constexpr std::size_t utf8_length(std::string_view text)
{
    if (text.empty())
        return 0;
    std::size_t at = 0;
    return next_unit(text, at) >= INVALID_BYTE ? 0 : at;
}

// The columns a code point takes on a terminal: 0 for a combining mark or a
// character of no width, 2 for the wide and full-width characters of East
// Asian scripts and for emoji, 1 for any other (and for an invalid byte, which
// a terminal shows as one replacement character). Control characters, which
// a report never writes, count 1.
constexpr int unit_width(char32_t c)
{
    if (c < 0x300)
        return 1;
    struct range {
        char32_t first;
        char32_t last;
    };
    // clang-format off
    constexpr range NO_WIDTH[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},
        {0x064B, 0x065F}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
        {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E},
        {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
        {0xFEFF, 0xFEFF},
    };
    constexpr range WIDE[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F},
        {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    // clang-format on
    for (const range &r : NO_WIDTH)
        if (c >= r.first && c <= r.last)
            return 0;
    for (const range &r : WIDE)
        if (c >= r.first && c <= r.last)
            return 2;
    return 1;
}

// The columns a UTF-8 text takes on a terminal: for ASCII text, its length.
constexpr int display_width(std::string_view text)
{
    int width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            at++;
            width++;
            continue;
        }
        width += unit_width(next_unit(text, at));
    }
    return width;
}

// The bytes that pad text to `columns` columns: the spaces to write after it
// (or before it) so that it fills them; 0 when it fills them already.
constexpr int padding_for(std::string_view text, int columns)
{
    int width = display_width(text);
    return width < columns ? columns - width : 0;
}

// The printf field width ("%-*s") that pads text to `columns` columns: the
// columns and the bytes its characters take beyond one each; so for ASCII
// text, the columns themselves.
constexpr int padded_width(std::string_view text, int columns)
{
    return columns + static_cast<int>(text.size()) - display_width(text);
}
