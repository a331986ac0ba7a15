// libFuzzer harness for the whole program: the fuzzer's input is an argument
// vector, argv[0] included, its words separated by NUL bytes (an empty input is
// argc 0). Each input runs schedule_main from start-up to its last report. The
// program's one way out, end_program, is this file's own: it jumps back here
// instead of ending the process, so the next input starts from the same state.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "main/program.h"

namespace
{

constexpr size_t MAX_ARGS = 256;

jmp_buf program_end;
int end_status;

char out_buf[1 << 16];
char err_buf[1 << 16];

// Reports go to /dev/null through a large buffer; diagnostics go to a memory
// stream, so that a run can be checked for having said why it failed.
void open_streams()
{
    if (freopen("/dev/null", "w", stdout) == nullptr)
        abort();
    setvbuf(stdout, out_buf, _IOFBF, sizeof out_buf);
    FILE *err = fmemopen(err_buf, sizeof err_buf, "w");
    if (err == nullptr)
        abort();
    setvbuf(err, nullptr, _IONBF, 0);
    stderr = err;
}

} // namespace

void end_program(int status)
{
    end_status = status;
    longjmp(program_end, 1);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    open_streams();
    return 0;
}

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

    rewind(stderr);
    clearerr(stdout);
    int status;
    if (setjmp(program_end) == 0)
        status = schedule_main(argc, argv.data());
    else
        status = end_status;
    fflush(stdout);
    long said = ftell(stderr);

    // The program ends with 0 or 1, and a failure always says why.
    if (status != 0 && status != 1)
        abort();
    if (status == 1 && said <= 0)
        abort();
    return 0;
}
