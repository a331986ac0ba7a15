// Results as the reports show them: a final game's score in place of its
// start in the day listing and the game lines, its decision after it; a game
// played without a score, one under way and one postponed by their status;
// the result in JSON, CSV and iCalendar; -S over the regular season alone.
// The seasons are tests/fixtures/results: plain.season, with a plain games
// file of results,
//
//   10/2   chi at fla 1-4, preseason
//   10/10  chi at fla 2-3 (final), cgy at edm 3-4 SO (note A)
//   10/11  fla at cgy 5-4 OT, edm at chi 2-2 OT (a tie after overtime)
//   10/12  cgy at chi (no result), fla at edm postponed (its 1-2 no result)
//   10/13  chi at edm live;  10/14 edm at fla final, no score
//   4/20   edm at chi 3-1 2OT, "Play-In Round 1"
//
// and the four shapes of published results, shape_*.season.
#include <gtest/gtest.h>

#include "runner.h"

// Scores are printed visitor first, in the order of the names: chi at fla, 2-3, is Chicago 2 and
// Florida 3. Regulation gets no mark, while SO and OT follow the score, and a second overtime is
// shortened to OT.
TEST(Results, DayListingShowsTheScore)
{
    // Each case holds a name, the arguments, the expected output, the expected error text and the
    // exit status. The postponed game shows its status and not the 1-2 in its row, and a final
    // game without a score shows (final). With -n4 five lines are printed: 10/11, 10/13, 10/14 and
    // 4/20 make up the four, and the postponed 10/12 game comes on top. The 4/20 game falls in
    // 2027, the season's second calendar year, and its weekday is worked out for that year.
    check_cases(PROGRAM_fixture_results_plain,
                {{"regulation, shootout, a note after the score",
                  {"10/10"},
                  "Results test schedule for Saturday, 10/10...\n"
                  "     Chicago        at Florida, 2-3\n"
                  "     Calgary        at Edmonton, 3-4 SO Home opener\n",
                  "",
                  0},
                 {"overtime, and a tie after overtime",
                  {"10/11"},
                  "Results test schedule for Sunday, 10/11...\n"
                  "     Florida        at Calgary, 5-4 OT\n"
                  "     Edmonton       at Chicago, 2-2 OT\n",
                  "",
                  0},
                 {"games without a result",
                  {"10/12", "10/13", "10/14"},
                  "Results test schedule for Monday, 10/12...\n"
                  "     Florida        at Edmonton (postponed)\n"
                  "     Calgary        at Chicago\n"
                  "Results test schedule for Tuesday, 10/13...\n"
                  "     Chicago        at Edmonton (live)\n"
                  "Results test schedule for Wednesday, 10/14...\n"
                  "     Edmonton       at Florida (final)\n",
                  "",
                  0},
                 {"a second overtime is overtime",
                  {"4/20"},
                  "Results test schedule for Tuesday, 4/20...\n"
                  "     Edmonton       at Chicago, 3-1 OT\n",
                  "",
                  0},
                 {"game lines, the postponed game not counted",
                  {"-n4", "edm", "10/11"},
                  "Upcoming Oilers games...\n"
                  "     Sunday, 10/11:    Edmonton at Chicago, 2-2 OT\n"
                  "     Monday, 10/12:    Florida at Edmonton (postponed)\n"
                  "     Tuesday, 10/13:   Chicago at Edmonton (live)\n"
                  "     Wednesday, 10/14: Edmonton at Florida (final)\n"
                  "     Tuesday, 4/20:    Edmonton at Chicago, 3-1 OT\n",
                  "",
                  0}});
}

// Each shape as published, read as it is.
TEST(Results, EachPublishedShape)
{
    // The mark comes from a column with an empty header, so losing that column would turn 3-4 SO
    // into a plain 3-4. The game of 10/12 has no result yet and prints its start instead; the +1
    // says that the start falls on the day after the date it is listed under.
    check_cases(PROGRAM_fixture_results_goals,
                {{"goals beside each team, the mark in a column of no name",
                  {"10/10", "10/11"},
                  "Goals shape schedule for Saturday, 10/10...\n"
                  "     Chicago        at Florida, 2-3\n"
                  "     Calgary        at Edmonton, 3-4 SO\n"
                  "Goals shape schedule for Sunday, 10/11...\n"
                  "     Florida        at Calgary, 5-4 OT\n",
                  "",
                  0},
                 {"a game to come keeps its start",
                  {"10/12"},
                  "Goals shape schedule for Monday, 10/12...\n"
                  "     Edmonton       at Chicago, 00:00 +1\n",
                  "",
                  0}});
    // With no decision published, none is made up: the game shown as 3-4 SO in the shape above is
    // a bare 3-4 here, and the CSV leaves the field between the host's score and the phase empty.
    // The playoff game starts at 20:00 in New York, four hours behind UTC in April, so start_utc
    // is midnight of 2027-04-21 while the date stays 04-20.
    check_cases(PROGRAM_fixture_results_scores,
                {{"scores by name, out of date order, no decisions",
                  {"10/10", "10/11"},
                  "Scores shape schedule for Saturday, 10/10...\n"
                  "     Chicago        at Florida, 2-3\n"
                  "     Calgary        at Edmonton, 3-4\n"
                  "Scores shape schedule for Sunday, 10/11...\n"
                  "     Florida        at Calgary, 5-4\n",
                  "",
                  0},
                 {"a playoff game",
                  {"-ocsv", "edm", "4/20"},
                  "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,"
                  "host_name,note,id,time,zone,start_utc,status,venue,visitor_score,host_score,"
                  "decision,phase\r\n"
                  "2027-04-20,Tuesday,edm,Edmonton,Oilers,chi,Chicago,Blackhawks,,2026030001,"
                  "20:00,America/New_York,2027-04-21T00:00:00Z,final,,3,1,,playoffs\r\n",
                  "",
                  0}});
    // The published result has the host's goals in front and the listing turns it round, so Bern
    // at Zürich, 4-3, means Bern scored 4. The city column is padded by characters, not bytes:
    // Zürich takes seven bytes but six places, and gets the same nine spaces as Lugano. The two
    // CSV rows lie on either side of the change to summer time, so 20:00 in Europe/Zurich is
    // 19:00Z on 03-16 and 18:00Z on 04-09. The single date 3/16 is where the team's list starts,
    // which is why the April game follows.
    check_cases(PROGRAM_fixture_results_result,
                {{"one result, the host's goals first",
                  {"9/11", "9/12"},
                  "Result shape schedule for Friday, 9/11...\n"
                  "     Bern           at Z\xc3\xbcrich, 4-3\n"
                  "Result shape schedule for Saturday, 9/12...\n"
                  "     Z\xc3\xbcrich         at Bern, 1-1 OT\n"
                  "     Lugano         at Davos, 1-2 OT\n",
                  "",
                  0},
                 {"named phases",
                  {"-ocsv", "lug", "3/16"},
                  "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,"
                  "host_name,note,id,time,zone,start_utc,status,venue,visitor_score,host_score,"
                  "decision,phase\r\n"
                  "2027-03-16,Tuesday,ber,Bern,SC,lug,Lugano,HC,,ber-lug-1,20:00,Europe/Zurich,"
                  "2027-03-16T19:00:00Z,final,,3,2,REG,Play-In Round 1\r\n"
                  "2027-04-09,Friday,lug,Lugano,HC,ber,Bern,SC,,lug-ber-1,20:00,Europe/Zurich,"
                  "2027-04-09T18:00:00Z,scheduled,,,,,Playout Final\r\n",
                  "",
                  0}});
    // The state alone must tell the games apart here: those played print (final) in place of a
    // score, and the one to come prints nothing after its teams.
    check_cases(PROGRAM_fixture_results_state, {{"played without scores, and to come",
                                                 {"10/10", "10/11"},
                                                 "State shape schedule for Saturday, 10/10...\n"
                                                 "     Chicago        at Florida (final)\n"
                                                 "     Calgary        at Edmonton (final)\n"
                                                 "State shape schedule for Sunday, 10/11...\n"
                                                 "     Florida        at Calgary\n",
                                                 "",
                                                 0}});
}

// Checks that an absent result stays absent in each format: empty fields in CSV and null in JSON,
// not a zero that would read as a score.
TEST(Results, Exports)
{
    // The CSV spells out REG for regulation, which the listing leaves unmarked. The final game of
    // 10/14 has no score, so its decision is empty too, though its status is final. That game is
    // exported although the last date given is 10/12, so the dates do not close a range, and a
    // game that follows both dates is printed once. The id chi-fla-2 belongs to the second game
    // with Chicago visiting Florida, after the preseason one of 10/2. In JSON the scores are
    // unquoted numbers, and "second" is null because one team was asked for.
    check_cases(
        PROGRAM_fixture_results_plain,
        {{"CSV: the result, the decision and the phase; empty without a result",
          {"-ocsv", "fla", "10/10", "10/12"},
          "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,"
          "note,id,time,zone,start_utc,status,venue,visitor_score,host_score,decision,phase\r\n"
          "2026-10-10,Saturday,chi,Chicago,Blackhawks,fla,Florida,Panthers,,chi-fla-2,,,,final,,"
          "2,3,REG,regular\r\n"
          "2026-10-11,Sunday,fla,Florida,Panthers,cgy,Calgary,Flames,,fla-cgy-1,,,,final,,5,4,"
          "OT,regular\r\n"
          "2026-10-12,Monday,fla,Florida,Panthers,edm,Edmonton,Oilers,,fla-edm-1,,,,postponed,,,"
          ",,regular\r\n"
          "2026-10-14,Wednesday,edm,Edmonton,Oilers,fla,Florida,Panthers,,edm-fla-1,,,,final,,,,,"
          "regular\r\n",
          "",
          0},
         {"JSON: numbers, null without a result",
          {"-ojson", "cgy", "10/11", "10/12"},
          "{\n  \"season\": \"Results test\",\n  \"selection\": {\"text\": \"Flames games\", "
          "\"first\": {\"type\": \"team\", \"code\": \"cgy\", \"name\": \"Flames\"}, \"second\": "
          "null, \"home_only\": false, \"away_only\": false},\n  \"games\": [\n"
          "    {\"date\": \"2026-10-11\", \"weekday\": \"Sunday\", \"visitor\": {\"code\": "
          "\"fla\", \"city\": \"Florida\", \"name\": \"Panthers\"}, \"host\": {\"code\": \"cgy\", "
          "\"city\": \"Calgary\", \"name\": \"Flames\"}, \"note\": null, \"id\": \"fla-cgy-1\", "
          "\"time\": null, \"zone\": null, \"start_utc\": null, \"status\": \"final\", \"venue\": "
          "null, \"visitor_score\": 5, \"host_score\": 4, \"decision\": \"OT\", \"phase\": "
          "\"regular\"},\n"
          "    {\"date\": \"2026-10-12\", \"weekday\": \"Monday\", \"visitor\": {\"code\": "
          "\"cgy\", \"city\": \"Calgary\", \"name\": \"Flames\"}, \"host\": {\"code\": \"chi\", "
          "\"city\": \"Chicago\", \"name\": \"Blackhawks\"}, \"note\": null, \"id\": "
          "\"cgy-chi-1\", \"time\": null, \"zone\": null, \"start_utc\": null, \"status\": "
          "\"scheduled\", \"venue\": null, \"visitor_score\": null, \"host_score\": null, "
          "\"decision\": null, \"phase\": \"regular\"}\n  ]\n}\n",
          "",
          0}});
}

// The result is in the event's description, not in its title, and its UID
// and SEQUENCE are those of the game as scheduled.
TEST(Results, CalendarKeepsTheResultOutOfTheTitle)
{
    run_result r =
        run_program(PROGRAM_fixture_results_plain, {"schedule", "-oics", "edm", "10/10"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // If no event was written, find gives npos and substr throws, so the test fails here and not
    // on a confusing comparison.
    std::string first = r.out.substr(r.out.find("BEGIN:VEVENT"));
    // Cuts before END:VEVENT, so the expected text ends with the line break after TRANSP.
    first = first.substr(0, first.find("END:VEVENT"));
    // The whole event is compared, so an added or reordered property fails. The game has no start
    // time and becomes an all-day event, whose DTEND is the day after it, as iCalendar end dates
    // are exclusive. In the description the comma is escaped and the break before the note is a
    // literal backslash and n; the comma in CATEGORIES stays bare because it separates two values.
    EXPECT_EQ(first, "BEGIN:VEVENT\r\n"
                     "UID:cgy-edm-1@Results_test\r\n"
                     "DTSTAMP:20261001T000000Z\r\n"
                     "SEQUENCE:0\r\n"
                     "DTSTART;VALUE=DATE:20261010\r\n"
                     "DTEND;VALUE=DATE:20261011\r\n"
                     "SUMMARY:Calgary at Edmonton\r\n"
                     "LOCATION:Edmonton\r\n"
                     "DESCRIPTION:Final: Calgary 3\\, Edmonton 4 (SO)\\nHome opener\r\n"
                     "CATEGORIES:Flames,Oilers\r\n"
                     "STATUS:CONFIRMED\r\n"
                     "TRANSP:TRANSPARENT\r\n");
    // A tie after overtime keeps its mark. The line break right after (OT) shows that a game
    // without a note adds nothing to the result.
    EXPECT_NE(r.out.find("SUMMARY:Edmonton at Chicago\r\nLOCATION:Chicago\r\n"
                         "DESCRIPTION:Final: Edmonton 2\\, Chicago 2 (OT)\r\n"),
              std::string::npos);
    // A postponement, unlike a result, does go into the title.
    EXPECT_NE(r.out.find("SUMMARY:Florida at Edmonton (postponed)\r\n"), std::string::npos);
    // A game under way: no result, no description, confirmed.
    EXPECT_NE(r.out.find("SUMMARY:Chicago at Edmonton\r\nLOCATION:Edmonton\r\n"
                         "CATEGORIES:Blackhawks,Oilers\r\nSTATUS:CONFIRMED\r\n"),
              std::string::npos);
}

// -S counts the regular season: not the preseason game of 10/2 nor the
// play-in of 4/20. Chicago plays 10/10, 10/11, 10/12 and 10/13.
TEST(Results, StatisticsCountTheRegularSeason)
{
    // The four games fall on consecutive days, giving three back-to-backs, two runs of three games
    // in four days and no rest days. The visits to Florida and Edmonton are single, so the longest
    // road trip is 1, while 10/11 and 10/12 at home make a stand of 2. Weeks begin on Monday:
    // 10/10 and 10/11 count under 2026-10-05, the other two under 2026-10-12. The week columns
    // still reach from the preseason to the play-in, with zeros there. Games live or without a
    // result count like the rest.
    check_cases(PROGRAM_fixture_results_plain,
                {{"Chicago's games",
                  {"-S", "-ocsv", "chi"},
                  "code,city,name,games,home,away,back_to_backs,three_in_four,rest_days,longest_"
                  "road_trip,longest_home_stand,light_night_games,2026-09-28,2026-10-05,2026-10-12,"
                  "2026-10-19,2026-10-26,2026-11-02,2026-11-09,2026-11-16,2026-11-23,2026-11-30,"
                  "2026-12-07,2026-12-14,2026-12-21,2026-12-28,2027-01-04,2027-01-11,2027-01-18,"
                  "2027-01-25,2027-02-01,2027-02-08,2027-02-15,2027-02-22,2027-03-01,2027-03-08,"
                  "2027-03-15,2027-03-22,2027-03-29,2027-04-05,2027-04-12,2027-04-19,2027-04-26\r\n"
                  "chi,Chicago,Blackhawks,4,2,2,3,2,0.00,1,2,0,0,2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                  "0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
                  "",
                  0}});
}
