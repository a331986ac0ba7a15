// The games files of a season: CSV (RFC 4180) with a header row, columns
// found by name, teams named by code, city, nickname or "city nickname".
// Fields are separated by commas; a field in double quotes may hold commas,
// quotes (doubled) and line breaks; a record ends with CRLF, LF or a lone CR.
// A finding names the line of the games file where the fault is. The fields
// are read in place: a quoted field is unquoted where it stands. A program
// reads its season's games file at every run, so a record costs a few hundred
// instructions: one scan finds the commas of a record without quotes, and the
// team names are found through a hash.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(SCHEDULE_PLAIN)
#include <emmintrin.h>
#endif

#include "reader/state.h"
#include "season/date_core.h"
#include "text/case_fold.h"

namespace
{

// The plain build (SCHEDULE_PLAIN) scans records a byte at a time and keeps
// no table of the names as written: every name is found the long way.
#if defined(SCHEDULE_PLAIN)
constexpr bool PLAIN = true;
#else
constexpr bool PLAIN = false;
#endif

struct field {
    const char *text;
    std::size_t length;

    std::string_view view() const { return {text, length}; }
};

// The hash of a name's bytes, 8 at a time (the last 8 overlapping the
// others), each 8 taken with the bits of `fold` set; and whether all of them
// are ASCII. With the case bit (0x20) set, A-Z are a-z (and a few other
// characters alike, which same_name tells apart): two ASCII names that are
// the same name in any case have one such hash.
[[gnu::always_inline]] inline std::uint64_t name_hash(std::string_view name, std::uint64_t fold,
                                                      bool &ascii)
{
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;
    constexpr std::uint64_t K = 0x9e3779b97f4a7c15u;
    const char *p = name.data();
    std::size_t n = name.size();
    std::uint64_t h = n * K;
    std::uint64_t seen = 0;
    std::uint64_t word = 0;
    if (n <= 8) {
        std::memcpy(&word, p, n);
        seen = word;
        h = (h ^ (word | fold)) * K;
    } else if (n <= 16) {
        std::uint64_t last;
        std::memcpy(&word, p, 8);
        std::memcpy(&last, p + n - 8, 8);
        seen = word | last;
        h = (((h ^ (word | fold)) * K) ^ (last | fold)) * K;
    } else {
        for (std::size_t k = 0; k + 8 < n; k += 8) {
            std::memcpy(&word, p + k, 8);
            seen |= word;
            h = (h ^ (word | fold)) * K;
        }
        std::memcpy(&word, p + n - 8, 8);
        seen |= word;
        h = (h ^ (word | fold)) * K;
    }
    ascii = (seen & HIGH_BITS) == 0;
    return h;
}

constexpr std::uint64_t CASE_BITS = 0x2020202020202020u;

// A name's first and last 8 bytes (for a name of fewer, its bytes and 0):
// with its length, they tell apart the names of a season, and they are all
// its bytes for a name of 16 or fewer.
struct name_words {
    std::uint64_t first;
    std::uint64_t last;

    explicit name_words(std::string_view name)
    {
        std::size_t n = name.size();
        if (n >= 8) {
            std::memcpy(&first, name.data(), 8);
            std::memcpy(&last, name.data() + n - 8, 8);
        } else {
            // Its bytes in a word of zeros, as its first: from two loads of
            // 4 bytes that overlap, or from its first, middle and last byte.
            const auto *b = reinterpret_cast<const unsigned char *>(name.data());
            first = 0;
            if (n >= 4) {
                std::uint32_t low;
                std::uint32_t high;
                std::memcpy(&low, b, 4);
                std::memcpy(&high, b + n - 4, 4);
                first = low | std::uint64_t{high} << (8 * (n - 4));
            } else if (n == 3) {
                // A team's code, as many files name teams.
                std::uint16_t low;
                std::memcpy(&low, b, 2);
                first = low | std::uint64_t{b[2]} << 16;
            } else if (n > 0) {
                first = b[0] | std::uint64_t{b[n / 2]} << (8 * (n / 2)) |
                        std::uint64_t{b[n - 1]} << (8 * (n - 1));
            }
            last = 0;
        }
    }
    name_words(std::uint64_t first_word, std::uint64_t last_word)
        : first(first_word), last(last_word)
    {
    }
    // The words of a name of the text buffer, which holds 8 bytes or more
    // from the start of any of its texts on (see READ_PADDING): for a name
    // of fewer than 8 bytes, its 8 bytes with those past it cleared.
    [[gnu::always_inline]] static name_words in_buffer(const char *text, std::size_t n)
    {
        // The bytes of a word that a name of 0 to 7 bytes fills.
        static constexpr std::uint64_t FILLED[8] = {
            0, 0xff, 0xffff, 0xffffff, 0xffffffff, 0xffffffffff, 0xffffffffffff, 0xffffffffffffff};
        std::uint64_t head;
        std::memcpy(&head, text, 8);
        if (n < 8)
            return {head & FILLED[n], 0};
        std::uint64_t tail;
        std::memcpy(&tail, text + n - 8, 8);
        return {head, tail};
    }
    std::uint64_t hash(std::size_t n) const
    {
        constexpr std::uint64_t K = 0x9e3779b97f4a7c15u;
        return ((first * K) ^ (last + n)) * K;
    }
};

void add_name(reader_state &state, const char *text, std::size_t length, int team)
{
    if (length == 0)
        return;
    bool ascii = true;
    name_entry e = {name_hash({text, length}, CASE_BITS, ascii), text, length, team, false};
    if (ascii) {
        state.names.any_case.add(e);
        return;
    }
    // A folded form too long to look at is taken for one that may be ASCII.
    char folded[2 * COMBINED_SIZE];
    int n = fold_text({text, length}, folded, static_cast<int>(sizeof folded));
    e.folds_to_ascii = n >= static_cast<int>(sizeof folded);
    if (!e.folds_to_ascii) {
        e.folds_to_ascii = true;
        for (int k = 0; k < n; k++)
            e.folds_to_ascii = e.folds_to_ascii && static_cast<unsigned char>(folded[k]) < 0x80;
    }
    state.names.num_ascii_others += e.folds_to_ascii;
    state.names.others[state.names.num_others++] = e;
}

// Indexes the names of the season's teams in any case, the first time a
// name of a games file is not found by its bytes or its code in a read.
void index_names(reader_state &state)
{
    state.names.any_case.clear();
    state.names.num_others = 0;
    state.names.num_ascii_others = 0;
    for (int t = 0; t < state.lines.num_teams; t++) {
        const team_line &team = state.lines.teams[t];
        std::size_t city = team.city_length;
        std::size_t name = team.name_length;
        add_name(state, team.code, 3, t);
        add_name(state, team.city, city, t);
        add_name(state, team.name, name, t);
        if (city + 1 + name < COMBINED_SIZE) {
            char *both = state.names.combined[t];
            std::memcpy(both, team.city, city);
            both[city] = ' ';
            std::memcpy(both + city + 1, team.name, name);
            add_name(state, both, city + 1 + name, t);
        }
    }
    state.names.indexed = true;
}

// The teams of the names that same_name finds `name` to be, among those that
// may be: the ASCII names of its hash in any case (all of them for a name
// that is not ASCII) and every name that is not ASCII.
std::uint64_t teams_compared(reader_state &state, std::string_view name)
{
    if (!state.names.indexed)
        index_names(state);
    std::uint64_t found = 0;
    auto look = [&](const name_entry &e) {
        if (same_name(name, std::string_view(e.text, e.length)))
            found |= std::uint64_t{1} << e.team;
    };
    bool ascii = true;
    std::uint64_t hash = name_hash(name, CASE_BITS, ascii);
    const name_table &t = state.names.any_case;
    if (ascii) {
        for (int at = slot_of(hash); t.slots[at].text != nullptr; at = (at + 1) % SLOTS)
            if (t.slots[at].hash == hash)
                look(t.slots[at]);
    } else {
        for (int k = 0; k < t.num_used; k++)
            look(t.slots[t.used[k]]);
    }
    // An ASCII name is no name whose folded form is not ASCII.
    for (int k = 0; k < state.names.num_others; k++)
        if (!ascii || state.names.others[k].folds_to_ascii)
            look(state.names.others[k]);
    return found;
}

// Whether a city or a nickname may be a team's code in any case: simple
// case folding keeps each character one character, and a code is three
// letters, so only a name of three characters (of 3 to 12 bytes) may be:
// of ASCII, one of 3 bytes.
bool may_be_a_code(const char *text, std::size_t n)
{
    if (n < 3 || n > 12)
        return false;
    // Its bytes in two loads that overlap, or one by one.
    std::uint64_t bytes = 0;
    if (n >= 8) {
        std::uint64_t first;
        std::uint64_t last;
        std::memcpy(&first, text, 8);
        std::memcpy(&last, text + n - 8, 8);
        bytes = first | last;
    } else if (n >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, text, 4);
        std::memcpy(&last, text + n - 4, 4);
        bytes = first | last;
    } else {
        bytes = static_cast<unsigned char>(text[0] | text[1] | text[2]);
    }
    if ((bytes & 0x8080808080808080u) == 0)
        return n == 3;
    std::string_view name(text, n);
    std::size_t at = 0;
    int characters = 0;
    while (at < n && characters <= 3) {
        next_unit(name, at);
        characters++;
    }
    return characters == 3;
}

// Makes ready the names of the season's teams for the games files of a
// read: the names as written are none yet, and those in any case are
// indexed at the first name that needs them.
void make_names(reader_state &state)
{
    if (state.names.made)
        return;
    for (int k = 0; k < state.names.num_exact; k++)
        state.names.exact[state.names.exact_used[k]] = {}; // no name matches an empty slot
    state.names.num_exact = 0;
    state.names.indexed = false;
    // A name of "city nickname" holds a space, which no code does.
    bool codes_alone = true;
    for (int t = 0; t < state.lines.num_teams; t++) {
        const team_line &team = state.lines.teams[t];
        state.names.code_of[t] = static_cast<short>(team.number);
        codes_alone = codes_alone && !may_be_a_code(team.city, team.city_length) &&
                      !may_be_a_code(team.name, team.name_length);
    }
    state.names.codes_alone = codes_alone;
    state.names.made = true;
}

// The entry of `name` as it is written, among the season's names and those
// the rows before wrote; null for none. The name is a text of the text
// buffer, or has 8 bytes to read from its start.
[[gnu::always_inline]] inline exact_name *exact_entry(reader_state &state, std::string_view name)
{
    std::size_t n = name.size();
    name_words words = name_words::in_buffer(name.data(), n);
    int at = slot_of(words.hash(n));
    // An empty slot has no length: a name has one.
    exact_name *e = &state.names.exact[at];
    // Most names are in the slot of their hash.
    if (__builtin_expect(e->length != n || e->first != words.first || e->last != words.last, 0)) {
        e = &state.names.exact[(at + 1) % SLOTS];
        if (e->length != n || e->first != words.first || e->last != words.last)
            return nullptr;
    }
    if (n > 16) {
        // The bytes between the first and the last 8: 8 of them at once, then the rest.
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, e->text + 8, 8);
        std::memcpy(&y, name.data() + 8, 8);
        if (x != y || (n > 24 && !same_bytes(e->text + 16, name.data() + 16, n - 24)))
            return nullptr;
    }
    return e;
}

// The one team that `name` names as written in the season file or a row
// before; -1 when it is written otherwise, names no team or several, or is
// yet to be found the long way.
[[gnu::always_inline]] inline int team_as_written(reader_state &state, std::string_view name)
{
    if (PLAIN)
        return -1; // the table is empty: found by team_compared
    const exact_name *e = exact_entry(state, name);
    return e != nullptr ? e->single : -1;
}

// Keeps `name`, as a games file writes it, as naming team `team`: the rows
// after it that write it so find it by its bytes (its entry points at the
// row's text, which stays in the read's buffer until the read ends).
void keep_written_name(reader_state &state, std::string_view name, int team)
{
    if (PLAIN || name.empty())
        return;
    if (exact_name *e = exact_entry(state, name); e != nullptr) {
        e->single = team;
        return;
    }
    if (state.names.num_exact == MAX_EXACT_NAMES)
        return;
    name_words words(name);
    int at = slot_of(words.hash(name.size()));
    if (state.names.exact[at].text != nullptr)
        at = (at + 1) % SLOTS;
    if (state.names.exact[at].text == nullptr) {
        state.names.exact[at] = {words.first, words.last, name.data(),
                                 static_cast<std::uint32_t>(name.size()), team};
        state.names.exact_used[state.names.num_exact++] = at;
    }
}

// The columns a games file may have, each under any of its names. (Arrays
// of characters, not pointers: a static program relocates no pointer of them
// at its start.)
constexpr int KNOWN_NAME_SIZE = 16;
constexpr char COLUMN_NAMES[NUM_COLUMNS][4][KNOWN_NAME_SIZE] = {
    {"date"},
    {"visitor", "away", "visitor_code"},
    {"host", "home", "host_code"},
    {"note"},
    {"time"},
    {"zone"},
    {"start"},
    {"start_utc"},
    {"id", "game_id"},
    {"status", "state"},
    {"venue"},
    {"visitor_score", "away_score"},
    {"host_score", "home_score"},
    {"result"},
    {"decision", "ot/so", "ot"},
    {"phase", "type", "game_type", "season_type"},
    {},
    {},
};
// Header fields that name a column by their place: `G`, `goals` or
// `score` right after a team's column holds that team's goals (another
// `score` is a result column); an empty name may be the decisions'.
constexpr int COL_GOALS_WORD = NUM_COLUMNS;
constexpr int COL_EMPTY = NUM_COLUMNS + 1;
constexpr char GOALS_WORDS[3][KNOWN_NAME_SIZE] = {"g", "goals", "score"};

// Whether a header's field is the known name `known` in any case. The known
// names are ASCII: an ASCII field is one only when it has as many bytes.
[[gnu::always_inline]] inline bool is_known_name(std::string_view name, bool ascii,
                                                 const char (&known)[KNOWN_NAME_SIZE])
{
    if (!ascii)
        return known[0] != 0 && same_name(name, known);
    std::size_t n = name.size();
    return n > 0 && n < KNOWN_NAME_SIZE && known[n] == 0 && known[n - 1] != 0 &&
           same_name(name, {known, n});
}

// The known names of the columns that have any by their first letter: bit
// 4 * col + k for COLUMN_NAMES[col][k]. An ASCII field is compared with
// those of its first letter in any case alone.
constexpr int NAMED_COLUMNS = 16;
static_assert(NAMED_COLUMNS * 4 == 64 && COL_MARK_A == NAMED_COLUMNS,
              "a bit for each known name of the columns that have names");
struct known_names_index {
    std::uint64_t by_letter[26];
};
constexpr known_names_index KNOWN_NAMES = [] {
    known_names_index index{};
    for (int col = 0; col < NAMED_COLUMNS; col++)
        for (int k = 0; k < 4; k++)
            if (char c = COLUMN_NAMES[col][k][0]; c != 0)
                index.by_letter[c - 'a'] |= std::uint64_t{1} << (4 * col + k);
    return index;
}();

// The column a header's field names by the column's own names; -1 for none.
// A column that `source`'s mapping names has none but its mapped header.
int column_of(reader_state &state, std::string_view name, int source)
{
    auto mapped = [&](int col) {
        for (int m = 0; m < state.lines.num_maps; m++)
            if (state.lines.maps[m].source == source && state.lines.maps[m].col == col)
                return true;
        return false;
    };
    bool ascii = true;
    for (char c : name)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        // Of ASCII, only a letter is a letter in any case; c | 0x20 is its small one.
        unsigned letter = name.empty() ? 26 : (static_cast<unsigned char>(name[0]) | 0x20u) - 'a';
        for (std::uint64_t bits = letter < 26 ? KNOWN_NAMES.by_letter[letter] : 0; bits != 0;
             bits &= bits - 1) {
            int bit = std::countr_zero(bits);
            int col = bit / 4;
            if (is_known_name(name, true, COLUMN_NAMES[col][bit % 4]) && !mapped(col))
                return col;
        }
    } else {
        for (int col = 0; col < NUM_COLUMNS; col++)
            if (!mapped(col))
                for (const auto &known : COLUMN_NAMES[col])
                    if (is_known_name(name, false, known))
                        return col;
    }
    if (name.empty())
        return COL_EMPTY;
    for (const auto &known : GOALS_WORDS)
        if (is_known_name(name, ascii, known))
            return COL_GOALS_WORD;
    return -1;
}

// The word a header ends with that may be a zone word, "Time (ET)",
// "start_time_ET" or "Start ET", and the header before it; empty for none.
std::string_view header_end_word(std::string_view header, std::string_view &before)
{
    std::string_view word;
    if (!header.empty() && header.back() == ')') {
        std::size_t open = header.rfind('(');
        if (open == std::string_view::npos)
            return {};
        word = trim({header.data() + open + 1, header.size() - open - 2});
        before = {header.data(), open};
    } else {
        std::size_t cut = header.find_last_of(" _");
        if (cut == std::string_view::npos)
            return {};
        word = {header.data() + cut + 1, header.size() - cut - 1};
        before = {header.data(), cut};
    }
    before = trim(before);
    if (before.empty() || !is_zone_word(word))
        return {};
    return word;
}

// The zone word a header ends with, and the header before it; empty when it
// ends with none a season knows.
std::string_view header_zone_word(reader_state &state, std::string_view header,
                                  std::string_view &before)
{
    std::string_view word = header_end_word(header, before);
    if (word.empty() || zone_word_handle(state, word) == -2)
        return {};
    return word;
}

} // namespace

int games_column_of(reader_state &state, int source, std::string_view header)
{
    header = trim(header);
    for (int m = 0; m < state.lines.num_maps; m++) {
        const column_map &map = state.lines.maps[m];
        if (map.source == source && same_name(header, trim({map.header, map.length})))
            return map.col;
    }
    int col = column_of(state, header, source);
    std::string_view before;
    if (col < 0 && !header_zone_word(state, header, before).empty())
        col = column_of(state, before, source);
    return col;
}

namespace
{

// A date as YYYY-MM-DD, M/D/YYYY or D.M.YYYY; false when it is none of them or no
// real date.
bool read_date(std::string_view text, calendar_date &date)
{
    const char *p = text.data();
    const std::size_t size = text.size();
    // The value of the byte at k as a digit; 10 or more for a byte that is none.
    auto digit = [p](std::size_t k) {
        return static_cast<unsigned>(static_cast<unsigned char>(p[k])) - unsigned{'0'};
    };
    if (size < 8 || size > 10)
        return false;
    const bool iso = size == 10 && p[4] == '-' && p[7] == '-';
    // The year's four bytes, YYYY-MM-DD's first or M/D/YYYY's last, read at
    // once: each is a digit when neither its value less '0' nor its value
    // plus 0x46 reaches 0x80 (a byte that is none sets a high bit first).
    static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");
    std::uint32_t year_bytes;
    std::memcpy(&year_bytes, p + (iso ? 0 : size - 4), 4);
    const std::uint32_t digits = year_bytes - 0x30303030u;
    if (((digits | (year_bytes + 0x46464646u)) & 0x80808080u) != 0)
        return false;
    // Two digits of each pair as one number, then the pairs.
    const std::uint32_t pairs = (digits * 10 + (digits >> 8)) & 0x00ff00ffu;
    date.year = static_cast<int>((pairs & 0xff) * 100 + (pairs >> 16));
    unsigned first;
    unsigned second;
    char mark;
    if (iso) {
        if (digit(5) > 9 || digit(6) > 9 || digit(8) > 9 || digit(9) > 9)
            return false;
        mark = '-';
        first = digit(5) * 10 + digit(6);
        second = digit(8) * 10 + digit(9);
    } else {
        // M/D/YYYY, or D.M.YYYY: a dot puts the day first. Its first two
        // numbers have one or two digits each, and the mark after them comes
        // before the year.
        mark = p[size - 5];
        std::size_t at = digit(1) <= 9 ? 2 : 1; // the first mark
        std::size_t second_digits = size - 6 - at;
        if ((mark != '/' && mark != '.') || p[at] != mark || digit(0) > 9 ||
            second_digits - 1 > 1 || digit(at + 1) > 9 || (second_digits == 2 && digit(at + 2) > 9))
            return false;
        first = at == 2 ? digit(0) * 10 + digit(1) : digit(0);
        second = second_digits == 2 ? digit(at + 1) * 10 + digit(at + 2) : digit(at + 1);
    }
    date.month = static_cast<int>(mark == '.' ? second : first);
    date.day = static_cast<int>(mark == '.' ? first : second);
    return is_real_date(date.year, date.month, date.day);
}

// A header field that names a column, kept until the header's end.
struct column_name {
    int col;
    int at; // the field's place in the header
    field text;
};
constexpr int MAX_COLUMN_NAMES = 64;

// The fields of a record that the reader needs: those of the columns.
struct record {
    field cols[NUM_COLUMNS];
    int num_fields;
};

// The field of the last good date of a games file, of 8 to 16 bytes as
// dates are, and a game of the date, ready to be given the rest of a row.
struct date_memo {
    std::uint64_t first = 0; // its first and last 8 bytes
    std::uint64_t last = 0;
    static constexpr std::size_t NONE = ~std::size_t{0}; // no text's length
    std::size_t length = NONE;
    game_line game{};

    bool holds(std::string_view text) const
    {
        if (text.size() != length)
            return false;
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, text.data(), 8);
        std::memcpy(&b, text.data() + length - 8, 8);
        return a == first && b == last;
    }
    void keep(std::string_view text, const calendar_date &d)
    {
        length = text.size() >= 8 && text.size() <= 16 ? text.size() : NONE;
        if (length != NONE) {
            std::memcpy(&first, text.data(), 8);
            std::memcpy(&last, text.data() + length - 8, 8);
        }
        game.year = static_cast<unsigned short>(d.year);
        game.month = static_cast<unsigned char>(d.month);
        game.day = static_cast<unsigned char>(d.day);
    }
};

struct csv_reader {
    reader_state &state;
    int source;
    bool full_games;
    date_memo last_date;
    // Results: the file has columns of them; its host column comes first;
    // it has a decision column; the columns that may hold the decisions,
    // whether each holds only marks so far and any mark; its first game;
    // whether any game of it has a result.
    bool has_results = false;
    bool host_first = false;
    bool has_decisions = false;
    int num_marks = 0;
    bool marks_only[NUM_MARK_COLUMNS] = {true, true};
    bool any_mark[NUM_MARK_COLUMNS] = {false, false};
    int first_game = 0;
    bool any_result = false;
    bool any_decision = false; // a mark in the decision column

    READER_PRINTF(3, 4) void error(int line, const char *format, ...)
    {
        va_list args;
        va_start(args, format);
        add_finding_v(state, line, source, false, false, format, args);
        va_end(args);
    }

    // The team a name stands for: a team's code as it is, or else its code,
    // city, nickname or "city nickname" in any case. -1 after reporting an
    // empty name, or one that is no team's or several teams'. A name written
    // as the season file or an earlier row of the file writes it is found by
    // its bytes.
    [[gnu::always_inline]] int team(std::string_view name, const char *role, int line)
    {
        int t = name.empty() ? -1 : team_as_written(state, name);
        return __builtin_expect(t >= 0, 1) ? t : team_found(name, role, line);
    }

    // The team of a name that no earlier row wrote as it is, kept by its
    // bytes for the rows after it.
    [[gnu::noinline]] int team_found(std::string_view written, const char *role, int line)
    {
        std::string_view name = trim(written);
        int t = -1;
        if (int code = name.size() == 3 ? code_number(name) : -1;
            code >= 0 && state.lines.by_code.team[code] > 0)
            t = state.lines.by_code.team[code] - 1; // a code as the season writes it
        else
            t = name.empty() ? -1 : team_as_written(state, name);
        if (!PLAIN && t < 0 && name.size() == 3 && state.names.codes_alone) {
            // A code in capitals names what its code names in any case, when
            // no other name of the season may be a code.
            char lower[3];
            for (std::size_t k = 0; k < 3; k++)
                lower[k] =
                    name[k] >= 'A' && name[k] <= 'Z' ? static_cast<char>(name[k] | 0x20) : name[k];
            if (int code = code_number({lower, 3}); code >= 0 && state.lines.by_code.team[code] > 0)
                t = state.lines.by_code.team[code] - 1;
        }
        if (t < 0)
            t = team_compared(name, role, line);
        if (t >= 0)
            keep_written_name(state, written, t);
        return t;
    }

    // The team of a name that is not written as the season file writes a
    // team's name, or names no team or several: -1 after reporting it.
    [[gnu::noinline]] int team_compared(std::string_view name, const char *role, int line)
    {
        if (name.empty()) {
            error(line, "empty %s", role);
            return -1;
        }
        std::uint64_t found = teams_compared(state, name);
        if (found != 0 && (found & (found - 1)) == 0)
            return __builtin_ctzll(found);
        int count = 0;
        for (; found != 0; found &= found - 1)
            count++;
        if (count == 0)
            error(line, "unknown team \"%s\"", shown_text(name).text);
        else
            error(line, "\"%s\" names %d teams; give its code", shown_text(name).text, count);
        return -1;
    }

    // The note letter of a note's text, as written or else trimmed, or of its
    // letter; 0 for an empty field. -1 after reporting a text that is no note
    // of the season.
    int note(std::string_view text, int line)
    {
        auto find = [this](std::string_view t) -> int {
            for (int k = 0; k < state.lines.num_notes; k++)
                if (state.lines.notes[k].length == t.size() &&
                    std::memcmp(state.lines.notes[k].text, t.data(), t.size()) == 0)
                    return 'A' + k;
            return 0;
        };
        if (text.empty())
            return 0;
        int letter = find(text);
        if (letter != 0)
            return letter;
        text = trim(text);
        if (text.empty())
            return 0;
        if ((letter = find(text)) != 0)
            return letter;
        if (text.size() == 1 && text[0] >= 'A' && text[0] < 'A' + state.lines.num_notes)
            return text[0];
        error(line, "note \"%s\" is not a note of the season", shown_text(text).text);
        return -1;
    }

    bool header(const column_name *named, int num_named, int line, int (&where)[NUM_COLUMNS]);
    // What game() returns for a row without a date, which game_by_start may date.
    static constexpr int NO_DATE = -2;
    int game(int line, std::string_view date_field, std::string_view visitor_field,
             std::string_view host_field, std::string_view note_field, bool has_note);
    int game_by_start(int line, std::string_view start_field, std::string_view visitor_field,
                      std::string_view host_field, std::string_view note_field, bool has_note);
    // The fact fields of the row being read, those of the columns the file
    // has (the others stay empty), which take_row sets through text_of.
    row_fields fields{};
    // The fields of a file's start and start_utc columns when it has both:
    // the start is the second, or the first when that is empty.
    bool both_starts = false;
    std::string_view start_text{};
    std::string_view start_utc_text{};
    std::string_view mark_texts[NUM_MARK_COLUMNS]{};
    // Where the field of column `col`, a column of facts, goes.
    std::string_view *text_of(int col)
    {
        switch (col) {
        case COL_TIME: return &fields.time;
        case COL_ZONE: return &fields.zone;
        case COL_START: return &start_text;
        case COL_START_UTC: return &start_utc_text;
        case COL_ID: return &fields.id;
        case COL_STATUS: return &fields.status;
        case COL_VENUE: return &fields.venue;
        case COL_VISITOR_SCORE: return &fields.visitor_score;
        case COL_HOST_SCORE: return &fields.host_score;
        case COL_RESULT: return &fields.result;
        case COL_DECISION: return &fields.decision;
        case COL_PHASE: return &fields.phase;
        case COL_MARK_A: return &mark_texts[0];
        case COL_MARK_B: return &mark_texts[1];
        default: return nullptr;
        }
    }
    void facts(int line, int host);
    void time_facts(int line, int host, std::string_view time, std::string_view zone)
    {
        fields.time = time;
        fields.zone = zone;
        season_lines &lines = state.lines;
        int k = lines.num_games - 1;
        game_line &g = lines.games[k];
        g.facts = read_time_facts(state, g, lines.extras[k], host, line, source, fields);
        lines.has_facts = lines.has_facts || g.facts;
    }
    void end_of_results();
};

// Finds each column in the header; false after reporting a column that is
// missing or given twice, or a header of the mapping that the file lacks.
bool csv_reader::header(const column_name *named, int num_named, int line,
                        int (&where)[NUM_COLUMNS])
{
    bool ok = true;
    for (int col = 0; col < NUM_COLUMNS; col++) {
        where[col] = -1;
        const field *first = nullptr;
        for (int k = 0; k < num_named; k++) {
            if (named[k].col != col)
                continue;
            if (first != nullptr) {
                error(line, "columns \"%s\" and \"%s\" both give the %s",
                      shown_text(first->view()).text, shown_text(named[k].text.view()).text,
                      COLUMN_KEYS[col]);
                ok = false;
            }
            where[col] = named[k].at;
            first = &named[k].text;
        }
        // The zone a time column's header names, as "Time (ET)".
        if (col == COL_TIME && first != nullptr) {
            std::string_view before;
            std::string_view word = header_zone_word(state, trim(first->view()), before);
            if (!word.empty())
                state.lines.header_zones[source - 1] = zone_word_handle(state, word);
        }
    }
    bool mapped[NUM_COLUMNS] = {};
    for (int m = 0; m < state.lines.num_maps; m++) {
        const column_map &map = state.lines.maps[m];
        if (map.source != source)
            continue;
        mapped[map.col] = true;
        if (where[map.col] < 0) {
            error(line, "no column \"%s\" in the header, which the games line gives the %s",
                  shown_text({map.header, map.length}).text, COLUMN_KEYS[map.col]);
            ok = false;
        }
    }
    // The columns named by their place.
    // A `score` column after one team's with no goals after the other's is
    // the result of both.
    const column_name *goals[2] = {nullptr, nullptr};
    for (int k = 0; k < num_named; k++) {
        const column_name &n = named[k];
        if (n.col != COL_GOALS_WORD)
            continue;
        for (int side = 0; side < 2; side++) {
            int team = where[side == 0 ? COL_VISITOR : COL_HOST];
            if (goals[side] == nullptr && team >= 0 && n.at == team + 1 &&
                where[side == 0 ? COL_VISITOR_SCORE : COL_HOST_SCORE] < 0)
                goals[side] = &n;
        }
    }
    for (int k = 0; k < num_named; k++) {
        const column_name &n = named[k];
        if (n.col != COL_GOALS_WORD)
            continue;
        bool score = same_name(trim(n.text.view()), "score");
        if (&n == goals[0] && !(score && goals[1] == nullptr))
            where[COL_VISITOR_SCORE] = n.at;
        else if (&n == goals[1] && !(score && goals[0] == nullptr))
            where[COL_HOST_SCORE] = n.at;
        else if (score && where[COL_RESULT] < 0)
            where[COL_RESULT] = n.at;
    }
    has_results =
        where[COL_VISITOR_SCORE] >= 0 || where[COL_HOST_SCORE] >= 0 || where[COL_RESULT] >= 0;
    host_first = where[COL_HOST] < where[COL_VISITOR];
    has_decisions = where[COL_DECISION] >= 0;
    fields.host_first = host_first;
    fields.has_decisions = has_decisions;
    fields.other_facts = false;
    for (int col = COL_START; col < NUM_COLUMNS; col++)
        fields.other_facts = fields.other_facts || where[col] >= 0;
    for (int k = 0; k < num_named && has_results && !has_decisions; k++)
        if (named[k].col == COL_EMPTY && num_marks < NUM_MARK_COLUMNS)
            where[COL_MARK_A + num_marks++] = named[k].at;
    for (int col = COL_START; col < NUM_COLUMNS; col++)
        state.lines.fact_columns |= where[col] >= 0 ? column_bit(col) : 0;
    first_game = state.lines.num_games;
    const char *const required[] = {"date", "visitor (or away)", "host (or home)"};
    for (int col = COL_DATE; col <= COL_HOST; col++) {
        if (where[col] < 0 && !mapped[col]) {
            error(line, "no %s column in the header", required[col]);
            ok = false;
        }
    }
    return ok;
}

// A game of the games file at `line`, from the fields of its columns (`note`
// only when the file has a note column). Returns its host's place, or -1
// after reporting why the game is not kept.
[[gnu::always_inline]] inline int csv_reader::game(int line, std::string_view date_field,
                                                   std::string_view visitor_field,
                                                   std::string_view host_field,
                                                   std::string_view note_field, bool has_note)
{
    // The games of a day mostly follow one another: the date of the game
    // before is read again only when its field differs.
    if (!last_date.holds(date_field)) {
        std::string_view date_text = trim(date_field);
        if (date_text.empty())
            return NO_DATE;
        calendar_date date{};
        if (!read_date(date_text, date)) {
            error(line, "bad date \"%s\"; expected YYYY-MM-DD or M/D/YYYY",
                  shown_text(date_text).text);
            return -1;
        }
        last_date.keep(date_field, date);
    }
    int visitor = team(visitor_field, "visitor", line);
    int host = team(host_field, "host", line);
    int letter = has_note && !note_field.empty() ? note(note_field, line) : 0;
    if (visitor < 0 || host < 0 || letter < 0)
        return -1;
    if (state.lines.num_games == MAX_GAMES) {
        if (!full_games)
            error(line, "more than %d games", MAX_GAMES);
        full_games = true;
        return -1;
    }
    // The game of the date, copied whole, given the row's line, teams and note.
    game_line &g = state.lines.games[state.lines.num_games++];
    std::memcpy(&g, &last_date.game, sizeof g);
    g.line = line;
    g.visitor = state.names.code_of[visitor];
    g.host = state.names.code_of[host];
    g.note = static_cast<char>(letter);
    return host;
}

// A game of a row without a date, dated by its start, an instant, at its
// host's venue; -1 after reporting why it is not kept: without an instant,
// an empty date; at a venue in no zone, the zone to give.
[[gnu::noinline]] int csv_reader::game_by_start(int line, std::string_view start_field,
                                                std::string_view visitor_field,
                                                std::string_view host_field,
                                                std::string_view note_field, bool has_note)
{
    std::string_view start = trim(start_field);
    long long utc = 0;
    if (start.empty() || !read_instant(start, utc)) {
        error(line, "empty date");
        return -1;
    }
    int host = team(host_field, "host", line);
    if (host < 0)
        return -1;
    int zone = venue_zone_of(state, host);
    if (zone < 0) {
        error(line,
              "a start \"%s\" and no date, but no time zone to date it in: give the league's "
              "with a \"zone\" line",
              shown_text(start).text);
        return -1;
    }
    char date[16];
    local_date_text(utc, zone, date);
    return game(line, date, visitor_field, host_field, note_field, has_note);
}

// The facts of the game just kept, of host `host`, from the fields of its
// columns (empty for a column the file lacks).
[[gnu::always_inline]] inline void csv_reader::facts(int line, int host)
{
    if (both_starts)
        fields.start = !start_utc_text.empty() ? start_utc_text : start_text;
    // The lines through a reference of their own: a mark stored below may,
    // for the compiler, change the reader's reference to the state.
    season_lines &lines = state.lines;
    int k = lines.num_games - 1;
    game_line &g = lines.games[k];
    g.facts = read_row_facts(state, g, lines.extras[k], host, line, source, fields);
    if (g.facts)
        lines.has_facts = true;
    if (!has_results)
        return; // no result, decision or mark to note
    if (g.facts && lines.extras[k].visitor_goals != NO_GOALS)
        any_result = true;
    if (has_decisions && !trim(fields.decision).empty())
        any_decision = true;
    auto &marks = state.file_marks;
    for (int c = 0; c < num_marks; c++) {
        int decision = decision_of(trim(mark_texts[c]));
        if (decision < 0)
            marks_only[c] = false;
        marks[c][k] = static_cast<unsigned char>(decision < 0 ? DECISION_NONE : decision);
        any_mark[c] = any_mark[c] || decision > DECISION_NONE;
    }
}

// At the end of a file of results without a decision column: the first
// column of an empty name that holds only marks, and at least one, gives
// each game's decision; without one, the file's results give none.
void csv_reader::end_of_results()
{
    if (!has_results)
        return;
    // A decision column without a single mark says nothing of overtime.
    if (has_decisions) {
        if (any_result && !any_decision)
            state.lines.results_without_decisions = true;
        return;
    }
    int c = 0;
    while (c < num_marks && !(marks_only[c] && any_mark[c]))
        c++;
    if (c == num_marks) {
        state.lines.results_without_decisions = state.lines.results_without_decisions || any_result;
        return;
    }
    for (int k = first_game; k < state.lines.num_games; k++) {
        game_line &g = state.lines.games[k];
        game_extra none = NO_EXTRA;
        game_extra &x = g.facts ? state.lines.extras[k] : none;
        take_mark(state, x, state.file_marks[c][k], {}, g.line, source);
    }
}

// Moves `text` past a UTF-8 byte order mark at its start.
void skip_byte_order_mark(char *&text, std::size_t &size)
{
    if (size >= 3 && std::memcmp(text, "\xef\xbb\xbf", 3) == 0) {
        text += 3;
        size -= 3;
    }
}

// Moves `p` past the line break at it (CR, LF or CRLF), and `line` past its line.
[[gnu::always_inline]] inline void past_line_break(char *&p, const char *end, int &line)
{
    if (*p++ == '\r' && p < end && *p == '\n')
        p++;
    line++;
}

// Reads one record at `p` field by field, unquoting quoted fields in place,
// and hands each field to `take(k, f)`; moves `p` to the end of the record
// (its CR or LF, or the end of the text) and `line` past the line breaks in
// its quoted fields. False after reporting a quote out of place, which ends
// the reading of the file.
template <typename reporter, typename take_field>
bool read_record(reporter &reader, char *&p, char *end, int &line, int &num_fields, take_field take,
                 char delimiter)
{
    num_fields = 0;
    for (;;) {
        field f;
        if (p < end && *p == '"') {
            int open_line = line;
            char *out = ++p;
            f.text = out;
            for (;;) {
                if (p >= end) {
                    reader.error(open_line, "a quoted field without its closing quote");
                    return false;
                }
                char c = *p++;
                if (c == '"') {
                    if (p < end && *p == '"') {
                        *out++ = '"';
                        p++;
                        continue;
                    }
                    break;
                }
                // A line break stays in the field; a lone CR is one too.
                if (c == '\n' || (c == '\r' && !(p < end && *p == '\n')))
                    line++;
                *out++ = c;
            }
            f.length = static_cast<std::size_t>(out - f.text);
            if (p < end && *p != delimiter && *p != '\n' && *p != '\r') {
                reader.error(line, "text after the closing quote of a field");
                return false;
            }
        } else {
            f.text = p;
            while (p < end && *p != delimiter && *p != '"' && *p != '\n' && *p != '\r')
                p++;
            if (p < end && *p == '"') {
                reader.error(line, "a quote inside a field that does not begin with one");
                return false;
            }
            f.length = static_cast<std::size_t>(p - f.text);
        }
        take(num_fields++, f);
        if (p < end && *p == delimiter) {
            p++;
            continue;
        }
        return true;
    }
}

// A record without quotes that ends within 192 bytes, as the quick reading
// finds it: where each of its first fields begins, and two more places, after
// its end, as if a comma ended the last field and an empty field followed.
struct plain_record {
    int length; // to its CR, LF or the end of the text
    int num_commas;
    // The commas and the end of the record found last, a bit each (the end's
    // above), when it ended within its first 32 bytes; 0 for none. A record
    // of the same bits has the same starts: the rows of a file mostly have.
    std::uint64_t block_bits;
    std::uint32_t starts[3 * 64 + 3]; // room for a comma at each of its bytes

    // Field k of the record at `p`, for k up to num_commas + 1 (empty).
    std::string_view field(const char *p, std::ptrdiff_t k) const
    {
        std::size_t from = starts[k];
        return {p + from, std::size_t{starts[k + 1]} - 1 - from};
    }
};

// Whether the byte at `stop`, where the quick reading stopped, ends a
// record: a CR, an LF or the end of the text, not a quote or another control
// character.
[[gnu::always_inline]] inline bool ends_record(const char *stop, const char *end)
{
    return *stop == '\n' || *stop == '\r' || (*stop == 0 && stop == end);
}

// Ends the record at `p` that the quick reading found: its first `n` commas
// are in `r`, and it stops at its byte `length`. False when that byte does
// not end a record.
[[gnu::always_inline]] inline bool end_plain(const char *p, const char *end, plain_record &r,
                                             unsigned length, std::ptrdiff_t n)
{
    if (!ends_record(p + length, end))
        return false;
    r.starts[n + 1] = length + 1;
    r.starts[n + 2] = length + 2; // an empty field after the last
    r.length = static_cast<int>(length);
    r.num_commas = static_cast<int>(n);
    return true;
}

// Finds the record at `p`, into `r` (whose first start is 0), when it holds
// no quote and no control character, not even a tab, and ends within 192
// bytes: 32 bytes at a time, each block's commas and the bytes that stop a
// plain record (quotes and bytes of CR or less: CR, LF, 0 and the control
// characters below them) a bit each. A line that holds nothing is a record
// of no bytes. A record that ends within 32 bytes, with the commas and the
// end of the one found before it, has its starts. False for any other
// record, which the general reading takes.
// It reads past the end of the text by up to 31 bytes; the text buffer holds
// more than that after every file, and a 0 at its end.
[[gnu::always_inline]] inline bool scan_plain(const char *p, const char *end, plain_record &r)
{
    std::ptrdiff_t n = 0;
#if defined(__SSE2__) && !defined(SCHEDULE_PLAIN)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i cr = _mm_set1_epi8('\r');
    auto bits = [&](const char *at, unsigned &commas, unsigned &stops) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, comma)));
        stops = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(_mm_max_epu8(v, cr), cr))));
    };
    unsigned commas;
    unsigned stops;
    auto block = [&](unsigned base) {
        unsigned more_commas;
        unsigned more_stops;
        bits(p + base, commas, stops);
        bits(p + base + 16, more_commas, more_stops);
        commas |= more_commas << 16;
        stops |= more_stops << 16;
    };
    auto walk = [&](unsigned base) {
        for (; commas != 0; commas &= commas - 1)
            r.starts[++n] = base + static_cast<unsigned>(__builtin_ctz(commas)) + 1;
    };
    block(0);
    if (stops != 0) {
        unsigned stop = stops & (0u - stops);
        commas &= stop - 1; // the commas before the first stop
        unsigned length = static_cast<unsigned>(__builtin_ctz(stops));
        std::uint64_t bits_now = std::uint64_t{stop} << 32 | commas;
        if (bits_now == r.block_bits)
            return ends_record(p + length, end); // the record found last has its starts
        r.block_bits = 0;
        walk(0);
        if (!end_plain(p, end, r, length, n))
            return false;
        r.block_bits = bits_now;
        return true;
    }
    r.block_bits = 0; // the starts change
    walk(0);
    for (unsigned base = 32; base < 192; base += 32) {
        block(base);
        if (stops != 0)
            commas &= (stops & (0u - stops)) - 1; // the commas before the first stop
        walk(base);
        if (stops != 0)
            return end_plain(p, end, r, base + static_cast<unsigned>(__builtin_ctz(stops)), n);
    }
#else
    for (unsigned k = 0; k < 192; k++) {
        auto c = static_cast<unsigned char>(p[k]);
        if (c == ',')
            r.starts[++n] = k + 1;
        else if (c == '"' || c <= '\r')
            return end_plain(p, end, r, k, n);
    }
#endif
    return false;
}

// A start field that begins as an instant does, with a year and a '-', or
// is TBD in any case, a start still to be decided; spaces around it aside.
[[gnu::always_inline]] inline bool may_be_instant(std::string_view f)
{
    f = trim(f);
    return (f.size() > 4 && f[4] == '-') ||
           (f.size() == 3 && (f[0] | 0x20) == 't' && (f[1] | 0x20) == 'b' && (f[2] | 0x20) == 'd');
}

// The columns of facts a file has, where each is and where the reader
// keeps its field: a list, so that a record reads those alone.
struct fact_columns {
    int col[NUM_COLUMNS];
    std::string_view *text[NUM_COLUMNS];
    int count;

    [[gnu::noinline]] void make(const int (&where)[NUM_COLUMNS], csv_reader &reader)
    {
        count = 0;
        reader.fields.columns = 0;
        // A file of one start column, as most are, reads it as the start.
        reader.both_starts = where[COL_START] >= 0 && where[COL_START_UTC] >= 0;
        for (int c = COL_TIME; c < NUM_COLUMNS; c++)
            if (where[c] >= 0) {
                col[count] = c;
                text[count++] = !reader.both_starts && (c == COL_START || c == COL_START_UTC)
                                    ? &reader.fields.start
                                    : reader.text_of(c);
                reader.fields.columns |= column_bit(c);
            }
    }
};

// What the rows of a games file are read for, from its header: where each
// column is, and which columns give facts. A start column, which a league
// may give of clock times, is read as instants when its first field that
// holds anything begins as an instant does or is TBD, and left out
// otherwise; read as instants, every field of it is one or TBD.
struct games_layout {
    int where[NUM_COLUMNS];
    int num_fields;
    // The field of each column in a record: its place, and for a column the
    // file lacks the place after the last field, which the quick reading
    // makes an empty field.
    int place[NUM_COLUMNS];
    int dating_col; // the start column that dates a row without a date
    bool has_facts; // a column of facts, a start column aside
    enum { START_UNSEEN, START_INSTANTS, START_LEFT_OUT } start_column;
    fact_columns facts; // the columns of facts, less a start column left out
    // Rows may have facts to read: a column of facts, or a start column not
    // yet left out.
    bool wants_facts;
    // The only columns of facts are a time and a zone, or one of them.
    bool times_alone;

    void make(const int (&columns)[NUM_COLUMNS], int fields, csv_reader &reader)
    {
        num_fields = fields;
        has_facts = false;
        for (int col = 0; col < NUM_COLUMNS; col++) {
            where[col] = columns[col];
            place[col] = where[col] >= 0 ? where[col] : num_fields;
            has_facts = has_facts || (col >= COL_TIME && col < COL_MARK_A && col != COL_START &&
                                      where[col] >= 0);
        }
        dating_col = where[COL_START_UTC] >= 0 ? COL_START_UTC : COL_START;
        start_column = where[COL_START] >= 0 ? START_UNSEEN : START_LEFT_OUT;
        facts.make(where, reader);
        wants_facts = has_facts || start_column == START_UNSEEN;
        times_alone = true;
        for (int col = COL_TIME; col < NUM_COLUMNS; col++)
            times_alone = times_alone && (col == COL_TIME || col == COL_ZONE || where[col] < 0);
    }
    // Decides what the start column is by its first field that is not empty.
    [[gnu::noinline]] void see_start(std::string_view start, csv_reader &reader)
    {
        if (trim(start).empty())
            return;
        start_column = may_be_instant(start) ? START_INSTANTS : START_LEFT_OUT;
        int kept[NUM_COLUMNS];
        for (int col = 0; col < NUM_COLUMNS; col++)
            kept[col] = col == COL_START && start_column == START_LEFT_OUT ? -1 : where[col];
        facts.make(kept, reader);
        wants_facts = has_facts || start_column == START_INSTANTS;
    }
};

// Reads the row at `line` whose field of each column `field(col)` gives
// (empty for a column the file lacks): its game, and the game's facts.
template <typename column_field>
[[gnu::always_inline]] inline void take_row(csv_reader &reader, games_layout &l, int line,
                                            column_field field)
{
    std::string_view visitor = field(COL_VISITOR);
    std::string_view host_name = field(COL_HOST);
    bool has_note = l.where[COL_NOTE] >= 0;
    std::string_view note = has_note ? field(COL_NOTE) : std::string_view();
    int host = reader.game(line, field(COL_DATE), visitor, host_name, note, has_note);
    if (host == csv_reader::NO_DATE)
        host = reader.game_by_start(line, field(l.dating_col), visitor, host_name, note, has_note);
    if (host < 0 || !l.wants_facts)
        return;
    if (l.start_column == games_layout::START_UNSEEN)
        l.see_start(field(COL_START), reader);
    if (!PLAIN && l.times_alone) {
        reader.time_facts(line, host, field(COL_TIME),
                          l.where[COL_ZONE] >= 0 ? field(COL_ZONE) : std::string_view());
    } else if (l.has_facts || l.start_column == games_layout::START_INSTANTS) {
        for (int k = 0; k < l.facts.count; k++)
            *l.facts.text[k] = field(l.facts.col[k]);
        reader.facts(line, host);
    }
}

// Reads the rows from `p` on that the quick reading finds, and the lines
// that hold nothing between them, counting them in `games`; stops at the end
// of the text or at a record that the general reading takes.
[[gnu::always_inline]] inline void read_plain_rows(csv_reader &reader, games_layout &layout,
                                                   char *&text, char *end, int &line_of_text,
                                                   int &games)
{
    // The place, the line and the count in locals, which the stores of the
    // games do not change for the compiler.
    char *p = text;
    int line = line_of_text;
    int count = 0;
    plain_record plain;
    plain.starts[0] = 0;  // the first field's
    plain.block_bits = 0; // no record found yet
    while (p < end) {
        if (!scan_plain(p, end, plain))
            break;
        // A line that holds nothing is a record of no bytes, and no row.
        if (plain.length != 0) {
            if (plain.num_commas + 1 != layout.num_fields)
                reader.error(line, "a row of %d fields; the header has %d", plain.num_commas + 1,
                             layout.num_fields);
            else
                take_row(reader, layout, line,
                         [&](int col) { return plain.field(p, layout.place[col]); });
            count++;
            p += plain.length;
            if (p == end)
                break;
        }
        // Past the CR, LF or CRLF that the quick reading found at `p`: the 0
        // after the text is no LF.
        p += p[0] == '\r' && p[1] == '\n' ? 2 : 1;
        line++;
    }
    text = p;
    line_of_text = line;
    games += count;
}

} // namespace

char delimiter_of(const char *p, const char *end)
{
    // The first line that holds something, the header, outside quotes.
    while (p < end && (*p == '\n' || *p == '\r'))
        p++;
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (; p < end && (quoted || (*p != '\n' && *p != '\r')); p++) {
        quoted = quoted != (*p == '"');
        commas += !quoted && *p == ',';
        semicolons += !quoted && *p == ';';
        tabs += !quoted && *p == '\t';
    }
    return semicolons > commas && semicolons >= tabs ? ';' : tabs > commas ? '\t' : ',';
}

void reset_games_files(reader_state &state) { state.names.made = false; }

void read_games_file(reader_state &state, char *text, std::size_t size, int source)
{
    csv_reader reader{state, source, false, {}};
    reader.last_date.game.source = static_cast<unsigned char>(source);
    make_names(state);
    skip_byte_order_mark(text, size);
    char *p = text;
    char *end = text + size;
    int line = 1;
    char delimiter = delimiter_of(text, end);
    // The header's fields that name columns, then where each column is.
    column_name named[MAX_COLUMN_NAMES];
    int num_named = 0;
    int empty_names = 0;
    games_layout layout{};
    enum { HEADER, GAMES, NO_GAMES } stage = HEADER;
    int games = 0;
    // Records read the quick way, once the header has its columns.
    bool quick = false;
    while (p < end) {
        // Lines that hold nothing are no records.
        if (*p == '\n' || *p == '\r') {
            past_line_break(p, end, line);
            continue;
        }
        if (quick) {
            read_plain_rows(reader, layout, p, end, line, games);
            if (p >= end)
                break;
        }
        int record_line = line;
        {
            record r{{}, 0};
            auto take = [&](int k, const field &f) {
                if (stage == HEADER) {
                    int col = games_column_of(state, source, f.view());
                    if (col == COL_EMPTY && empty_names++ >= NUM_MARK_COLUMNS)
                        col = -1;
                    if (col >= 0 && num_named < MAX_COLUMN_NAMES)
                        named[num_named++] = {col, k, f};
                } else if (stage == GAMES) {
                    for (int col = 0; col < NUM_COLUMNS; col++)
                        if (layout.where[col] == k)
                            r.cols[col] = f;
                }
            };
            if (!read_record(reader, p, end, line, r.num_fields, take, delimiter))
                return;
            if (stage == HEADER) {
                int where[NUM_COLUMNS];
                stage = reader.header(named, num_named, record_line, where) ? GAMES : NO_GAMES;
                layout.make(where, r.num_fields, reader);
                quick = stage == GAMES && delimiter == ',';
            } else if (stage == GAMES) {
                if (r.num_fields != layout.num_fields)
                    reader.error(record_line, "a row of %d fields; the header has %d", r.num_fields,
                                 layout.num_fields);
                else
                    take_row(reader, layout, record_line,
                             [&](int col) { return r.cols[col].view(); });
                games++;
            }
        }
        if (p < end)
            past_line_break(p, end, line);
    }
    reader.end_of_results();
    if (stage == HEADER)
        reader.error(0, "no header row");
    else if (stage == GAMES && games == 0)
        reader.error(0, "no games after the header row");
}

namespace
{

// The columns of a teams file, each under any of its names.
enum teams_column {
    TC_CODE,
    TC_CITY,
    TC_NAME,
    TC_DIVISION,
    TC_CONFERENCE,
    TC_VENUE,
    TC_ZONE,
    NUM_TC
};
constexpr char TEAMS_COLUMN_NAMES[NUM_TC][3][16] = {
    {"code", "abbrev", "abbreviation"},
    {"city", "place", "location"},
    {"name", "nickname", "common"},
    {"division", "", ""},
    {"conference", "", ""},
    {"venue", "arena", ""},
    {"zone", "", ""},
};
constexpr char TEAMS_REQUIRED[][32] = {"code (or abbrev)", "city (or place)",
                                       "name (or nickname, common)"};

// UTF-8 text without control characters.
bool is_text(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        std::size_t n = c < 0x80 ? 1 : utf8_length({text.data() + at, text.size() - at});
        if (c < 0x20 || c == 0x7f || n == 0)
            return false;
        at += n;
    }
    return true;
}

// The code of a division of the teams file: the first three letters of its
// name, lowercased; false when they are not three ASCII letters.
bool division_code(std::string_view name, char (&code)[4])
{
    if (name.size() < 3)
        return false;
    for (int k = 0; k < 3; k++) {
        char c = static_cast<char>(name[static_cast<std::size_t>(k)] | 0x20);
        if (c < 'a' || c > 'z')
            return false;
        code[k] = c;
    }
    code[3] = 0;
    return true;
}

} // namespace

void read_teams_file(reader_state &state, char *text, std::size_t size, int source)
{
    csv_reader reader{state, source, false, {}};
    skip_byte_order_mark(text, size);
    char *p = text;
    char *end = text + size;
    char delimiter = delimiter_of(text, end);
    int line = 1;
    int where[NUM_TC];
    for (int &at : where)
        at = -1;
    bool header = true;
    bool header_ok = false;
    int num_fields = 0;
    int num_teams = 0;
    int num_venues = 0;
    state.teams_file.num_divisions[0] = state.teams_file.num_divisions[1] = 0;
    bool too_many = false;
    while (p < end) {
        if (*p == '\n' || *p == '\r') {
            past_line_break(p, end, line);
            continue;
        }
        int record_line = line;
        field cols[NUM_TC] = {};
        int n = 0;
        auto take = [&](int k, const field &f) {
            if (header) {
                std::string_view name = trim(f.view());
                for (int col = 0; col < NUM_TC; col++)
                    for (const char *known : TEAMS_COLUMN_NAMES[col])
                        if (known[0] != 0 && same_name(name, known)) {
                            if (where[col] >= 0 && where[col] != k)
                                reader.error(line, "two columns give the %s",
                                             TEAMS_COLUMN_NAMES[col][0]);
                            where[col] = k;
                        }
            } else {
                for (int col = 0; col < NUM_TC; col++)
                    if (where[col] == k)
                        cols[col] = f;
            }
        };
        if (!read_record(reader, p, end, line, n, take, delimiter))
            return;
        if (p < end)
            past_line_break(p, end, line);
        if (header) {
            header = false;
            num_fields = n;
            header_ok = true;
            for (int col = TC_CODE; col <= TC_NAME; col++)
                if (where[col] < 0) {
                    reader.error(record_line, "no %s column in the header", TEAMS_REQUIRED[col]);
                    header_ok = false;
                }
            if (!header_ok)
                return;
            continue;
        }
        if (n != num_fields) {
            reader.error(record_line, "a row of %d fields; the header has %d", n, num_fields);
            continue;
        }
        // Each field trimmed, and ended by a 0 in place: the record is read.
        std::string_view v[NUM_TC];
        for (int col = 0; col < NUM_TC; col++) {
            v[col] = where[col] >= 0 ? trim(cols[col].view()) : std::string_view();
            if (where[col] >= 0)
                const_cast<char *>(v[col].data())[v[col].size()] = 0;
        }
        std::string_view code = v[TC_CODE];
        char *code_text = const_cast<char *>(code.data());
        for (std::size_t k = 0; k < code.size(); k++)
            if (code_text[k] >= 'A' && code_text[k] <= 'Z')
                code_text[k] = static_cast<char>(code_text[k] | 0x20);
        if (code_number(code) < 0) {
            reader.error(record_line, "bad team code \"%s\"; a code is three letters",
                         shown_text(code).text);
            continue;
        }
        bool ok = true;
        const struct {
            int col;
            int most;
            const char *what;
        } texts[] = {{TC_CITY, MAX_CITY_BYTES, "city"},
                     {TC_NAME, MAX_NAME_BYTES, "team name"},
                     {TC_DIVISION, MAX_NAME_BYTES, "division name"},
                     {TC_CONFERENCE, MAX_NAME_BYTES, "conference name"},
                     {TC_VENUE, MAX_ARENA_BYTES, "arena"}};
        for (const auto &t : texts) {
            std::string_view s = v[t.col];
            if (s.empty() && t.col <= TC_NAME) {
                reader.error(record_line, "empty %s", t.what);
                ok = false;
            } else if (s.size() > static_cast<std::size_t>(t.most)) {
                reader.error(record_line, "%s of %zu bytes; at most %d", t.what, s.size(), t.most);
                ok = false;
            } else if (!is_text(s)) {
                reader.error(record_line,
                             "bad %s \"%s\"; it is UTF-8 text without control characters", t.what,
                             shown_text(s).text);
                ok = false;
            }
        }
        if (!ok)
            continue;
        if (num_teams == MAX_TEAMS) {
            if (!too_many)
                reader.error(record_line, "more than %d teams", MAX_TEAMS);
            too_many = true;
            continue;
        }
        state.teams_file.teams[num_teams++] = {
            code.data(), v[TC_CITY].data(), v[TC_NAME].data(), record_line,
            source,      code_number(code), v[TC_CITY].size(), v[TC_NAME].size()};
        if (!v[TC_VENUE].empty() || !v[TC_ZONE].empty()) {
            state.teams_file.venues[num_venues++] = {
                code.data(),
                v[TC_VENUE].empty() ? nullptr : v[TC_VENUE].data(),
                {v[TC_ZONE].empty() ? nullptr : v[TC_ZONE].data(), -1},
                record_line,
                source};
            state.lines.has_facts = true;
        }
        for (int kind = 0; kind < 2; kind++) {
            std::string_view name = v[kind == 0 ? TC_DIVISION : TC_CONFERENCE];
            if (name.empty())
                continue;
            file_division *divs = state.teams_file.divisions[kind];
            int &count = state.teams_file.num_divisions[kind];
            int d = 0;
            while (d < count && std::string_view(divs[d].name) != name)
                d++;
            if (d == count) {
                if (count == MAX_DIVS + 1)
                    continue;
                file_division &nd = divs[count++];
                nd.name = name.data();
                nd.num_members = 0;
                nd.line = record_line;
                if (!division_code(name, nd.code)) {
                    reader.error(record_line,
                                 "%s \"%s\": its first three characters are not letters, "
                                 "which would be its code; give it a division line",
                                 kind == 0 ? "division" : "conference", shown_text(name).text);
                    count--;
                    continue;
                }
            }
            file_division &div = divs[d];
            std::memcpy(div.members + std::ptrdiff_t{4} * div.num_members, code.data(), 4);
            div.num_members++;
        }
    }
    if (header) {
        reader.error(0, "no header row");
        return;
    }
    if (num_teams == 0 && errors_so_far(state) == 0)
        reader.error(0, "no teams after the header row");
    // The file's teams, venues and divisions before those of the season file's lines.
    int keep_lines = state.lines.num_teams;
    bool cut = num_teams + keep_lines > MAX_TEAMS;
    if (cut) {
        add_finding(state, state.lines.teams_line, 0, false, false,
                    "more than %d teams, the teams file's and the team lines'", MAX_TEAMS);
        keep_lines = MAX_TEAMS - num_teams;
    }
    std::memmove(state.lines.teams + num_teams, state.lines.teams,
                 static_cast<std::size_t>(keep_lines) * sizeof state.lines.teams[0]);
    std::memcpy(state.lines.teams, state.teams_file.teams,
                static_cast<std::size_t>(num_teams) * sizeof state.teams_file.teams[0]);
    state.lines.num_teams = num_teams + keep_lines;
    state.lines.num_team_lines = cut ? MAX_TEAMS : state.lines.num_team_lines + num_teams;
    int keep_venues = state.lines.num_venues < MAX_TEAMS - num_venues ? state.lines.num_venues
                                                                      : MAX_TEAMS - num_venues;
    std::memmove(state.lines.venues + num_venues, state.lines.venues,
                 static_cast<std::size_t>(keep_venues) * sizeof state.lines.venues[0]);
    std::memcpy(state.lines.venues, state.teams_file.venues,
                static_cast<std::size_t>(num_venues) * sizeof state.teams_file.venues[0]);
    state.lines.num_venues = num_venues + keep_venues;
    // Its divisions, then its conferences; a code two of them share, or a
    // division line's, is an error naming both.
    division_line made[2 * (MAX_DIVS + 1)];
    int num_made = 0;
    for (int kind = 0; kind < 2; kind++)
        for (int d = 0; d < state.teams_file.num_divisions[kind]; d++) {
            file_division &div = state.teams_file.divisions[kind][d];
            const char *other = nullptr;
            for (int k = 0; k < num_made && other == nullptr; k++)
                if (std::strcmp(made[k].code, div.code) == 0)
                    other = made[k].name;
            for (int k = 0; k < state.lines.num_divisions && other == nullptr; k++)
                if (std::strcmp(state.lines.divisions[k].code, div.code) == 0)
                    other = state.lines.divisions[k].name;
            if (other != nullptr) {
                reader.error(div.line, "\"%s\" and \"%s\" have one division code, \"%s\"",
                             shown_text(other).text, shown_text(div.name).text, div.code);
                continue;
            }
            made[num_made++] = {div.code, div.name, div.members, div.num_members, div.line, source};
        }
    int room = MAX_DIVS + 1;
    if (num_made > room)
        num_made = room;
    int keep_divs =
        state.lines.num_divisions < room - num_made ? state.lines.num_divisions : room - num_made;
    std::memmove(state.lines.divisions + num_made, state.lines.divisions,
                 static_cast<std::size_t>(keep_divs) * sizeof state.lines.divisions[0]);
    std::memcpy(state.lines.divisions, made, static_cast<std::size_t>(num_made) * sizeof made[0]);
    state.lines.num_divisions = num_made + keep_divs;
}

int first_year_of(const char *text, std::size_t size)
{
    auto digit = [&](std::size_t k) { return k < size && text[k] >= '0' && text[k] <= '9'; };
    auto number = [&](std::size_t k, std::size_t n) {
        int v = 0;
        for (std::size_t i = k; i < k + n; i++)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    for (std::size_t k = 0; k + 8 <= size; k++) {
        if (!digit(k) || (k > 0 && digit(k - 1)))
            continue;
        // YYYY-MM-DD
        if (digit(k + 1) && digit(k + 2) && digit(k + 3) && k + 4 < size && text[k + 4] == '-' &&
            digit(k + 5) && digit(k + 6) && k + 7 < size && text[k + 7] == '-' && digit(k + 8))
            return number(k, 4);
        // M/D/YYYY or D.M.YYYY
        std::size_t at = k + (digit(k + 1) ? 2u : 1u);
        if (at >= size || (text[at] != '/' && text[at] != '.'))
            continue;
        char sep = text[at++];
        if (!digit(at))
            continue;
        at += digit(at + 1) ? 2u : 1u;
        if (at < size && text[at] == sep && digit(at + 1) && digit(at + 2) && digit(at + 3) &&
            digit(at + 4) && !digit(at + 5))
            return number(at + 1, 4);
    }
    return -1;
}

// ---- A file's records and dates as the reader reads them, for -I -----------

namespace
{

// A record's fault kept for read_csv_record's caller, not reported.
struct kept_fault {
    const char *text = nullptr;
    int line = 0;

    void error(int at, const char *message)
    {
        text = message;
        line = at;
    }
};

} // namespace

csv_text csv_text_of(char *text, std::size_t size)
{
    if (size >= 3 && std::memcmp(text, "\xef\xbb\xbf", 3) == 0) {
        text += 3;
        size -= 3;
    }
    return {text, text + size, delimiter_of(text, text + size), 1, nullptr, 0};
}

int read_csv_record(csv_text &t, std::string_view *fields, int room)
{
    while (t.at < t.end && (*t.at == '\n' || *t.at == '\r')) {
        if (*t.at++ == '\r' && t.at < t.end && *t.at == '\n')
            t.at++;
        t.line++;
    }
    if (t.at >= t.end)
        return 0;
    kept_fault fault;
    int n = 0;
    auto take = [&](int k, const field &f) {
        if (k < room)
            fields[k] = f.view();
    };
    if (!read_record(fault, t.at, t.end, t.line, n, take, t.delimiter)) {
        t.fault = fault.text;
        t.fault_line = fault.line;
        t.at = t.end;
        return -1;
    }
    if (t.at < t.end) {
        if (*t.at++ == '\r' && t.at < t.end && *t.at == '\n')
            t.at++;
        t.line++;
    }
    return n;
}

bool field_date(std::string_view text, int &year, int &month, int &day)
{
    calendar_date date{};
    if (!read_date(trim(text), date))
        return false;
    year = date.year;
    month = date.month;
    day = date.day;
    return true;
}

std::string_view header_known_zone_word(std::string_view header, std::string_view &before)
{
    std::string_view word = header_end_word(trim(header), before);
    return is_known_zone_word(word) ? word : std::string_view();
}
