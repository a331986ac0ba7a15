// The league queries over this build's teams and divisions.
#include <gtest/gtest.h>

#include "league/league.h"
#include "season/season.h"
#include "started_season.h"

using League = started_season;

// The match covers the whole text and its case: a shorter "bo", a longer "bosx" and a stray space
// each give -1. "nea" does so too, since a division's code names no team.
TEST_F(League, FindTeamIsExact)
{
    struct {
        const char *text;
        int team;
    } const cases[] = {
        {"ana", 0},   {"bos", 1},   {"wpg", 25}, {"nea", -1},  {"ANA", -1}, {"Bos", -1},
        {"bos ", -1}, {" bos", -1}, {"bo", -1},  {"bosx", -1}, {"", -1},    {"a", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find_team(c.text), c.team) << '"' << c.text << '"';
}

TEST_F(League, FindDivIsExact)
{
    struct {
        const char *text;
        int div;
    } const cases[] = {
        {"nea", 0},  {"atl", 1},   {"ctl", 2}, {"pac", 3}, {"bos", -1},
        {"NEA", -1}, {"nea ", -1}, {"ne", -1}, {"", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find_div(c.text), c.div) << '"' << c.text << '"';
}

// A team's and a division's texts by the index its code finds; an index that
// names no team or division (as -1, find_team's answer for an unknown code,
// or one past the last) gives no text rather than another one's.
TEST_F(League, FieldsOutOfRangeAreNull)
{
    int ana = find_team("ana");
    ASSERT_GE(ana, 0);
    EXPECT_STREQ(team_city(ana), "Anaheim");
    EXPECT_STREQ(team_name(ana), "Mighty Ducks");
    EXPECT_STREQ(team_code(ana), "ana");
    EXPECT_STREQ(team_code(find_team("wpg")), "wpg");
    int pac = find_div("pac");
    ASSERT_GE(pac, 0);
    EXPECT_STREQ(div_name(pac), "Pacific");
    EXPECT_STREQ(div_code(pac), "pac");
    for (int bad : {find_team("xyz"), league().num_teams, league().num_teams + 1}) {
        EXPECT_EQ(team_city(bad), nullptr) << bad;
        EXPECT_EQ(team_name(bad), nullptr) << bad;
        EXPECT_EQ(team_code(bad), nullptr) << bad;
    }
    for (int bad : {find_div("xyz"), league().num_divs, league().num_divs + 1}) {
        EXPECT_EQ(div_name(bad), nullptr) << bad;
        EXPECT_EQ(div_code(bad), nullptr) << bad;
    }
}

TEST_F(League, DivisionMemberSlots)
{
    EXPECT_STREQ(div_member(0, 0), "bos");
    EXPECT_STREQ(div_member(0, 6), "que");
    EXPECT_STREQ(div_member(2, 5), "wpg");
    // Slots count from 0, so six members fill slots 0 to 5 and slot 6 is empty here, while in
    // division 0 it holds the seventh member.
    EXPECT_EQ(div_member(2, 6), nullptr); // Central has six members
    EXPECT_EQ(div_member(3, 6), nullptr);
    EXPECT_EQ(div_member(0, 7), nullptr);
    EXPECT_EQ(div_member(0, -1), nullptr);
    EXPECT_EQ(div_member(-1, 0), nullptr);
    EXPECT_EQ(div_member(4, 0), nullptr);
}

// The flags start-up sets are exactly the member lists, short divisions included.
TEST_F(League, MembershipFlags)
{
    const char *const members[4] = {
        "bos buf hfd mtl ott pit que",
        "fla njd nyi nyr phl tmp wsh",
        "chi det dal stl tor wpg",
        "ana cgy edm los sjs van",
    };
    for (int d = 0; d < 4; d++) {
        std::string list = members[d];
        for (int t = 0; t < 26; t++) {
            // A substring search is enough: codes are three letters and the lists part them with
            // spaces, so a match cannot straddle two codes.
            bool expected = list.find(team_code(t)) != std::string::npos;
            EXPECT_EQ(in_div(t, d), expected ? 1 : 0) << team_code(t) << " in " << div_code(d);
        }
    }
}

TEST_F(League, InDivOutOfRangeIsZero)
{
    EXPECT_EQ(in_div(-1, 0), 0);
    EXPECT_EQ(in_div(26, 0), 0);
    EXPECT_EQ(in_div(1, -1), 0);
    EXPECT_EQ(in_div(1, 4), 0);
    // add_to_div ignores indices out of range rather than writing past its table.
    add_to_div(4, 0);
    // The arguments are division, then team, the reverse of in_div, so this call is wrong in its
    // team and the one before it in its division.
    add_to_div(0, 26);
    add_to_div(-1, -1);
    // Team 0 belongs to division 3, so its flag for division 0 starts at 0, and a 1 here would
    // come from the calls above.
    EXPECT_EQ(in_div(0, 0), 0);
    add_to_div(0, 0);
    EXPECT_EQ(in_div(0, 0), 1);
}
