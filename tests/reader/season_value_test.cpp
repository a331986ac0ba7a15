// The season value the reader gives of a season file equals the tables that
// seasonc generates from the same file, as the program links them
// (BUILT_IN_SEASON): field by field, the games' facts too, for the season file this test is built
// with (SEASON_FILE). A program that reads the file at run time then prints
// what the program built with it prints.
#include <gtest/gtest.h>

#include <string>

#include "league/season_data.h"
#include "reader/reader.h"

namespace
{

// Texts compare as texts; a null one only with a null one.
void expect_text(const char *got, const char *want, const std::string &what)
{
    // A failure is reported at the lines of this helper, which are the same for every field, so
    // the trace has to say which field it was.
    SCOPED_TRACE(what);
    // With one null the pointers differ and the check fails; with two it passes. Two real texts
    // lie in different memory, so their pointers say nothing and their characters are compared.
    if (got == nullptr || want == nullptr)
        EXPECT_EQ(got, want);
    else
        EXPECT_STREQ(got, want);
}

// A game's text at `offset` in the season's fact_texts; null for -1.
const char *fact_text(const season_data &s, int offset)
{
    // An offset has a meaning only within its own season's fact_texts. The two seasons may lay out
    // their texts differently, so the test compares the texts found there and not the offsets.
    return offset >= 0 ? s.fact_texts + offset : nullptr;
}

TEST(SeasonValue, ReaderGivesTheTablesOfTheBuild)
{
    const char *why = nullptr;
    const season_read *read = read_season_file(SEASON_FILE, &why);
    // The message the reader left in `why` is printed if there is no season to compare.
    ASSERT_NE(read, nullptr) << why;
    ASSERT_FALSE(season_fails(*read));
    const season_data &got = read->season;
    const season_data &want = BUILT_IN_SEASON;
    expect_text(got.title, want.title, "title");
    expect_text(got.credit, want.credit, "credit");
    expect_text(got.start_date, want.start_date, "start_date");
    expect_text(got.end_date, want.end_date, "end_date");
    expect_text(got.start_dow, want.start_dow, "start_dow");
    expect_text(got.period_name, want.period_name, "period_name");
    // The counts are asserted, not just expected: the loops below run to the counts of `want` and
    // index the arrays of `got` with them, so a difference must end the test before anything is
    // read past an end.
    ASSERT_EQ(got.num_teams, want.num_teams);
    ASSERT_EQ(got.num_divs, want.num_divs);
    EXPECT_EQ(got.div_size, want.div_size);
    ASSERT_EQ(got.num_periods, want.num_periods);
    ASSERT_EQ(got.num_notes, want.num_notes);
    ASSERT_EQ(got.num_rows, want.num_rows);
    for (int t = 0; t < want.num_teams; t++) {
        std::string team = "team " + std::to_string(t);
        expect_text(got.teams[t].city, want.teams[t].city, team + " city");
        expect_text(got.teams[t].name, want.teams[t].name, team + " name");
        expect_text(got.teams[t].code, want.teams[t].code, team + " code");
    }
    for (int d = 0; d < want.num_divs; d++) {
        std::string div = "division " + std::to_string(d);
        expect_text(got.divisions[d].name, want.divisions[d].name, div + " name");
        expect_text(got.divisions[d].code, want.divisions[d].code, div + " code");
        // All MAX_DIV_SIZE places are compared, also those past div_size, so the unused ones must
        // agree as well.
        for (int m = 0; m < MAX_DIV_SIZE; m++)
            expect_text(got.divisions[d].members[m], want.divisions[d].members[m],
                        div + " member " + std::to_string(m));
    }
    for (int n = 0; n < want.num_notes; n++)
        expect_text(got.notes[n], want.notes[n], "note " + std::to_string(n));
    // The date notes have no count; an entry with month 0 ends them.
    for (int n = 0;; n++) {
        std::string note = "date note " + std::to_string(n);
        // Compared before the loop may end, so that lists of different length are noticed: with
        // two notes against three, the third round compares 0 with a real month and fails.
        EXPECT_EQ(got.date_notes[n].month, want.date_notes[n].month) << note;
        // The end of either list stops the loop, since the shorter one has nothing to read after
        // it.
        if (want.date_notes[n].month == 0 || got.date_notes[n].month == 0)
            break;
        EXPECT_EQ(got.date_notes[n].day, want.date_notes[n].day) << note;
        expect_text(got.date_notes[n].text, want.date_notes[n].text, note);
    }
    for (int p = 0; p < want.num_periods; p++) {
        EXPECT_EQ(got.periods[p].day, want.periods[p].day) << p;
        EXPECT_EQ(got.periods[p].month, want.periods[p].month) << p;
        EXPECT_EQ(got.periods[p].length, want.periods[p].length) << p;
    }
    for (int d = 0; d < want.num_rows; d++)
        expect_text(got.schedule[d], want.schedule[d], "row " + std::to_string(d));
    expect_text(got.zone, want.zone, "zone");
    EXPECT_EQ(got.game_minutes, want.game_minutes);
    EXPECT_EQ(got.revision, want.revision);
    EXPECT_EQ(got.revision_year, want.revision_year);
    EXPECT_EQ(got.revision_month, want.revision_month);
    EXPECT_EQ(got.revision_day, want.revision_day);
    ASSERT_EQ(got.num_facts, want.num_facts);
    // The arrays of facts may be null, but then they must be null in both seasons. This is settled
    // here so that the loops below need to look at one side only.
    ASSERT_EQ(got.facts == nullptr, want.facts == nullptr);
    ASSERT_EQ(got.day_facts == nullptr, want.day_facts == nullptr);
    // The bound is inclusive because day_facts has one entry more than the season has rows. The
    // test for null stands in the loop's condition, so a season without the array skips the loop.
    for (int d = 0; want.day_facts != nullptr && d <= want.num_rows; d++)
        EXPECT_EQ(got.day_facts[d], want.day_facts[d]) << "day_facts " << d;
    for (int k = 0; k < want.num_facts; k++) {
        std::string game = "facts " + std::to_string(k);
        // Facts are compared by their place, so both seasons must also hold them in the same
        // order.
        const game_facts &g = got.facts[k];
        const game_facts &w = want.facts[k];
        EXPECT_EQ(g.day, w.day) << game;
        EXPECT_EQ(g.host, w.host) << game;
        EXPECT_EQ(g.start_utc, w.start_utc) << game;
        EXPECT_EQ(g.minutes, w.minutes) << game;
        EXPECT_EQ(g.status, w.status) << game;
        EXPECT_EQ(g.at_site, w.at_site) << game;
        expect_text(fact_text(got, g.id), fact_text(want, w.id), game + " id");
        expect_text(fact_text(got, g.venue), fact_text(want, w.venue), game + " venue");
        expect_text(fact_text(got, g.zone), fact_text(want, w.zone), game + " zone");
    }
}

} // namespace
