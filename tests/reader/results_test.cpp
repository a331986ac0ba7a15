// The season reader's results: scores, result columns, decisions, statuses
// and phases of games files and game lines, as the season value holds them;
// the points and tiebreak statements; and every finding about them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "read_text.h"
#include "reader/reader.h"

namespace
{

// Four teams, from Friday, October 30 (day 0) to November 8, 2026.
const std::string BASE =
    "season \"T\"\ncredit \"c\"\nstart 10/30/2026 Friday\nend 11/8/2026\nfixture\n"
    "team ana \"Anaheim\" \"Ducks\"\nteam bos \"Boston\" \"Bruins\"\n"
    "team chi \"Chicago\" \"Blackhawks\"\nteam det \"Detroit\" \"Red Wings\"\n";
// The teams' indexes in the season value, counted in the order of BASE's team lines. The cases
// name a host by these, so a team line moved, or added before another, would make them look up the
// wrong team.
enum { ANA, BOS, CHI, DET };

// The season BASE and `season`, its games file "g.csv" holding `csv`.
const season_read *read_with(const std::string &season, const std::string &csv)
{
    return read_files(BASE + season, {{"g.csv", csv}});
}

// The findings of single lines: the fixtures' games are not balanced home
// and away, which the totals would tell.
std::string line_findings_of(const season_read &read) { return findings_of(read, false); }

// A game's result as the season holds it: "V-H DECISION STATUS PHASE".
std::string result_of(const season_data &s, int day, int host)
{
    // A linear search over the facts: the first one with the wanted day and host is turned into
    // text, and the rest are not looked at.
    for (int k = 0; k < s.num_facts; k++) {
        const game_facts &f = s.facts[k];
        // Day and host alone pick out the game. The visitor is neither compared nor written into
        // the text, so a case does not tell which team the reader took for the visitor, only which
        // goals it gave to that side.
        if (f.day != day || f.host != host)
            continue;
        // The three arrays here are indexed directly by the values of the fact's decision, status
        // and phase. Their words must stand in the order of those enumerations, and a value added
        // to one of them needs its word here, or the lookup below reads past the end of the array.
        const char *decisions[] = {"-", "REG", "OT", "SO"};
        const char *statuses[] = {"scheduled", "postponed", "cancelled", "live", "final"};
        const char *phases[] = {"regular", "preseason", "playoffs", "named"};
        // The visitor's goals decide for both sides: when they are NO_GOALS the text is "none" and
        // the host's goals are not looked at. Otherwise the visitor's goals come first, so ana's 2
        // at bos's 3 reads "2-3".
        std::string text = f.visitor_goals == NO_GOALS ? "none"
                                                       : std::to_string(f.visitor_goals) + "-" +
                                                             std::to_string(f.host_goals);
        text += std::string(" ") + decisions[f.decision] + " " + statuses[f.status] + " " +
                phases[f.phase];
        // A phase given by name has its text in the season's shared fact_texts, at the offset
        // phase_text; a negative offset means there is no such text. The quotes keep the name
        // apart from the phase word before it.
        if (f.phase_text >= 0)
            text += std::string(" \"") + (s.fact_texts + f.phase_text) + "\"";
        return text;
    }
    // A game that is missing gives a text no case expects, so the comparison fails and shows the
    // reason.
    return "no game";
}

// One way of writing a result and what the season value must hold of it. The day and the host
// choose the one game that is checked; other rows of the same input are there for their effect on
// it, as a mark on one game changes how an empty mark on another is read.
struct shape_case {
    const char *name;
    // The lines put after BASE: a games statement, or the game lines themselves.
    std::string season;
    std::string csv;
    // Counted from the season's start, so 10/30 is day 0 and 10/31 is day 1.
    int day;
    int host;
    // In the form result_of writes. A "-" for the decision means that none is known, which is not
    // the same as REG.
    std::string result;
};

// Each way a games file gives a result, read into the season value.
TEST(ReaderResults, EachShapeOfAResult)
{
    // Without column mappings, so the reader must find each column by its header or its place. The
    // two cases with mapped columns write their own statement instead.
    const std::string games = "games \"g.csv\"\n";
    // An empty mark means regulation only where the file has marks at all: "2,3," beside a row
    // "2,3,OT" is REG, while two rows without a mark both have no decision. A column without a
    // name counts as marks only if all its words are marks, so "sellout" in one row takes the OT
    // of the other away. A single result follows the order of the team columns: with the host
    // first, "3:4" is 4 goals for the visitor and 3 for the host.
    const std::vector<shape_case> cases = {
        {"scores by name", games,
         "date,visitor,host,visitor_score,host_score,decision\n2026-10-30,ana,bos,2,3,\n"
         "2026-10-31,chi,det,2,3,OT\n",
         0, BOS, "2-3 REG final regular"},
        {"away and home scores", games,
         "date,away,home,away_score,home_score,decision\n2026-10-30,ana,bos,4,3,so\n", 0, BOS,
         "4-3 SO final regular"},
        {"goals right after each team, the mark in a column of no name", games,
         "Date,Visitor,G,Home,G,,Att.\n2026-10-30,ana,2,bos,3,OT,\"18,000\"\n"
         "2026-10-31,chi,1,det,0,,100\n",
         0, BOS, "2-3 OT final regular"},
        {"a game of that file without a mark is of regulation", games,
         "Date,Visitor,G,Home,G,,Att.\n2026-10-30,ana,2,bos,3,OT,1\n2026-10-31,chi,1,det,0,,1\n", 1,
         DET, "1-0 REG final regular"},
        {"a score column after a team", games,
         "date,visitor,score,host,score,ot\n2026-10-30,ana,5,bos,4,2OT\n", 0, BOS,
         "5-4 OT final regular"},
        {"one result in the order of the team columns, host first", games,
         "date,host,visitor,result,OT/SO\n2026-10-30,bos,ana, 3:4 ,\n2026-10-31,det,chi,1:0,SO\n",
         0, BOS, "4-3 REG final regular"},
        {"a score column of two numbers", games,
         "date,visitor,host,score,decision\n2026-10-30,ana,bos,1 - 6,reg\n", 0, BOS,
         "1-6 REG final regular"},
        {"a tie after overtime", games,
         "date,visitor,host,result,decision\n2026-10-30,ana,bos,2-2,OT\n", 0, BOS,
         "2-2 OT final regular"},
        {"no decision column: no decision", games,
         "date,visitor,host,visitor_score,host_score\n2026-10-30,ana,bos,2,3\n", 0, BOS,
         "2-3 - final regular"},
        {"an all-empty column of no name holds no decisions", games,
         "date,visitor,host,visitor_score,host_score,\n2026-10-30,ana,bos,2,3,\n", 0, BOS,
         "2-3 - final regular"},
        {"a column of no name with other words holds no decisions", games,
         "date,visitor,host,visitor_score,host_score,\n2026-10-30,ana,bos,2,3,OT\n"
         "2026-10-31,chi,det,2,3,sellout\n",
         0, BOS, "2-3 - final regular"},
        {"a decision column without a mark holds no decisions", games,
         "date,visitor,host,visitor_score,host_score,decision\n2026-10-30,ana,bos,2,3,\n"
         "2026-10-31,chi,det,2,3,\n",
         0, BOS, "2-3 - final regular"},
        {"a final game without a score", games, "date,visitor,host,state\n2026-10-30,ana,bos,OFF\n",
         0, BOS, "none - final regular"},
        {"a future game", games, "date,visitor,host,state\n2026-10-30,ana,bos,fut\n", 0, BOS,
         "none - scheduled regular"},
        {"a preview", games, "date,visitor,host,status\n2026-10-30,ana,bos,Preview\n", 0, BOS,
         "none - scheduled regular"},
        {"a live game keeps no result", games,
         "date,visitor,host,visitor_score,host_score,status,decision\n"
         "2026-10-30,ana,bos,1,0,LIVE,\n2026-10-31,chi,det,1,0,,\n",
         0, BOS, "none - live regular"},
        {"a game with a result is final", games,
         "date,visitor,host,result,status,decision\n2026-10-30,ana,bos,1-0,scheduled,REG\n", 0, BOS,
         "1-0 REG final regular"},
        {"a preseason game", games,
         "date,visitor,host,result,season_type,ot\n2026-10-30,ana,bos,1-0,PR,reg\n", 0, BOS,
         "1-0 REG final preseason"},
        {"a playoff game", games,
         "date,visitor,host,result,game_type,ot\n2026-10-30,ana,bos,1-0,3,reg\n", 0, BOS,
         "1-0 REG final playoffs"},
        {"a regular season game", games,
         "date,visitor,host,result,Phase,ot\n2026-10-30,ana,bos,1-0,Regular Season,Reg\n", 0, BOS,
         "1-0 REG final regular"},
        {"a named phase", games,
         "date,visitor,host,result,type,ot\n2026-10-30,ana,bos,1-0,Playoff 1/4 Final,REG\n", 0, BOS,
         "1-0 REG final named \"Playoff 1/4 Final\""},
        {"a mapped result column", "games \"g.csv\" result=Resultat decision=\"OT/SO\"\n",
         "date,visitor,host,Resultat,OT/SO\n2026-10-30,ana,bos,3:2,SO\n", 0, BOS,
         "3-2 SO final regular"},
        {"mapped score columns and phase",
         "games \"g.csv\" visitor_score=VG host_score=HG phase=Typ\n",
         "date,visitor,host,VG,HG,Typ\n2026-10-30,ana,bos,0,1,P\n", 0, BOS, "0-1 - final playoffs"},
        {"a game line's result", "10/30 ana bos 2-3\n10/31 chi det 4-3 ot\n", "", 0, BOS,
         "2-3 REG final regular"},
        {"a game line's result and mark", "10/30 ana bos 4-3 SO phase playoffs\n", "", 0, BOS,
         "4-3 SO final playoffs"},
        {"game lines without a mark", "10/30 ana bos 2-3\n", "", 0, BOS, "2-3 - final regular"},
        {"a game line's named phase", "10/30 ana bos 19:00 America/New_York phase \"Final 4\"\n",
         "", 0, BOS, "none - scheduled named \"Final 4\""},
        {"a game line played without a score", "10/30 ana bos final\n", "", 0, BOS,
         "none - final regular"},
    };
    for (const shape_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        // An ASSERT returns from the whole test, so a case that fails here also keeps the cases
        // after it from running. That is needed because the lines below go through the pointer.
        ASSERT_NE(read, nullptr);
        // These inputs must be read without any finding about a line, warnings included; a result
        // taken from a faulty reading would prove nothing.
        ASSERT_EQ(line_findings_of(*read), "");
        // A score outweighs the status "scheduled", which becomes final, but not LIVE: the 1-0 of
        // a live game is dropped and the text is "none - live regular".
        EXPECT_EQ(result_of(read->season, c.day, c.host), c.result);
    }
}

// A season knows overtime losses when every source of its results says how
// each game was decided; else it says it of none.
TEST(ReaderResults, DecisionsKnownOfEverySourceOrNone)
{
    // A source here is a games file or the season's own game lines. Some cases mix the two, since
    // one source with results but no decisions is enough to make the decisions of the whole season
    // unknown.
    struct known_case {
        const char *name;
        std::string season;
        std::string csv;
        // Whether at least one game of the season has a score, wherever it was given.
        bool has_results;
        // A source without any result does not count against this: the file whose result cell is
        // empty has no decision column, yet the game line "1-0 so" leaves the decisions known.
        bool known;
    } cases[] = {
        {"no results", "10/30 ana bos\n", "", false, false},
        {"a decision column", "games \"g.csv\"\n",
         "date,visitor,host,result,decision\n2026-10-30,ana,bos,1-0,REG\n", true, true},
        {"no decision column", "games \"g.csv\"\n",
         "date,visitor,host,result\n2026-10-30,ana,bos,1-0\n", true, false},
        {"game lines with a mark", "10/30 ana bos 1-0 reg\n", "", true, true},
        {"game lines without one", "10/30 ana bos 1-0\n", "", true, false},
        {"a file of decisions, game lines without", "10/31 chi det 1-0\ngames \"g.csv\"\n",
         "date,visitor,host,result,decision\n2026-10-30,ana,bos,1-0,SO\n", true, false},
        {"a file of no results beside game lines with", "10/31 chi det 1-0 so\ngames \"g.csv\"\n",
         "date,visitor,host,result\n2026-10-30,ana,bos,\n", true, true},
    };
    for (const known_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(line_findings_of(*read), "");
        EXPECT_EQ(read->season.has_results, c.has_results);
        EXPECT_EQ(read->season.decisions_known, c.known);
        if (!c.known) {
            // Unknown decisions must be gone from the facts too, not just flagged. In the case of
            // a file with decisions beside a game line without, the file's "1-0,SO" is read as a
            // shootout, but the game line's "1-0" has no mark, so the SO must not stay in its
            // fact. A half-known season would otherwise count overtime losses for some teams only.
            for (int k = 0; k < read->season.num_facts; k++)
                EXPECT_EQ(read->season.facts[k].decision, DECISION_NONE);
        }
    }
}

// Three seasons are read in turn: one without the statements, for the defaults; one with both
// statements; and one that gives all five numbers of points.
TEST(ReaderResults, PointsAndTiebreakers)
{
    const season_read *read = read_with("10/30 ana bos\n", "");
    ASSERT_NE(read, nullptr);
    const ranking_rules &defaults = read->season.ranking;
    // The order is that of the statement, W OTW OTL L T: 2 for a win of either kind, 1 for an
    // overtime loss, 0 for a loss and 1 for a tie.
    EXPECT_EQ(std::vector<int>(defaults.points, defaults.points + NUM_POINTS),
              (std::vector<int>{2, 2, 1, 0, 1}));
    // Only the first num_tiebreaks entries of the array count, so only those are compared. Their
    // order matters, as it is the order in which the rules are stated.
    EXPECT_EQ(std::vector<int>(defaults.tiebreaks, defaults.tiebreaks + defaults.num_tiebreaks),
              (std::vector<int>{TIEBREAK_PCT, TIEBREAK_RW, TIEBREAK_ROW, TIEBREAK_W, TIEBREAK_H2H,
                                TIEBREAK_GD, TIEBREAK_GF}));

    read = read_with("points 3 2 1 0\ntiebreak h2h gf\n10/30 ana bos\n", "");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(line_findings_of(*read), "");
    const ranking_rules &r = read->season.ranking;
    // The statement gives four numbers and the value holds five: the tie's points, left out, stay
    // at their default of 1.
    EXPECT_EQ(std::vector<int>(r.points, r.points + NUM_POINTS), (std::vector<int>{3, 2, 1, 0, 1}));
    // A tiebreak statement replaces the default list as a whole. "h2h gf" leaves two rules, with
    // none of the other five added behind them.
    EXPECT_EQ(std::vector<int>(r.tiebreaks, r.tiebreaks + r.num_tiebreaks),
              (std::vector<int>{TIEBREAK_H2H, TIEBREAK_GF}));

    // With the fifth number written out. The season has no games, and its findings are not
    // compared here, only its points.
    read = read_with("points 2 2 0 0 1\n", "");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(
        std::vector<int>(read->season.ranking.points, read->season.ranking.points + NUM_POINTS),
        (std::vector<int>{2, 2, 0, 0, 1}));
}

// One faulty input and the complete text of the findings it must give. The test of warnings at the
// end of the file uses the same type.
struct fault_case {
    const char *name;
    std::string season;
    std::string csv;
    // Every finding ends with a line break, and the text is compared whole, so a second finding
    // about the same fault fails the case as surely as a missing one.
    std::string finding;
};

// Every finding about results and the statements of points, each once, at
// its file and line.
TEST(ReaderResults, EachFaultIsOneFinding)
{
    const std::string games = "games \"g.csv\"\n";
    // Seven columns, so each row under this header needs six commas even where the last cells are
    // empty. A row of another length would give a finding about its length.
    const std::string scores = "date,visitor,host,visitor_score,host_score,decision,status\n";
    const std::vector<fault_case> cases = {
        {"a score that is no number", games, scores + "2026-10-30,ana,bos,2,x,,\n",
         "g.csv:2: bad score \"x\"; a score is a number from 0 to 999\n"},
        {"a score too large", games, scores + "2026-10-30,ana,bos,1000,1,,\n",
         "g.csv:2: bad score \"1000\"; a score is a number from 0 to 999\n"},
        {"a negative score", games, scores + "2026-10-30,ana,bos,-1,1,,\n",
         "g.csv:2: bad score \"-1\"; a score is a number from 0 to 999\n"},
        {"the visitor's score alone", games, scores + "2026-10-30,ana,bos,2,,,\n",
         "g.csv:2: a visitor's score without the host's\n"},
        {"the host's score alone", games, scores + "2026-10-30,ana,bos,,2,,\n",
         "g.csv:2: a host's score without the visitor's\n"},
        {"a result of one number", games, "date,visitor,host,result\n2026-10-30,ana,bos,3\n",
         "g.csv:2: result \"3\" gives one score without the other\n"},
        {"a result without its second number", games,
         "date,visitor,host,result\n2026-10-30,ana,bos,3:\n",
         "g.csv:2: result \"3:\" gives one score without the other\n"},
        {"a result of words", games, "date,visitor,host,result\n2026-10-30,ana,bos,won\n",
         "g.csv:2: bad result \"won\"; expected two scores such as 3-2 or 3:2\n"},
        {"a result with a score that is no number", games,
         "date,visitor,host,result\n2026-10-30,ana,bos,3-b\n",
         "g.csv:2: bad score \"b\"; a score is a number from 0 to 999\n"},
        {"an overtime mark without a result", games, scores + "2026-10-30,ana,bos,,,OT,\n",
         "g.csv:2: an overtime mark on a game without a result\n"},
        {"a shootout mark without a result", games, scores + "2026-10-30,ana,bos,,,so,\n",
         "g.csv:2: a shootout mark on a game without a result\n"},
        {"a mark in a column of no name without a result", games,
         "Date,Visitor,G,Home,G,\n2026-10-30,ana,2,bos,3,\n2026-10-31,chi,,det,,SO\n",
         "g.csv:3: a shootout mark on a game without a result\n"},
        {"a bad decision", games, scores + "2026-10-30,ana,bos,1,2,OT2,\n",
         "g.csv:2: bad decision \"OT2\"; expected REG, OT, 2OT, SO or nothing\n"},
        {"a result on a postponed game", games, scores + "2026-10-30,ana,bos,1,2,,PPD\n",
         "g.csv:2: warning: a result on a postponed game\n"},
        {"a result on a cancelled game", games, scores + "2026-10-30,ana,bos,1,2,,cancelled\n",
         "g.csv:2: warning: a result on a cancelled game\n"},
        {"a game line's result on a postponed game", "10/30 ana bos postponed 1-2\n", "",
         "s:10: warning: a result on a postponed game\n"},
        {"a phase too long", games,
         "date,visitor,host,phase\n2026-10-30,ana,bos," + std::string(65, 'x') + "\n",
         "g.csv:2: phase \"" + std::string(60, 'x') + "...\" longer than 64 bytes\n"},
        {"a phase of control characters", games,
         "date,visitor,host,phase\n2026-10-30,ana,bos,\"a\tb\"\n",
         "g.csv:2: bad phase \"a\\tb\"; a phase is UTF-8 text without control characters\n"},
        {"a game line's phase word unknown", "10/30 ana bos phase final4\n", "",
         "s:10: bad phase \"final4\"; expected preseason, regular, playoffs or \"PHASE\"\n"},
        {"points of a word", "points 2 2 one 0\n", "",
         "s:10: bad points \"one\"; expected a number from 0 to 99\n"},
        {"points too many", "points 2 2 1 0 1 1\n", "", "s:10: expected: points W OTW OTL L [T]\n"},
        {"points too few", "points 2 2 1\n", "", "s:10: expected: points W OTW OTL L [T]\n"},
        {"points given twice", "points 2 2 1 0\npoints 3 2 1 0\n", "",
         "s:11: second \"points\" line; the first is on line 10\n"},
        {"a tie-breaker unknown", "tiebreak pct wins\n", "",
         "s:10: unknown tie-breaker \"wins\"; expected pct, rw, row, w, h2h, gd or gf\n"},
        {"a tie-breaker twice", "tiebreak gd rw gd\n", "",
         "s:10: tie-breaker \"gd\" given twice\n"},
        {"no tie-breaker", "tiebreak\n", "", "s:10: expected: tiebreak RULE...\n"},
        {"tiebreak given twice", "tiebreak gd\ntiebreak gf\n", "",
         "s:11: second \"tiebreak\" line; the first is on line 10\n"},
    };
    for (const fault_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        // Even a faulty input must give a value, as the findings are held in it.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(line_findings_of(*read), c.finding);
    }
}

} // namespace

// A result on a postponed game is a warning of a fixture: the season is built
// all the same, the game postponed and without the result.
TEST(ReaderResults, AWarningLeavesTheSeasonWhole)
{
    // Each case has a second, sound game on 10/31, to show that the warning about the first one
    // leaves its neighbour alone.
    const std::vector<fault_case> cases = {
        {"a games file", "games \"g.csv\"\n",
         "date,visitor,host,result,status\n2026-10-30,ana,bos,1-2,PPD\n2026-10-31,chi,det,3-1,\n",
         "g.csv:2: warning: a result on a postponed game\n"},
        {"a game line", "10/30 ana bos postponed 1-2\n10/31 chi det 3-1\n", "",
         "s:10: warning: a result on a postponed game\n"},
    };
    for (const fault_case &c : cases) {
        SCOPED_TRACE(c.name);
        const season_read *read = read_with(c.season, c.csv);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(line_findings_of(*read), c.finding);
        // A warning is among the findings but is not counted as an error, and so the season does
        // not fail.
        EXPECT_EQ(read->num_errors, 0);
        EXPECT_FALSE(season_fails(*read));
        const season_data &s = read->season;
        // One row for each day from October 30 to November 8, both included: 2 days in October and
        // 8 in November.
        ASSERT_EQ(s.num_rows, 10);
        // The status wins over the score: the 1-2 is dropped, and the game stays in the facts as
        // postponed.
        EXPECT_EQ(result_of(s, 0, BOS), "none - postponed regular");
        EXPECT_EQ(result_of(s, 1, DET), "3-1 - final regular");
    }
}
