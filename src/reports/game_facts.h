// The facts of a game that a season may give beyond its day and teams (its
// start, venue, identity and status) as the reports write them.
#pragma once

#include <cstddef>

#include "league/season_data.h"
#include "text/bounded_text.h"

// "scheduled", "postponed" or "cancelled".
const char *status_word(int status);

// Room for a game's identity (export.cpp): an id of the league's, or VIS-HOST-K.
constexpr std::size_t IDENTITY_SIZE = 96;

// Room for an instant as format_utc writes it, and its two forms.
constexpr std::size_t UTC_TEXT_SIZE = 24;
enum utc_form {
    UTC_BASIC,    // 20261012T000000Z, as iCalendar writes a UTC time
    UTC_EXTENDED, // 2026-10-12T00:00:00Z, ISO 8601 as JSON and CSV write it
};
// Writes the instant t (seconds since 1970-01-01T00:00:00Z) into out.
void format_utc(char *out, long long t, utc_form form);

// "HH:MM" of minutes after 0:00 into out (room for 6 bytes).
void format_minutes(char *out, int minutes);

// Room for the words a text report writes after a game's host city.
constexpr std::size_t GAME_WORDS_SIZE = 40;
// Writes into out what the day listing and the game lines show after the host
// city of host h's game on day index d, listed on that day's date: its start
// in the user's local time (", 19:00", ", 01:00 +1" when the user's date is
// another, ", TBD"), and its status when the game will not be played as listed
// (" (postponed)"). Empty for a game of which the season says none of that.
// Returns out.
const char *game_words(char *out, int d, int h);
// Ends the text line `out` of host h's game on day index d, begun at `line`,
// after its host city: its words, its note after a space and a line break;
// and writes the line whole.
void end_game_line(bounded_text &out, const char *line, int d, int h);

// True when host h's game on day d counts as one to be played: not postponed
// or cancelled.
bool game_is_on(int d, int h);
// The same of a game of facts f (game_facts_of), or of none.
bool game_is_on(const game_facts *f);
