// Names compared in any case: the ASCII letters fold to lowercase.
#include "reader/same_name.h"

#include <cstdint>
#include <cstring>

namespace
{

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when a and b (of one size) hold the same bytes: 8 at a time, the last
// 8 overlapping the others.
bool same_bytes(const char *a, const char *b, std::size_t n)
{
    if (n < 8)
        return std::memcmp(a, b, n) == 0;
    std::uint64_t x;
    std::uint64_t y;
    for (std::size_t k = 0; k + 8 < n; k += 8) {
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y)
            return false;
    }
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
}

} // namespace

bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Most names are written as the season file writes them.
    if (a.empty() || same_bytes(a.data(), b.data(), a.size()))
        return true;
    for (std::size_t k = 0; k < a.size(); k++)
        if (lower(a[k]) != lower(b[k]))
            return false;
    return true;
}
