// The ranking of the standings over the hand-counted season this binary is
// built with (tests/fixtures/standings/standings.season, its table worked out
// in tests/e2e/standings_test.cpp), under other points, other tie-breakers and
// without decisions: the season value is copied with the rules changed.
#include <gtest/gtest.h>
#include <string>

#include "league/league.h"
#include "reports/standings.h"
#include "started_season.h"

namespace
{

enum { AAA, BBB, CCC, DDD, EEE, FFF };
enum { WES, EAS };

struct ranking_case {
    const char *name;
    ranking_rules rules;
    bool decisions_known;
    selection sel;
    std::string order; // the teams' letters in rank order
};

// The figures after the season, for reference: Birch, Cedar and Dogwood 4-1-1
// (RW 2, ROW 3; GF-GA 15-12, 14-13, 17-9), Alder and Elm 1-1-2-1 (RW 1 and 0;
// 10-12, 7-10), Fir 2-3-1 (11-18). Among Alder, Elm and Fir: Alder and Elm
// tied, Alder beat Fir in regulation, Fir beat Elm in overtime.
const ranking_case RANKING_TABLE[] = {
    {"the season's own rules", DEFAULT_RANKING, true, {SEL_NONE, -1, -1}, "bcdaef"},
    // Birch 4, Cedar 3, Dogwood 3 head to head; then Cedar beat Dogwood.
    // Alder 1 + 2 = 3, Elm 1 + 1 = 2, Fir 0 + 2 = 2; then Fir beat Elm.
    {"head to head alone, counted again among two",
     {{2, 2, 1, 0, 1}, 1, {TIEBREAK_H2H}},
     true,
     {SEL_NONE, -1, -1},
     "bcdafe"},
    {"goal difference", {{2, 2, 1, 0, 1}, 1, {TIEBREAK_GD}}, true, {SEL_NONE, -1, -1}, "dbcaef"},
    {"goals for", {{2, 2, 1, 0, 1}, 1, {TIEBREAK_GF}}, true, {SEL_NONE, -1, -1}, "dbcfae"},
    {"no tie-breaker: team order", {{2, 2, 1, 0, 1}, 0, {}}, true, {SEL_NONE, -1, -1}, "bcdaef"},
    // Birch, Cedar and Dogwood 11, level head to head (4 each): goal
    // difference. Alder 6 (6/15), Fir 6 (6/18), Elm 5.
    {"3-2-1-0",
     {{3, 2, 1, 0, 1},
      7,
      {TIEBREAK_PCT, TIEBREAK_RW, TIEBREAK_ROW, TIEBREAK_W, TIEBREAK_H2H, TIEBREAK_GD,
       TIEBREAK_GF}},
     true,
     {SEL_NONE, -1, -1},
     "dbcafe"},
    // No point for an overtime loss: Birch, Cedar, Dogwood 8, Birch 4, Cedar
    // 2 and Dogwood 2 head to head, then Cedar over Dogwood; Fir 4 (two wins),
    // Alder and Elm 3 (a win and the tie), Alder on RW.
    {"the tie era, 2 2 0 0 1",
     {{2, 2, 0, 0, 1},
      7,
      {TIEBREAK_PCT, TIEBREAK_RW, TIEBREAK_ROW, TIEBREAK_W, TIEBREAK_H2H, TIEBREAK_GD,
       TIEBREAK_GF}},
     true,
     {SEL_NONE, -1, -1},
     "bcdfae"},
    // By wins: Birch, Cedar, Dogwood 4 (goal difference: Dogwood, Birch,
    // Cedar; head to head is not known); Fir 2; Alder and Elm 1, Alder on
    // goal difference.
    {"without decisions", DEFAULT_RANKING, false, {SEL_NONE, -1, -1}, "dbcfae"},
    {"a division among itself", DEFAULT_RANKING, true, {SEL_DIV, WES, -1}, "bca"},
    {"the other division", DEFAULT_RANKING, true, {SEL_DIV, EAS, -1}, "def"},
    {"a team ranks in the league", DEFAULT_RANKING, true, {SEL_TEAM, EEE, -1}, "bcdaef"},
};

class Standings : public started_season
{
  protected:
    void TearDown() override { use_season(*saved_); }
    const season_data *saved_ = &league();
};

TEST_F(Standings, RankingTable)
{
    for (const ranking_case &c : RANKING_TABLE) {
        SCOPED_TRACE(c.name);
        season_data changed = *saved_;
        changed.ranking = c.rules;
        changed.decisions_known = c.decisions_known;
        use_season(changed);
        int order[MAX_TEAMS];
        int count = rank_standings(c.sel, season.season_length - 1, order);
        std::string letters;
        for (int i = 0; i < count; i++)
            letters += static_cast<char>('a' + order[i]);
        EXPECT_EQ(letters, c.order);
        use_season(*saved_);
    }
}

// What the count holds for the walk's days up to a day: the playoff game of
// 10/25 counts for nothing, the days after the day asked for neither.
TEST_F(Standings, CountsUpToTheDay)
{
    struct {
        int day; // of October
        int team, gp, points, reg_wins, ot_wins, gf, ga, streak;
        game_outcome streak_kind;
    } rows[] = {
        {31, BBB, 6, 9, 2, 1, 15, 12, 1, OUTCOME_OT_LOSS},
        {31, DDD, 6, 9, 2, 1, 17, 9, 2, OUTCOME_WIN},
        {31, EEE, 5, 5, 0, 1, 7, 10, 1, OUTCOME_OT_LOSS},
        {9, AAA, 4, 3, 0, 0, 7, 11, 2, OUTCOME_OT_LOSS},
        {1, FFF, 0, 0, 0, 0, 0, 0, 0, OUTCOME_WIN},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE("10/" + std::to_string(r.day) + " " + team_code(r.team));
        int order[MAX_TEAMS];
        rank_standings({SEL_NONE, -1, -1}, day_index(10, r.day), order);
        const team_standing &s = standing_of(r.team);
        EXPECT_EQ(s.gp, r.gp);
        EXPECT_EQ(s.points, r.points);
        EXPECT_EQ(s.reg_wins, r.reg_wins);
        EXPECT_EQ(s.ot_wins, r.ot_wins);
        EXPECT_EQ(s.gf, r.gf);
        EXPECT_EQ(s.ga, r.ga);
        EXPECT_EQ(s.streak, r.streak);
        if (r.streak > 0) {
            EXPECT_EQ(s.streak_kind, r.streak_kind);
        }
    }
}

} // namespace
