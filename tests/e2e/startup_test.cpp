// Start-up and the main flow: league data the program refuses, the date
// arguments and the report for today.
#include "runner.h"

#include <gtest/gtest.h>

// League data that cannot be used ends the program before any argument is
// looked at: even -v and -h fail.
TEST(Startup, BadLeagueDataIsRefusedFirst)
{
    // Each fixture is a program of its own with one fault built in. Some values have the wrong
    // form ("1/20" lacks the year, "friday" the capital), others the right form but no such month
    // or day (13/20, 2/30). The two leap fixtures run from February into the next January, with
    // the 29-day February once in the end year (1996) and once in the start year.
    struct {
        const char *program;
        const char *message;
    } const fixtures[] = {
        {PROGRAM_fixture_bogus_member, "schedule: YOW! division \"Two\" has bogus team: \"zzz\"\n"},
        {PROGRAM_fixture_bad_start_date, "schedule: YOW! START_DATE not set correctly: 1/20\n"},
        {PROGRAM_fixture_bad_start_month,
         "schedule: YOW! START_DATE not set correctly: 13/20/1995\n"},
        {PROGRAM_fixture_bad_end_date, "schedule: YOW! END_DATE not set correctly: 1/20/\n"},
        {PROGRAM_fixture_bad_end_day, "schedule: YOW! END_DATE not set correctly: 2/30/1995\n"},
        {PROGRAM_fixture_bad_start_dow, "schedule: YOW! START_DOW not set correctly: friday\n"},
        {PROGRAM_fixture_bad_leap_start,
         "schedule: YOW! February 1995 is not as long as February 1996: 2/10/1995 - 1/31/1996\n"},
        {PROGRAM_fixture_bad_leap_end,
         "schedule: YOW! February 1996 is not as long as February 1997: 2/10/1996 - 1/31/1997\n"},
    };
    for (const auto &f : fixtures) {
        SCOPED_TRACE(f.program);
        // Eight fixtures with five argument lists each. The message stays the same throughout: -x
        // must not bring up a complaint about the option, nor -h the help.
        check_cases(f.program, {
                                   {"no argument", {}, "", f.message, 1},
                                   {"-v", {"-v"}, "", f.message, 1},
                                   {"-h", {"-h"}, "", f.message, 1},
                                   {"a bad option", {"-x"}, "", f.message, 1},
                                   {"a date", {"1/20"}, "", f.message, 1},
                               });
    }
}

TEST(Startup, MessagesNameTheProgramAsInvoked)
{
    // The first element is argv[0] and need not match the file that is run. The message has to
    // repeat it whole, folder included, and not cut it down to "sched".
    run_result r = run_program(PROGRAM_fixture_bad_start_dow, {"/opt/bin/sched", "1/20"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "/opt/bin/sched: YOW! START_DOW not set correctly: friday\n");
    EXPECT_EQ(r.status, 1);
}

// Expected on the standard output with status 0: a valid date outside the season is answered, not
// reported as a fault.
static const char RANGE[] = "The Orlune 94-95 lockout update season runs from 1/20 - 5/3\n";

// The line for one argument that has no date form, with the text repeated unchanged. Cases with
// several bad arguments join these lines in the order of the arguments.
static std::string bad_date(const std::string &text)
{
    return "schedule: bad date: " + text + "...format is \"mm/dd\"\n";
}

// Each argument gets its report or its message; bad ones never change the status.
TEST(MainFlow, DateArguments)
{
    // The expected report comes from the program itself. The ASSERT on its heading keeps an empty
    // or wrong report from serving as the model, where two equally broken runs would agree.
    std::string feb1 = run_program(PROGRAM_schedule_orlune, {"schedule", "2/1"}).out;
    ASSERT_EQ(feb1.substr(0, feb1.find('\n')),
              "Orlune 94-95 lockout update schedule for Wednesday, 2/1...");
    // In each case the expected output comes before the expected messages. 99999999999 does not
    // fit a 32-bit int, whose largest value is 2147483647; it must be refused as a month or day
    // and not wrap round to some valid number. "1/%s%n" would make a printf-style call look for
    // arguments that do not exist if it were used as the format.
    check_cases(PROGRAM_schedule_orlune,
                {
                    {"after the season", {"5/4"}, RANGE, "", 0},
                    {"before the season", {"1/19"}, RANGE, "", 0},
                    {"a month without season days", {"12/25"}, RANGE, "", 0},
                    {"the rest of a date is ignored", {"2/1/1996"}, feb1, "", 0},
                    {"no leap day in 1995", {"2/29"}, "", "schedule: bad day in date: 2/29\n", 0},
                    {"bad month", {"13/1"}, "", "schedule: bad month in date: 13/1\n", 0},
                    {"bad date forms",
                     {"2-1", "feb/1", "0"},
                     "",
                     bad_date("2-1") + bad_date("feb/1") + bad_date("0"),
                     0},
                    {"numbers past the int range",
                     {"99999999999/1", "1/99999999999", "-99999999999/1"},
                     "",
                     "schedule: bad month in date: 99999999999/1\n"
                     "schedule: bad day in date: 1/99999999999\n"
                     "schedule: bad month in date: -99999999999/1\n",
                     0},
                    {"after the first date nothing is an option or a code",
                     {"2/1", "bos", "-v", "-C"},
                     feb1,
                     bad_date("bos") + bad_date("-v") + bad_date("-C"),
                     0},
                    {"user text is never a format", {"1/%s%n"}, "", bad_date("1/%s%n"), 0},
                });
}

TEST(MainFlow, TodayInsideTheSeason)
{
    // A run without arguments under a set clock must print exactly what a run with the date
    // spelled out prints, so these reports are the expected texts.
    std::string feb1 = run_program(PROGRAM_schedule_orlune, {"schedule", "2/1"}).out;
    std::string may3 = run_program(PROGRAM_schedule_orlune, {"schedule", "5/3"}).out;
    check_cases(PROGRAM_schedule_orlune, {{"today", {}, feb1, "", 0}},
                faketime_env("1995-02-01 12:00:00"));
    // The last day counts in full: one minute before midnight on 5/3 is still in the season. The
    // next test takes up just after that midnight.
    check_cases(PROGRAM_schedule_orlune, {{"last day, late", {}, may3, "", 0}},
                faketime_env("1995-05-03 23:59:00"));
    // Only month and day count: the same day of another year is in the season too.
    check_cases(PROGRAM_schedule_orlune, {{"another year", {}, feb1, "", 0}},
                faketime_env("2031-02-01 08:00:00"));
}

TEST(MainFlow, TodayOutsideTheSeason)
{
    // Outside the season the program falls back to the first day, 1/20, so its report is expected
    // along with the message, and the status stays 0.
    std::string jan20 = run_program(PROGRAM_schedule_orlune, {"schedule", "1/20"}).out;
    const char message[] = "schedule: today not during season, assuming start of season\n";
    // The last two times hug the edges of the season: one second into 5/4, the day after the end,
    // and one second before 1/20 begins.
    for (const char *when : {"1995-06-01 12:00:00", "1995-05-04 00:00:01", "1995-01-19 23:59:59"}) {
        // The case has the same name, "today", in each round, so the trace is what tells which
        // clock failed.
        SCOPED_TRACE(when);
        check_cases(PROGRAM_schedule_orlune, {{"today", {}, jan20, message, 0}},
                    faketime_env(when));
    }
}

// A clock far past any year the C library can give a local date for: today
// lies in no season, whether or not the season crosses a new year.
TEST(MainFlow, ClockWithoutALocalDate)
{
    std::vector<std::string> env = faketime_env("1995-02-01 08:00:00");
    // Takes the environment that sets a normal clock and swaps the time alone. The test for a
    // prefix includes the "=", so a variable whose name merely begins with FAKETIME is left as it
    // is. An offset of 1e17 seconds is about 3.2 thousand million years, more than the int that
    // holds the year in struct tm can take.
    for (std::string &e : env)
        if (e.rfind("FAKETIME=", 0) == 0)
            e = "FAKETIME=+1e17";
    const char message[] = "schedule: today not during season, assuming start of season\n";
    // A std::string and not a char pointer, so the == below compares the text of the paths.
    for (std::string program : {PROGRAM_schedule_orlune, PROGRAM_fixture_wrap}) {
        SCOPED_TRACE(program);
        // The first day of each season, which the program has to assume. The calendar case needs
        // the month alone, so "10/1" is cut to "10" at the slash.
        std::string day = program == PROGRAM_schedule_orlune ? "1/20" : "10/1";
        check_cases(program,
                    {{"day", {}, run_program(program, {"schedule", day}).out, message, 0},
                     {"calendar",
                      {"-C"},
                      run_program(program, {"schedule", "-C", day.substr(0, day.find('/'))}).out,
                      message,
                      0}},
                    env);
    }
}

TEST(MainFlow, SeasonAcrossNewYear)
{
    // The season starts later in the calendar than it ends, so the days outside it lie in the
    // middle of the year: 7/4 falls between 4/30 and 10/1.
    check_cases(PROGRAM_fixture_wrap,
                {
                    {"outside", {"7/4"}, "The Wrap 95-96 season runs from 10/1 - 4/30\n", "", 0},
                    {"a leap day", {"2/30"}, "", "schedule: bad day in date: 2/30\n", 0},
                });
    // 1/1 comes before 10/1 by month and day, yet it belongs to the season. A plain check that a
    // date lies between start and end would turn it away.
    std::string jan1 = run_program(PROGRAM_fixture_wrap, {"schedule", "1/1"}).out;
    check_cases(PROGRAM_fixture_wrap, {{"today", {}, jan1, "", 0}},
                faketime_env("1996-01-01 12:00:00"));
    // The fallback is 10/1, the day the season starts, and not 1/1, its earliest day by month and
    // day.
    std::string oct1 = run_program(PROGRAM_fixture_wrap, {"schedule", "10/1"}).out;
    check_cases(PROGRAM_fixture_wrap,
                {{"today outside",
                  {},
                  oct1,
                  "schedule: today not during season, assuming start of season\n",
                  0}},
                faketime_env("1996-07-04 12:00:00"));
}
