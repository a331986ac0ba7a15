// Output that cannot be written is a failure: one line on standard error naming
// the program and the reason, exit status 1. A reader that goes away early ends
// the program quietly.
#include "runner.h"

#include <gtest/gtest.h>

namespace
{

struct write_case {
    const char *name;
    std::vector<std::string> args;
    run_setup setup;
    std::string err;
    int status;
};

constexpr int KILLED_BY_SIGPIPE = 128 + 13;

const char NO_SPACE[] = "schedule: write error: No space left on device\n";
const char BAD_FD[] = "schedule: write error: Bad file descriptor\n";

void check_write_cases(const std::vector<write_case> &cases)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> argv = {"schedule"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        run_result r = run_program(PROGRAM_schedule_orlune, argv, {}, c.setup);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

} // namespace

TEST(WriteError, FullDeviceFails)
{
    run_setup full{output_to::full_device, false};
    check_write_cases({
        {"day listing", {"1/20"}, full, NO_SPACE, 1},
        {"help", {"-h"}, full, NO_SPACE, 1},
        {"version", {"-v"}, full, NO_SPACE, 1},
        {"season range", {"5/4"}, full, NO_SPACE, 1},
        // Far more than one buffer: the first write fails long before the end,
        // and the reason is still the one reported.
        {"five calendars", {"-C", "1", "2", "3", "4", "5"}, full, NO_SPACE, 1},
        {"bulk upcoming", {"-n1000", "nea", "atl", "1/20", "2/1", "3/1"}, full, NO_SPACE, 1},
    });
}

TEST(WriteError, ClosedOutputFails)
{
    run_setup closed{output_to::closed, false};
    check_write_cases({
        {"day listing", {"1/20"}, closed, BAD_FD, 1},
        {"help", {"-h"}, closed, BAD_FD, 1},
        {"five calendars", {"-C", "1", "2", "3", "4", "5"}, closed, BAD_FD, 1},
    });
}

TEST(WriteError, OtherMessagesStillGoOut)
{
    run_setup full{output_to::full_device, false};
    run_setup closed{output_to::closed, false};
    check_write_cases({
        // An argument's own message, then the write error at the end.
        {"bad date among good ones",
         {"1/20", "13/1", "2/1"},
         full,
         std::string("schedule: bad month in date: 13/1\n") + NO_SPACE,
         1},
        {"bad month among calendars",
         {"-C", "1", "feb", "2", "3"},
         full,
         std::string("schedule: bad month number: feb\n") + NO_SPACE,
         1},
        // A fatal error before any output: its message only, nothing failed to be written.
        {"bad option", {"-tzzz", "1/20"}, full, "schedule: invalid team code: zzz\n", 1},
        // Nothing written, nothing lost: a closed output is no failure by itself.
        {"only a bad date", {"13/1"}, closed, "schedule: bad month in date: 13/1\n", 0},
    });
}

TEST(WriteError, GoneReaderEndsQuietly)
{
    run_setup gone{output_to::gone_reader, false};
    run_setup gone_ignoring{output_to::gone_reader, true};
    check_write_cases({
        {"killed by SIGPIPE", {"-C", "2"}, gone, "", KILLED_BY_SIGPIPE},
        {"short output, killed by SIGPIPE", {"1/20"}, gone, "", KILLED_BY_SIGPIPE},
        // With SIGPIPE ignored the write fails with EPIPE: still no message, but
        // the output was not all written, so the status says so.
        {"SIGPIPE ignored", {"-C", "2"}, gone_ignoring, "", 1},
        {"SIGPIPE ignored, five calendars", {"-C", "1", "2", "3", "4", "5"}, gone_ignoring, "", 1},
    });
}

// The C library empties standard output's buffer when a write of it fails. Five
// April calendars (24760 bytes) end with the write that fails, so nothing is
// left for the final flush, which succeeds: the reason, and whether it was a
// gone reader, is known only from the errno kept when that write failed.
TEST(WriteError, LastWriteFails)
{
    const std::vector<std::string> five_aprils = {"-C", "4", "4", "4", "4", "4"};
    check_write_cases({
        {"full device", five_aprils, {output_to::full_device, false}, NO_SPACE, 1},
        {"closed output", five_aprils, {output_to::closed, false}, BAD_FD, 1},
        {"gone reader, SIGPIPE ignored", five_aprils, {output_to::gone_reader, true}, "", 1},
    });
}

TEST(WriteError, PipeIntoHead)
{
    run_result r = run_program("/bin/sh", {"sh", "-c", std::string("\"$0\" -C 2 1 3 4 5 | head -1"),
                                           PROGRAM_schedule_orlune});
    EXPECT_EQ(r.out, "             Orlune 94-95 lockout update - February 1995\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}
