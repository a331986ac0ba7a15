// libFuzzer harness for the whole program: the fuzzer's input is an argument
// vector, argv[0] included, its words separated by NUL bytes (an empty input is
// argc 0). Each input runs schedule_main from start-up to its last report,
// twice: nothing may carry over from one run to the next, so both runs must
// print the same and end the same. The process's exit, which the program's one
// way out (end_program) calls last, is this file's own: it jumps back here
// instead of ending the process.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "main/run.h"
#include "process/process.h"

namespace
{

constexpr size_t MAX_ARGS = 256;
constexpr size_t OUT_SIZE = 1 << 22; // more than the largest output of 256 bytes of arguments
constexpr size_t ERR_SIZE = 1 << 16;

jmp_buf program_end;
int end_status;

// What one run printed, in memory streams that stand in for stdout and stderr.
struct capture {
    char out[OUT_SIZE];
    char err[ERR_SIZE];
    FILE *out_stream;
    FILE *err_stream;
    long out_size;
    long err_size;
    int status;
};

capture runs[2];

void open_capture(capture &c)
{
    c.out_stream = fmemopen(c.out, sizeof c.out, "w");
    c.err_stream = fmemopen(c.err, sizeof c.err, "w");
    if (c.out_stream == nullptr || c.err_stream == nullptr)
        abort();
    setvbuf(c.err_stream, nullptr, _IONBF, 0); // unbuffered, as stderr is
}

void run_once(capture &c, int argc, char **argv)
{
    rewind(c.out_stream);
    rewind(c.err_stream);
    stdout = c.out_stream;
    stderr = c.err_stream;
    if (setjmp(program_end) == 0)
        c.status = schedule_main(argc, argv);
    else
        c.status = end_status;
    fflush(c.out_stream);
    c.out_size = ftell(c.out_stream);
    c.err_size = ftell(c.err_stream);
}

bool same_run(const capture &a, const capture &b)
{
    return a.status == b.status && a.out_size == b.out_size && a.err_size == b.err_size &&
           memcmp(a.out, b.out, static_cast<size_t>(a.out_size)) == 0 &&
           memcmp(a.err, b.err, static_cast<size_t>(a.err_size)) == 0;
}

} // namespace

void exit_process(int status)
{
    end_status = status;
    longjmp(program_end, 1);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    open_capture(runs[0]);
    open_capture(runs[1]);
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

    run_once(runs[0], argc, argv.data());
    run_once(runs[1], argc, argv.data());

    // The program ends with 0 or 1, a failure always says why, and a second
    // run in the same process is the same as the first.
    const capture &first = runs[0];
    if (first.status != 0 && first.status != 1)
        abort();
    if (first.status == 1 && first.err_size <= 0)
        abort();
    if (!same_run(runs[0], runs[1]))
        abort();
    return 0;
}
