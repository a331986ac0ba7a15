// Names past ASCII in every report that lines names up: each is padded by the
// characters it shows, not by its bytes. The season of
// tests/fixtures/wide_names.season: Montréal (a letter of two bytes), Québec
// (written with a combining accent: 7 bytes, 6 characters), 東京 (two letters
// of three bytes and two columns each) and Boston Harbour (14 ASCII letters,
// the day listing's column).
#include <gtest/gtest.h>

#include "runner.h"

// The expected lines are written with the padding spelled out: the spaces a
// name takes to its column, whatever its bytes.
TEST(Width, PaddedByCharactersShown)
{
    const std::string montreal = "Montr\xc3\xa9"
                                 "al";
    const std::string quebec = "Que\xcc\x81"
                               "bec";
    const std::string tokyo = "\xe6\x9d\xb1\xe4\xba\xac";
    const std::string quebecois = "Qu\xc3\xa9"
                                  "b\xc3\xa9"
                                  "cois";
    check_cases(
        PROGRAM_fixture_wide_names,
        {
            {"day listing: the visitor in 14 columns",
             {"10/6", "10/10"},
             "Wide names schedule for Tuesday, 10/6...\n"
             "     " +
                 montreal +
                 "       at Boston Harbour\n"
                 "     " +
                 quebec + "         at " + tokyo +
                 "\n"
                 "Wide names schedule for Saturday, 10/10...\n"
                 "     " +
                 tokyo + "           at " + montreal +
                 "\n"
                 "     Boston Harbour at " +
                 quebec + "\n",
             "",
             0},
            {"-S: the city in 14 columns, in the table and in the weeks",
             {"-S", "10/5", "10/11"},
             "Wide names statistics: All games, 10/5 - 10/11\n"
             "Team           Games  Home  Away   B2B  3in4  Rest  Trip Stand Light\n" +
                 montreal + "           3     2     1     0     0  1.00     1     2     0\n" +
                 quebec + "             3     2     1     0     0  1.00     1     2     0\n" +
                 tokyo +
                 "               3     1     2     0     0  1.00     2     1     0\n"
                 "Boston Harbour     3     1     2     0     0  1.00     2     1     0\n"
                 "\n"
                 "B2B: games the day after a game. 3in4: games with two others in the three\n"
                 "days before. Rest: mean days without a game between games. Trip, Stand: most\n"
                 "away, home games in a row. Light: games on days when fewer than half of the\n"
                 "league's teams play.\n"
                 "\n"
                 "Games per week, Monday to Sunday:\n"
                 "               Oct\n"
                 "Team             5\n" +
                 montreal + "         3\n" + quebec + "           3\n" + tokyo +
                 "             3\n"
                 "Boston Harbour   3\n",
             "",
             0},
            {"game lines: nothing padded but the day",
             {"que", "10/5"},
             "Upcoming " + quebecois +
                 " games...\n"
                 "     Tuesday, 10/6:    " +
                 quebec + " at " + tokyo +
                 "\n"
                 "     Thursday, 10/8:   " +
                 tokyo + " at " + quebec +
                 "\n"
                 "     Saturday, 10/10:  Boston Harbour at " +
                 quebec + "\n",
             "",
             0},
        });
}

// The standings (-T): the team column as wide as its widest city's columns,
// a combining accent taking none and each letter of 東京 two.
TEST(Width, StandingsTable)
{
    run_result r = run_program(PROGRAM_fixture_wide_names, {"schedule", "-T"});
    EXPECT_EQ(r.status, 0);
    const std::string figures = "0 0 0   0   0  -  0   0  0  0    0 0-0-0 0-0-0 0-0-0    -\n";
    EXPECT_EQ(r.out.substr(0, r.out.find("\n\n") + 1),
              "Wide names standings: All teams, after the games of 10/18\n"
              "  Team           GP W L OTL PTS P% RW ROW GF GA DIFF  Home  Away   L10 Strk\n"
              "1 Montr\xc3\xa9"
              "al        " +
                  figures +
                  "2 Que\xcc\x81"
                  "bec          " +
                  figures + "3 \xe6\x9d\xb1\xe4\xba\xac            " + figures +
                  "4 Boston Harbour  " + figures);
}

// The help's lists of teams and divisions, each text in 16 columns; and a
// calendar's title, centred by its characters (Québécois games starts where
// Canadiens games does).
TEST(Width, HelpListsAndCalendarTitles)
{
    run_result help = run_program(PROGRAM_fixture_wide_names, {"schedule", "-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("   mtl - Montr\xc3\xa9"
                            "al           que - Que\xcc\x81"
                            "bec             tok - \xe6\x9d\xb1\xe4\xba\xac            \n"
                            "   bos - Boston Harbour  \n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("   est - Division de l'Est   wel - Welt-Liga \xc3\x96st   \n"),
              std::string::npos)
        << help.out;

    run_result mtl = run_program(PROGRAM_fixture_wide_names, {"schedule", "-C", "mtl", "10"});
    run_result que = run_program(PROGRAM_fixture_wide_names, {"schedule", "-C", "que", "10"});
    EXPECT_EQ(mtl.out.substr(0, mtl.out.find('\n')), "          Canadiens games - October 2026");
    EXPECT_EQ(que.out.substr(0, que.out.find('\n')), "          Qu\xc3\xa9"
                                                     "b\xc3\xa9"
                                                     "cois games - October 2026");
    EXPECT_EQ(mtl.status, 0);
    EXPECT_EQ(que.status, 0);
}
