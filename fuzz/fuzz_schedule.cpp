// libFuzzer harness for the whole program: the fuzzer's input is an argument
// vector, argv[0] included, its words separated by NUL bytes (an empty input is
// argc 0). Each input runs schedule_main from start-up to its last report,
// twice, through the program harness: both runs must print the same and end
// the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "program_harness.h"

namespace
{

constexpr size_t MAX_ARGS = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each word in an allocation of its own, so that reading past the end of
    // any argument is caught.
    std::vector<std::vector<char>> words;
    if (size > 0) {
        const uint8_t *p = data, *end = data + size;
        for (;;) {
            const uint8_t *nul =
                static_cast<const uint8_t *>(memchr(p, 0, static_cast<size_t>(end - p)));
            const uint8_t *stop = nul != nullptr ? nul : end;
            words.emplace_back(p, stop);
            words.back().push_back('\0');
            if (nul == nullptr || words.size() == MAX_ARGS)
                break;
            p = nul + 1;
        }
    }
    std::vector<char *> argv;
    for (auto &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());

    run_program_twice(argc, argv.data());
    return 0;
}
