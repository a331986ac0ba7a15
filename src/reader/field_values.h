// A games or teams file as the season reader reads it: its records, the
// blanks it leaves out of a field, and what it reads a field as. -I, which
// recognises a column of a games file by what its fields hold, recognises
// each field with these, so that a column it calls dates, times, statuses or
// results is one the reader reads as such, field by field.
#pragma once

#include <cstddef>
#include <string_view>

// A text without the blanks (spaces and tabs) at either end; most texts have
// none, and are as they are.
inline std::string_view trim(std::string_view text)
{
    if (text.empty() || (static_cast<unsigned char>(text.front()) > ' ' &&
                         static_cast<unsigned char>(text.back()) > ' '))
        return text;
    const char *begin = text.data();
    const char *end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        begin++;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        end--;
    return {begin, static_cast<std::size_t>(end - begin)};
}

// ---- Records -----------------------------------------------------------------

// The delimiter of a CSV text's fields, as its header line shows it: ',',
// ';' or a tab, whichever it has most of (a comma when it has none).
char delimiter_of(const char *text, const char *end);

// A CSV text read record by record.
struct csv_text {
    char *at; // the place reached
    char *end;
    char delimiter;
    int line;          // the line of `at`, from 1
    const char *fault; // why a record could not be read, on fault_line; else null
    int fault_line;
};

// A CSV text from its start: past a byte order mark, its delimiter that of
// its header line.
csv_text csv_text_of(char *text, std::size_t size);

// Reads the next record, past the lines before it that hold nothing: its
// first `room` fields into `fields`, as written (blanks and all), unquoted in
// place, so that each stays valid as long as the text. The number of its
// fields (room or more); 0 at the end of the text; -1 for a quote out of
// place (t.fault says which and where), which ends the text as it ends the
// reading of a games file.
int read_csv_record(csv_text &t, std::string_view *fields, int room);

// ---- Fields ------------------------------------------------------------------
// Each reads a field as the reader does, the blanks around it left out.

// Whether two texts are the same ASCII word in any case (as the reader
// compares every word of a field: each byte with its case bit, 0x20, set).
bool same_ascii_any_case(std::string_view a, std::string_view b);

// A date of a date column, YYYY-MM-DD, M/D/YYYY or D.M.YYYY; false for any
// other text or a date that is no real one.
bool field_date(std::string_view text, int &year, int &month, int &day);

// A time of a time column: its minutes after 0:00 ("19:00", "7:00 PM",
// "7 p.m.", "7pm"), TIME_TBD for TBD, NO_TIME for an empty field, below
// those for any other text; and the zone word after it, if any (which a
// season must know: see is_known_zone_word).
int field_minutes(std::string_view text, std::string_view &zone_word);

// True for a word of ASCII letters, one at least.
bool is_letters(std::string_view word);
// True for a word a time may end with for its zone: 1 to 8 ASCII letters.
bool is_zone_word(std::string_view word);

// Whether a word is a zone word that every season knows, in any case: ET,
// CT, MT, PT, AT or UTC (a zone-word line may declare more).
bool is_known_zone_word(std::string_view word);

// The known zone word a header ends with, "Time (ET)", "start_time_ET" or
// "Start ET", and the header before it; empty when it ends with none.
std::string_view header_known_zone_word(std::string_view header, std::string_view &before);

// An instant of ISO 8601, YYYY-MM-DDTHH:MM[:SS] and Z or an offset +HH:MM or
// -HH:MM, in seconds since 1970; false for any other text.
bool read_instant(std::string_view text, long long &utc);

// The game_status of a status column's word, in any case (GAME_SCHEDULED
// for an empty field); -1 for another text.
int field_game_status(std::string_view text);

// A game's decision mark, in any case: REG or empty, OT, 2OT..., SO; -1 for
// another text.
int decision_of(std::string_view mark);

// A team's goals: 0 to 999; -1 for another text.
int field_goals(std::string_view text);

// A result column's two numbers of goals, separated by '-' or ':' (with
// blanks around them or not), in the file's order; false for another text.
bool field_result(std::string_view text, int &first_goals, int &second_goals);

// Whether a phase column's text is a word of a phase, in any case (any other
// text is the name of a postseason phase).
bool is_phase_word(std::string_view text);
