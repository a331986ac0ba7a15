// The next games of a selection: the five kinds, the -H and -A filters, the -n
// limit and the season's end, as a user sees them.
#include <gtest/gtest.h>

#include "runner.h"

// Every example the reports are specified by, with this build's season.
TEST(Upcoming, WorkedExamples)
{
    // Each row holds a name, the arguments, the expected standard output, the expected standard
    // error and the exit status. Without -n a report stops at three games, but only at the end of
    // a day: "pac" from 1/20 prints five, since all five fall on that Friday. "-H edm ana" prints
    // two because the season ends before a third. A selection with no games still prints its
    // title, then "No games scheduled.", with status 0, even for a negative limit. The day text is
    // padded to 18 characters, so "Friday, 1/20:" (13) takes five spaces and "Monday, 5/1:" (12)
    // takes six.
    check_cases(PROGRAM_schedule_orlune,
                {
                    {"one team",
                     {"ana", "1/20"},
                     "Upcoming Mighty Ducks games...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Saturday, 1/21:   Anaheim at Winnipeg\n"
                     "     Monday, 1/23:     Edmonton at Anaheim\n",
                     "",
                     0},
                    {"one team home",
                     {"-H", "ana", "1/20"},
                     "Upcoming Mighty Ducks home games...\n"
                     "     Monday, 1/23:     Edmonton at Anaheim\n"
                     "     Wednesday, 1/25:  Dallas at Anaheim\n"
                     "     Friday, 1/27:     Winnipeg at Anaheim\n",
                     "",
                     0},
                    {"a division finishes its day past the limit",
                     {"pac", "1/20"},
                     "Upcoming Pacific division games...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Friday, 1/20:     Calgary at Winnipeg\n"
                     "     Friday, 1/20:     Dallas at Vancouver\n"
                     "     Friday, 1/20:     St. Louis at San Jose\n"
                     "     Friday, 1/20:     Toronto at Los Angeles\n",
                     "",
                     0},
                    {"team and division",
                     {"edm", "pac", "1/20"},
                     "Upcoming games between the Oilers and Pacific division teams...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Sunday, 1/22:     Edmonton at Los Angeles\n"
                     "     Monday, 1/23:     Edmonton at Anaheim\n",
                     "",
                     0},
                    {"division and team: the team still comes first",
                     {"pac", "edm", "1/20"},
                     "Upcoming games between the Oilers and Pacific division teams...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Sunday, 1/22:     Edmonton at Los Angeles\n"
                     "     Monday, 1/23:     Edmonton at Anaheim\n",
                     "",
                     0},
                    {"two teams home, up to the season's end",
                     {"-H", "edm", "ana", "1/20"},
                     "Upcoming games for the Oilers home to the Mighty Ducks...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Sunday, 2/12:     Anaheim at Edmonton\n",
                     "",
                     0},
                    {"two divisions away",
                     {"-A", "pac", "ctl", "1/20"},
                     "Upcoming games for Pacific division teams away at Central division teams...\n"
                     "     Friday, 1/20:     Calgary at Winnipeg\n"
                     "     Saturday, 1/21:   Anaheim at Winnipeg\n"
                     "     Sunday, 1/22:     Calgary at Detroit\n",
                     "",
                     0},
                    {"near the season's end",
                     {"ana", "4/30"},
                     "Upcoming Mighty Ducks games...\n"
                     "     Sunday, 4/30:     Anaheim at Los Angeles\n"
                     "     Monday, 5/1:      St. Louis at Anaheim\n"
                     "     Wednesday, 5/3:   Toronto at Anaheim\n",
                     "",
                     0},
                    {"after the team's last game",
                     {"dal", "5/2"},
                     "Upcoming Stars games...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                    {"the same team twice",
                     {"ana", "ana", "1/20"},
                     "Upcoming games between the Mighty Ducks and the Mighty Ducks...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                    {"negative limit scans no day",
                     {"-n-1", "ana", "1/20"},
                     "Upcoming Mighty Ducks games...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                });
}

// What -H, -A and both select, for each kind of selection.
TEST(Upcoming, FlagsSelectHomeOrAwayGames)
{
    // For two teams or two divisions, -H and -A speak of the first argument. For a team with a
    // division they speak of the team in either order, so "-H pac edm" lists games in Edmonton. A
    // game inside one division passes either flag: Anaheim at Edmonton is under both "-H pac" and
    // "-A pac". Both flags together keep the home title and select nothing. That is not the
    // overlap of the two filters, as "nea" shows: Ottawa at Hartford on 1/25 has a Northeast host
    // and a Northeast visitor, and is still not listed. "pac ctl" leaves out Anaheim at Edmonton,
    // whose teams are both Pacific.
    check_cases(PROGRAM_schedule_orlune,
                {
                    {"one team away",
                     {"-A", "ana", "1/20"},
                     "Upcoming Mighty Ducks away games...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Saturday, 1/21:   Anaheim at Winnipeg\n"
                     "     Tuesday, 1/31:    Anaheim at St. Louis\n",
                     "",
                     0},
                    {"one team both",
                     {"-H", "-A", "ana", "1/20"},
                     "Upcoming Mighty Ducks home games...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                    {"one division home: its hosts",
                     {"-H", "pac", "1/20"},
                     "Upcoming Pacific division home games...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Friday, 1/20:     Dallas at Vancouver\n"
                     "     Friday, 1/20:     St. Louis at San Jose\n"
                     "     Friday, 1/20:     Toronto at Los Angeles\n",
                     "",
                     0},
                    {"one division away: its visitors",
                     {"-A", "pac", "1/20"},
                     "Upcoming Pacific division away games...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Friday, 1/20:     Calgary at Winnipeg\n"
                     "     Saturday, 1/21:   Anaheim at Winnipeg\n",
                     "",
                     0},
                    {"one division both",
                     {"-H", "-A", "nea", "1/20"},
                     "Upcoming Northeast division home games...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                    {"two teams",
                     {"bos", "nyr", "1/20"},
                     "Upcoming games between the Bruins and the Rangers...\n"
                     "     Monday, 1/23:     Boston at NY Rangers\n"
                     "     Saturday, 4/1:    NY Rangers at Boston\n"
                     "     Friday, 4/14:     Boston at NY Rangers\n",
                     "",
                     0},
                    {"two teams home: the second visits the first",
                     {"-H", "bos", "nyr", "1/20"},
                     "Upcoming games for the Bruins home to the Rangers...\n"
                     "     Saturday, 4/1:    NY Rangers at Boston\n"
                     "     Sunday, 4/23:     NY Rangers at Boston\n",
                     "",
                     0},
                    {"two teams away: the first visits the second",
                     {"-A", "bos", "nyr", "1/20"},
                     "Upcoming games for the Bruins away at the Rangers...\n"
                     "     Monday, 1/23:     Boston at NY Rangers\n"
                     "     Friday, 4/14:     Boston at NY Rangers\n",
                     "",
                     0},
                    {"two teams both",
                     {"-H", "-A", "bos", "nyr", "1/20"},
                     "Upcoming games for the Bruins home to the Rangers...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                    {"division and team home: the team's home games",
                     {"-H", "pac", "edm", "1/20"},
                     "Upcoming games for the Oilers home to Pacific division teams...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Friday, 2/10:     San Jose at Edmonton\n"
                     "     Sunday, 2/12:     Anaheim at Edmonton\n",
                     "",
                     0},
                    {"team and division away",
                     {"-A", "edm", "pac", "1/20"},
                     "Upcoming games for the Oilers away at Pacific division teams...\n"
                     "     Sunday, 1/22:     Edmonton at Los Angeles\n"
                     "     Monday, 1/23:     Edmonton at Anaheim\n"
                     "     Tuesday, 2/7:     Edmonton at Vancouver\n",
                     "",
                     0},
                    {"division and team away",
                     {"-A", "pac", "edm", "1/20"},
                     "Upcoming games for the Oilers away at Pacific division teams...\n"
                     "     Sunday, 1/22:     Edmonton at Los Angeles\n"
                     "     Monday, 1/23:     Edmonton at Anaheim\n"
                     "     Tuesday, 2/7:     Edmonton at Vancouver\n",
                     "",
                     0},
                    {"team and division both",
                     {"-H", "-A", "edm", "pac", "1/20"},
                     "Upcoming games for the Oilers home to Pacific division teams...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                    {"two divisions",
                     {"pac", "ctl", "1/20"},
                     "Upcoming games between Pacific division teams and Central division teams...\n"
                     "     Friday, 1/20:     Calgary at Winnipeg\n"
                     "     Friday, 1/20:     Dallas at Vancouver\n"
                     "     Friday, 1/20:     St. Louis at San Jose\n"
                     "     Friday, 1/20:     Toronto at Los Angeles\n",
                     "",
                     0},
                    {"two divisions home: the second visits the first",
                     {"-H", "pac", "ctl", "1/20"},
                     "Upcoming games for Pacific division teams home to Central division teams...\n"
                     "     Friday, 1/20:     Dallas at Vancouver\n"
                     "     Friday, 1/20:     St. Louis at San Jose\n"
                     "     Friday, 1/20:     Toronto at Los Angeles\n",
                     "",
                     0},
                    {"two divisions both",
                     {"-H", "-A", "pac", "ctl", "1/20"},
                     "Upcoming games for Pacific division teams home to Central division teams...\n"
                     "No games scheduled.\n",
                     "",
                     0},
                });
}

// The same division twice lists every game within it, whatever the flags.
TEST(Upcoming, SameDivisionTwiceIgnoresFlags)
{
    // One text serves all four rows, so a flag that changed either the title or the games would
    // fail its row. The title is worded for this kind alone and says neither home nor away. 1/25
    // brings one game and 1/27 two more, which reaches the usual limit of three exactly at the end
    // of a day. A division given twice does find games, unlike a team given twice, because its
    // teams play each other while no team plays itself.
    const std::string within = "Upcoming games between Northeast division teams...\n"
                               "     Wednesday, 1/25:  Ottawa at Hartford\n"
                               "     Friday, 1/27:     Ottawa at Pittsburgh\n"
                               "     Friday, 1/27:     Quebec at Buffalo\n";
    // In a game within one division the host and the visitor both belong to it, so home and away
    // cannot tell one such game from another. The last row matters most: for the other kinds of
    // selection -H with -A ends in "No games scheduled.", so this kind has to be told apart before
    // the flags are applied. The -H and -A rows guard the title too, which for two different
    // divisions would turn to "home to" or "away at".
    check_cases(PROGRAM_schedule_orlune,
                {
                    {"no flag", {"nea", "nea", "1/20"}, within, "", 0},
                    {"-H", {"-H", "nea", "nea", "1/20"}, within, "", 0},
                    {"-A", {"-A", "nea", "nea", "1/20"}, within, "", 0},
                    {"both", {"-H", "-A", "nea", "nea", "1/20"}, within, "", 0},
                });
}

// The limit counts games but is applied between days, so a day once begun is listed in full. With
// -n1, "pac" from 1/20 prints five games, the whole of that Friday. With -n2, "ctl" from 1/21
// prints the three games of that Saturday and nothing from later days. The other end of a scan is
// the season's last day, 5/3, which is itself included: "bos" from 5/3 still finds its game at
// Montreal. A change that cut the list at the exact count, or stopped a day early, would fail
// here.
TEST(Upcoming, LimitAndSeasonEnd)
{
    // 2147483647 is the largest 32-bit int, so arithmetic that added to the limit could overflow.
    // 4294967295 is one less than 2 to the 32nd: cut down to 32 bits it would become -1, and a
    // negative limit scans no day, so the Rangers report would be empty instead of listing three
    // games. In the last row the dates are answered in the order given, not sorted. 5/4, a day
    // past the end, gets the season's range on standard output in place of a report, with status
    // 0, and does not stop the dates after it. The count starts afresh for each date: 1/20 prints
    // its one game although 5/3 already printed one.
    check_cases(PROGRAM_schedule_orlune,
                {
                    {"-n1 still finishes the first day",
                     {"-n1", "pac", "1/20"},
                     "Upcoming Pacific division games...\n"
                     "     Friday, 1/20:     Anaheim at Edmonton\n"
                     "     Friday, 1/20:     Calgary at Winnipeg\n"
                     "     Friday, 1/20:     Dallas at Vancouver\n"
                     "     Friday, 1/20:     St. Louis at San Jose\n"
                     "     Friday, 1/20:     Toronto at Los Angeles\n",
                     "",
                     0},
                    {"-n2 stops after the day that reaches it",
                     {"-n2", "ctl", "1/21"},
                     "Upcoming Central division games...\n"
                     "     Saturday, 1/21:   Anaheim at Winnipeg\n"
                     "     Saturday, 1/21:   St. Louis at Vancouver\n"
                     "     Saturday, 1/21:   Toronto at San Jose\n",
                     "",
                     0},
                    {"a large limit runs to the last day",
                     {"-n2147483647", "edm", "ana", "4/1"},
                     "Upcoming games between the Oilers and the Mighty Ducks...\n"
                     "     Wednesday, 4/5:   Edmonton at Anaheim\n",
                     "",
                     0},
                    {"a limit past the int range is as large as an int gets",
                     {"-n4294967295", "nyr", "4/28"},
                     "Upcoming Rangers games...\n"
                     "     Friday, 4/28:     NY Islanders at NY Rangers\n"
                     "     Sunday, 4/30:     NY Rangers at Philadelphia\n"
                     "     Tuesday, 5/2:     Florida at NY Rangers\n",
                     "",
                     0},
                    {"starting on the last day",
                     {"bos", "5/3"},
                     "Upcoming Bruins games...\n"
                     "     Wednesday, 5/3:   Boston at Montreal\n",
                     "",
                     0},
                    {"one report per date",
                     {"-n1", "bos", "5/3", "5/4", "1/20"},
                     "Upcoming Bruins games...\n"
                     "     Wednesday, 5/3:   Boston at Montreal\n"
                     "The Orlune 94-95 lockout update season runs from 1/20 - 5/3\n"
                     "Upcoming Bruins games...\n"
                     "     Sunday, 1/22:     Philadelphia at Boston\n",
                     "",
                     0},
                });
}

// A note letter in the host's cell ends the game line; the longest day text
// (Wednesday, 12/31:) is followed by one space.
TEST(Upcoming, NoteAndLongestDayText)
{
    // In "Corby at Dover at Hamilton" the host is Dover, and "at Hamilton" is the note's text, set
    // after the host with one space. "Wednesday, 12/31:" is 17 characters and the day column is
    // 18, so one space is all that remains; a narrower column would run the day into the visitor's
    // name. The second row needs days taken in season order, not by month number: 6/7 comes before
    // 1/2 because this season runs over the new year. Each selection has only two games left,
    // fewer than the usual three, so both scans go on to the season's end and stop there without a
    // message.
    check_cases(PROGRAM_fixture_newyear, {
                                             {"note",
                                              {"cor", "12/31"},
                                              "Upcoming Cougars games...\n"
                                              "     Wednesday, 12/31: Corby at Dover at Hamilton\n"
                                              "     Saturday, 1/10:   Dover at Corby\n",
                                              "",
                                              0},
                                             {"across the new year to the season's end",
                                              {"eas", "6/7"},
                                              "Upcoming Eastern division games...\n"
                                              "     Saturday, 6/7:    Avon at Brill\n"
                                              "     Friday, 1/2:      Brill at Avon\n",
                                              "",
                                              0},
                                         });
}
