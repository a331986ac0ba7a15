// The end-to-end runner itself: a program that does not end is killed at the
// run's timeout, and a program that cannot be started leaves no descriptor of
// this process open.
#include "runner.h"

#include <dirent.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

int open_descriptors()
{
    DIR *dir = opendir("/proc/self/fd");
    if (dir == nullptr)
        return -1;
    int count = 0;
    while (readdir(dir) != nullptr)
        count++;
    closedir(dir);
    return count;
}

} // namespace

TEST(Runner, KillsARunPastItsTimeout)
{
    EXPECT_NONFATAL_FAILURE(
        {
            run_result r =
                run_program("/bin/sleep", {"sleep", "30"}, {}, run_setup{.timeout_seconds = 1});
            EXPECT_EQ(r.status, 128 + 9);
        },
        "still running after 1 seconds: killed");
}

TEST(Runner, FailedStartLeavesNothingOpen)
{
    int before = open_descriptors();
    ASSERT_GT(before, 0);
    for (output_to out : {output_to::capture, output_to::gone_reader, output_to::terminal})
        EXPECT_THROW(run_program("/nonexistent/program", {"program"}, {}, run_setup{.out = out}),
                     std::runtime_error);
    EXPECT_EQ(open_descriptors(), before);
}
