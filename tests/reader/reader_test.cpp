// The season reader as the program will call it: the findings a read keeps
// when there are more, the tables it keeps of lines a season may repeat, and
// the games of a games file laid into the grid as they are read, which must
// give the season the game lines give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/reader.h"
#include "season.h"

namespace
{

const std::string TWO_TEAMS = "season \"T\"\ncredit \"c\"\nstart 1/1/2001 Monday\nend 3/31/2001\n"
                              "team ana \"Anaheim\" \"Ducks\"\nteam bos \"Boston\" \"Bruins\"\n";

const season_read &read_text(const std::string &text)
{
    const char *why = nullptr;
    const season_read *read = read_season_text(text.data(), text.size(), nullptr, nullptr, &why);
    EXPECT_NE(read, nullptr) << why;
    static const season_read none{};
    return read != nullptr ? *read : none;
}

std::string finding_lines(const season_read &read)
{
    std::string lines;
    char line[FINDING_LINE_SIZE];
    for (int k = 0; k < read.num_findings; k++) {
        format_finding(line, sizeof line, "s", nullptr, read.fixture, read.findings[k]);
        lines += std::string(line) + "\n";
    }
    return lines;
}

// The findings kept are the first in their order, not the first found: a
// game outside the season (line 7) is found after the checks of a division's
// 1100 members that name no team (line 8), and takes the place of the last.
TEST(ReaderFindings, KeptAreTheFirstInOrder)
{
    std::string members;
    for (int k = 0; k < 1100; k++)
        members += std::string(" z") + static_cast<char>('a' + k / 26 % 26) +
                   static_cast<char>('a' + k % 26);
    const season_read &read =
        read_text(TWO_TEAMS + "4/1 ana bos\ndivision one \"One\"" + members + "\n");
    ASSERT_EQ(read.num_findings, MAX_FINDINGS);
    EXPECT_EQ(read.num_errors, 1);
    EXPECT_EQ(read.num_checks, 1101);
    EXPECT_EQ(read.more_errors, 0);
    EXPECT_EQ(read.more_checks, 1 + 1100 + 1 - MAX_FINDINGS);
    std::string lines = finding_lines(read);
    EXPECT_EQ(lines.substr(0, lines.find('\n', lines.find('\n', lines.find('\n') + 1) + 1) + 1),
              "s:7: game on 4/1 is outside the season\n"
              "s:8: more than 64 members in a division\n"
              "s:8: member \"zaa\" of division one names no team\n");
    EXPECT_EQ(lines.substr(lines.rfind('\n', lines.size() - 2) + 1),
              "s:8: member \"zmj\" of division one names no team\n");
    char line[FINDING_LINE_SIZE];
    format_more_findings(line, sizeof line, "s", read.more_errors + read.more_checks);
    EXPECT_STREQ(line, "s: 102 more findings");
}

// Lines a season may repeat are kept in tables of fixed size: one line past
// a table's room is an error, once.
TEST(ReaderLimits, TablesOfRepeatedLines)
{
    struct limit_case {
        const char *name;
        std::string line; // repeated; %d is the count, from 0
        int most;
        std::string err;
    };
    const std::vector<limit_case> cases = {
        {"date notes", "date-note 1/1 \"n\"", MAX_DATE_NOTES, "more than 366 date notes"},
        {"periods", "period 1/1 1", MAX_PERIODS, "more than 366 periods"},
        {"rows", "row 1/1 --", MAX_ROW_LINES, "more than 366 rows"},
        {"games", "1/1 ana bos", MAX_GAMES, "more than 23424 games"},
        {"games files", "games \"g.csv\"", MAX_GAMES_FILES, "more than 16 games files"},
    };
    for (const limit_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = TWO_TEAMS + "period-name \"day\"\n";
        for (int k = 0; k < c.most + 2; k++)
            text += c.line + "\n";
        const season_read &read = read_text(text);
        std::string lines = finding_lines(read);
        int line = 7 + c.most + 1;
        EXPECT_EQ(lines.substr(0, lines.find('\n') + 1),
                  "s:" + std::to_string(line) + ": " + c.err + "\n");
        EXPECT_EQ(lines.find(c.err, lines.find('\n')), std::string::npos) << "reported twice";
    }
}

// The texts of the games' facts are kept in a table of fixed room: an id and
// an arena of each game beside the zones, venues and sites. A line of an id
// another game has is no game, and keeps nothing there: lines of a second id
// of 64 bytes, more than the room of every game's id and arena, are each one
// finding, and the next read keeps its texts whole.
TEST(ReaderLimits, LinesOfASecondIdKeepNoText)
{
    const std::string id(MAX_ID_BYTES, 'x');
    const int lines = MAX_GAMES * (MAX_ID_BYTES + MAX_ARENA_BYTES + 2) / (MAX_ID_BYTES + 1) + 1000;
    std::string text = TWO_TEAMS;
    for (int k = 0; k <= lines; k++)
        text += "1/1 ana bos id " + id + "\n";
    ASSERT_LE(text.size(), MAX_SEASON_INPUT_BYTES);
    const season_read &read = read_text(text);
    EXPECT_EQ(read.num_errors, lines);
    std::string found = finding_lines(read);
    EXPECT_EQ(found.substr(0, found.find('\n')), "s:8: second game of id \"" +
                                                     id.substr(0, MAX_SHOWN_BYTES) +
                                                     "...\"; the first is on line 7");

    const season_read &next =
        read_text(TWO_TEAMS + "venue bos \"Garden\"\n1/1 ana bos id " + id + "\n1/2 bos ana\n");
    ASSERT_EQ(finding_lines(next), "");
    ASSERT_EQ(next.season.num_facts, 2);
    const season_data &s = next.season;
    ASSERT_NE(s.fact_texts, nullptr);
    EXPECT_EQ(std::string(s.fact_texts + s.facts[0].id), id);
    EXPECT_EQ(std::string(s.fact_texts + s.facts[0].venue), "Garden");
    EXPECT_EQ(s.facts[0].zone, -1);
}

TEST(ReaderLimits, TextOfMoreThan16MiBIsRefused)
{
    std::string text(MAX_SEASON_INPUT_BYTES + 1, ' ');
    const char *why = nullptr;
    EXPECT_EQ(read_season_text(text.data(), text.size(), nullptr, nullptr, &why), nullptr);
    EXPECT_STREQ(why,
                 "larger than 16 MiB, the limit of a season file and its games files together");
    EXPECT_NE(read_season_text(text.data(), text.size() - 1, nullptr, nullptr, &why), nullptr);
}

// A games file's games are laid into the grid as they are read, until a fault
// makes the reader lay them again with the checks: either way, the season and
// its findings are those of the same games given as game lines.
TEST(ReaderGamesFiles, GiveWhatGameLinesGive)
{
    const std::string season =
        "season \"T\"\ncredit \"c\"\nstart 1/1/2001 Monday\nend 1/6/2001\n"
        "team ana \"Anaheim\" \"Ducks\"\nteam bos \"Boston\" \"Bruins\"\n"
        "team cgy \"Calgary\" \"Flames\"\nteam det \"Detroit\" \"Red Wings\"\n"
        "note A \"Opener\"\nrow 1/3 +a--\nfixture\n";
    struct games_case {
        const char *name;
        std::vector<std::string> games; // as game lines: M/D VISITOR HOST [NOTE]
    };
    const std::vector<games_case> cases = {
        {"whole games", {"1/1 ana bos A", "1/1 cgy det", "1/2 bos ana", "1/2 det cgy"}},
        {"a team in two games, last", {"1/1 ana bos", "1/2 bos ana", "1/1 cgy bos"}},
        {"a team in two games, first", {"1/1 cgy bos", "1/1 ana bos", "1/2 bos ana"}},
        {"a game on a day given as a row", {"1/1 ana bos", "1/3 cgy det"}},
        {"a game outside the season", {"1/1 ana bos", "1/7 cgy det", "1/2 det cgy"}},
        {"a team playing itself", {"1/1 ana ana", "1/2 bos ana"}},
    };
    for (const games_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string lines;
        std::string csv = "date,visitor,host,note\n";
        for (const std::string &g : c.games) {
            lines += g + "\n";
            std::string date = g.substr(0, g.find(' '));
            std::string rest = g.substr(g.find(' ') + 1);
            std::string visitor = rest.substr(0, 3);
            std::string host = rest.substr(4, 3);
            std::string note = rest.size() > 7 ? rest.substr(8) : "";
            csv += date + "/2001," + visitor + "," + host + "," + note + "\n";
        }
        season_tables by_lines;
        season_tables by_file;
        // A read's findings last until the next read: kept as texts.
        struct kept {
            std::string text;
            bool is_check;
        };
        auto findings_of = [](const season_read *read) {
            std::vector<kept> found;
            for (int k = 0; read != nullptr && k < read->num_findings; k++)
                found.push_back({read->findings[k].text, read->findings[k].is_check});
            return found;
        };
        const season_read *read = compile_season(season + lines, by_lines);
        bool lines_ok = read != nullptr && read->num_errors == 0;
        std::vector<kept> from_lines = findings_of(read);
        auto reader = [&](const std::string &, std::string &text, std::string &) {
            text = csv;
            return true;
        };
        read = compile_season(season + "games \"g.csv\"\n", by_file, reader);
        bool file_ok = read != nullptr && read->num_errors == 0;
        std::vector<kept> from_file = findings_of(read);
        EXPECT_EQ(file_ok, lines_ok);
        EXPECT_EQ(by_file.rows, by_lines.rows);
        ASSERT_EQ(from_file.size(), from_lines.size());
        for (std::size_t k = 0; k < from_file.size(); k++) {
            // A game of a games file is dated with its year, and a line of
            // the season file named as such.
            std::string text = from_file[k].text;
            for (const std::string cut : {"/2001", " of the season file"})
                for (std::size_t at; (at = text.find(cut)) != std::string::npos;)
                    text.erase(at, cut.size());
            EXPECT_EQ(text.substr(0, text.find(", on line")),
                      from_lines[k].text.substr(0, from_lines[k].text.find(", on line")));
            EXPECT_EQ(from_file[k].is_check, from_lines[k].is_check);
        }
    }
}

// A team's second game on a day names the first, in whatever order the day's
// games come: after games of free teams, after an earlier clash that day,
// and with the games of other days between.
TEST(ReaderClashes, ASecondGameNamesTheFirstOfItsTeam)
{
    const std::string season =
        TWO_TEAMS + "team chi \"Chicago\" \"Blackhawks\"\nteam det \"Detroit\" \"Red Wings\"\n"
                    "team edm \"Edmonton\" \"Oilers\"\nteam fla \"Florida\" \"Panthers\"\n";
    struct clash_case {
        const char *name;
        std::string games; // from line 11
        std::string clashes;
    };
    const std::vector<clash_case> cases = {
        {"after games of free teams", "1/2 ana bos\n1/2 chi det\n1/2 edm chi\n",
         "s:13: chi already plays on 1/2, on line 12\n"},
        {"a visitor and a host, each in a second game",
         "1/2 ana bos\n1/2 chi det\n1/2 ana edm\n1/2 fla det\n",
         "s:13: ana already plays on 1/2, on line 11\n"
         "s:14: det already plays on 1/2, on line 12\n"},
        {"after a clash, a game of free teams, then a clash with it",
         "1/2 ana bos\n1/2 chi bos\n1/2 det edm\n1/2 fla edm\n",
         "s:12: bos already plays on 1/2, on line 11\n"
         "s:14: edm already plays on 1/2, on line 13\n"},
        {"another day's games between",
         "1/2 ana bos\n1/3 ana bos\n1/2 chi ana\n1/3 chi det\n1/2 det edm\n1/2 fla det\n"
         "1/3 edm det\n",
         "s:13: ana already plays on 1/2, on line 11\n"
         "s:16: det already plays on 1/2, on line 15\n"
         "s:17: det already plays on 1/3, on line 14\n"},
        {"a host in a game whose visitor already plays, then in a third",
         "1/2 ana bos\n1/2 bos chi\n1/2 det chi\n",
         "s:12: bos already plays on 1/2, on line 11\n"
         "s:13: chi already plays on 1/2, on line 12\n"},
    };
    for (const clash_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string lines = finding_lines(read_text(season + c.games));
        std::string clashes;
        for (std::size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos;
             at = end + 1)
            if (std::string line = lines.substr(at, end + 1 - at);
                line.find("already plays") != std::string::npos)
                clashes += line;
        EXPECT_EQ(clashes, c.clashes);
    }
}

// Each read starts afresh: a name of an earlier read's teams names no team of
// the next one, however the reader kept it.
TEST(ReaderGamesFiles, NamesOfAnEarlierReadAreForgotten)
{
    auto read = [](const std::string &second_team, const std::string &csv) {
        const std::string season = "season \"T\"\ncredit \"c\"\nstart 1/1/2001 Monday\n"
                                   "end 1/6/2001\nteam ana \"Anaheim\" \"Ducks\"\n" +
                                   second_team + "\ngames \"g.csv\"\n";
        season_tables season_of;
        auto reader = [&](const std::string &, std::string &text, std::string &) {
            text = "date,visitor,host\n" + csv;
            return true;
        };
        const season_read *found = compile_season(season, season_of, reader);
        return found != nullptr ? findings_text("s", *found) : std::string("refused");
    };
    for (const char *name : {"Boston", "Boston Bruins Hockey Club"}) {
        SCOPED_TRACE(name);
        std::string bos = std::string("team bos \"Boston\" \"") + name + "\"";
        EXPECT_EQ(read(bos, std::string("1/1/2001,ana,") + name + "\n1/2/2001," + name + ",ana\n"),
                  "");
        EXPECT_EQ(
            read("team cgy \"Calgary\" \"Flames\"", std::string("1/1/2001,ana,") + name + "\n"),
            std::string("g.csv:2: unknown team \"") + name + "\"\n");
    }
}

} // namespace
