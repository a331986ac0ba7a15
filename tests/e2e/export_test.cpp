// Export mode (-o) as a user sees it: the option and its message, one document
// per run whatever the arguments, each game once and in date order, answers on
// standard error, and the exact documents of a season whose texts need escaping.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "runner.h"

// Runs built schedule programs with -o options and checks what they print and their exit status.
// Tables of cases go through check_cases, each with its name, arguments, expected standard output,
// expected standard error and status. Tests that compare runs with each other, pick a value out of
// a document or need a clock or output of their own call run_program and examine the run_result.
// Argument lists for run_program begin with the program's name, while those in the tables leave it
// out. The tests share only constants and the reader of expected files, so they can run in any
// order.
static std::string expected_file(const std::string &name)
{
    // Binary mode keeps the CR LF line ends that the comparison depends on. A file that cannot be
    // opened yields an empty text, so it shows up as a mismatch with the program's output.
    std::ifstream in(std::string(EXPORT_EXPECTED_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each row built on this header has nine fields, so a game without a note ends in a comma before
// its CR LF. The header alone is the whole document when no game is selected.
static const char CSV_HEADER[] =
    "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,note\r\n";

TEST(Export, BadFormat)
{
    // The cases differ only in their arguments and in the value quoted by the message. Each
    // expects nothing on standard output and status 1.
    auto fail = [](const char *name, std::vector<std::string> args, const char *value) {
        return program_case{
            name, std::move(args), "",
            std::string("schedule: bad or missing value for -o: \"") + value + "\"\n", 1};
    };
    // A format must be attached to -o: in "-o 1/20" the value reported is empty, not "1/20".
    // Matching is exact, so neither the longer "jsonx" nor the shortened "cs" passes. The -v after
    // "-ocs" must leave no trace in the output.
    check_cases(PROGRAM_schedule_orlune,
                {
                    fail("-o alone", {"-o", "1/20"}, ""),
                    fail("a detached value", {"-o", "ics"}, ""),
                    fail("an unknown format", {"-oxml", "1/20"}, "xml"),
                    fail("formats are lowercase", {"-oICS"}, "ICS"),
                    fail("the whole value counts", {"-ojsonx"}, "jsonx"),
                    fail("a bad format ends the options at once", {"bos", "-ocs", "-v"}, "cs"),
                });
}

TEST(Export, OneDocumentOfTheSelectedGames)
{
    // Two cases expect this same document: -n2 from 1/20, and -n2 with no date, which counts from
    // the first game of the season.
    std::string anaheim_two = std::string(CSV_HEADER) +
                              "1995-01-20,Friday,ana,Anaheim,Mighty Ducks,edm,Edmonton,Oilers,\r\n"
                              "1995-01-21,Saturday,ana,Anaheim,Mighty Ducks,wpg,Winnipeg,Jets,\r\n";
    // With -n2 the date 1/21 selects the games of 1/21 and 1/23, and 1/20 selects those of 1/20
    // and 1/21. The document holds three rows, not four, sorted although the later date was given
    // first. Dates and months that cannot be used cost one message each, in the order given, while
    // the remaining arguments are still exported and the status stays 0.
    check_cases(
        PROGRAM_schedule_orlune,
        {
            {"two teams at home",
             {"-ocsv", "-H", "edm", "ana", "1/20"},
             std::string(CSV_HEADER) +
                 "1995-01-20,Friday,ana,Anaheim,Mighty Ducks,edm,Edmonton,Oilers,\r\n"
                 "1995-02-12,Sunday,ana,Anaheim,Mighty Ducks,edm,Edmonton,Oilers,\r\n",
             "",
             0},
            {"-n counts as in the text report",
             {"-ocsv", "-n2", "ana", "1/20"},
             anaheim_two,
             "",
             0},
            {"a game selected twice is written once",
             {"-ocsv", "-n2", "ana", "1/21", "1/20"},
             std::string(CSV_HEADER) +
                 "1995-01-20,Friday,ana,Anaheim,Mighty Ducks,edm,Edmonton,Oilers,\r\n"
                 "1995-01-21,Saturday,ana,Anaheim,Mighty Ducks,wpg,Winnipeg,Jets,\r\n"
                 "1995-01-23,Monday,edm,Edmonton,Oilers,ana,Anaheim,Mighty Ducks,\r\n",
             "",
             0},
            {"whole season with -n given", {"-ocsv", "-n2", "ana"}, anaheim_two, "", 0},
            {"a date outside the season: its answer on standard error",
             {"-ocsv", "5/4"},
             CSV_HEADER,
             "schedule: The Orlune 94-95 lockout update season runs from 1/20 - 5/3\n",
             0},
            {"no games: an empty document",
             {"-ojson", "dal", "5/2"},
             "{\n  \"season\": \"Orlune 94-95 lockout update\",\n"
             "  \"selection\": {\"text\": \"Stars games\", \"first\": {\"type\": \"team\", "
             "\"code\": \"dal\", \"name\": \"Stars\"}, \"second\": null, \"home_only\": false, "
             "\"away_only\": false},\n  \"games\": []\n}\n",
             "",
             0},
            {"bad dates keep their messages",
             {"-ocsv", "-n1", "ana", "2/29", "x", "1/20"},
             std::string(CSV_HEADER) +
                 "1995-01-20,Friday,ana,Anaheim,Mighty Ducks,edm,Edmonton,Oilers,\r\n",
             "schedule: bad day in date: 2/29\n"
             "schedule: bad date: x...format is \"mm/dd\"\n",
             0},
            {"a month outside the season",
             {"-ocsv", "-C", "dal", "6", "13", "5"},
             std::string(CSV_HEADER) +
                 "1995-05-01,Monday,dal,Dallas,Stars,sjs,San Jose,Sharks,\r\n",
             "schedule: month not during season: 6\nschedule: bad month number: 13\n",
             0},
        });
}

// The export names its selection in the words of the text reports' headings:
// the JSON selection text and the iCalendar name say what "Upcoming ..." says,
// its first word capitalised.
TEST(Export, SelectionTextIsTheHeadingsWording)
{
    // Given both -H and -A, two different divisions get the "home to" wording. A division against
    // itself is worded without a direction, even with -A.
    const struct {
        std::vector<std::string> selection;
        std::string text;
    } cases[] = {
        {{"bos"}, "Bruins games"},
        {{"-H", "bos"}, "Bruins home games"},
        {{"-A", "pac"}, "Pacific division away games"},
        {{"bos", "phl"}, "Games between the Bruins and the Flyers"},
        {{"-H", "bos", "phl"}, "Games for the Bruins home to the Flyers"},
        {{"-A", "pac", "edm"}, "Games for the Oilers away at Pacific division teams"},
        {{"nea", "atl"}, "Games between Northeast division teams and Atlantic division teams"},
        {{"-H", "-A", "nea", "atl"},
         "Games for Northeast division teams home to Atlantic division teams"},
        {{"-A", "atl", "atl"}, "Games between Atlantic division teams"},
    };
    // The value of a JSON member or of an iCalendar property, its folds undone.
    auto value_after = [](std::string document, const std::string &name, const std::string &end) {
        // A fold is CR LF and a space, three characters, put into long iCalendar lines. Removing
        // them first lets a long name be compared in one piece: "Atlan", a fold and "tic" become
        // "Atlantic" again.
        for (size_t fold; (fold = document.find("\r\n ")) != std::string::npos;)
            document.erase(fold, 3);
        size_t at = document.find(name);
        // A missing name comes back as readable text, so the failed comparison says what was not
        // found instead of cutting at a meaningless position.
        if (at == std::string::npos)
            return std::string("no ") + name;
        at += name.size();
        // The value runs up to the first end mark. Without one, substr stops at the end of the
        // document.
        return document.substr(at, document.find(end, at) - at);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The option goes before the selection and the date after it, as in "schedule -ojson -H
        // bos 1/20". The three runs of a case therefore differ only in their -o option.
        auto run = [&](std::vector<std::string> front) {
            front.insert(front.begin(), "schedule");
            front.insert(front.end(), c.selection.begin(), c.selection.end());
            front.push_back("1/20");
            return run_program(PROGRAM_schedule_orlune, front).out;
        };
        std::string heading = run({});
        // Only a leading "Games " is lowered, giving "Upcoming games between ...". Texts that
        // begin with a team or division, such as "Bruins games", keep their capital.
        std::string words = c.text.rfind("Games ", 0) == 0 ? "g" + c.text.substr(1) : c.text;
        EXPECT_EQ(heading.substr(0, heading.find('\n')), "Upcoming " + words + "...");
        EXPECT_EQ(value_after(run({"-ojson"}), "\"selection\": {\"text\": \"", "\""), c.text);
        // The CR LF before NAME: ties the match to the start of a line. Without it, the end of
        // X-WR-CALNAME: would match too.
        EXPECT_EQ(value_after(run({"-oics"}), "\r\nNAME:", "\r\n"),
                  "Orlune 94-95 lockout update: " + c.text);
    }
}

// A season with periods: a week past the last is answered on standard error.
TEST(Export, PeriodAnswersOnStandardError)
{
    // Each week past the end gets its own line, repeated even though the text is the same, and the
    // document is still written with its header.
    run_result r = run_program(PROGRAM_fixture_period_weeks, {"schedule", "-ocsv", "99", "16"});
    EXPECT_EQ(r.out, CSV_HEADER);
    EXPECT_EQ(r.err, "schedule: The Orlune 94-95 lockout update season has only 15 weeks\n"
                     "schedule: The Orlune 94-95 lockout update season has only 15 weeks\n");
    EXPECT_EQ(r.status, 0);
    // Week 1 given twice must equal its seven days given one by one, which checks both the span of
    // the week and that repeated games are dropped.
    run_result week = run_program(PROGRAM_fixture_period_weeks, {"schedule", "-ocsv", "1", "1"});
    run_result days =
        run_program(PROGRAM_fixture_period_weeks,
                    {"schedule", "-ocsv", "1/20", "1/21", "1/22", "1/23", "1/24", "1/25", "1/26"});
    EXPECT_EQ(week.out, days.out);
}

// Without a date the export is the whole season, whatever today is.
TEST(Export, WholeSeasonDoesNotDependOnToday)
{
    // One clock stands inside the season, which runs from 1/20 to 5/3, and the other decades after
    // it.
    run_result in_season = run_program(PROGRAM_schedule_orlune, {"schedule", "-oics", "bos"},
                                       faketime_env("1995-02-01 12:00:00"));
    run_result after = run_program(PROGRAM_schedule_orlune, {"schedule", "-oics", "bos"},
                                   faketime_env("2026-12-16 12:00:00"));
    EXPECT_EQ(in_season.out, after.out);
    EXPECT_EQ(in_season.err, "");
    EXPECT_EQ(after.err, "");
    // Two empty documents would also be equal, so the events are counted. Searching on from at + 1
    // moves past each match, and END:VEVENT does not contain the searched text.
    size_t events = 0;
    for (size_t at = in_season.out.find("BEGIN:VEVENT"); at != std::string::npos;
         at = in_season.out.find("BEGIN:VEVENT", at + 1))
        events++;
    EXPECT_EQ(events, 48u);
}

// Commas, semicolons, quotes, backslashes, letters outside ASCII, a name of 60
// characters, notes, a title with '/' and a new year: the exact documents.
TEST(Export, TextsThatNeedEscaping)
{
    // The format serves as both the option's value and the expected file's extension: "ics" runs
    // -oics and is compared with strings.ics.
    for (const char *format : {"ics", "json", "csv"}) {
        SCOPED_TRACE(format);
        run_result r =
            run_program(PROGRAM_fixture_export_strings, {"schedule", std::string("-o") + format});
        EXPECT_EQ(r.out, expected_file(std::string("strings.") + format));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Export, WriteErrors)
{
    // Standard output goes to a device that is always full, so a document that cannot be written
    // must end in a message and status 1, not in silent success.
    run_setup full{output_to::full_device, false};
    run_result r = run_program(PROGRAM_schedule_orlune, {"schedule", "-ojson"}, {}, full);
    EXPECT_EQ(r.err, "schedule: write error: No space left on device\n");
    EXPECT_EQ(r.status, 1);
}

// Control characters, which only a season written as C++ can hold: iCalendar
// writes a line break (LF, CR LF or CR) as \n and has no form for the others
// but the tab; JSON escapes each; CSV quotes a field with a line break.
TEST(Export, ControlCharacters)
{
    check_cases(
        PROGRAM_fixture_export_control,
        {
            {"ics",
             {"-oics"},
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//schedule//Sports schedule program "
             "3.3//EN\r\nCALSCALE:GREGORIAN\r\nNAME:Control\ttest: All games\r\n"
             "X-WR-CALNAME:Control\ttest: All games\r\n"
             "BEGIN:VEVENT\r\nUID:aaa-bbb-1@Control.09test\r\n"
             "DTSTAMP:20000101T000000Z\r\nDTSTART;VALUE=DATE:20000101\r\n"
             "DTEND;VALUE=DATE:20000102\r\nSUMMARY:Line\\nBreak at Carriage\\nReturn\r\n"
             "LOCATION:Carriage\\nReturn\r\nDESCRIPTION:two\\nlines\\, \"quoted\"\\n\r\n"
             "CATEGORIES:Tab\tName,BellRing\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
             "BEGIN:VEVENT\r\nUID:bbb-aaa-1@Control.09test\r\n"
             "DTSTAMP:20000101T000000Z\r\nDTSTART;VALUE=DATE:20000102\r\n"
             "DTEND;VALUE=DATE:20000103\r\nSUMMARY:Carriage\\nReturn at Line\\nBreak\r\n"
             "LOCATION:Line\\nBreak\r\nCATEGORIES:BellRing,Tab\tName\r\nTRANSP:TRANSPARENT\r\n"
             "END:VEVENT\r\nEND:VCALENDAR\r\n",
             "",
             0},
            {"json",
             {"-ojson"},
             "{\n  \"season\": \"Control\\ttest\",\n  \"selection\": {\"text\": \"All games\", "
             "\"first\": null, \"second\": null, \"home_only\": false, \"away_only\": false},\n"
             "  \"games\": [\n"
             "    {\"date\": \"2000-01-01\", \"weekday\": \"Saturday\", \"visitor\": {\"code\": "
             "\"aaa\", \"city\": \"Line\\nBreak\", \"name\": \"Tab\\tName\"}, \"host\": "
             "{\"code\": \"bbb\", \"city\": \"Carriage\\rReturn\", \"name\": "
             "\"Bell\\u0001Ring\"}, \"note\": \"two\\nlines, \\\"quoted\\\"\\r\\n\"},\n"
             "    {\"date\": \"2000-01-02\", \"weekday\": \"Sunday\", \"visitor\": {\"code\": "
             "\"bbb\", \"city\": \"Carriage\\rReturn\", \"name\": \"Bell\\u0001Ring\"}, "
             "\"host\": {\"code\": \"aaa\", \"city\": \"Line\\nBreak\", \"name\": "
             "\"Tab\\tName\"}, \"note\": null}\n  ]\n}\n",
             "",
             0},
            {"csv",
             {"-ocsv"},
             std::string(CSV_HEADER) +
                 "2000-01-01,Saturday,aaa,\"Line\nBreak\",Tab\tName,bbb,\"Carriage\rReturn\","
                 "Bell\x01"
                 "Ring,\"two\nlines, \"\"quoted\"\"\r\n\"\r\n"
                 "2000-01-02,Sunday,bbb,\"Carriage\rReturn\",Bell\x01"
                 "Ring,aaa,\"Line\nBreak\",Tab\tName,\r\n",
             "",
             0},
        });
}
