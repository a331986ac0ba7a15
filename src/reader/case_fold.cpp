#include "reader/case_fold.h"

#include <climits>
#include <cstddef>
#include <cstdint>

#include "reader/case_fold_table.h"

namespace
{

// A byte that begins no well-formed UTF-8 sequence is read as INVALID_BYTE plus
// the byte: a value past every code point, so it equals only the same byte.
constexpr char32_t INVALID_BYTE = 0x110000;

char32_t ascii_fold(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char32_t>(c - 'A' + 'a') : c;
}

// One unit of the text at `at`, which it moves past it: the code point of a
// well-formed UTF-8 sequence, or INVALID_BYTE plus the byte at `at` when none
// begins there (a stray continuation byte, a cut sequence, an overlong form,
// a surrogate, a value past U+10FFFF). The next unit then starts one byte on.
char32_t next_unit(std::string_view text, std::size_t &at)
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

// The bytes of a unit: its UTF-8 form, or the invalid byte it stands for.
std::size_t encode(char32_t u, char (&bytes)[4])
{
    auto put = [&](std::size_t k, char32_t value) { bytes[k] = static_cast<char>(value); };
    if (u < 0x80) {
        put(0, u);
        return 1;
    }
    if (u >= INVALID_BYTE) {
        put(0, u - INVALID_BYTE);
        return 1;
    }
    if (u < 0x800) {
        put(0, 0xC0 | u >> 6);
        put(1, 0x80 | (u & 0x3F));
        return 2;
    }
    if (u < 0x10000) {
        put(0, 0xE0 | u >> 12);
        put(1, 0x80 | (u >> 6 & 0x3F));
        put(2, 0x80 | (u & 0x3F));
        return 3;
    }
    put(0, 0xF0 | u >> 18);
    put(1, 0x80 | (u >> 12 & 0x3F));
    put(2, 0x80 | (u >> 6 & 0x3F));
    put(3, 0x80 | (u & 0x3F));
    return 4;
}

} // namespace

char32_t fold_case(char32_t c)
{
    if (c < 0x80)
        return ascii_fold(static_cast<unsigned char>(c));
    if (c >= FOLD_LIMIT)
        return c;
    int index = FOLD_ROWS[FOLD_BLOCKS[c >> FOLD_BLOCK_BITS]][c & (FOLD_BLOCK_SIZE - 1)];
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + FOLD_DELTAS[index]);
}

int fold_text(std::string_view text, char *out, int size)
{
    // The folded text is written whole while it fits in `room` bytes; from the
    // first unit that does not, it is only counted.
    std::size_t room = size > 0 ? static_cast<std::size_t>(size) - 1 : 0;
    std::size_t written = 0;
    std::size_t length = 0;
    bool cut = false;
    std::size_t at = 0;
    while (at < text.size()) {
        char bytes[4];
        std::size_t n = encode(fold_case(next_unit(text, at)), bytes);
        if (!cut && written + n <= room) {
            for (std::size_t k = 0; k < n; k++)
                out[written++] = bytes[k];
        } else {
            cut = true;
        }
        length += n;
    }
    if (size > 0)
        out[written] = '\0';
    return length > INT_MAX ? INT_MAX : static_cast<int>(length);
}

bool same_name(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[j]);
        // Two ASCII bytes fold alone; a byte past ASCII may begin a code point
        // that folds to an ASCII letter (the Kelvin sign to k).
        if ((x | y) < 0x80) {
            if (x != y && ascii_fold(x) != ascii_fold(y))
                return false;
            i++;
            j++;
            continue;
        }
        if (fold_case(next_unit(a, i)) != fold_case(next_unit(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}
