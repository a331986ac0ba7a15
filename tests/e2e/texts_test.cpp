// Season texts at the longest lengths the season compiler takes, some in
// two-byte letters, and texts holding "??!": every report shows them whole.
#include "runner.h"

#include <gtest/gtest.h>

namespace
{

const std::string TITLE = "Long text: a season title of the most bytes that seasonc takes, shown "
                          "whole in each report, as wide as a title may be, all of it";
const std::string CITY = "What\?\?! and \?\?/ and \?\?= in one city of 96 bytes, as long a city "
                         "as the season compiler takes it.";
const std::string NAME_A = "\xc3\x89quipes de Montr\xc3\xa9"
                           "al, Qu\xc3\xa9"
                           "bec et Trois-Rivi\xc3\xa8res r\xc3\xa9unies, avec L\xc3\xa9vis, "
                           "Sherbrooke, Saguenay, Rimouski et Gatineau, \xc3\xa0 la fin !";
const std::string NAME_B =
    "Brotherhood of the Very Long Hockey Team Name of Boston, Massachusetts, "
    "the Hub of the Universe, the champions of 1995, the end.";
const std::string DIV_ONE = "The Division Whose Name Takes Every Byte The Compiler Allows, All One "
                            "Hundred And Twenty-Eight Of Them, And No More: 128 in all.";
const std::string DIV_TWO = "The Other Division, Just As Long As The First One Is, Letter For "
                            "Letter And Byte For Byte, With Nothing Left Over, up to its end";
const std::string NOTE = "A note as long as any note may be: one hundred and ninety-two bytes, and "
                         "not one byte more than that, which is twice what the notes of old took, "
                         "and yet it ends right here, at its very own end";

std::string first_line(const std::string &text) { return text.substr(0, text.find('\n') + 1); }

TEST(LongTexts, AreTheLongestTheCompilerTakes)
{
    for (const std::string *text : {&TITLE, &NAME_A, &NAME_B, &DIV_ONE, &DIV_TWO})
        EXPECT_EQ(text->size(), 128u) << *text;
    EXPECT_EQ(CITY.size(), 96u);
    EXPECT_EQ(NOTE.size(), 192u);
}

// The first line of each calendar, with the longest title words of its kind.
TEST(LongTexts, CalendarTitlesAreWhole)
{
    const std::string feb = " - February 1995\n";
    const struct {
        std::vector<std::string> args;
        std::string title;
    } cases[] = {
        {{"-C", "2"}, TITLE + feb},
        {{"-C", "-H", "aaa", "2"}, NAME_A + " Home games" + feb},
        {{"-C", "-A", "bbb", "2"}, NAME_B + " Away games" + feb},
        {{"-C", "-H", "aaa", "bbb", "2"}, NAME_A + " Home vs. " + NAME_B + feb},
        {{"-C", "-A", "bbb", "two", "2"}, NAME_B + " Away vs. " + DIV_TWO + " Division" + feb},
        {{"-C", "-H", "one", "2"}, DIV_ONE + " Division Home games\n" + feb},
        {{"-C", "one", "one", "2"}, DIV_ONE + " Intra-Division games\n" + feb},
        {{"-C", "-H", "one", "two", "2"},
         DIV_ONE + " Division Home vs. " + DIV_TWO + " Division" + feb},
    };
    for (const auto &c : cases) {
        std::vector<std::string> argv = {"schedule"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        run_result r = run_program(PROGRAM_fixture_long_texts, argv);
        SCOPED_TRACE(c.args[c.args.size() - 2]);
        std::string title = first_line(r.out);
        title.erase(0, title.find_first_not_of(' '));
        EXPECT_EQ(title, first_line(c.title));
        // A division title holds a line break of its own.
        if (c.title.find('\n') + 1 < c.title.size()) {
            EXPECT_EQ(first_line(r.out.substr(r.out.find('\n') + 1)),
                      c.title.substr(c.title.find('\n') + 1));
        }
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(LongTexts, GameLinesKeepQuestionMarks)
{
    run_result r = run_program(PROGRAM_fixture_long_texts, {"schedule", "2/1"});
    EXPECT_EQ(r.out, TITLE + " schedule for Wednesday, 2/1...\n" + "     " + CITY +
                         " at Boston \?\?/ " + NOTE + "\n" + "     Calgary \?\?=    at Dallas\n");
    EXPECT_EQ(r.status, 0);
}

} // namespace
