#include "text/case_fold.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/case_fold_table.h"
#include "text/utf8.h"

namespace
{

char32_t ascii_fold(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char32_t>(c - 'A' + 'a') : c;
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
    // Bytes the two texts share from their start are the same characters: 8
    // at a time, then back to where a character begins in both (a byte that
    // continues one in either text may end a character the two read apart).
    std::size_t same = 0;
    std::size_t most = a.size() < b.size() ? a.size() : b.size();
    while (same + 8 <= most) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a.data() + same, 8);
        std::memcpy(&y, b.data() + same, 8);
        if (x != y)
            break;
        same += 8;
    }
    auto continues = [](std::string_view text, std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (same > 0 && (continues(a, same) || continues(b, same)))
        same--;
    std::size_t i = same;
    std::size_t j = same;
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
