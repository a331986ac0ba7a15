// The lines a season file says, as read, and the forms of the words they
// hold that every step of a read judges: a team's code, a clock time, a zone
// word, a column's key. Apart from the reading of lines, so that the steps after it need not
// depend on it.
#include <string_view>

#include "reader/state.h"

void index_team_codes(reader_state &state)
{
    team_code_index &index = state.lines.by_code;
    for (int k = 0; k < index.num_codes; k++)
        index.team[index.codes[k]] = 0;
    index.num_codes = 0;
    index.unique = state.lines.num_teams > 0;
    for (int t = 0; t < state.lines.num_teams; t++) {
        int code = state.lines.teams[t].number;
        std::int8_t &team = index.team[code];
        if (team != 0) {
            team = -1;
            index.unique = false;
            continue;
        }
        team = static_cast<std::int8_t>(t + 1);
        index.codes[index.num_codes++] = code;
    }
}

int first_team_of_code(const reader_state &state, int code)
{
    for (int t = 0; t < state.lines.num_teams; t++)
        if (state.lines.teams[t].number == code)
            return t;
    return -1;
}

int code_number(std::string_view text)
{
    if (text.size() != 3)
        return -1;
    unsigned a = static_cast<unsigned char>(text[0]) - unsigned{'a'};
    unsigned b = static_cast<unsigned char>(text[1]) - unsigned{'a'};
    unsigned c = static_cast<unsigned char>(text[2]) - unsigned{'a'};
    if (a >= 26 || b >= 26 || c >= 26)
        return -1;
    return static_cast<int>((a * 26 + b) * 26 + c);
}

int clock_minutes(std::string_view text)
{
    std::size_t colon = text.find(':');
    if (colon < 1 || colon > 2 || text.size() != colon + 3)
        return -1;
    int minutes = 0;
    for (std::size_t k = 0; k < text.size(); k++) {
        unsigned digit = static_cast<unsigned char>(text[k]) - unsigned{'0'};
        if (k == colon)
            continue;
        if (digit > 9)
            return -1;
        minutes = minutes * 10 + static_cast<int>(digit);
    }
    // Hours and minutes, read as one number: HMM or HHMM.
    int hour = minutes / 100;
    int minute = minutes % 100;
    return hour <= 23 && minute <= 59 ? hour * 60 + minute : -1;
}

bool is_letters(std::string_view word)
{
    if (word.empty())
        return false;
    for (char c : word)
        if ((c | 0x20) < 'a' || (c | 0x20) > 'z')
            return false;
    return true;
}

bool is_zone_word(std::string_view word) { return word.size() <= 8 && is_letters(word); }

int column_by_key(std::string_view key)
{
    for (int col = 0; col < NUM_COLUMNS; col++)
        if (COLUMN_KEYS[col][0] != 0 && key == COLUMN_KEYS[col])
            return col;
    return -1;
}
