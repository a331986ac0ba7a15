// A selection in words: the one function that says what a query selects, for
// the headings of the upcoming and period reports, the calendar titles and the
// export's selection text, each in the wording that report has always used.
#pragma once

#include "options/query.h"

enum wording {
    WORDS_UPCOMING,  // "games between the Bruins and the Flyers", after "Upcoming "
    WORDS_PERIOD,    // "Games between ...", a division's games as "Pacific games"
    WORDS_CALENDAR,  // "Bruins Home vs. Flyers"; the season's title for the league
    WORDS_EXPORT,    // "Games between ...", "All games" for the league
    WORDS_STANDINGS, // the teams of a table: "All teams", "Bruins", "Northeast division"
};

// Receives the description a piece at a time, in order; context is the
// caller's own.
using piece_writer = void (*)(void *context, const char *piece);

// Writes what q selects (its teams or divisions and -H or -A) in the wording
// given, as pieces: the team and division names are pieces of their own, so a
// writer can escape them, and nothing is cut however long they are.
void describe_selection(const query &q, wording words, piece_writer put, void *context);

// describe_selection onto standard output.
void print_selection(const query &q, wording words);
