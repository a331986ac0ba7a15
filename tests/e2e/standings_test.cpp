// The standings (-T) as a user sees them: the table of a small season counted
// by hand, as text, JSON and CSV, after the whole season and after a day in
// its middle, for the league, a division and a team, under 2-2-1-0 and
// 3-2-1-0 points; a season whose results give no decisions; columns left
// out for long cities; the 32-team league within 80 columns; today's table;
// every misuse.
#include <gtest/gtest.h>
#include <sstream>

#include "runner.h"

// The legend under a table with a tie, of a season with decisions and the
// default points and tie-breakers.
static const char LEGEND_TIES[] =
    "\n"
    "GP: games played. W: wins. L: losses in regulation. OTL: losses in overtime or a\n"
    "shootout. T: ties. PTS: points, 2 for a win in regulation, 2 in overtime or a\n"
    "shootout, 1 for a loss in overtime or a shootout, 0 in regulation, 1 for a tie.\n"
    "P%: points over the most the games could give. RW: wins in regulation. ROW: wins\n"
    "in regulation or overtime, not in a shootout. GF: goals for. GA: goals against.\n"
    "DIFF: goal difference. Home, Away: records at home and away. L10: the record of\n"
    "the last ten games. A record is W-L-OTL-T. Strk: the games in a row won (W),\n"
    "lost in regulation (L), in overtime or a shootout (OT) or tied (T). Teams level\n"
    "on points are ranked by P%, RW, ROW, W, points in the games between them, goal\n"
    "difference, goals for, in that order; those still level keep team order.\n";

// The legend of the same season under a table without a tie.
static const char LEGEND[] =
    "\n"
    "GP: games played. W: wins. L: losses in regulation. OTL: losses in overtime or a\n"
    "shootout. PTS: points, 2 for a win in regulation, 2 in overtime or a shootout, 1\n"
    "for a loss in overtime or a shootout, 0 in regulation. P%: points over the most\n"
    "the games could give. RW: wins in regulation. ROW: wins in regulation or\n"
    "overtime, not in a shootout. GF: goals for. GA: goals against. DIFF: goal\n"
    "difference. Home, Away: records at home and away. L10: the record of the last\n"
    "ten games. A record is W-L-OTL. Strk: the games in a row won (W), lost in\n"
    "regulation (L), in overtime or a shootout (OT) or tied (T). Teams level on\n"
    "points are ranked by P%, RW, ROW, W, points in the games between them, goal\n"
    "difference, goals for, in that order; those still level keep team order.\n";

static const char HEADING_TIES[] =
    "  Team    GP W L OTL T PTS   P% RW ROW GF GA DIFF    Home    Away     L10 Strk\n";

// The season of tests/fixtures/standings/standings.season: Alder (aaa), Birch
// (bbb) and Cedar (ccc) in the West, Dogwood (ddd), Elm (eee) and Fir (fff)
// in the East. Its games, visitor first, with the visitor's goals first; each
// decision is won once by the host and once by the visitor (R: in
// regulation, OT, SO; H, A: at home, away):
//
//   10/2  ddd-ccc 1-3     ccc W R H   10/10 ddd-bbb 1-2 SO  bbb W SO H
//   10/3  bbb-aaa 4-2     bbb W R A   10/11 eee-ccc 0-2     ccc W R H
//   10/4  aaa-eee 2-2     a tie       10/12 ccc-fff 4-3 OT  ccc W OT A
//   10/5  bbb-ccc 3-2 OT  bbb W OT A  10/13 fff-ccc 5-1     fff W R A
//   10/6  ccc-aaa 2-1 SO  ccc W SO A  10/14 eee-ddd 1-2 SO  ddd W SO H
//   10/7  aaa-ddd 2-3 OT  ddd W OT H  10/15 ddd-fff 6-0     ddd W R A
//   10/8  bbb-ddd 1-4     ddd W R H   10/16 eee-bbb 3-2 OT  eee W OT A
//   10/9  fff-bbb 0-3     bbb W R H   10/17 fff-aaa 1-3     aaa W R H
//                                     10/18 eee-fff 1-2 OT  fff W OT H
//   10/25 ddd-bbb 0-5, of the playoffs: not counted.
//
// Points 2 2 1 0 1. Each team's games in date order (W, L in regulation,
// OTL, T; h home, a away):
// Birch: W a 4-2 R, W a 3-2 OT, L a 1-4, W h 3-0 R, W h 2-1 SO, OTL h 2-3:
//   GP 6, 4-1-1, RW 2 (10/3, 10/9), ROW 3 (and 10/5), PTS 4 x 2 + 1 = 9, P%
//   9/12 .750, GF 15, GA 12; home 2-0-1, away 2-1-0; last an OT loss: OT1.
// Cedar: W h 3-1 R, OTL h 2-3, W a 2-1 SO, W h 2-0 R, W a 4-3 OT, L h 1-5:
//   GP 6, 4-1-1, RW 2, ROW 3, PTS 9, GF 14, GA 13; home 2-1-1, away 2-0-0; L1.
// Dogwood: L a 1-3, W h 3-2 OT, W h 4-1 R, OTL a 1-2, W h 2-1 SO, W a 6-0 R:
//   GP 6, 4-1-1, RW 2, ROW 3, PTS 9, GF 17, GA 9; home 3-0-0, away 1-1-1; W2.
// Alder: L h 2-4, T a 2-2, OTL h 1-2, OTL a 2-3, W h 3-1 R: GP 5, 1-1-2-1, RW
//   1, ROW 1, PTS 2 + 1 + 1 + 1 = 5, P% 5/10 .500, GF 10, GA 12; home 1-1-1-0,
//   away 0-0-1-1; W1.
// Elm: T h 2-2, L a 0-2, OTL a 1-2, W a 3-2 OT, OTL a 1-2: GP 5, 1-1-2-1, RW
//   0, ROW 1, PTS 1 + 1 + 2 + 1 = 5, .500, GF 7, GA 10; home 0-0-0-1, away
//   1-1-2-0; OT1.
// Fir: L a 0-3, OTL h 3-4, W a 5-1 R, L h 0-6, L a 1-3, W h 2-1 OT: GP 6,
//   2-3-1, RW 1, ROW 2, PTS 2 + 2 + 1 = 5, 5/12 .417, GF 11, GA 18; home
//   1-1-1-0, away 1-2-0-0; W1.
//
// Birch, Cedar and Dogwood are level on 9 points, and on P%, RW 2, ROW 3 and
// W 4. Head to head among the three: Birch 2 (the OT win at Cedar) + 0 + 2
// (the SO win over Dogwood) = 4; Cedar 2 (over Dogwood) + 1 = 3; Dogwood 0 +
// 2 + 1 = 3: Birch first. Cedar and Dogwood, still level, are ranked again
// from P% between the two alone: level down to W, then head to head Cedar 2
// (10/2), Dogwood 0: Cedar second. (Goal difference, the next rule, would
// have put Dogwood, +8, before Cedar, +1.)
// Alder, Elm and Fir are level on 5 points: P% puts Fir (.417) last; Alder
// and Elm, level on .500, are ranked again from P%, and RW (1 to 0) puts
// Alder first.
TEST(Standings, SeasonCountedByHand)
{
    check_cases(
        PROGRAM_fixture_standings,
        {
            {"the league after the season: the playoff game left out",
             {"-T"},
             std::string("Standings test standings: All teams, after the games of 10/31\n") +
                 HEADING_TIES +
                 "1 Birch    6 4 1   1 0   9 .750  2   3 15 12   +3 2-0-1-0 2-1-0-0 4-1-1-0  OT1\n"
                 "2 Cedar    6 4 1   1 0   9 .750  2   3 14 13   +1 2-1-1-0 2-0-0-0 4-1-1-0   L1\n"
                 "3 Dogwood  6 4 1   1 0   9 .750  2   3 17  9   +8 3-0-0-0 1-1-1-0 4-1-1-0   W2\n"
                 "4 Alder    5 1 1   2 1   5 .500  1   1 10 12   -2 1-1-1-0 0-0-1-1 1-1-2-1   W1\n"
                 "5 Elm      5 1 1   2 1   5 .500  0   1  7 10   -3 0-0-0-1 1-1-2-0 1-1-2-1  OT1\n"
                 "6 Fir      6 2 3   1 0   5 .417  1   2 11 18   -7 1-1-1-0 1-2-0-0 2-3-1-0   "
                 "W1\n" +
                 LEGEND_TIES,
             "",
             0},
            // After 10/9: Birch W, W, L, W (GP 4, 6 points, 6/8 .750, GF 11,
            // GA 8); Cedar W, OTL, W (5 points, 5/6 .833); Dogwood L, W, W (4,
            // 4/6 .667, W2); Alder L, T, OTL, OTL (3, 3/8 .375, OT2); Elm the
            // tie (1, .500, T1); Fir L 0-3 (0, .000). No two level on points.
            {"the league after a day in the middle",
             {"-T", "10/9"},
             std::string("Standings test standings: All teams, after the games of 10/9\n") +
                 HEADING_TIES +
                 "1 Birch    4 3 1   0 0   6 .750  2   3 11  8   +3 1-0-0-0 2-1-0-0 3-1-0-0   W1\n"
                 "2 Cedar    3 2 0   1 0   5 .833  1   1  7  5   +2 1-0-1-0 1-0-0-0 2-0-1-0   W1\n"
                 "3 Dogwood  3 2 1   0 0   4 .667  1   2  8  6   +2 2-0-0-0 0-1-0-0 2-1-0-0   W2\n"
                 "4 Alder    4 0 1   2 1   3 .375  0   0  7 11   -4 0-1-1-0 0-0-1-1 0-1-2-1  OT2\n"
                 "5 Elm      1 0 0   0 1   1 .500  0   0  2  2    0 0-0-0-1 0-0-0-0 0-0-0-1   T1\n"
                 "6 Fir      1 0 1   0 0   0 .000  0   0  0  3   -3 0-0-0-0 0-1-0-0 0-1-0-0   "
                 "L1\n" +
                 LEGEND_TIES,
             "",
             0},
            // The West ranked among itself: its three teams in the league's
            // order, Birch over Cedar by head to head between the two. The
            // East after 10/13: Dogwood L, W, W, OTL (5 points, 5/8 .625);
            // Fir L, OTL, W (3, 3/6 .500); Elm T, L (1, 1/4 .250).
            {"a division after the season",
             {"-T", "wes"},
             "Standings test standings: West division, after the games of 10/31\n"
             "  Team  GP W L OTL T PTS   P% RW ROW GF GA DIFF    Home    Away     L10 Strk\n"
             "1 Birch  6 4 1   1 0   9 .750  2   3 15 12   +3 2-0-1-0 2-1-0-0 4-1-1-0  OT1\n"
             "2 Cedar  6 4 1   1 0   9 .750  2   3 14 13   +1 2-1-1-0 2-0-0-0 4-1-1-0   L1\n"
             "3 Alder  5 1 1   2 1   5 .500  1   1 10 12   -2 1-1-1-0 0-0-1-1 1-1-2-1   W1\n" +
                 std::string(LEGEND_TIES),
             "",
             0},
            {"a division after a day, options after the code",
             {"eas", "-T", "10/13"},
             std::string("Standings test standings: East division, after the games of 10/13\n") +
                 HEADING_TIES +
                 "1 Dogwood  4 2 1   1 0   5 .625  1   2  9  8   +1 2-0-0-0 0-1-1-0 2-1-1-0  OT1\n"
                 "2 Fir      3 1 1   1 0   3 .500  1   1  8  8    0 0-0-1-0 1-1-0-0 1-1-1-0   W1\n"
                 "3 Elm      2 0 1   0 1   1 .250  0   0  2  4   -2 0-0-0-1 0-1-0-0 0-1-0-1   "
                 "L1\n" +
                 LEGEND_TIES,
             "",
             0},
            // A team: its row alone, with its rank in the league. After 10/15
            // (Dogwood's last game) Cedar and Dogwood have 9 points, Cedar
            // first by their game, and Birch 8, its overtime loss to come on
            // 10/16: Dogwood is second. The row has no tie, so neither has
            // the table: no T column, records W-L-OTL.
            {"a team, with -t",
             {"-T", "-tddd", "10/15"},
             std::string("Standings test standings: Ducks, after the games of 10/15\n") +
                 "  Team    GP W L OTL PTS   P% RW ROW GF GA DIFF  Home  Away   L10 Strk\n"
                 "2 Dogwood  6 4 1   1   9 .750  2   3 17  9   +8 3-0-0 1-1-1 4-1-1   W2\n" +
                 LEGEND,
             "",
             0},
            // Before any game: every team level on everything, in team order.
            {"the first day, no game played",
             {"-T", "-ocsv", "10/1"},
             "rank,code,city,name,gp,w,l,otl,t,pts,pct,rw,row,gf,ga,diff,home,away,last10,"
             "streak\r\n"
             "1,aaa,Alder,Axes,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
             "2,bbb,Birch,Bees,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
             "3,ccc,Cedar,Crows,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
             "4,ddd,Dogwood,Ducks,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
             "5,eee,Elm,Eagles,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
             "6,fff,Fir,Foxes,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n",
             "",
             0},
        });
}

// The same season under points 3 2 1 0 (a tie 1): Birch 2 x 3 + 2 + 2 + 1 =
// 11, Cedar 11, Dogwood 11, now level head to head as well (Birch 2 + 0 + 2,
// Cedar 3 + 1, Dogwood 0 + 3 + 1: 4 each), so goal difference ranks them:
// Dogwood +8, Birch +3, Cedar +1. Alder 3 + 1 + 1 + 1 = 6 (6/15 .400) and
// Fir 3 + 2 + 1 = 6 (6/18 .333) are level on points, Alder first by P%; Elm
// 2 + 1 + 1 + 1 = 5 (5/15 .333) is last.
TEST(Standings, ThreePointsForAWin)
{
    check_cases(
        PROGRAM_fixture_standings_three_points,
        {{"text",
          {"-T"},
          std::string("Standings test, 3-2-1-0 standings: All teams, after the games of 10/31\n") +
              HEADING_TIES +
              "1 Dogwood  6 4 1   1 0  11 .611  2   3 17  9   +8 3-0-0-0 1-1-1-0 4-1-1-0   W2\n"
              "2 Birch    6 4 1   1 0  11 .611  2   3 15 12   +3 2-0-1-0 2-1-0-0 4-1-1-0  OT1\n"
              "3 Cedar    6 4 1   1 0  11 .611  2   3 14 13   +1 2-1-1-0 2-0-0-0 4-1-1-0   L1\n"
              "4 Alder    5 1 1   2 1   6 .400  1   1 10 12   -2 1-1-1-0 0-0-1-1 1-1-2-1   W1\n"
              "5 Fir      6 2 3   1 0   6 .333  1   2 11 18   -7 1-1-1-0 1-2-0-0 2-3-1-0   W1\n"
              "6 Elm      5 1 1   2 1   5 .333  0   1  7 10   -3 0-0-0-1 1-1-2-0 1-1-2-1  OT1\n"
              "\n"
              "GP: games played. W: wins. L: losses in regulation. OTL: losses in overtime or a\n"
              "shootout. T: ties. PTS: points, 3 for a win in regulation, 2 in overtime or a\n"
              "shootout, 1 for a loss in overtime or a shootout, 0 in regulation, 1 for a tie.\n"
              "P%: points over the most the games could give. RW: wins in regulation. ROW: wins\n"
              "in regulation or overtime, not in a shootout. GF: goals for. GA: goals against.\n"
              "DIFF: goal difference. Home, Away: records at home and away. L10: the record of\n"
              "the last ten games. A record is W-L-OTL-T. Strk: the games in a row won (W),\n"
              "lost in regulation (L), in overtime or a shootout (OT) or tied (T). Teams level\n"
              "on points are ranked by P%, RW, ROW, W, points in the games between them, goal\n"
              "difference, goals for, in that order; those still level keep team order.\n",
          "",
          0},
         {"JSON: the points of the season",
          {"-T", "-ojson", "fff"},
          "{\n"
          "  \"season\": \"Standings test, 3-2-1-0\",\n"
          "  \"selection\": \"Foxes\",\n"
          "  \"as_of\": \"2025-10-31\",\n"
          "  \"points\": {\"w\": 3, \"otw\": 2, \"otl\": 1, \"l\": 0, \"t\": 1},\n"
          "  \"tiebreak\": [\"pct\", \"rw\", \"row\", \"w\", \"h2h\", \"gd\", \"gf\"],\n"
          "  \"decisions_known\": true,\n"
          "  \"teams\": [\n"
          "    {\"rank\": 5, \"code\": \"fff\", \"city\": \"Fir\", \"name\": \"Foxes\", \"gp\": 6, "
          "\"w\": 2, \"l\": 3, \"otl\": 1, \"t\": 0, \"pts\": 6, \"pct\": 0.333, \"rw\": 1, "
          "\"row\": 2, \"gf\": 11, \"ga\": 18, \"diff\": -7, \"home\": \"1-1-1\", \"away\": "
          "\"1-2-0\", \"last10\": \"2-3-1\", \"streak\": \"W1\"}\n"
          "  ]\n"
          "}\n",
          "",
          0}});
}

// The same season with one tie-breaker, wins (tiebreak w): Birch, Cedar and
// Dogwood, level on points and on wins (4), keep team order, where goal
// difference would have put Dogwood first; of Alder, Elm and Fir (5 points),
// Fir has the most wins (2), and Alder and Elm (1 each) keep team order.
TEST(Standings, NothingSeparatesKeepsTeamOrder)
{
    check_cases(
        PROGRAM_fixture_standings_wins_only,
        {{"CSV",
          {"-T", "-ocsv"},
          "rank,code,city,name,gp,w,l,otl,t,pts,pct,rw,row,gf,ga,diff,home,away,last10,"
          "streak\r\n"
          "1,bbb,Birch,Bees,6,4,1,1,0,9,0.750,2,3,15,12,3,2-0-1-0,2-1-0-0,4-1-1-0,OT1\r\n"
          "2,ccc,Cedar,Crows,6,4,1,1,0,9,0.750,2,3,14,13,1,2-1-1-0,2-0-0-0,4-1-1-0,L1\r\n"
          "3,ddd,Dogwood,Ducks,6,4,1,1,0,9,0.750,2,3,17,9,8,3-0-0-0,1-1-1-0,4-1-1-0,W2\r\n"
          "4,fff,Fir,Foxes,6,2,3,1,0,5,0.417,1,2,11,18,-7,1-1-1-0,1-2-0-0,2-3-1-0,W1\r\n"
          "5,aaa,Alder,Axes,5,1,1,2,1,5,0.500,1,1,10,12,-2,1-1-1-0,0-0-1-1,1-1-2-1,W1\r\n"
          "6,eee,Elm,Eagles,5,1,1,2,1,5,0.500,0,1,7,10,-3,0-0-0-1,1-1-2-0,1-1-2-1,OT1\r\n",
          "",
          0},
         {"JSON names the one rule",
          {"-T", "-ojson", "eee"},
          "{\n"
          "  \"season\": \"Standings test, wins\",\n"
          "  \"selection\": \"Eagles\",\n"
          "  \"as_of\": \"2025-10-31\",\n"
          "  \"points\": {\"w\": 2, \"otw\": 2, \"otl\": 1, \"l\": 0, \"t\": 1},\n"
          "  \"tiebreak\": [\"w\"],\n"
          "  \"decisions_known\": true,\n"
          "  \"teams\": [\n"
          "    {\"rank\": 6, \"code\": \"eee\", \"city\": \"Elm\", \"name\": \"Eagles\", "
          "\"gp\": 5, \"w\": 1, \"l\": 1, \"otl\": 2, \"t\": 1, \"pts\": 5, \"pct\": 0.500, "
          "\"rw\": 0, \"row\": 1, \"gf\": 7, \"ga\": 10, \"diff\": -3, \"home\": \"0-0-0-1\", "
          "\"away\": \"1-1-2-0\", \"last10\": \"1-1-2-1\", \"streak\": \"OT1\"}\n"
          "  ]\n"
          "}\n",
          "",
          0}});
}

// The whole table as data: every field of every team, in rank order, pct
// with three decimals and a leading zero, diff a plain number.
TEST(Standings, Data)
{
    check_cases(
        PROGRAM_fixture_standings,
        {{"JSON",
          {"-T", "-ojson"},
          "{\n"
          "  \"season\": \"Standings test\",\n"
          "  \"selection\": \"All teams\",\n"
          "  \"as_of\": \"2025-10-31\",\n"
          "  \"points\": {\"w\": 2, \"otw\": 2, \"otl\": 1, \"l\": 0, \"t\": 1},\n"
          "  \"tiebreak\": [\"pct\", \"rw\", \"row\", \"w\", \"h2h\", \"gd\", \"gf\"],\n"
          "  \"decisions_known\": true,\n"
          "  \"teams\": [\n"
          "    {\"rank\": 1, \"code\": \"bbb\", \"city\": \"Birch\", \"name\": \"Bees\", \"gp\": "
          "6, "
          "\"w\": 4, \"l\": 1, \"otl\": 1, \"t\": 0, \"pts\": 9, \"pct\": 0.750, \"rw\": 2, "
          "\"row\": 3, \"gf\": 15, \"ga\": 12, \"diff\": 3, \"home\": \"2-0-1-0\", \"away\": "
          "\"2-1-0-0\", \"last10\": \"4-1-1-0\", \"streak\": \"OT1\"},\n"
          "    {\"rank\": 2, \"code\": \"ccc\", \"city\": \"Cedar\", \"name\": \"Crows\", \"gp\": "
          "6, "
          "\"w\": 4, \"l\": 1, \"otl\": 1, \"t\": 0, \"pts\": 9, \"pct\": 0.750, \"rw\": 2, "
          "\"row\": 3, \"gf\": 14, \"ga\": 13, \"diff\": 1, \"home\": \"2-1-1-0\", \"away\": "
          "\"2-0-0-0\", \"last10\": \"4-1-1-0\", \"streak\": \"L1\"},\n"
          "    {\"rank\": 3, \"code\": \"ddd\", \"city\": \"Dogwood\", \"name\": \"Ducks\", "
          "\"gp\": "
          "6, \"w\": 4, \"l\": 1, \"otl\": 1, \"t\": 0, \"pts\": 9, \"pct\": 0.750, \"rw\": 2, "
          "\"row\": 3, \"gf\": 17, \"ga\": 9, \"diff\": 8, \"home\": \"3-0-0-0\", \"away\": "
          "\"1-1-1-0\", \"last10\": \"4-1-1-0\", \"streak\": \"W2\"},\n"
          "    {\"rank\": 4, \"code\": \"aaa\", \"city\": \"Alder\", \"name\": \"Axes\", \"gp\": "
          "5, "
          "\"w\": 1, \"l\": 1, \"otl\": 2, \"t\": 1, \"pts\": 5, \"pct\": 0.500, \"rw\": 1, "
          "\"row\": 1, \"gf\": 10, \"ga\": 12, \"diff\": -2, \"home\": \"1-1-1-0\", \"away\": "
          "\"0-0-1-1\", \"last10\": \"1-1-2-1\", \"streak\": \"W1\"},\n"
          "    {\"rank\": 5, \"code\": \"eee\", \"city\": \"Elm\", \"name\": \"Eagles\", \"gp\": "
          "5, "
          "\"w\": 1, \"l\": 1, \"otl\": 2, \"t\": 1, \"pts\": 5, \"pct\": 0.500, \"rw\": 0, "
          "\"row\": 1, \"gf\": 7, \"ga\": 10, \"diff\": -3, \"home\": \"0-0-0-1\", \"away\": "
          "\"1-1-2-0\", \"last10\": \"1-1-2-1\", \"streak\": \"OT1\"},\n"
          "    {\"rank\": 6, \"code\": \"fff\", \"city\": \"Fir\", \"name\": \"Foxes\", \"gp\": 6, "
          "\"w\": 2, \"l\": 3, \"otl\": 1, \"t\": 0, \"pts\": 5, \"pct\": 0.417, \"rw\": 1, "
          "\"row\": 2, \"gf\": 11, \"ga\": 18, \"diff\": -7, \"home\": \"1-1-1-0\", \"away\": "
          "\"1-2-0-0\", \"last10\": \"2-3-1-0\", \"streak\": \"W1\"}\n"
          "  ]\n"
          "}\n",
          "",
          0},
         // After 10/5: Birch 2 wins (4 points, 1.000), Cedar W, OTL (3, .750),
         // Elm the tie (1 in 1 game, .500), Alder L, T (1 in 2, .250), Fir no
         // game (0 points, no P%: an empty field, no streak), Dogwood L (0 in
         // 1, .000): Fir and Dogwood level on points, P% (none counts as 0),
         // RW, ROW and W, and Fir ahead on goal difference, 0 to -2.
         {"CSV after a day; -m changes nothing",
          {"-m", "-T", "-ocsv", "10/5"},
          "rank,code,city,name,gp,w,l,otl,t,pts,pct,rw,row,gf,ga,diff,home,away,last10,streak\r\n"
          "1,bbb,Birch,Bees,2,2,0,0,0,4,1.000,1,2,7,4,3,0-0-0-0,2-0-0-0,2-0-0-0,W2\r\n"
          "2,ccc,Cedar,Crows,2,1,0,1,0,3,0.750,1,1,5,4,1,1-0-1-0,0-0-0-0,1-0-1-0,OT1\r\n"
          "3,eee,Elm,Eagles,1,0,0,0,1,1,0.500,0,0,2,2,0,0-0-0-1,0-0-0-0,0-0-0-1,T1\r\n"
          "4,aaa,Alder,Axes,2,0,1,0,1,1,0.250,0,0,4,6,-2,0-1-0-0,0-0-0-1,0-1-0-1,T1\r\n"
          "5,fff,Fir,Foxes,0,0,0,0,0,0,,0,0,0,0,0,0-0-0-0,0-0-0-0,0-0-0-0,\r\n"
          "6,ddd,Dogwood,Ducks,1,0,1,0,0,0,0.000,0,0,1,3,-2,0-0-0-0,0-1-0-0,0-1-0-0,L1\r\n",
          "",
          0}});
}

// Without the clock's date in the season the table is after the whole season;
// with it, after today's games.
TEST(Standings, Today)
{
    // Birch's row, first after 10/9 and after the season alike; a row
    // without a tie has records of three numbers.
    auto case_for = [](const char *name, const std::string &row) {
        return program_case{name,
                            {"-T", "-ocsv", "bbb"},
                            "rank,code,city,name,gp,w,l,otl,t,pts,pct,rw,row,gf,ga,diff,home,"
                            "away,last10,streak\r\n" +
                                row,
                            "",
                            0};
    };
    check_cases(PROGRAM_fixture_standings,
                {case_for("today in the season: after the games of 10/9",
                          "1,bbb,Birch,Bees,4,3,1,0,0,6,0.750,2,3,11,8,3,1-0-0,2-1-0,3-1-0,"
                          "W1\r\n")},
                faketime_env("2025-10-09 20:00:00"));
    for (const char *when : {"2025-09-30 12:00:00", "2025-11-01 12:00:00"}) {
        SCOPED_TRACE(when);
        check_cases(PROGRAM_fixture_standings,
                    {case_for("today outside the season: after the whole season",
                              "1,bbb,Birch,Bees,6,4,1,1,0,9,0.750,2,3,15,12,3,2-0-1,2-1-0,"
                              "4-1-1,OT1\r\n")},
                    faketime_env(when));
    }
}

// A season whose results carry no decision: W and L count every win and loss,
// what needs a decision is "-" (null in data), and the table is ranked by
// wins, then goal difference and goals for, with no head-to-head points.
//
//   1/6  nor-sou 3-2  nor W a        1/9  wes-nor 1-2  nor W h
//   1/7  eas-wes 0-7  wes W h        1/10 sou-wes 1-3  wes W h
//   1/8  sou-eas 2-2  a tie          1/11 eas-nor 2-0  eas W a
//
// North: W a, W h, L h: 2-1, GF 5, GA 5; home 1-1, away 1-0; L1. West: W h, L
// a, W h: 2-1, GF 11, GA 3, +8; home 2-0, away 0-1; W1. East: L a, T h, W a:
// 1-1-1 (W-L-T), GF 4, GA 9. South: L h, T a, L a: 0-2-1, GF 5, GA 8. North
// and West are level on wins; West is first by goal difference, although
// North won their game.
TEST(Standings, WithoutDecisions)
{
    check_cases(
        PROGRAM_fixture_standings_no_decisions,
        {{"text",
          {"-T"},
          "Marks test standings: All teams, after the games of 1/31\n"
          "  Team  GP W L OTL T PTS P% RW ROW GF GA DIFF  Home  Away   L10 Strk\n"
          "1 West   3 2 1   - 0   -  -  -   - 11  3   +8 2-0-0 0-1-0 2-1-0   W1\n"
          "2 North  3 2 1   - 0   -  -  -   -  5  5    0 1-1-0 1-0-0 2-1-0   L1\n"
          "3 East   3 1 1   - 1   -  -  -   -  4  9   -5 0-0-1 1-1-0 1-1-1   W1\n"
          "4 South  3 0 2   - 1   -  -  -   -  5  8   -3 0-1-0 0-1-1 0-2-1   L1\n"
          "\n"
          "GP: games played. W: wins. L: losses. OTL: losses in overtime or a shootout. T:\n"
          "ties. PTS: points. P%: points over the most the games could give. RW: wins in\n"
          "regulation. ROW: wins in regulation or overtime, not in a shootout. GF: goals\n"
          "for. GA: goals against. DIFF: goal difference. Home, Away: records at home and\n"
          "away. L10: the record of the last ten games. A record is W-L-T. Strk: the games\n"
          "in a row won (W), lost (L) or tied (T). Teams are ranked by wins, then by goal\n"
          "difference, goals for, in that order; those still level keep team order.\n"
          "This season's results do not say how the games were decided, in regulation,\n"
          "overtime or a shootout: W and L count all wins and losses, and OTL, PTS, P%, RW\n"
          "and ROW are not known.\n",
          "",
          0},
         // North's row has no tie: its records are W-L.
         {"JSON: null for what is not known",
          {"-T", "-ojson", "nor"},
          "{\n"
          "  \"season\": \"Marks test\",\n"
          "  \"selection\": \"Gales\",\n"
          "  \"as_of\": \"2026-01-31\",\n"
          "  \"points\": {\"w\": 2, \"otw\": 2, \"otl\": 1, \"l\": 0, \"t\": 1},\n"
          "  \"tiebreak\": [\"pct\", \"rw\", \"row\", \"w\", \"h2h\", \"gd\", \"gf\"],\n"
          "  \"decisions_known\": false,\n"
          "  \"teams\": [\n"
          "    {\"rank\": 2, \"code\": \"nor\", \"city\": \"North\", \"name\": \"Gales\", \"gp\": "
          "3, "
          "\"w\": 2, \"l\": 1, \"otl\": null, \"t\": 0, \"pts\": null, \"pct\": null, \"rw\": "
          "null, \"row\": null, \"gf\": 5, \"ga\": 5, \"diff\": 0, \"home\": \"1-1\", \"away\": "
          "\"1-0\", \"last10\": \"2-1\", \"streak\": \"L1\"}\n"
          "  ]\n"
          "}\n",
          "",
          0},
         {"CSV: empty fields for what is not known",
          {"-T", "-ocsv", "1/8"},
          "rank,code,city,name,gp,w,l,otl,t,pts,pct,rw,row,gf,ga,diff,home,away,last10,streak\r\n"
          "1,wes,West,Winds,1,1,0,,0,,,,,7,0,7,1-0-0,0-0-0,1-0-0,W1\r\n"
          "2,nor,North,Gales,1,1,0,,0,,,,,3,2,1,0-0-0,1-0-0,1-0-0,W1\r\n"
          "3,sou,South,Suns,2,0,1,,1,,,,,4,5,-1,0-1-0,0-0-1,0-1-1,T1\r\n"
          "4,eas,East,Tides,2,0,1,,1,,,,,2,9,-7,0-0-1,0-1-0,0-1-1,T1\r\n",
          "",
          0}});
}

// Cities too long for every column: the table leaves out, in turn, the last
// ten, the streak, and home and away together, until its lines fit 80
// columns, and pads each city by the characters it shows (É and Ö are two
// bytes each). The legend names only the columns shown.
//
//   3/3 lon-sho 2-3 OT  sho W OT h   3/5 mid-lon 4-1  mid W a
//   3/7 sho-mid 2-1 SO  sho W SO a
// A streak as long as the outcomes the count keeps of a team's games (32) or
// longer is counted back game by game: Alder's 40 wins after its first game,
// a loss, in tests/fixtures/standings/streaks.season.
TEST(Standings, LongStreaks)
{
    const char *heading = "rank,code,city,name,gp,w,l,otl,t,pts,pct,rw,row,gf,ga,diff,home,"
                          "away,last10,streak\r\n";
    check_cases(
        PROGRAM_fixture_standings_streaks,
        {{"32 wins after a loss",
          {"-T", "-ocsv", "aaa", "11/2"},
          std::string(heading) +
              "1,aaa,Alder,Axes,33,32,1,0,0,64,0.970,16,32,80,33,47,16-0-0,16-1-0,10-0-0,W32\r\n",
          "",
          0},
         {"33 wins",
          {"-T", "-ocsv", "aaa", "11/3"},
          std::string(heading) +
              "1,aaa,Alder,Axes,34,33,1,0,0,66,0.971,17,33,83,34,49,16-0-0,17-1-0,10-0-0,W33\r\n",
          "",
          0},
         {"40 wins",
          {"-T", "-ocsv", "aaa", "12/31"},
          std::string(heading) +
              "1,aaa,Alder,Axes,41,40,1,0,0,80,0.976,20,40,100,41,59,20-0-0,20-1-0,10-0-0,W40\r\n",
          "",
          0}});
}

// The games of a day on which a team plays twice (a fixture's clash) count
// for nothing, whatever results they give: on 10/3 of
// tests/fixtures/standings/clashes.season Alder and Elm host two games each;
// the table after it counts Dogwood's loss at Cedar on 10/2 alone.
TEST(Standings, ClashingGamesCountForNothing)
{
    check_cases(PROGRAM_fixture_standings_clashes,
                {{"after the clashes",
                  {"-T", "-ocsv", "10/3"},
                  "rank,code,city,name,gp,w,l,otl,t,pts,pct,rw,row,gf,ga,diff,home,away,last10,"
                  "streak\r\n"
                  "1,ccc,Cedar,Crows,1,1,0,0,0,2,1.000,1,1,3,1,2,1-0-0,0-0-0,1-0-0,W1\r\n"
                  "2,aaa,Alder,Axes,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
                  "3,bbb,Birch,Bees,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
                  "4,eee,Elm,Eagles,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
                  "5,fff,Fir,Foxes,0,0,0,0,0,0,,0,0,0,0,0,0-0-0,0-0-0,0-0-0,\r\n"
                  "6,ddd,Dogwood,Ducks,1,0,1,0,0,0,0.000,0,0,1,3,-2,0-0-0,0-1-0,0-1-0,L1\r\n",
                  "",
                  0}});
}

TEST(Standings, ColumnsLeftOutToFit)
{
    const std::string legend_start =
        "\n"
        "GP: games played. W: wins. L: losses in regulation. OTL: losses in overtime or a\n"
        "shootout. PTS: points, 2 for a win in regulation, 2 in overtime or a shootout, 1\n"
        "for a loss in overtime or a shootout, 0 in regulation. P%: points over the most\n"
        "the games could give. RW: wins in regulation. ROW: wins in regulation or\n"
        "overtime, not in a shootout. GF: goals for. GA: goals against. DIFF: goal\n";
    check_cases(
        PROGRAM_fixture_standings_wide,
        {{"the league: its longest city leaves out three steps",
          {"-T"},
          "Wide test standings: All teams, after the games of 3/31\n"
          "  Team                               GP W L OTL PTS    P% RW ROW GF GA DIFF\n"
          "1 Ö                                   2 2 0   0   4 1.000  0   1  5  3   +2\n"
          "2 Mid-Morningside Heights             2 1 0   1   3  .750  1   1  5  3   +2\n"
          "3 Saint-Étienne-du-Rouvray-sur-Seine  2 0 1   1   1  .250  0   0  3  7   -4\n" +
              legend_start +
              "difference. Teams level on points are ranked by P%, RW, ROW, W, points in the\n"
              "games between them, goal difference, goals for, in that order; those still level\n"
              "keep team order.\n",
          "",
          0},
         {"a team with a shorter city: only the last ten left out",
          {"-T", "mid"},
          "Wide test standings: Moths, after the games of 3/31\n"
          "  Team                    GP W L OTL PTS   P% RW ROW GF GA DIFF  Home  Away Strk\n"
          "2 Mid-Morningside Heights  2 1 0   1   3 .750  1   1  5  3   +2 0-0-1 1-0-0  OT1\n" +
              legend_start +
              "difference. Home, Away: records at home and away. A record is W-L-OTL. Strk: the\n"
              "games in a row won (W), lost in regulation (L), in overtime or a shootout (OT)\n"
              "or tied (T). Teams level on points are ranked by P%, RW, ROW, W, points in the\n"
              "games between them, goal difference, goals for, in that order; those still level\n"
              "keep team order.\n",
          "",
          0}});
}

// The 32-team league with a result for every game (make-results.py), after
// the whole season and after a day, for the league, a division and a team:
// every line within 80 columns, no blank at a line's end, a row per team.
TEST(Standings, ThirtyTwoTeamsFitEightyColumns)
{
    for (const char *date : {"4/17", "1/15"}) {
        for (const char *selection : {"", "pra", "xvr"}) {
            SCOPED_TRACE(std::string(date) + " " + selection);
            std::vector<std::string> argv = {"schedule", "-T"};
            if (selection[0] != '\0')
                argv.push_back(selection);
            argv.push_back(date);
            run_result r = run_program(PROGRAM_fixture_bigleague_results, argv);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.status, 0);
            std::vector<std::string> lines = lines_of(r.out);
            for (const std::string &line : lines) {
                EXPECT_LE(line.size(), 80u) << line;
                EXPECT_TRUE(line.empty() || line.back() != ' ') << "a blank at the end: " << line;
            }
            size_t rows = selection[0] == '\0' ? 32 : selection[0] == 'p' ? 8 : 1;
            ASSERT_GT(lines.size(), rows + 2);
            EXPECT_EQ(lines[rows + 2], "") << "the rows end before line " << rows + 2;
            // Of the columns that give way, GF and GA are the last: in 80
            // columns they stay.
            EXPECT_NE(lines[1].find(" GF "), std::string::npos) << lines[1];
            EXPECT_NE(lines[1].find(" GA "), std::string::npos) << lines[1];
            EXPECT_NE(lines[1].find(" DIFF"), std::string::npos) << lines[1];
        }
    }
}

// Every misuse ends the run with one line and exit status 1, before any output.
TEST(Standings, Errors)
{
    auto fail = [](const char *name, std::vector<std::string> args, const std::string &message) {
        return program_case{name, std::move(args), "", "schedule: " + message + "\n", 1};
    };
    check_cases(
        PROGRAM_schedule_orlune,
        {
            fail("-S", {"-T", "-S"}, "-S does not apply to -T"),
            fail("-S before", {"-S", "-T", "bos"}, "-S does not apply to -T"),
            fail("-H", {"-T", "-H", "bos"}, "-H does not apply to -T"),
            fail("-A, also before -T", {"-A", "-T", "nea"}, "-A does not apply to -T"),
            fail("-C", {"-T", "-C", "2"}, "-C does not apply to -T"),
            fail("-n", {"-T", "-n5", "bos", "2/1"}, "-n does not apply to -T"),
            fail("-oics", {"-T", "-oics"}, "-oics does not apply to -T"),
            fail("two teams", {"-T", "bos", "nyr"}, "-T takes one team or division, not two"),
            fail("a team and a division", {"-T", "nea", "bos"},
                 "-T takes one team or division, not two"),
            fail("two divisions", {"-T", "nea", "nea"}, "-T takes one team or division, not two"),
            fail("a date after the season", {"-T", "5/4"},
                 "The Orlune 94-95 lockout update season runs from 1/20 - 5/3"),
            fail("a date before the season", {"-T", "bos", "1/19"},
                 "The Orlune 94-95 lockout update season runs from 1/20 - 5/3"),
            fail("a bad day", {"-T", "2/29"}, "bad day in date: 2/29"),
            fail("a bad month", {"-T", "13/1"}, "bad month in date: 13/1"),
            fail("not a date", {"-T", "3x"}, "bad date: 3x...format is \"mm/dd\""),
            fail("two dates", {"-T", "1/20", "2/1"}, "too many dates for -T: 2/1"),
            fail("two dates, the second bad", {"-T", "1/20", "x"}, "too many dates for -T: x"),
        });
}
