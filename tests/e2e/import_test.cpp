// -I as a user runs it, in the folder of a league's published files: the
// season file it prints for each shape of games file (tests/fixtures/import),
// byte for byte (tests/e2e/expected/import), and that season file read back
// with -f, game by game; the zone it guesses; and what it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace
{

const std::string FIXTURES = IMPORT_FIXTURES;
const std::string EXPECTED = IMPORT_EXPECTED;

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fields of each line of an export in CSV whose fields hold no comma.
std::vector<std::vector<std::string>> csv_rows(const std::string &csv)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos;
             start = comma + 1)
            fields.push_back(line.substr(start, comma - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

// The games of an export (-ocsv), one "date,visitor city,host city,time,status"
// line each: the fields of each game a season reads, by their headers.
std::vector<std::string> exported_games(const std::string &csv)
{
    std::vector<std::vector<std::string>> rows = csv_rows(csv);
    for (const auto &row : rows)
        for (const std::string &field : row)
            EXPECT_EQ(field.find('"'), std::string::npos) << "a quoted field: " << field;
    std::vector<std::string> games;
    if (rows.empty())
        return games;
    auto column = [&](const char *name) {
        for (std::size_t k = 0; k < rows[0].size(); k++)
            if (rows[0][k] == name)
                return k;
        ADD_FAILURE() << "no column " << name;
        return std::size_t{0};
    };
    std::size_t picked[] = {column("date"), column("visitor_city"), column("host_city"),
                            column("time"), column("status")};
    for (std::size_t r = 1; r < rows.size(); r++) {
        std::string game;
        for (std::size_t k : picked)
            game += (game.empty() ? "" : ",") + (k < rows[r].size() ? rows[r][k] : "");
        games.push_back(game);
    }
    return games;
}

struct shape {
    const char *name;               // its season file: tests/e2e/expected/import/NAME.season
    std::vector<std::string> files; // the games file, and a teams file
    std::vector<std::string> games; // as exported_games gives them
};

// A folder of its own for each test, with the fixture files copied into it,
// where the program runs as a user runs it there.
class Import : public testing::Test
{
  protected:
    std::string dir;

    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "import-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    void copy(const std::string &name)
    {
        std::ofstream(dir + "/" + name, std::ios::binary) << read_file(FIXTURES + "/" + name);
    }
    void write(const std::string &name, const std::string &text)
    {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }

    void read_back(const shape &s);

    // The program run in the folder with these arguments, as "schedule".
    run_result run_here(const std::vector<std::string> &args,
                        const std::vector<std::string> &env = {})
    {
        const char *static_program = std::getenv("E2E_STATIC_PROGRAM");
        std::string program = static_program != nullptr && static_program[0] != '\0'
                                  ? static_program
                                  : PROGRAM_schedule_orlune;
        std::vector<std::string> argv = {"bash", "-c", "cd \"$0\" && exec -a schedule \"$@\"", dir,
                                         program};
        argv.insert(argv.end(), args.begin(), args.end());
        return run_program("/bin/bash", argv, env);
    }
};

const std::vector<std::string> MONTREAL_WEEKS = {
    "2026-10-07,Toronto Maple Leafs,Montr\xc3\xa9"
    "al Canadiens,19:00,final",
    "2026-10-08,Boston Bruins,New York Rangers,19:30,final",
    "2026-10-10,Montr\xc3\xa9"
    "al Canadiens,Boston Bruins,19:00,scheduled",
    "2026-10-10,New York Rangers,Toronto Maple Leafs,19:00,scheduled",
    "2026-10-14,Montr\xc3\xa9"
    "al Canadiens,New York Rangers,19:00,scheduled",
    "2026-10-15,Boston Bruins,Toronto Maple Leafs,19:30,scheduled",
    "2026-10-17,Toronto Maple Leafs,Boston Bruins,13:00,scheduled",
    "2026-10-17,New York Rangers,Montr\xc3\xa9"
    "al Canadiens,19:00,scheduled",
};

const shape SHAPES[] = {
    // Date,Time,Visitor,G,Home,G,,...: 12-hour times in a zone the file
    // never names, the goals under one header twice, a column without one.
    {"visitor_home", {"visitor_home.csv"}, MONTREAL_WEEKS},
    // Codes for teams, ids, TBD and a status, dates month first.
    {"codes",
     {"codes.csv"},
     {
         "2026-10-07,TOR,MTL,19:00,scheduled",
         "2026-10-08,BOS,NYR,19:30,scheduled",
         "2026-10-10,MTL,BOS,TBD,scheduled",
         "2026-10-10,NYR,TOR,19:00,postponed",
         "2026-10-14,MTL,NYR,19:00,scheduled",
         "2026-10-15,BOS,TOR,19:30,scheduled",
         "2026-10-17,TOR,BOS,13:00,scheduled",
         "2026-10-17,NYR,MTL,19:00,scheduled",
     }},
    // Semicolons, German headers, dates day first, the host first, a byte
    // order mark, CRLF, a weekday column, results and decisions.
    {"games_nl",
     {"games_nl.csv"},
     {
         "2026-10-07,SC Bern,HC Lugano,19:45,final",
         "2026-10-08,EV Zug,ZSC Lions,19:45,final",
         "2026-10-10,HC Lugano,EV Zug,19:45,scheduled",
         "2026-10-10,ZSC Lions,SC Bern,20:00,scheduled",
         "2026-10-14,HC Lugano,ZSC Lions,19:45,scheduled",
         "2026-10-15,EV Zug,SC Bern,19:45,scheduled",
         "2026-10-17,SC Bern,EV Zug,15:45,scheduled",
         "2026-10-17,ZSC Lions,HC Lugano,19:45,scheduled",
     }},
    // A zone word in a header beside instants with fractions of a second and
    // offsets without a colon: the instants are read, with no zone.
    {"two_starts",
     {"two_starts.csv"},
     {
         "2026-10-07,Toronto,Montreal,,scheduled",
         "2026-10-08,Boston,New York,,scheduled",
         "2026-10-10,Montreal,Boston,,scheduled",
         "2026-10-10,New York,Toronto,,scheduled",
         "2026-10-14,Montreal,New York,,scheduled",
         "2026-10-15,Boston,Toronto,,scheduled",
         "2026-10-17,Toronto,Boston,,scheduled",
         "2026-10-17,New York,Montreal,,scheduled",
     }},
    // Times as a newspaper writes them, with a.m. and p.m.
    {"twelve_hour",
     {"twelve_hour.csv"},
     {
         "2026-10-06,Frostburg,Amberfield,19:00,scheduled",
         "2026-10-07,Amberfield,Frostburg,19:30,scheduled",
         "2026-10-10,Frostburg,Amberfield,13:00,scheduled",
         "2026-10-11,Amberfield,Frostburg,11:30,scheduled",
     }},
    // A league's games and teams files: ids, instants, arenas, codes in
    // capitals; the teams, their divisions and conferences from the teams file.
    {"league",
     {"league.csv", "league_teams.csv"},
     {
         "2026-10-07,Toronto,Montr\xc3\xa9"
         "al,,final",
         "2026-10-08,Boston,New York,,final",
         "2026-10-10,Montr\xc3\xa9"
         "al,Boston,,scheduled",
         "2026-10-10,New York,Toronto,,scheduled",
         "2026-10-14,Montr\xc3\xa9"
         "al,New York,,scheduled",
         "2026-10-15,Boston,Toronto,,scheduled",
         "2026-10-17,Toronto,Boston,,scheduled",
         "2026-10-17,New York,Montr\xc3\xa9"
         "al,,scheduled",
     }},
};

TEST_F(Import, EachShapeItsSeasonFile)
{
    for (const shape &s : SHAPES) {
        SCOPED_TRACE(s.name);
        std::vector<std::string> args = {"-I"};
        for (const std::string &f : s.files) {
            copy(f);
            args.push_back(f);
        }
        run_result r = run_here(args);
        EXPECT_EQ(r.out, read_file(EXPECTED + "/" + s.name + ".season"));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
        // The same with the file attached to -I.
        args.erase(args.begin(), args.begin() + 2);
        args.insert(args.begin(), "-I" + s.files[0]);
        EXPECT_EQ(run_here(args).out, r.out);
    }
}

// A shape's season file, saved beside its files and read back with -f: every
// game of the games file, and not one finding.
void Import::read_back(const shape &s)
{
    for (const std::string &f : s.files)
        copy(f);
    write("league.season", read_file(EXPECTED + "/" + s.name + ".season"));
    run_result r = run_here({"-f", "league.season", "-ocsv"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(exported_games(r.out), s.games);
}

TEST_F(Import, ReadBackGameByGame)
{
    for (const shape &s : SHAPES) {
        SCOPED_TRACE(s.name);
        read_back(s);
    }
}

// The games of an export (-ocsv), one "date,visitor city,host city,time,status"
// line each, "-" for a column the export does not have (a season of no
// times or statuses has neither).
std::vector<std::string> exported_columns(const std::string &csv)
{
    std::vector<std::vector<std::string>> rows = csv_rows(csv);
    std::vector<std::string> games;
    for (std::size_t r = 1; r < rows.size(); r++) {
        std::string game;
        for (const char *name : {"date", "visitor_city", "host_city", "time", "status"}) {
            std::string field = "-";
            for (std::size_t k = 0; k < rows[0].size() && k < rows[r].size(); k++)
                if (rows[0][k] == name)
                    field = rows[r][k];
            game += (game.empty() ? "" : ",") + field;
        }
        games.push_back(game);
    }
    return games;
}

const std::string ONLY_TEAMS = " date=Datum visitor=Gast host=Heim";

// Forms of published columns under headers the reader does not know, so
// that only -I's mapping can make it read them: a column -I maps is one the
// reader reads, field by field, and one the reader would refuse is left out.
// Each season file read back gives every game, and not one finding.
TEST_F(Import, PublishedFormsReadBack)
{
    struct {
        const char *name;
        std::string csv;
        std::string mapped;     // the games line's mapping; empty for the dates and teams alone
        std::string not_mapped; // a mapping the games line must not hold
        std::vector<std::string> games; // date, visitor, host, time, status ("-" for no column)
    } const cases[] = {
        {"twelve-hour times with dots, in any case",
         "Datum,Gast,Heim,Anpfiff\n2026-10-07,TOR,MTL,7 p.m.\n2026-10-08,MTL,TOR,7:30 P.M.\n"
         "2026-10-09,TOR,MTL,11:00 a.m.\n2026-10-10,MTL,TOR,TBD\n",
         " date=Datum time=Anpfiff visitor=Gast host=Heim",
         "",
         {"2026-10-07,TOR,MTL,19:00,scheduled", "2026-10-08,MTL,TOR,19:30,scheduled",
          "2026-10-09,TOR,MTL,11:00,scheduled", "2026-10-10,MTL,TOR,TBD,scheduled"}},
        {"times with a zone word the reader knows, in any case",
         "Datum,Gast,Heim,Anpfiff\n2026-10-07,TOR,MTL,7:00 PM et\n2026-10-08,MTL,TOR,7 p.m. ET\n",
         " date=Datum time=Anpfiff visitor=Gast host=Heim",
         "",
         {"2026-10-07,TOR,MTL,19:00,scheduled", "2026-10-08,MTL,TOR,19:00,scheduled"}},
        {"times with a zone word no season knows",
         "Datum,Gast,Heim,Anpfiff\n2026-10-07,TOR,MTL,7:00 PM EST\n2026-10-08,MTL,TOR,7 PM "
         "EST\n",
         "",
         "time=",
         {"2026-10-07,TOR,MTL,-,-", "2026-10-08,MTL,TOR,-,-"}},
        {"a time past 12 on a 12-hour clock",
         "Datum,Gast,Heim,Anpfiff\n2026-10-07,TOR,MTL,7:00 PM\n2026-10-08,MTL,TOR,13:00 PM\n",
         "",
         "time=",
         {"2026-10-07,TOR,MTL,-,-", "2026-10-08,MTL,TOR,-,-"}},
        {"instants in lowercase",
         "Datum,Gast,Heim,Beginn\n2026-10-07,TOR,MTL,2026-10-07t23:00:00z\n"
         "2026-10-08,MTL,TOR,2026-10-08T23:30:00-0000\n",
         " date=Datum start=Beginn visitor=Gast host=Heim",
         "",
         {"2026-10-07,TOR,MTL,,scheduled", "2026-10-08,MTL,TOR,,scheduled"}},
        {"a fraction of a minute, which no instant has",
         "Datum,Gast,Heim,Beginn\n2026-10-07,TOR,MTL,2026-10-07T23:00.5Z\n"
         "2026-10-08,MTL,TOR,2026-10-08T23:00.5Z\n",
         "",
         "start=",
         {"2026-10-07,TOR,MTL,-,-", "2026-10-08,MTL,TOR,-,-"}},
        {"statuses in any case",
         "Datum,Gast,Heim,Stand\n2026-10-07,TOR,MTL,Final\n2026-10-08,MTL,TOR,PPD\n"
         "2026-10-09,TOR,MTL,cncl\n2026-10-10,MTL,TOR,Scheduled\n",
         " date=Datum visitor=Gast host=Heim status=Stand",
         "",
         {"2026-10-07,TOR,MTL,,final", "2026-10-08,MTL,TOR,,postponed",
          "2026-10-09,TOR,MTL,,cancelled", "2026-10-10,MTL,TOR,,scheduled"}},
        {"a status the reader does not know",
         "Datum,Gast,Heim,Stand\n2026-10-07,TOR,MTL,final\n2026-10-08,MTL,TOR,delayed\n",
         "",
         "status=",
         {"2026-10-07,TOR,MTL,-,-", "2026-10-08,MTL,TOR,-,-"}},
        {"results and decisions the reader reads",
         "Datum,Gast,Heim,Ergebnis,Wertung\n2026-10-07,TOR,MTL,3:2,OT\n"
         "2026-10-08,MTL,TOR,1 - 4,REG\n2026-10-09,TOR,MTL,2-3,so\n2026-10-10,MTL,TOR,,\n",
         " date=Datum visitor=Gast host=Heim result=Ergebnis decision=Wertung",
         "",
         {"2026-10-07,TOR,MTL,,final", "2026-10-08,MTL,TOR,,final", "2026-10-09,TOR,MTL,,final",
          "2026-10-10,MTL,TOR,,scheduled"}},
        {"decisions the reader does not read",
         "Datum,Gast,Heim,Ergebnis,Wertung\n2026-10-07,TOR,MTL,3:2,n.V.\n"
         "2026-10-08,MTL,TOR,1:4,PS\n",
         " date=Datum visitor=Gast host=Heim result=Ergebnis",
         "decision=",
         {"2026-10-07,TOR,MTL,,final", "2026-10-08,MTL,TOR,,final"}},
        {"a result of no two numbers",
         "Datum,Gast,Heim,Ergebnis\n2026-10-07,TOR,MTL,3:2\n2026-10-08,MTL,TOR,3:\n",
         "",
         "result=",
         {"2026-10-07,TOR,MTL,-,-", "2026-10-08,MTL,TOR,-,-"}},
        {"goals of three digits",
         "Datum,Gast,G,Heim,G\n2026-10-07,TOR,100,MTL,2\n2026-10-08,MTL,1,TOR,4\n",
         "",
         "",
         {"2026-10-07,TOR,MTL,,final", "2026-10-08,MTL,TOR,,final"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write("games.csv", c.csv);
        run_result r = run_here({"-I", "games.csv"});
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
        std::size_t line = r.out.find("\ngames \"games.csv\"");
        ASSERT_NE(line, std::string::npos) << r.out;
        std::string games_line = r.out.substr(line + 1, r.out.find('\n', line + 1) - line - 1);
        EXPECT_EQ(games_line, "games \"games.csv\"" + (c.mapped.empty() ? ONLY_TEAMS : c.mapped))
            << r.out;
        if (!c.not_mapped.empty()) {
            EXPECT_EQ(games_line.find(c.not_mapped), std::string::npos);
        }
        write("games.season", r.out);
        run_result back = run_here({"-f", "games.season", "-ocsv"});
        EXPECT_EQ(back.err, "");
        EXPECT_EQ(back.status, 0);
        EXPECT_EQ(exported_columns(back.out), c.games);
    }
}

// Times after which a zone word comes that no season knows: a column the
// reader would find by its header alone is named with the line that makes
// it read, any other is left out with the word that keeps it out.
TEST_F(Import, TimesOfAZoneWordNoSeasonKnows)
{
    const std::string rows = "2026-10-07,TOR,MTL,7:00 PM EST\n2026-10-08,MTL,TOR,TBD\n";
    write("time.csv", "date,away,home,Time\n" + rows);
    write("anpfiff.csv", "date,away,home,Anpfiff\n" + rows);
    run_result r = run_here({"-I", "anpfiff.csv"});
    EXPECT_NE(r.out.find("\n# Left out: Anpfiff (times with the zone word \"EST\", which a "
                         "zone-word line must declare)\ngames \"anpfiff.csv\"\n"),
              std::string::npos)
        << r.out;
    r = run_here({"-I", "time.csv"});
    EXPECT_NE(r.out.find("\n# The column Time holds times with the zone word \"EST\", which the "
                         "reader reads\n# once a zone-word line declares it: zone-word EST "
                         "AREA/LOCATION\ngames \"time.csv\"\n"),
              std::string::npos)
        << r.out;
    write("time.season", r.out);
    EXPECT_EQ(run_here({"-f", "time.season", "10/7"}).err,
              "time.csv:2: unknown zone word \"EST\"\n");
    // The line the comment names makes the season read.
    write("time.season", r.out + "zone-word EST America/New_York\n");
    run_result back = run_here({"-f", "time.season", "-ocsv"});
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.status, 0);
    EXPECT_NE(back.out.find(",19:00,America/New_York,2026-10-07T23:00:00Z,"), std::string::npos)
        << back.out;
}

// Times whose zone is in their header or after each of them need no zone line.
TEST_F(Import, ZonesOfTheTimesReadBack)
{
    write("et.csv", "Date,Time (ET),Away,Home\n2026-10-07,7:00 PM,TOR,MTL\n2026-10-08,7:00 "
                    "PM,MTL,TOR\n");
    write("words.csv",
          "Date,Time,Away,Home\n2026-10-07,7:00 PM ET,TOR,MTL\n2026-10-08,TBD,MTL,TOR\n");
    for (const char *file : {"et.csv", "words.csv"}) {
        SCOPED_TRACE(file);
        write("zoned.season", run_here({"-I", file}).out);
        run_result back = run_here({"-f", "zoned.season", "-ocsv"});
        EXPECT_NE(back.out.find(",19:00,America/New_York,2026-10-07T23:00:00Z,"), std::string::npos)
            << back.out;
        EXPECT_EQ(back.err, "");
        EXPECT_EQ(back.status, 0);
    }
}

// Made codes and nicknames that name one team each: a code is no other
// team's name ("TOR" beside "Toronto"), a nickname no other team's last word
// or code ("Rangers" beside "New York Rangers").
TEST_F(Import, EachNameOneTeam)
{
    write("names.csv", "Date,Time,Visitor,Home\n"
                       "2026-10-07,19:00,Toronto,TOR\n"
                       "2026-10-08,19:00,TOR,Toronto\n"
                       "2026-10-09,19:00,Rangers,New York Rangers\n"
                       "2026-10-10,19:00,New York Rangers,Rangers\n"
                       "2026-10-11,19:00,Toronto Rangers,Rangers\n"
                       "2026-10-12,19:00,Rangers,Toronto Rangers\n");
    run_result r = run_here({"-I", "names.csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("team tor \"TOR\" \"TOR\" # guess\n"), std::string::npos) << r.out;
    write("names.season", r.out);
    run_result back = run_here({"-f", "names.season", "-ocsv"});
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(exported_games(back.out), (std::vector<std::string>{
                                            "2026-10-07,Toronto,TOR,19:00,scheduled",
                                            "2026-10-08,TOR,Toronto,19:00,scheduled",
                                            "2026-10-09,Rangers,New York Rangers,19:00,scheduled",
                                            "2026-10-10,New York Rangers,Rangers,19:00,scheduled",
                                            "2026-10-11,Toronto Rangers,Rangers,19:00,scheduled",
                                            "2026-10-12,Rangers,Toronto Rangers,19:00,scheduled",
                                        }));
}

// A team the teams file lacks gets a team line after the teams file's, its
// code none of the file's.
TEST_F(Import, TeamsTheTeamsFileLacks)
{
    copy("league_teams.csv");
    write("games.csv", "date,time,away,home\n"
                       "2026-10-07,19:00,TOR,Toronto Arenas\n"
                       "2026-10-08,19:00,Toronto Arenas,TOR\n");
    run_result r = run_here({"-I", "games.csv", "league_teams.csv"});
    EXPECT_NE(r.out.find("\nteams \"league_teams.csv\"\n"
                         "# Teams the teams file does not name: a code made from the name, the "
                         "name as\n# the city, and its last word as the nickname.\n"
                         "team too \"Toronto Arenas\" \"Arenas\" # guess\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.status, 0);
    write("games.season", r.out);
    run_result back = run_here({"-f", "games.season", "-ocsv"});
    EXPECT_EQ(exported_games(back.out), (std::vector<std::string>{
                                            "2026-10-07,Toronto,Toronto Arenas,19:00,scheduled",
                                            "2026-10-08,Toronto Arenas,Toronto,19:00,scheduled",
                                        }));
    EXPECT_EQ(back.err, "");
}

// A note column, which the reader finds by its name: its texts the season's
// notes, A to I; more than nine are left to the user, with a comment.
TEST_F(Import, NotesOfANoteColumn)
{
    write("notes.csv", "date,time,away,home,note\n"
                       "2026-10-07,19:00,TOR,MTL,Home opener\n"
                       "2026-10-08,19:00,MTL,TOR,\n"
                       "2026-10-09,19:00,TOR,MTL,Rivalry night\n"
                       "2026-10-10,19:00,MTL,TOR,Home opener\n");
    run_result r = run_here({"-I", "notes.csv"});
    EXPECT_NE(r.out.find("\nnote A \"Home opener\"\nnote B \"Rivalry night\"\n"), std::string::npos)
        << r.out;
    write("notes.season", r.out);
    run_result back = run_here({"-f", "notes.season", "10/9"});
    EXPECT_EQ(back.out, "notes schedule for Friday, 10/9...\n"
                        "     TOR            at MTL, 19:00 Rivalry night\n");
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.status, 0);

    std::string many = "date,away,home,note\n";
    for (int day = 1; day <= 10; day++)
        many += "2026-10-" + std::to_string(10 + day) + (day % 2 ? ",TOR,MTL," : ",MTL,TOR,") +
                "note " + std::to_string(day) + "\n";
    write("many.csv", many);
    r = run_here({"-I", "many.csv"});
    EXPECT_NE(r.out.find("\n# The column note holds texts that are no notes of a season (at most "
                         "9, of 192 bytes):\n# fill in its notes, or leave its rows' notes out.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("\nnote "), std::string::npos) << r.out;
}

// Texts that no string of a season file may be (empty, with a control
// character, not UTF-8): a header no mapping names, notes left to the user,
// a line break in a comment a space; the season file reads with no finding
// on a line of its own.
TEST_F(Import, TextsNoStringHolds)
{
    struct {
        const char *file;
        std::string csv;
        std::string in_season; // a line of the season file
        std::string not_in;    // what it has no line of
    } const cases[] = {
        {"header.csv", "date,away,Gast\xd4\n2026-10-07,TOR,MTL\n2026-10-08,MTL,TOR\n",
         "\n# Left out: Gast\xd4 (not valid UTF-8, which a mapping cannot name)\ngames "
         "\"header.csv\"\n",
         "host="},
        {"empty.csv", "date,away,\n2026-10-07,TOR,MTL\n2026-10-08,MTL,TOR\n",
         "\ngames \"empty.csv\"\n", "host="},
        {"control.csv", "date,away,ho\x03me\n2026-10-07,TOR,MTL\n2026-10-08,MTL,TOR\n",
         "\ngames \"control.csv\"\n", "host="},
        // A line break in a quoted header, in the comments that name it.
        {"line_break.csv",
         "date,away,home,\"x\nseason \"\"y\"\"\"\n2026-10-07,TOR,MTL,1\n2026-10-08,MTL,TOR,2\n",
         "\n# Left out: x season \"y\"\n", "\nseason \"y\""},
        {"note.csv", "date,away,home,note\n2026-10-07,TOR,MTL,Open\xd4\n",
         "\n# The column note holds texts that are no notes of a season", "\nnote "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file, c.csv);
        run_result r = run_here({"-I", c.file});
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find(c.in_season), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find(c.not_in), std::string::npos) << r.out;
        write("league.season", r.out);
        run_result back = run_here({"-f", "league.season", "-ocsv"});
        EXPECT_EQ(back.err.find("league.season:"), std::string::npos) << back.err;
    }
}

// The zone line of a file with times of day and no zone: the user's own, TZ,
// without a leading colon or a zoneinfo folder; else UTC.
TEST_F(Import, GuessesTheUsersZone)
{
    copy("codes.csv");
    struct {
        std::string tz;
        std::string zone;
    } const cases[] = {
        {"TZ=Europe/Zurich", "Europe/Zurich"},
        {"TZ=:America/New_York", "America/New_York"},
        {"TZ=/usr/share/zoneinfo/Europe/Helsinki", "Europe/Helsinki"},
        {"TZ", "UTC"},
        {"TZ=", "UTC"},
        {"TZ=EST5EDT,M3.2.0,M11.1.0", "UTC"},
        {"TZ=../../etc/passwd", "UTC"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tz);
        run_result r = run_here({"-I", "codes.csv"}, {c.tz});
        EXPECT_NE(
            r.out.find("\nzone " + c.zone + " # guess: this computer's zone (TZ, else UTC)\n"),
            std::string::npos)
            << r.out;
        EXPECT_EQ(r.status, 0);
    }
    // Times that say their zone need none: in their header, or after each time.
    write("et.csv",
          "Date,Time (ET),Away,Home\n2026-10-07,7:00 PM,TOR,MTL\n2026-10-08,7:00 PM,MTL,TOR\n");
    write("words.csv",
          "Date,Time,Away,Home\n2026-10-07,7:00 PM ET,TOR,MTL\n2026-10-08,TBD,MTL,TOR\n");
    for (const char *file : {"et.csv", "words.csv"}) {
        SCOPED_TRACE(file);
        run_result r = run_here({"-I", file});
        EXPECT_EQ(r.out.find("\nzone "), std::string::npos) << r.out;
        EXPECT_EQ(r.status, 0);
    }
}

// What -I cannot use: one line on standard error, nothing on standard output.
TEST_F(Import, Refuses)
{
    copy("codes.csv");
    write("header.csv", "date,away,home\n");
    write("one_team.csv", "date,team,opponent_score\n2026-10-07,TOR,3\n");
    write("no_dates.csv", "day,away,home\nSat Oct 10,TOR,MTL\nSun Oct 11,MTL,TOR\n");
    write("no_codes.csv", "place,common\nToronto,Maple Leafs\n");
    write("no_cities.csv", "code,common\ntor,Maple Leafs\n");
    write("no_nicknames.csv", "abbrev,place\ntor,Toronto\n");
    write("two_years.csv", "date,away,home\n2026-10-07,TOR,MTL\n2027-10-01,MTL,TOR\n");
    write("instants_alone.csv", "start,away,home\n2026-10-07T23:00:00Z,TOR,MTL\n");
    // Dates of a form the reader does not read, a month and a day of one digit
    // after the year; a quote in the middle of a field, which ends the
    // reader's reading of a file.
    write("short_dates.csv", "date,away,home\n2026-1-5,TOR,MTL\n2026-1-6,MTL,TOR\n");
    write("open_quote.csv", "date,away,home,note\n2026-10-07,TOR,MTL,\"6'\n2026-10-08,MTL,TOR,\n");
    write("inner_quote.csv",
          "date,away,home,note\n2026-10-07,TOR,MTL,\n2026-10-08,MTL,TOR,6'5\"\n");
    write("teams_quote.csv", "abbrev,place,common\nTOR,Toronto,\"Maple\" Leafs\n");
    // A name the season file could not hold: a byte that begins no UTF-8 sequence.
    write("not_utf8.csv", "date,away,home\n2026-10-07,TOR,MTL\n2026-10-08,Harbor\xd4 City,TOR\n");
    struct {
        const char *name;
        std::vector<std::string> args;
        std::string err;
    } const cases[] = {
        {"no file", {"-I"}, "schedule: bad or missing value for -I: \"\"\n"},
        {"no such file",
         {"-I", "none.csv"},
         "schedule: cannot read none.csv: No such file or directory\n"},
        {"a folder", {"-I", "."}, "schedule: cannot read .: is a directory\n"},
        {"no teams file",
         {"-I", "codes.csv", "none.csv"},
         "schedule: cannot read none.csv: No such file or directory\n"},
        {"a header alone", {"-I", "header.csv"}, "schedule: header.csv: a header and no game\n"},
        {"one column of teams",
         {"-I", "one_team.csv"},
         "schedule: one_team.csv: no two columns of team names found (a visitor and a host)\n"},
        {"dates of no form it reads",
         {"-I", "no_dates.csv"},
         "schedule: no_dates.csv: no column of dates found\n"},
        {"dates the reader does not read",
         {"-I", "short_dates.csv"},
         "schedule: short_dates.csv: no column of dates found\n"},
        {"a quote without its closing quote",
         {"-I", "open_quote.csv"},
         "schedule: open_quote.csv:2: a quoted field without its closing quote\n"},
        {"a quote inside a field",
         {"-I", "inner_quote.csv"},
         "schedule: inner_quote.csv:3: a quote inside a field that does not begin with one\n"},
        {"text after a closing quote in the teams file",
         {"-I", "codes.csv", "teams_quote.csv"},
         "schedule: teams_quote.csv:2: text after the closing quote of a field\n"},
        {"instants and no dates",
         {"-I", "instants_alone.csv"},
         "schedule: instants_alone.csv: no column of dates found\n"},
        {"longer than a season",
         {"-I", "two_years.csv"},
         "schedule: two_years.csv: its games run from 10/7/2026 to 10/1/2027, longer than a "
         "season: a season ends before the month it starts in comes again\n"},
        {"a team name not UTF-8",
         {"-I", "not_utf8.csv"},
         "schedule: not_utf8.csv: a team name is not valid UTF-8 after \"Harbor\"\n"},
        {"a teams file without codes",
         {"-I", "codes.csv", "no_codes.csv"},
         "schedule: no_codes.csv: no column of team codes (code, abbrev or abbreviation)\n"},
        // The season file would name a teams file that the reader refuses.
        {"a teams file without cities",
         {"-I", "codes.csv", "no_cities.csv"},
         "schedule: no_cities.csv: no column of team cities (city, place or location)\n"},
        {"a teams file without nicknames",
         {"-I", "codes.csv", "no_nicknames.csv"},
         "schedule: no_nicknames.csv: no column of team nicknames (name, nickname or common)\n"},
        {"more after the teams file",
         {"-I", "codes.csv", "codes.csv", "bos"},
         "schedule: -I takes a games file and a teams file after it, not also \"bos\"\n"},
        {"an option after the games file",
         {"-Icodes.csv", "-m"},
         "schedule: -I takes a games file and a teams file after it, not also \"-m\"\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        run_result r = run_here(c.args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, 1);
    }
}

} // namespace
