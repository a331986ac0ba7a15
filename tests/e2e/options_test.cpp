// Options, codes, and the help and version texts, as a user sees them.
#include "runner.h"

#include <gtest/gtest.h>

// Runs the built schedule program and two fixture programs as child processes and compares
// standard output, standard error and exit status with exact expected text. Fixed expectations go
// through check_cases, whose entries hold a label, arguments, output, error text and status. Tests
// that choose the program name or compare two reports call run_program themselves, with the
// program name as the first argument. The helper here builds the full expected help text around a
// given program name, and the option tests reuse it wherever -h must win. Reports are never
// spelled out: pairs of runs are compared for equality or difference, so those tests do not depend
// on the layout of a report.
static std::string help_text(const std::string &name)
{
    // Only the first line depends on the name; the rest is fixed text. It is compared character by
    // character, so the blanks before a newline count: each place name is padded to 16 columns
    // even at the end of a line, as in "Winnipeg" followed by eight blanks. Three blanks come
    // before each code, with three entries to a line.
    return "usage: " + name +
           " [-vHAC] [-nNUM] [TEAM|DIV [TEAM|DIV]] [mm/dd...]\n"
           " With no teams or divisions specified, print the league schedule\n"
           "   for given date(s) (default is today if none given).\n"
           " Otherwise, specifying a date prints next NUM games (default 3) from date.\n"
           " With one team or division, print games for that team or teams in that\n"
           "  division.\n"
           " With two teams or divisions, print games where first team (or team\n"
           "   in first division) plays second team (or team in second division).\n"
           " -v: Print version only: This is version 3.3 for Orlune 94-95 lockout update.\n"
           " -H or -A: Print only home or away games, resp., for first team or division.\n"
           " -C: Print in monthly calendar format (specify month or default is current).\n"
           " -oFORMAT: Print the games as ics, json or csv data (whole season if no date).\n"
           " -m: Start calendar weeks on Monday.\n"
           " -fFILE: Read the season from FILE (a season file), not the built-in one.\n"
           " -IFILE: Print a season file that reads the games file FILE (and a teams file after "
           "it).\n"
           " -S: Print each team's back-to-backs, rest days, trips and games per week.\n"
           " -T: Print the standings: points, wins, losses and goals of each team.\n"
           " Teams can specified with or without leading -t, from the following list:\n"
           "   ana - Anaheim            bos - Boston             buf - Buffalo         \n"
           "   cgy - Calgary            chi - Chicago            dal - Dallas          \n"
           "   det - Detroit            edm - Edmonton           fla - Florida         \n"
           "   hfd - Hartford           los - Los Angeles        mtl - Montreal        \n"
           "   njd - New Jersey         nyi - NY Islanders       nyr - NY Rangers      \n"
           "   ott - Ottawa             phl - Philadelphia       pit - Pittsburgh      \n"
           "   que - Quebec             stl - St. Louis          sjs - San Jose        \n"
           "   tmp - Tampa Bay          tor - Toronto            van - Vancouver       \n"
           "   wsh - Washington         wpg - Winnipeg        \n"
           " Divisions can specified with or without a leading -d, from the following list:\n"
           "   nea - Northeast          atl - Atlantic           ctl - Central         \n"
           "   pac - Pacific         \n"
           " The season runs from 1/20 to 5/3.\n";
}

// The whole output of -v, shared by each test in which -v must win over other arguments. Unlike
// the help text it does not contain the name the program was invoked by.
static const char VERSION[] = "Sports schedule program v3.3 by the schedule developers\n"
                              "Info for Orlune 94-95 lockout update by the Orlune league office\n";

// The help text names the program exactly as it was invoked.
TEST(Usage, HelpText)
{
    // The executable is the same in each round; only the first argument changes. The absolute path
    // shows that directories are not stripped from the name, and "./x y" shows that a blank does
    // not cut it short.
    for (const char *name : {"PROG", "schedule", "/usr/local/bin/schedule", "./x y"}) {
        // The expectations below do not stop the loop, so the trace tells which name a failure
        // belongs to.
        SCOPED_TRACE(name);
        run_result r = run_program(PROGRAM_schedule_orlune, {name, "-h"});
        EXPECT_EQ(r.out, help_text(name));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

// The argument lists given to check_cases leave out the program name; the expected messages
// elsewhere in these tables show that it runs as "schedule".
TEST(Usage, VersionText) { check_cases(PROGRAM_schedule_orlune, {{"-v", {"-v"}, VERSION, "", 0}}); }

// Periods in use: the period lines; three divisions fill their last line, and
// a city wider than its column widens only its own entry.
TEST(Usage, HelpTextWithPeriods)
{
    // Compared with help_text, the usage line gains "|week#", the date lines mention week numbers,
    // and the season line ends in a count of weeks. "Delta Upon Thames-side" has 22 characters
    // against a column of 16, so it gets no padding, but the three blanks before "eee" remain. The
    // three divisions exactly fill one line, which must end in a single newline with no blank line
    // after it.
    check_cases(
        PROGRAM_fixture_usage_weeks,
        {{"-h",
          {"-h"},
          "usage: schedule [-vHAC] [-nNUM] [TEAM|DIV [TEAM|DIV]] [mm/dd|week#...]\n"
          " With no teams or divisions specified, print the league schedule\n"
          "   for given date(s) or week number(s) (default is today if none given).\n"
          " Otherwise, specifying a date prints next NUM games (default 3) from date\n"
          "  or specifying a week number prints games in that week (specifying 0\n"
          "  means use current or upcoming week).\n"
          " With one team or division, print games for that team or teams in that\n"
          "  division.\n"
          " With two teams or divisions, print games where first team (or team\n"
          "   in first division) plays second team (or team in second division).\n"
          " -v: Print version only: This is version 3.3 for Weeks test.\n"
          " -H or -A: Print only home or away games, resp., for first team or division.\n"
          " -C: Print in monthly calendar format (specify month or default is current).\n"
          " -oFORMAT: Print the games as ics, json or csv data (whole season if no date).\n"
          " -m: Start calendar weeks on Monday.\n"
          " -fFILE: Read the season from FILE (a season file), not the built-in one.\n"
          " -IFILE: Print a season file that reads the games file FILE (and a teams file after "
          "it).\n"
          " -S: Print each team's back-to-backs, rest days, trips and games per week.\n"
          " -T: Print the standings: points, wins, losses and goals of each team.\n"
          " Teams can specified with or without leading -t, from the following list:\n"
          "   aaa - Alpha              bbb - Bravo              ccc - Charlie         \n"
          "   ddd - Delta Upon Thames-side   eee - Echo            \n"
          " Divisions can specified with or without a leading -d, from the following list:\n"
          "   one - One                two - Two                thr - Three           \n"
          " The season runs from 1/20 to 5/3 (15 weeks).\n",
          "",
          0}});
}

// NUM_PERIODS 0: periods are in use but none is defined, and the help text
// mentions none.
TEST(Usage, HelpTextWithNoPeriodDefined)
{
    // Here the wording must fall back to that of help_text, without "week#" and without a count
    // after the season dates; only the -v line and the two lists differ. The single division
    // checks a list that ends after one entry of a line. The code "one" is both a team and a
    // division in this fixture, which the TeamsBeforeDivisions test relies on.
    check_cases(
        PROGRAM_fixture_usage_no_periods,
        {{"-h",
          {"-h"},
          "usage: schedule [-vHAC] [-nNUM] [TEAM|DIV [TEAM|DIV]] [mm/dd...]\n"
          " With no teams or divisions specified, print the league schedule\n"
          "   for given date(s) (default is today if none given).\n"
          " Otherwise, specifying a date prints next NUM games (default 3) from date.\n"
          " With one team or division, print games for that team or teams in that\n"
          "  division.\n"
          " With two teams or divisions, print games where first team (or team\n"
          "   in first division) plays second team (or team in second division).\n"
          " -v: Print version only: This is version 3.3 for No weeks test.\n"
          " -H or -A: Print only home or away games, resp., for first team or division.\n"
          " -C: Print in monthly calendar format (specify month or default is current).\n"
          " -oFORMAT: Print the games as ics, json or csv data (whole season if no date).\n"
          " -m: Start calendar weeks on Monday.\n"
          " -fFILE: Read the season from FILE (a season file), not the built-in one.\n"
          " -IFILE: Print a season file that reads the games file FILE (and a teams file after "
          "it).\n"
          " -S: Print each team's back-to-backs, rest days, trips and games per week.\n"
          " -T: Print the standings: points, wins, losses and goals of each team.\n"
          " Teams can specified with or without leading -t, from the following list:\n"
          "   aaa - Alpha              bbb - Bravo              one - Oneida          \n"
          " Divisions can specified with or without a leading -d, from the following list:\n"
          "   one - One             \n"
          " The season runs from 1/20 to 5/3.\n",
          "",
          0}});
}

// Every message of the option stage: one line on standard error, nothing on
// standard output, exit status 1.
TEST(Options, Messages)
{
    // Builds a case from what varies. The "schedule: " prefix, the empty output and status 1 are
    // fixed here, so a message that comes with another status, such as the calendar month errors,
    // cannot use it.
    auto fail = [](const char *name, std::vector<std::string> args, const std::string &message) {
        return program_case{name, std::move(args), "", "schedule: " + message, 1};
    };
    // A value must be attached to its option: in "-n 5 1/20" the -n fails with an empty value
    // before 5 is looked at. For -n the test is on the number read, so "0", "00", "abc" and "-0"
    // are all refused as zero, and the message quotes the text as typed. Codes must match whole
    // and in lower case, and -t and -d each search only their own list. An argument that is no
    // known option and does not begin with a digit is taken as a code, which is why "-5",
    // "--help", "" and " 2/1" end up with the unknown code message.
    check_cases(
        PROGRAM_schedule_orlune,
        {
            fail("-n alone", {"-n"}, "bad or missing value for -n: \"\"\n"),
            fail("-n with a detached value", {"-n", "5", "1/20"},
                 "bad or missing value for -n: \"\"\n"),
            fail("-n0", {"-n0"}, "bad or missing value for -n: \"0\"\n"),
            fail("-n00", {"-n00"}, "bad or missing value for -n: \"00\"\n"),
            fail("-nabc", {"-nabc"}, "bad or missing value for -n: \"abc\"\n"),
            fail("-n-0", {"-n-0"}, "bad or missing value for -n: \"-0\"\n"),
            fail("-t alone", {"-t"}, "invalid team code: \n"),
            fail("-t with a detached code", {"-t", "bos"}, "invalid team code: \n"),
            fail("-tBOS", {"-tBOS"}, "invalid team code: BOS\n"),
            fail("-t with a division code", {"-tnea"}, "invalid team code: nea\n"),
            fail("-t with a trailing blank", {"-tbos "}, "invalid team code: bos \n"),
            fail("-d alone", {"-d"}, "invalid divison code: \n"),
            fail("-d with a team code", {"-dbos"}, "invalid divison code: bos\n"),
            fail("-dNEA", {"-dNEA"}, "invalid divison code: NEA\n"),
            fail("unknown code", {"xyz"}, "unknown team or division code: xyz\n"),
            fail("codes are case-sensitive", {"BOS"}, "unknown team or division code: BOS\n"),
            fail("codes are whole", {"bost"}, "unknown team or division code: bost\n"),
            fail("a short code", {"bo"}, "unknown team or division code: bo\n"),
            fail("-x", {"-x"}, "unknown team or division code: -x\n"),
            fail("-5 does not begin with a digit", {"-5"}, "unknown team or division code: -5\n"),
            fail("a lone hyphen", {"-"}, "unknown team or division code: -\n"),
            fail("two hyphens", {"--"}, "unknown team or division code: --\n"),
            fail("--help is no option", {"--help"}, "unknown team or division code: --help\n"),
            fail("the empty argument", {""}, "unknown team or division code: \n"),
            fail("a blank before a date", {" 2/1"}, "unknown team or division code:  2/1\n"),
            fail("three codes", {"bos", "nea", "atl"}, "too many teams or divisions specified\n"),
            fail("three codes with -t and -d", {"-tbos", "-dnea", "buf", "1/20"},
                 "too many teams or divisions specified\n"),
            fail("the same code three times", {"bos", "bos", "bos"},
                 "too many teams or divisions specified\n"),
            fail("user text is never a format", {"%s%n%s"},
                 "unknown team or division code: %s%n%s\n"),
            fail("nor after -t", {"-t%s%n"}, "invalid team code: %s%n\n"),
            fail("nor after -n", {"-n%s%n"}, "bad or missing value for -n: \"%s%n\"\n"),
        });
}

TEST(Options, MessageNamesTheProgramAsInvoked)
{
    // Calls run_program directly to pass a name other than "schedule"; this is the error-output
    // counterpart of the HelpText test.
    run_result r = run_program(PROGRAM_schedule_orlune, {"PROG", "-tBOS"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "PROG: invalid team code: BOS\n");
    EXPECT_EQ(r.status, 1);
}

// One argument at a time: an error ends the program before a later -v or -h,
// and -v or -h ends it before any later argument.
TEST(Options, OrderDecides)
{
    // The name must be the one check_cases runs the program under, or the -h cases below would
    // differ in their first line.
    std::string help = help_text("schedule");
    // A code is looked up before the codes are counted: after "bos buf", "nea" gives the too many
    // message but "zzz" gives the unknown code message. In "-v 13/1" the date is never examined,
    // and "-n5 -h" still shows 3 as the default because the help text does not print the current
    // setting. The last two cases are exceptions to the left-to-right rule: a missing file for -I
    // or -f is reported even though an earlier -n0 or -v would otherwise have ended the program,
    // so these two are checked ahead of the other arguments.
    check_cases(
        PROGRAM_schedule_orlune,
        {
            {"-tzzz -v", {"-tzzz", "-v"}, "", "schedule: invalid team code: zzz\n", 1},
            {"-v -tzzz", {"-v", "-tzzz"}, VERSION, "", 0},
            {"-h -v", {"-h", "-v"}, help, "", 0},
            {"-v -h", {"-v", "-h"}, VERSION, "", 0},
            {"-v after codes and options", {"-C", "-H", "bos", "nea", "-n5", "-v"}, VERSION, "", 0},
            {"-v after a bad date", {"-v", "13/1"}, VERSION, "", 0},
            {"a bad -n before -h",
             {"-n0", "-h"},
             "",
             "schedule: bad or missing value for -n: \"0\"\n",
             1},
            {"-n5 then -h: the default is the constant", {"-n5", "-h"}, help, "", 0},
            {"the third code before -v",
             {"bos", "buf", "nea", "-v"},
             "",
             "schedule: too many teams or divisions specified\n",
             1},
            {"an unknown third code before -v",
             {"bos", "buf", "zzz", "-v"},
             "",
             "schedule: unknown team or division code: zzz\n",
             1},
            {"a bad -o before a bad code",
             {"-oxml", "zzz"},
             "",
             "schedule: bad or missing value for -o: \"xml\"\n",
             1},
            {"a bad code before a bad -o",
             {"-dbos", "-oxml"},
             "",
             "schedule: invalid divison code: bos\n",
             1},
            {"a bad -n before a bad -o",
             {"-n0", "-oxml"},
             "",
             "schedule: bad or missing value for -n: \"0\"\n",
             1},
            {"a bad -n before a later bad code",
             {"bos", "-n0", "zzz"},
             "",
             "schedule: bad or missing value for -n: \"0\"\n",
             1},
            {"-I comes before a bad -n",
             {"-n0", "-I"},
             "",
             "schedule: bad or missing value for -I: \"\"\n",
             1},
            {"-f without a file after -v",
             {"-v", "-f"},
             "",
             "schedule: bad or missing value for -f: \"\"\n",
             1},
        });
}

// Options are known by their first two characters; the rest is ignored.
TEST(Options, FirstTwoCharactersCount)
{
    // "-help" therefore works as -h, while "--help" has a hyphen as its second character and is
    // read as a code. The -Cx case also shows that calendar mode handles errors differently from
    // the option stage: each bad month gets its own line, the run goes on to the next argument,
    // and the status stays 0.
    check_cases(PROGRAM_schedule_orlune,
                {
                    {"-vanything", {"-vanything"}, VERSION, "", 0},
                    {"-help", {"-help"}, help_text("schedule"), "", 0},
                    {"-Cx puts the arguments in calendar mode",
                     {"-Cx", "13", "feb"},
                     "",
                     "schedule: bad month number: 13\nschedule: bad month number: feb\n",
                     0},
                });
}

// Returns the standard output of a run that must succeed without messages. The two checks matter
// to callers that compare outputs: without them, two runs that both failed and printed nothing
// would count as equal. The checks do not stop the test, so the arguments are added to the failure
// text to tell which run of a pair went wrong.
static std::string output_of(const std::vector<std::string> &args,
                             const std::vector<std::string> &env = {})
{
    std::vector<std::string> argv = {"schedule"};
    argv.insert(argv.end(), args.begin(), args.end());
    run_result r = run_program(PROGRAM_schedule_orlune, argv, env);
    EXPECT_EQ(r.err, "") << testing::PrintToString(args);
    EXPECT_EQ(r.status, 0) << testing::PrintToString(args);
    return r.out;
}

// What an option does is shown by comparing reports: each pair of argument
// lists must print the same, and each option must change the report it is added to.
TEST(Options, ValuesAndFlagsReachTheReports)
{
    // Each pair must print the same report. "-n+5x" is read as 5, with a leading sign allowed and
    // reading stopped at the x. "-HA" sets only -H, since the third character is ignored. With -C,
    // "2" and "2/15" both select February, so the day has no effect there.
    struct {
        const char *name;
        std::vector<std::string> args, same_as;
    } const same[] = {
        {"-tbos is bos", {"-tbos", "2/1"}, {"bos", "2/1"}},
        {"-dnea is nea", {"-dnea", "2/1"}, {"nea", "2/1"}},
        {"-HA is -H only", {"-HA", "bos", "2/1"}, {"-H", "bos", "2/1"}},
        {"-Hx is -H", {"-Hx", "bos", "2/1"}, {"-H", "bos", "2/1"}},
        {"the later -n holds", {"-n5", "-n7", "bos", "2/1"}, {"-n7", "bos", "2/1"}},
        {"-n reads like the C library", {"-n+5x", "bos", "2/1"}, {"-n5", "bos", "2/1"}},
        {"a blank before the -n value", {"-n 5", "bos", "2/1"}, {"-n5", "bos", "2/1"}},
        {"-n past the int range saturates",
         {"-n99999999999", "bos", "1/20"},
         {"-n2147483647", "bos", "1/20"}},
        {"so does a large negative -n",
         {"-n-99999999999", "bos", "1/20"},
         {"-n-2147483648", "bos", "1/20"}},
        {"options and codes in any order",
         {"bos", "-n5", "-H", "2/1"},
         {"-H", "-n5", "bos", "2/1"}},
        {"-C 2 leaves 2 as a month", {"-C", "2"}, {"-C", "2/15"}},
        {"a month with a leading zero", {"-C", "02"}, {"-C", "2"}},
        {"-H and -A without a selection leave the listing", {"-H", "-A", "2/1"}, {"2/1"}},
    };
    // The trace also covers the expectations inside output_of, so a run that fails is reported
    // with its label.
    for (const auto &c : same) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(output_of(c.args), output_of(c.same_as));
    }
    // Equality alone would also hold if an option were ignored on both sides, so these pairs show
    // that it has an effect: "-HA is -H only" means little unless -H changes the report. Separate
    // -H and -A arguments must differ from -H alone, the opposite of the joined "-HA". The
    // -n99999999999 pair shows that the huge value is not cut down to 47 games or fewer.
    struct {
        const char *name;
        std::vector<std::string> args, differs_from;
    } const differ[] = {
        {"a team selects", {"bos", "2/1"}, {"2/1"}},
        {"a division selects", {"nea", "2/1"}, {"bos", "2/1"}},
        {"-H filters", {"-H", "bos", "2/1"}, {"bos", "2/1"}},
        {"-A filters", {"-A", "bos", "2/1"}, {"bos", "2/1"}},
        {"-H and -A as two arguments set both", {"-H", "-A", "bos", "2/1"}, {"-H", "bos", "2/1"}},
        {"-n counts", {"-n5", "bos", "2/1"}, {"bos", "2/1"}},
        {"a negative -n is accepted", {"-n-2", "bos", "2/1"}, {"bos", "2/1"}},
        {"a large -n is more games", {"-n99999999999", "bos", "1/20"}, {"-n47", "bos", "1/20"}},
        {"-C draws calendars", {"-C", "2"}, {"2/1"}},
        {"the order of two teams", {"bos", "buf", "1/20"}, {"buf", "bos", "1/20"}},
    };
    // A difference is all that is asked for; what the reports contain is not checked here.
    for (const auto &c : differ) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(output_of(c.args), output_of(c.differs_from));
    }
}

// The same code twice fills both slots; a lone code reports from today.
TEST(Options, SelectionSlots)
{
    // A repeated code is not merged with the first: it becomes the second side of a two-team
    // query, so the report must differ from that for "bos" alone. The -t form has to fill the same
    // two slots.
    std::string twice = output_of({"bos", "bos", "2/1"});
    EXPECT_NE(twice, output_of({"bos", "2/1"}));
    EXPECT_EQ(output_of({"-tbos", "-tbos", "2/1"}), twice);
    // With no date the report starts from today, so the clock is set to 1 February 1995 to make
    // the run comparable with an explicit 2/1. Without that, the result would depend on the day
    // the test is run.
    EXPECT_EQ(output_of({"-tbos"}, faketime_env("1995-02-01 12:00:00")), output_of({"bos", "2/1"}));
}

// A code that names both a team and a division selects the team.
TEST(Options, TeamsBeforeDivisions)
{
    // Does the work of output_of for the fixture program, where "one" is the code of both the team
    // Oneida and the division One. The arguments are taken by value because the program name is
    // inserted in front of them.
    auto run = [](std::vector<std::string> args) {
        args.insert(args.begin(), "schedule");
        run_result r = run_program(PROGRAM_fixture_usage_no_periods, args);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
        return r.out;
    };
    // The prefixed forms serve as references, since -t and -d each force one meaning. Both checks
    // are needed: if the team and division reports were identical, the equality would not show
    // which of the two was chosen.
    EXPECT_EQ(run({"one", "1/20"}), run({"-tone", "1/20"}));
    EXPECT_NE(run({"one", "1/20"}), run({"-done", "1/20"}));
}
