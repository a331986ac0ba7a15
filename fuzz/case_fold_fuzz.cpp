// Fuzz target of the case folding of team names (src/text/case_fold.h) on
// any bytes: the input's first byte splits the rest into two texts. Besides
// crashes, out-of-bounds writes and hangs it catches folding and comparing
// that disagree: two texts are the same name exactly when their folded texts
// are equal bytes, a folded text folds to itself, and a buffer cut short
// holds a prefix of the whole folded text, ended by a 0, with the whole
// length returned.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "text/case_fold.h"

namespace
{

std::string folded(std::string_view text)
{
    int length = fold_text(text, nullptr, 0);
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    if (fold_text(text, out.data(), length + 1) != length || out[static_cast<std::size_t>(length)])
        __builtin_trap();
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    std::size_t split = data[0] % (rest.size() + 1);
    std::string_view a = rest.substr(0, split);
    std::string_view b = rest.substr(split);

    std::string fa = folded(a);
    std::string fb = folded(b);
    bool same = same_name(a, b);
    if (same != same_name(b, a) || same != (fa == fb))
        __builtin_trap();
    if (folded(fa) != fa || !same_name(a, fa) || !same_name(fa, a))
        __builtin_trap();

    // The folded text of a, cut at every size up to its whole length, in a
    // buffer of exactly that size (AddressSanitizer sees a byte past it): a
    // prefix of the whole text and a 0, short of the room by less than one
    // character of four bytes (when the text holds no NUL byte of its own).
    bool has_nul = fa.find('\0') != std::string::npos;
    for (std::size_t cut = 1; cut <= fa.size() + 1 && cut <= 64; cut++) {
        std::unique_ptr<char[]> buffer(new char[cut]);
        std::memset(buffer.get(), 0x7f, cut);
        if (fold_text(a, buffer.get(), static_cast<int>(cut)) != static_cast<int>(fa.size()))
            __builtin_trap();
        std::size_t room = cut - 1;
        std::size_t written = strnlen(buffer.get(), cut);
        if (written > room || fa.compare(0, written, buffer.get(), written) != 0)
            __builtin_trap();
        if (!has_nul && (fa.size() <= room ? written != fa.size() : written + 3 < room))
            __builtin_trap();
    }
    return 0;
}
