// The league's day listing, as a user sees it: this build's days, and the
// fixture seasons for note letters, date notes and grid rows whose halves
// disagree.
#include "runner.h"

#include <gtest/gtest.h>

// Runs three builds of the schedule program with dates as arguments and compares the whole of
// standard output, standard error and the exit status with texts written out in full. A case holds
// its label, the arguments, both expected outputs and the status, and check_cases runs the list
// against one program. The four constants are complete day listings, so a case with several dates
// expects them joined in the order of its arguments. In a listing the visitor's city is padded to
// 15 columns before "at", and the rows follow the order of the visitors, not of the hosts.
static const char FIRST_DAY[] = "Orlune 94-95 lockout update schedule for Friday, 1/20...\n"
                                "     Anaheim        at Edmonton\n"
                                "     Buffalo        at NY Rangers\n"
                                "     Calgary        at Winnipeg\n"
                                "     Chicago        at Detroit\n"
                                "     Dallas         at Vancouver\n"
                                "     Pittsburgh     at Tampa Bay\n"
                                "     St. Louis      at San Jose\n"
                                "     Toronto        at Los Angeles\n";

// Edmonton hosts team 0, Anaheim: the game stands where its visitor's index falls.
static const char HOST_ZERO_DAY[] = "Orlune 94-95 lockout update schedule for Monday, 1/23...\n"
                                    "     Boston         at NY Rangers\n"
                                    "     Chicago        at Winnipeg\n"
                                    "     Edmonton       at Anaheim\n"
                                    "     Pittsburgh     at Florida\n";

// The two longest cities as visitors: three spaces before "at".
static const char LONG_CITIES_DAY[] = "Orlune 94-95 lockout update schedule for Tuesday, 1/31...\n"
                                      "     Anaheim        at St. Louis\n"
                                      "     Buffalo        at New Jersey\n"
                                      "     Montreal       at Tampa Bay\n"
                                      "     NY Islanders   at Florida\n"
                                      "     Philadelphia   at Quebec\n";

// The date is the same 5/3 that ends the season line expected for 5/4, so the pair pins the
// boundary: 5/3 still gets a listing, one day later gets only the range. Ten games make this the
// longest of the four listings. A change to the season's end must change this text, its date
// argument and the range line together.
static const char LAST_DAY[] = "Orlune 94-95 lockout update schedule for Wednesday, 5/3...\n"
                               "     Boston         at Montreal\n"
                               "     Detroit        at St. Louis\n"
                               "     Edmonton       at Calgary\n"
                               "     Florida        at Pittsburgh\n"
                               "     Hartford       at Quebec\n"
                               "     Los Angeles    at Chicago\n"
                               "     New Jersey     at Buffalo\n"
                               "     Ottawa         at Tampa Bay\n"
                               "     Toronto        at Anaheim\n"
                               "     Vancouver      at San Jose\n";

// Every case here ends with status 0, even those with unusable dates: a bad date costs only its
// own listing, and the dates after it are still answered.
TEST(DayListing, DaysOfThisBuild)
{
    // In the last case 1/23 and 1/20 print their listings and 5/4, a real date outside the season,
    // prints the season's range between them, all on standard output. 2/29 goes to standard error
    // because this season's dates from January on fall in 1995, which has no leap day, and feb/1
    // goes there because it is not in the mm/dd form. The two streams are compared separately, so
    // the expected texts fix the order within a stream but not between them. "01/20" shares
    // FIRST_DAY with "1/20", so the heading must print the date without the zero.
    check_cases(
        PROGRAM_schedule_orlune,
        {
            {"first day", {"1/20"}, FIRST_DAY, "", 0},
            {"leading zeros", {"01/20"}, FIRST_DAY, "", 0},
            {"host zero", {"1/23"}, HOST_ZERO_DAY, "", 0},
            {"long cities", {"1/31"}, LONG_CITIES_DAY, "", 0},
            {"last day", {"5/3"}, LAST_DAY, "", 0},
            {"several dates in argument order",
             {"1/31", "1/20", "1/23"},
             std::string(LONG_CITIES_DAY) + FIRST_DAY + HOST_ZERO_DAY,
             "",
             0},
            {"bad dates among good ones",
             {"1/23", "2/29", "5/4", "1/20", "feb/1"},
             std::string(HOST_ZERO_DAY) +
                 "The Orlune 94-95 lockout update season runs from 1/20 - 5/3\n" + FIRST_DAY,
             "schedule: bad day in date: 2/29\n"
             "schedule: bad date: feb/1...format is \"mm/dd\"\n",
             0},
        });
}

// The fixture day_notes: teams Alpha to Echo Springs, 3/1 to 3/8/1995.
TEST(DayListing, NotesAndOddRows)
{
    // One half of a game is enough for a row: on 3/5 only the home cell gives Charlie at Delta,
    // and on 3/6 only the visitor's cell gives Echo Springs at Bravo. A cell that yields no game
    // leaves the day empty, and an empty day prints its date note if it has one, as on 3/2 and
    // 3/8, or the bare "No games scheduled", as on 3/3 and 3/4. On 3/7 the row of Bravo precedes
    // that of Echo Springs although the hosts, Charlie and Alpha, would sort the other way round.
    check_cases(PROGRAM_fixture_day_notes,
                {
                    {"note letters in host cells; a date note of a day with games is not shown",
                     {"3/1"},
                     "Notes test schedule for Wednesday, 3/1...\n"
                     "     Bravo          at Alpha (at Neutral Site)\n"
                     "     Delta          at Charlie (Exhibition)\n",
                     "",
                     0},
                    {"date note of a day without games",
                     {"3/2"},
                     "Notes test schedule for Thursday, 3/2...\n"
                     "     No games scheduled: All-Star Break\n",
                     "",
                     0},
                    {"row of dashes",
                     {"3/3"},
                     "Notes test schedule for Friday, 3/3...\n"
                     "     No games scheduled\n",
                     "",
                     0},
                    {"a cell that is no game",
                     {"3/4"},
                     "Notes test schedule for Saturday, 3/4...\n"
                     "     No games scheduled\n",
                     "",
                     0},
                    {"a home cell that no visitor names",
                     {"3/5"},
                     "Notes test schedule for Sunday, 3/5...\n"
                     "     Charlie        at Delta\n",
                     "",
                     0},
                    {"a visitor whose host's cell is '-'",
                     {"3/6"},
                     "Notes test schedule for Monday, 3/6...\n"
                     "     Echo Springs   at Bravo\n",
                     "",
                     0},
                    {"a visitor's letter past the last team names no one",
                     {"3/8"},
                     "Notes test schedule for Wednesday, 3/8...\n"
                     "     No games scheduled: Travel day\n",
                     "",
                     0},
                    {"visitor order",
                     {"3/7"},
                     "Notes test schedule for Tuesday, 3/7...\n"
                     "     Bravo          at Charlie\n"
                     "     Echo Springs   at Alpha\n",
                     "",
                     0},
                });
}

// The fixture wrap: 10/1/1995 to 4/30/1996, across a new year into a leap year.
TEST(DayListing, SeasonAcrossNewYear)
{
    // An argument carries no year, so the month has to choose it: 12/31 falls in 1995 and is a
    // Sunday, 1/1 falls in 1996 and is a Monday. A wrong year would show up as a wrong weekday.
    // 2/29 is accepted here because February belongs to 1996, while the season tested first
    // rejects it. Asking for 2/29 before 2/28 shows that the dates are not sorted. 9/30 and 5/1
    // lie one day outside either end, and three such dates give three range lines, not a single
    // merged one.
    check_cases(PROGRAM_fixture_wrap, {
                                          {"new year",
                                           {"12/31", "1/1"},
                                           "Wrap 95-96 schedule for Sunday, 12/31...\n"
                                           "     Bravo          at Alpha\n"
                                           "     Charlie        at Delta\n"
                                           "Wrap 95-96 schedule for Monday, 1/1...\n"
                                           "     Alpha          at Bravo\n"
                                           "     Delta          at Charlie\n",
                                           "",
                                           0},
                                          {"leap day of the end year",
                                           {"2/29", "2/28"},
                                           "Wrap 95-96 schedule for Thursday, 2/29...\n"
                                           "     Bravo          at Alpha\n"
                                           "Wrap 95-96 schedule for Wednesday, 2/28...\n"
                                           "     No games scheduled\n",
                                           "",
                                           0},
                                          {"first and last day",
                                           {"10/1", "4/30"},
                                           "Wrap 95-96 schedule for Sunday, 10/1...\n"
                                           "     Alpha          at Bravo\n"
                                           "Wrap 95-96 schedule for Tuesday, 4/30...\n"
                                           "     Delta          at Charlie\n",
                                           "",
                                           0},
                                          {"months between end and start",
                                           {"7/4", "9/30", "5/1"},
                                           "The Wrap 95-96 season runs from 10/1 - 4/30\n"
                                           "The Wrap 95-96 season runs from 10/1 - 4/30\n"
                                           "The Wrap 95-96 season runs from 10/1 - 4/30\n",
                                           "",
                                           0},
                                      });
}
