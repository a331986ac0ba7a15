// Games from a CSV file (games "FILE.csv"): the program's own -ocsv export of
// the Orlune season reads back to the same tables, columns and team names in
// every form the reader takes, and each fault of a games file as a finding
// naming the file and its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runner.h"
#include "season.h"

namespace
{

namespace fs = std::filesystem;

std::string read_file(const char *path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string tables_text(const season_tables &season)
{
    std::ostringstream out;
    write_tables(season, "x", out);
    return out.str();
}

// Compiles `season_text` with the games file "g.csv" holding `csv`; the
// findings as seasonc prints them for a season file "s/in.season".
struct compiled {
    season_tables season;
    std::string findings;
    bool ok;
};

compiled compile_with(const std::string &season_text, const std::string &csv)
{
    compiled c;
    auto reader = [&](const std::string &name, std::string &text, std::string &why) {
        if (name != "g.csv") {
            why = "No such file or directory";
            return false;
        }
        text = csv;
        return true;
    };
    std::string why;
    const season_read *read = compile_season(season_text, c.season, reader, &why);
    c.ok = read != nullptr && read->num_errors == 0;
    c.findings =
        read != nullptr ? findings_text("s/in.season", *read) : "s/in.season: " + why + "\n";
    return c;
}

TEST(CsvGames, OrluneExportReadsBackToTheSameTables)
{
    std::string text = read_file(ORLUNE_SEASON);
    season_tables orlune;
    const season_read *read = compile_season(text, orlune);
    ASSERT_TRUE(read != nullptr && read->num_findings == 0);

    // The season file without its game lines, and the games from the export.
    std::istringstream lines(text);
    std::string without_games;
    for (std::string line; std::getline(lines, line);)
        if (line.empty() || line[0] < '0' || line[0] > '9')
            without_games += line + "\n";
    without_games += "games \"g.csv\"\n";
    // The games as the program exports them, the Orlune season built in.
    run_result exported = run_program(ORLUNE_PROGRAM, {"schedule", "-ocsv"});
    ASSERT_EQ(exported.err, "");
    ASSERT_EQ(exported.status, 0);
    const std::string &csv = exported.out;
    ASSERT_EQ(std::count(csv.begin(), csv.end(), '\n'), 625);

    compiled again = compile_with(without_games, csv);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.findings, "");
    EXPECT_EQ(again.season.rows, orlune.rows);
    EXPECT_EQ(tables_text(again.season), tables_text(orlune));
}

// Four teams of four days, two of them in one city, and a note. Its games as
// season lines are in REFERENCE; each case gives the same games as CSV.
const std::string BASE = "season \"CSV league\"\n"
                         "credit \"the test office\"\n"
                         "start 12/30/1999 Thursday\n"
                         "end 1/2/2000\n"
                         "team ana \"Anaheim\" \"Ducks\"\n"
                         "team bos \"Boston\" \"Bruins\"\n"
                         "team nyi \"New York\" \"Islanders\"\n"
                         "team nyr \"New York\" \"Rangers\"\n"
                         "note A \"Opener, \"\"Big\"\" night\"\n";

const std::string REFERENCE = "12/30 ana bos A\n12/30 nyi nyr\n1/1 bos ana\n1/1 nyr nyi\n";

TEST(CsvGames, ColumnsAndTeamNamesInEveryForm)
{
    season_tables reference;
    std::string base = BASE;
    base.replace(base.find("\"Opener"), std::string::npos, "\"Opener, \\\"Big\\\" night\"\n");
    const season_read *read = compile_season(base + REFERENCE, reference);
    ASSERT_TRUE(read != nullptr && read->num_findings == 0);

    struct csv_case {
        const char *name;
        std::string csv;
    };
    const std::vector<csv_case> cases = {
        {"codes and ISO dates", "date,visitor,host,note\n"
                                "1999-12-30,ana,bos,\"Opener, \"\"Big\"\" night\"\n"
                                "1999-12-30,nyi,nyr,\n"
                                "2000-01-01,bos,ana,\n"
                                "2000-01-01,nyr,nyi,\n"},
        {"names, columns in another order and case, CRLF, other columns",
         "Home,TV,AWAY,Date,NOTE\r\n"
         "Boston Bruins,7 PM,Anaheim Ducks,12/30/1999,A\r\n"
         "rangers,\"7:30 PM, late\",ISLANDERS,12/30/1999,\r\n"
         "ANAHEIM,1 PM,boston,1/1/2000,\r\n"
         "New York Islanders,\"a \"\"quoted\"\"\r\nline break\",New York Rangers,01/01/2000,\r\n"},
        {"the export's columns, a byte order mark and no line end at the end",
         "\xef\xbb\xbf"
         "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,"
         "note\r\n"
         "1999-12-30,Thursday,ana,Anaheim,Ducks,bos,Boston,Bruins,\"Opener, \"\"Big\"\" "
         "night\"\r\n"
         "1999-12-30,Thursday,nyi,New York,Islanders,nyr,New York,Rangers,\r\n"
         "\r\n"
         "2000-01-01,Saturday,bos,Boston,Bruins,ana,Anaheim,Ducks,\r\n"
         "2000-01-01,Saturday,nyr,New York,Rangers,nyi,New York,Islanders,"},
    };
    for (const csv_case &c : cases) {
        SCOPED_TRACE(c.name);
        compiled got = compile_with(base + "games \"g.csv\"\n", c.csv);
        EXPECT_TRUE(got.ok);
        EXPECT_EQ(got.findings, "");
        EXPECT_EQ(tables_text(got.season), tables_text(reference));
    }
}

// Team names outside ASCII match in any case, under Unicode's simple case
// folding: a final sigma is a sigma, accents are kept (MONTREAL is no team),
// and ß is not ss.
TEST(CsvGames, TeamNamesInAnyCaseOfAnyScript)
{
    const std::string base = "season \"Folded league\"\n"
                             "credit \"the test office\"\n"
                             "start 12/30/1999 Thursday\n"
                             "end 1/2/2000\n"
                             "team mtl \"Montréal\" \"Canadiens\"\n"
                             "team mos \"Москва\" \"Динамо\"\n"
                             "team pir \"Πειραιάς\" \"Ολυμπιακός\"\n"
                             "team str \"Straße\" \"Haie\"\n";
    season_tables reference;
    const season_read *read = compile_season(
        base + "12/30 mtl mos\n12/30 pir str\n1/1 mos mtl\n1/1 str pir\n", reference);
    ASSERT_TRUE(read != nullptr && read->num_findings == 0);

    struct name_case {
        const char *name;
        std::string csv; // the games as CSV rows after the header
        std::string findings;
    };
    const std::vector<name_case> cases = {
        {"capitals, small letters and both sigmas",
         "12/30/1999,MONTRÉAL,москва динамо\n12/30/1999,ΟΛΥΜΠΙΑΚΌΣ,STRAßE\n"
         "1/1/2000,МОСКВА,montréal canadiens\n1/1/2000,sTRAßE hAIE,πειραιάσ\n",
         ""},
        {"a capital sharp s",
         "12/30/1999,Montréal,Москва\n12/30/1999,ΠΕΙΡΑΙΆΣ ΟΛΥΜΠΙΑΚΌΣ,STRAẞE\n"
         "1/1/2000,ДИНАМО,MONTRÉAL\n1/1/2000,STRAẞE HAIE,ολυμπιακός\n",
         ""},
        {"no accent folding, no full folding, no invalid byte matching",
         "12/30/1999,MONTREAL,Москва\n12/30/1999,ΟΛΥΜΠΙΑΚΟΣ,STRASSE\n"
         "1/1/2000,Динамо,Montr\xc3\n",
         "s/g.csv:2: unknown team \"MONTREAL\"\n"
         "s/g.csv:3: unknown team \"ΟΛΥΜΠΙΑΚΟΣ\"\n"
         "s/g.csv:3: unknown team \"STRASSE\"\n"
         "s/g.csv:4: unknown team \"Montr\\xc3\"\n"},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.name);
        compiled got = compile_with(base + "games \"g.csv\"\n", "date,visitor,host\n" + c.csv);
        EXPECT_EQ(got.findings, c.findings);
        EXPECT_EQ(got.ok, c.findings.empty());
        if (c.findings.empty()) {
            EXPECT_EQ(tables_text(got.season), tables_text(reference));
        }
    }
}

// A name outside ASCII whose folded form is ASCII (the Kelvin sign folds to
// k) is the same name as that ASCII name in any case, also when the ASCII
// name is another team's as written.
TEST(CsvGames, NamesThatFoldToAscii)
{
    const std::string base = "season \"Kelvin league\"\n"
                             "credit \"the test office\"\n"
                             "start 12/30/1999 Thursday\n"
                             "end 1/2/2000\n"
                             "team kel \"\xe2\x84\xaa"
                             "elvin\" \"Signs\"\n"
                             "team eco \"\xc3\x89"
                             "cole\" \"Pupils\"\n"
                             "fixture\n";
    struct fold_case {
        const char *name;
        std::string teams; // more team lines
        std::string csv;   // the game as a CSV row after the header
        std::string findings;
    };
    const std::vector<fold_case> cases = {
        {"ASCII in any case", "", "12/30/1999,kelvin,eco\n", ""},
        {"capitals", "",
         "12/30/1999,KELVIN SIGNS,\xc3\x89"
         "COLE\n",
         ""},
        {"another team's name as written", "team kvn \"Kelvin\" \"Bats\"\n",
         "12/30/1999,Kelvin,eco\n", "s/g.csv:2: \"Kelvin\" names 2 teams; give its code\n"},
        {"no accent folding", "", "12/30/1999,kel,Ecole\n", "s/g.csv:2: unknown team \"Ecole\"\n"},
    };
    for (const fold_case &c : cases) {
        SCOPED_TRACE(c.name);
        compiled got =
            compile_with(base + c.teams + "games \"g.csv\"\n", "date,visitor,host\n" + c.csv);
        std::string findings = got.findings;
        for (std::size_t at; (at = findings.find("s/in.season:")) != std::string::npos;)
            findings.erase(at, findings.find('\n', at) - at + 1);
        EXPECT_EQ(findings, c.findings);
        if (c.findings.empty()) {
            EXPECT_EQ(got.season.rows.at(0).substr(0, 2), "b+");
        }
    }
}

// Each fault of a games file, with the findings seasonc prints; HEAD is the
// header line of most cases.
const std::string HEAD = "date,visitor,host\n";

TEST(CsvGames, FaultsNameTheFileAndLine)
{
    std::string base = BASE.substr(0, BASE.find("note A"));
    struct fault_case {
        const char *name;
        std::string season; // added to the base season before the games statement
        std::string csv;
        std::string findings;
    };
    const std::vector<fault_case> cases = {
        {"unknown team", "", HEAD + "12/30/1999,ana,bos\n12/30/1999,sea,nyr\n",
         "s/g.csv:3: unknown team \"sea\"\n"},
        {"a city of two teams", "", HEAD + "12/30/1999,New York,ana\n",
         "s/g.csv:2: \"New York\" names 2 teams; give its code\n"},
        {"bad dates", "",
         HEAD + "2/30/2000,ana,bos\n1999-12-3,ana,bos\n30/12/1999,ana,bos\n12/30/99,ana,bos\n" +
             "1/2.2000,ana,bos\n123/1/2000,ana,bos\n1/1/20000,ana,bos\n2000-1a-01,ana,bos\n" +
             "2/29/1999,ana,bos\n29.2.1999,ana,bos\n",
         "s/g.csv:2: bad date \"2/30/2000\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:3: bad date \"1999-12-3\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:4: bad date \"30/12/1999\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:5: bad date \"12/30/99\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:6: bad date \"1/2.2000\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:7: bad date \"123/1/2000\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:8: bad date \"1/1/20000\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:9: bad date \"2000-1a-01\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:10: bad date \"2/29/1999\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:11: bad date \"29.2.1999\"; expected YYYY-MM-DD or M/D/YYYY\n"},
        // The bytes just before '0' and after '9', and a letter, in a year.
        {"a year of a byte that is no digit", "",
         HEAD + "1/1/20:0,ana,bos\n2/1/199/,ana,bos\n1/3/2O00,ana,bos\n2O00-01-03,ana,bos\n",
         "s/g.csv:2: bad date \"1/1/20:0\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:3: bad date \"2/1/199/\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:4: bad date \"1/3/2O00\"; expected YYYY-MM-DD or M/D/YYYY\n"
         "s/g.csv:5: bad date \"2O00-01-03\"; expected YYYY-MM-DD or M/D/YYYY\n"},
        {"missing columns", "", "date,visitor_city,guest\n12/30/1999,ana,bos\n",
         "s/g.csv:1: no visitor (or away) column in the header\n"
         "s/g.csv:1: no host (or home) column in the header\n"},
        {"a column twice", "", "date,Away,visitor,host\n",
         "s/g.csv:1: columns \"Away\" and \"visitor\" both give the visitor\n"},
        {"a quoted field without its end", "", HEAD + "12/30/1999,ana,bos\n1/1/2000,\"bos\n,ana\n",
         "s/g.csv:3: a quoted field without its closing quote\n"},
        {"text after a closing quote", "", HEAD + "12/30/1999,\"ana\"x,bos\n",
         "s/g.csv:2: text after the closing quote of a field\n"},
        {"a quote inside a field", "", HEAD + "12/30/1999,an\"a,bos\n",
         "s/g.csv:2: a quote inside a field that does not begin with one\n"},
        // At the place where the row before, of the same commas, ended.
        {"a quote where the row before ended", "",
         HEAD + "12/30/1999,ana,bos\n12/31/1999,ana,bos\"\n",
         "s/g.csv:3: a quote inside a field that does not begin with one\n"},
        {"a row of the wrong length", "", HEAD + "12/30/1999,ana,bos,extra\n",
         "s/g.csv:2: a row of 4 fields; the header has 3\n"},
        {"a note that is not a note", "", "date,visitor,host,note\n12/30/1999,ana,bos,Finals\n",
         "s/g.csv:2: note \"Finals\" is not a note of the season\n"},
        {"an empty file", "", "", "s/g.csv: no header row\n"},
        {"a team that plays itself", "", HEAD + "12/30/1999,ana,Anaheim\n",
         "s/g.csv:2: ana cannot play itself\n"},
        {"a games file that cannot be read", "games \"other.csv\"\n", HEAD + "12/30/1999,ana,bos\n",
         "s/in.season:9: cannot read \"other.csv\": No such file or directory\n"},
        // An empty cell is a fault of its own, not a name or a date of no text.
        {"empty cells", "",
         HEAD + ",ana,bos\n12/30/1999, ,bos\n12/30/1999,ana,\n12/30/1999,\t,\"\"\n",
         "s/g.csv:2: empty date\n"
         "s/g.csv:3: empty visitor\n"
         "s/g.csv:4: empty host\n"
         "s/g.csv:5: empty visitor\n"
         "s/g.csv:5: empty host\n"},
        {"a header and no games", "", HEAD + "\r\n\n", "s/g.csv: no games after the header row\n"},
        {"a header of other columns and no games", "", "date,guest\n",
         "s/g.csv:1: no visitor (or away) column in the header\n"
         "s/g.csv:1: no host (or home) column in the header\n"},
    };
    for (const fault_case &c : cases) {
        SCOPED_TRACE(c.name);
        compiled got = compile_with(base + c.season + "games \"g.csv\"\n", c.csv);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.findings, c.findings);
    }
}

// A finding shows what it quotes of a games file as text a terminal does not
// act on: control characters and bytes that are not UTF-8 escaped, at most 60
// bytes of it (never part of a character), then "...". Plain text, quotes and
// backslashes included, is shown as it is.
TEST(CsvGames, FindingsShowQuotedTextSafely)
{
    std::string base = BASE.substr(0, BASE.find("note A"));
    struct shown_case {
        const char *name;
        std::string field; // the visitor's field, a name of no team
        std::string shown; // as the finding shows it
    };
    const std::string sixty(60, 'x');
    const std::vector<shown_case> cases = {
        {"plain text", "\"Seattle \\ \"\"Kraken\"\"\"", "Seattle \\ \"Kraken\""},
        {"a line break in quotes", "\"Sea\nttle\"", "Sea\\nttle"},
        {"a carriage return in quotes", "\"Sea\rttle\"", "Sea\\rttle"},
        {"a tab, escape and delete",
         "Sea\tt\x1b[31ml\x7f"
         "e",
         "Sea\\tt\\x1b[31ml\\x7fe"},
        {"a C1 control", "Sea\xc2\x9bttle", "Sea\\xc2\\x9bttle"},
        {"bytes that are not UTF-8",
         "S\xe9\xff"
         "attle",
         "S\\xe9\\xffattle"},
        {"letters of two bytes",
         "Montr\xc3\xa9"
         "al",
         "Montr\xc3\xa9"
         "al"},
        {"60 bytes", sixty, sixty},
        {"61 bytes", sixty + "y", sixty + "..."},
        {"a letter of two bytes across the 60th byte", sixty.substr(1) + "\xc3\xa9",
         sixty.substr(1) + "..."},
        {"escapes count the bytes they show", std::string(70, '\x01'),
         [] {
             std::string s;
             for (int k = 0; k < 60; k++)
                 s += "\\x01";
             return s + "...";
         }()},
    };
    for (const shown_case &c : cases) {
        SCOPED_TRACE(c.name);
        compiled got =
            compile_with(base + "games \"g.csv\"\n", HEAD + "12/30/1999," + c.field + ",bos\n");
        EXPECT_EQ(got.findings, "s/g.csv:2: unknown team \"" + c.shown + "\"\n");
    }
}

// The tables of `base`, a season whose games file gives ana at bos on 12/30
// and bos at ana on 1/1, with those two games as game lines instead.
bool two_games_read(const std::string &base, season_tables &tables)
{
    const season_read *read =
        compile_season(base.substr(0, base.find("games")) + "12/30 ana bos\n1/1 bos ana\n", tables);
    return read != nullptr && read->num_errors == 0;
}

// A games file may end its lines with CR alone, as with CRLF or LF; a CR in a
// quoted field stays in it and still counts as a line for the findings after.
TEST(CsvGames, LinesEndedByCarriageReturnsAlone)
{
    std::string base = BASE.substr(0, BASE.find("note A")) + "games \"g.csv\"\n";
    season_tables reference;
    ASSERT_TRUE(two_games_read(base, reference));
    for (const char *eol : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(eol));
        std::string csv = "date,Start,visitor,host" + std::string(eol) + "12/30/1999,\"7 PM" + eol +
                          "late\",ana,bos" + eol + eol + "1/1/2000,noon,bos,ana" + eol;
        compiled got = compile_with(base, csv);
        EXPECT_EQ(got.findings, "");
        EXPECT_EQ(tables_text(got.season), tables_text(reference));
        got = compile_with(base, csv + "1/1/2000,noon,sea,ana" + eol);
        EXPECT_EQ(got.findings, "s/g.csv:6: unknown team \"sea\"\n");
    }
}

// A record is read alike whatever its length, ended by a line break or by the
// end of the file, with a tab or a quoted field in it or not: the quick
// reading of plain records and the general reading agree at every length.
TEST(CsvGames, RecordsOfEveryLengthReadAlike)
{
    std::string base = BASE.substr(0, BASE.find("note A")) + "games \"g.csv\"\n";
    season_tables reference;
    ASSERT_TRUE(two_games_read(base, reference));
    for (std::size_t length = 0; length <= 230; length++) {
        SCOPED_TRACE(length);
        std::string pad(length, 'x');
        for (const std::string &memo : {pad, "\"" + pad + "\"", pad + "\t", "\t" + pad}) {
            std::string csv = "date,memo,visitor,host\n12/30/1999," + memo + ",ana,bos\n" +
                              "1/1/2000," + memo + ",bos,ana";
            for (const char *last : {"", "\n", "\r\n"}) {
                compiled got = compile_with(base, csv + last);
                EXPECT_EQ(got.findings, "");
                EXPECT_EQ(tables_text(got.season), tables_text(reference));
            }
        }
    }
}

// A field that is a team's code exactly is that team, whatever other team has
// it as a city or nickname; any other name is looked for in every name, in
// any case.
TEST(CsvGames, ExactCodeWinsOverOtherNames)
{
    std::string season = "season \"Codes\"\ncredit \"c\"\nstart 12/30/1999 Thursday\nend 1/2/2000\n"
                         "team eee \"Montr\xc3\xa9"
                         "al\" \"\xc3\x89"
                         "clair\"\n"
                         "team fff \"eee\" \"Codes\"\n"
                         "team ggg \"Gull\" \"Fff\"\n"
                         "fixture\ngames \"g.csv\"\n";
    struct code_case {
        const char *field;
        std::string findings; // beyond the home and away totals
        std::string row;      // 12/30's row when the game is laid
    };
    const std::vector<code_case> cases = {
        {"eee", "", "+a-"},
        {" eee ", "", "+a-"},
        {"fff", "", "b+-"},
        {"EEE", "s/g.csv:2: \"EEE\" names 2 teams; give its code\n", ""},
        {"FFF", "s/g.csv:2: \"FFF\" names 2 teams; give its code\n", ""},
        // A code in capitals that no other name is, in any case, is that team.
        {"GGG", "", "-c+"},
        {" gGg", "", "-c+"},
        {"eee Codes", "", "b+-"},
        {"Montr\xc3\xa9"
         "al \xc3\x89"
         "clair",
         "", "+a-"},
    };
    for (const code_case &c : cases) {
        SCOPED_TRACE(c.field);
        // The field is the host; the visitor is the other of eee and fff.
        std::string visitor = c.row == "b+-" ? "eee" : "fff";
        compiled got = compile_with(season, HEAD + "12/30/1999," + visitor + "," + c.field + "\n");
        std::string findings = got.findings;
        for (std::size_t at; (at = findings.find("s/in.season:")) != std::string::npos;)
            findings.erase(at, findings.find('\n', at) - at + 1);
        EXPECT_EQ(findings, c.findings);
        if (!c.row.empty()) {
            EXPECT_EQ(got.season.rows.at(0), c.row);
        }
    }
}

// A name a row wrote before is found by its bytes at the rows after it, and
// the same name in capitals is still looked for in every name: a code that
// wins as written names no team alone in capitals when another name is it.
TEST(CsvGames, ANameWrittenBeforeDecidesNothingInCapitals)
{
    std::string season = "season \"Codes\"\ncredit \"c\"\nstart 12/30/1999 Thursday\nend 1/2/2000\n"
                         "team eee \"Eastham\" \"Eagles\"\nteam fff \"eee\" \"Codes\"\n"
                         "team ggg \"Gull\" \"Gulls\"\nfixture\ngames \"g.csv\"\n";
    compiled got = compile_with(season, HEAD + "12/30/1999,fff,eee\n12/31/1999,ggg,EEE\n" +
                                            "1/1/2000,ggg,eee\n1/2/2000,GGG,fff\n");
    std::string findings = got.findings;
    for (std::size_t at; (at = findings.find("s/in.season:")) != std::string::npos;)
        findings.erase(at, findings.find('\n', at) - at + 1);
    EXPECT_EQ(findings, "s/g.csv:3: \"EEE\" names 2 teams; give its code\n");
}

// A note field names a note as written first, then as trimmed, then by its letter.
TEST(CsvGames, NoteAsWrittenThenTrimmed)
{
    std::string season =
        BASE.substr(0, BASE.find("note A")) +
        "note A \" Late \"\nnote B \"Late\"\nnote C \"B\"\nfixture\ngames \"g.csv\"\n";
    struct note_case {
        const char *field;
        char cell; // the host's cell
    };
    const std::vector<note_case> cases = {
        {" Late ", 'A'}, {"Late", 'B'}, {"  Late", 'B'}, {"B", 'C'},
        {" C ", 'C'},    {"", '+'},     {"  ", '+'},
    };
    for (const note_case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.field));
        compiled got = compile_with(season, "date,visitor,host,note\n12/30/1999,ana,bos," +
                                                std::string(c.field) + "\n");
        EXPECT_EQ(got.findings.find("g.csv"), std::string::npos) << got.findings;
        EXPECT_EQ(got.season.rows.at(0).substr(0, 2), std::string("b") + c.cell);
    }
}

// The checks of the season format apply to games from a file; the findings of
// the season file come first. A game naming a team already busy that day is
// reported once, for the first such team, and still goes into the grid (nyr's
// cell of 12/30 then says it plays at bos).
TEST(CsvGames, ChecksApplyToGamesFromAFile)
{
    std::string base = BASE.substr(0, BASE.find("note A"));
    compiled got = compile_with(base + "12/30 nyi nyr\ngames \"g.csv\"\n1/1 nyr nyi\n",
                                HEAD + "12/30/1999,ana,bos\n"
                                       "12/30/1999,nyr,bos\n"
                                       "1/1/2001,bos,ana\n"
                                       "1/2/2000,bos,ana\n"
                                       "1/2/2000,bos,nyi\n");
    EXPECT_TRUE(got.ok);
    // The games' own findings first, then the totals they upset.
    EXPECT_EQ(got.findings, "s/g.csv:3: nyr already plays on 12/30, on line 9 of the season file\n"
                            "s/g.csv:4: game on 1/1/2001 is outside the season\n"
                            "s/g.csv:6: bos already plays on 1/2, on line 5\n"
                            "s/in.season:7: nyi has 2 home and 1 away games\n"
                            "s/in.season:8: nyr has 0 home and 2 away games\n");
}

// The big leagues' dumps (games past the letters, a row of the 64-team
// league) read back to the same tables.
TEST(CsvGames, BigLeaguesDumpToTheSameTables)
{
    for (const char *path : {BIGLEAGUE_SEASON, LEAGUE64_SEASON}) {
        SCOPED_TRACE(path);
        std::string folder = fs::path(path).parent_path().string() + "/";
        auto reader = [&](const std::string &name, std::string &text, std::string &why) {
            text = read_file((folder + name).c_str());
            why = "unreadable";
            return !text.empty();
        };
        season_tables first;
        season_tables again;
        const season_read *read = compile_season(read_file(path), first, reader);
        ASSERT_TRUE(read != nullptr && read->num_errors == 0);
        EXPECT_EQ(read->num_findings, 0);
        std::ostringstream dump;
        write_dump(first, dump);
        EXPECT_EQ(dump.str().find("games "), std::string::npos);
        read = compile_season(dump.str(), again);
        ASSERT_TRUE(read != nullptr && read->num_errors == 0);
        EXPECT_EQ(read->num_findings, 0);
        EXPECT_EQ(again.rows, first.rows);
        EXPECT_EQ(tables_text(again), tables_text(first));
    }
}

// seasonc itself: a finding names the games file by its path beside the season
// file, and the depfile for the build lists the games files.
TEST(CsvGames, SeasoncNamesTheFileAndListsItForTheBuild)
{
    fs::path dir = fs::temp_directory_path() / ("seasonc-csv-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    std::string season = BASE.substr(0, BASE.find("note A")) + "games \"sub/g.csv\"\n";
    std::ofstream(dir / "in.season") << season;
    std::ofstream(dir / "sub" / "g.csv") << HEAD << "12/30/1999,ana,sea\n";
    std::string in = (dir / "in.season").string();
    std::string out = (dir / "out.cpp").string();
    std::string dep = (dir / "out.d").string();

    run_result bad = run_program(SEASONC, {"seasonc", in, "-o", out, "--depfile", dep});
    EXPECT_EQ(bad.err, (dir / "sub" / "g.csv").string() + ":2: unknown team \"sea\"\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(fs::exists(out));

    std::ofstream(dir / "sub" / "g.csv") << HEAD << "12/30/1999,ana,bos\n1/1/2000,bos,ana\n";
    run_result good = run_program(SEASONC, {"seasonc", in, "-o", out, "--depfile", dep});
    EXPECT_EQ(good.err, "");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(read_file(dep.c_str()),
              out + ": " + in + " " + (dir / "sub" / "g.csv").string() + "\n");
    fs::remove_all(dir);
}

} // namespace
