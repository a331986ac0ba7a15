#include "program_harness.h"

#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "main/run.h"
#include "process/process.h"

namespace
{

constexpr size_t OUT_SIZE = 1 << 22; // more than the largest output of a fuzzed run
constexpr size_t ERR_SIZE = 1 << 16;

jmp_buf program_end;
int end_status;

// Memory streams that stand in for stdout and stderr, one pair for each run.
struct capture {
    char out[OUT_SIZE];
    char err[ERR_SIZE];
    FILE *out_stream;
    FILE *err_stream;
    program_run run;
};

capture runs[2];

void open_capture(capture &c)
{
    if (c.out_stream != nullptr)
        return;
    c.out_stream = fmemopen(c.out, sizeof c.out, "w");
    c.err_stream = fmemopen(c.err, sizeof c.err, "w");
    if (c.out_stream == nullptr || c.err_stream == nullptr)
        abort();
    setvbuf(c.err_stream, nullptr, _IONBF, 0); // unbuffered, as stderr is
    c.run.out = c.out;
    c.run.err = c.err;
}

void run_once(capture &c, int argc, char **argv)
{
    open_capture(c);
    rewind(c.out_stream);
    rewind(c.err_stream);
    stdout = c.out_stream;
    stderr = c.err_stream;
    if (setjmp(program_end) == 0)
        c.run.status = schedule_main(argc, argv);
    else
        c.run.status = end_status;
    fflush(c.out_stream);
    c.run.out_size = ftell(c.out_stream);
    c.run.err_size = ftell(c.err_stream);
}

bool same_run(const program_run &a, const program_run &b)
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

const program_run &run_program_twice(int argc, char **argv)
{
    run_once(runs[0], argc, argv);
    run_once(runs[1], argc, argv);
    // The program ends with 0 or 1, a failure always says why, and a second
    // run in the same process is the same as the first.
    const program_run &first = runs[0].run;
    if (first.status != 0 && first.status != 1)
        abort();
    if (first.status == 1 && first.err_size <= 0)
        abort();
    if (!same_run(first, runs[1].run))
        abort();
    return first;
}

bool write_input_file(const char *path, const void *data, size_t size)
{
    FILE *f = fopen(path, "wb");
    if (f == nullptr)
        return false;
    bool ok = fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && ok;
}
