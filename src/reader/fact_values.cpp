// The facts of a season's games beyond their dates and teams: when each
// starts, in which zone, where it is played, its status and the league's id
// for it. The zones of the statements are loaded once the statements are
// read, and a game line's words resolved then; a games file's columns are
// read row by row, by the reading of the statements and of the games files
// that this serves; the checks and the table of every game's facts, once the
// season is built, are in checks.cpp and facts.cpp.
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

#include "league/cell_code.h"
#include "reader/state.h"
#include "season/date_core.h"
#include "tz/zone.h"

namespace
{

// The text from byte k on (empty past its end), and its first k bytes: as
// substr gives them, without the exception substr can throw, which would bring
// the C++ runtime's exception support into the program.
std::string_view from(std::string_view text, std::size_t k)
{
    return k < text.size() ? std::string_view(text.data() + k, text.size() - k)
                           : std::string_view();
}
std::string_view first(std::string_view text, std::size_t k)
{
    return {text.data(), k < text.size() ? k : text.size()};
}

// A read's zones, their years those of the season around its dates.
void begin_zones(reader_state &state)
{
    if (state.facts.zones_begun)
        return;
    state.facts.zones_begun = true;
    // Without a start line, the years around a games file's first date.
    int hint = state.lines.year_hint > 0 ? state.lines.year_hint : 2000;
    int first = state.lines.start_line != 0 ? state.lines.start.year : hint - 1;
    int last = state.lines.end_line != 0     ? state.lines.end.year
               : state.lines.start_line != 0 ? first
                                             : hint + 1;
    if (last < first || last > first + 1)
        last = first + 1;
    reset_zones(first - 1, last + 1);
}

// Loads the zone `name` (`length` bytes); -1 after reporting why it cannot be used.
int load(reader_state &state, const char *name, std::size_t length, int line, int source)
{
    begin_zones(state);
    zone_fault fault = ZONE_OK;
    int handle = load_zone(name, length, &fault);
    if (handle >= 0)
        return handle;
    shown_text shown({name, length});
    switch (fault) {
    case ZONE_BAD_NAME:
        add_finding(state, line, source, false, false,
                    "bad time zone \"%s\"; expected AREA/LOCATION", shown.text);
        break;
    case ZONE_TOO_MANY:
        add_finding(state, line, source, false, false, "more than %d time zones", MAX_ZONES);
        break;
    case ZONE_NOT_A_ZONE:
        add_finding(state, line, source, false, false,
                    "\"%s\" is not a time zone; expected AREA/LOCATION", shown.text);
        break;
    case ZONE_TOO_CHANGING:
        add_finding(state, line, source, false, false,
                    "time zone \"%s\" changes its offset more than %d times in the years "
                    "around the season",
                    shown.text, MAX_ZONE_CHANGES);
        break;
    case ZONE_UNREADABLE:
        if (zone_fault_reason() != nullptr)
            add_finding(state, line, source, false, false, "time zone \"%s\" cannot be read: %s",
                        shown.text, zone_fault_reason());
        else
            add_finding(state, line, source, false, false, "time zone \"%s\" cannot be read",
                        shown.text);
        break;
    case ZONE_NO_DATABASE: {
        bool from_tzdir = false;
        const char *folder = zone_folder(&from_tzdir);
        add_finding(state, line, source, false, false,
                    "time zone \"%s\" cannot be read: %s%s%s: %s", shown.text,
                    from_tzdir ? "TZDIR \"" : "", shown_text(folder).text, from_tzdir ? "\"" : "",
                    zone_fault_reason());
        break;
    }
    default:
        add_finding(state, line, source, false, false, "unknown time zone \"%s\"", shown.text);
        break;
    }
    return -1;
}

void load(reader_state &state, zone_ref &z, int line)
{
    if (z.name != nullptr)
        z.handle = load(state, z.name, std::strlen(z.name), line, 0);
}

bool same_ascii_word(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); k++)
        if ((a[k] | 0x20) != (b[k] | 0x20))
            return false;
    return true;
}

// The zone of a zone word a zone-word line declares, in any case; -2 for a
// word no line declares.
int zone_word_zone(reader_state &state, std::string_view word)
{
    for (int k = 0; k < state.lines.num_zone_words; k++)
        if (same_ascii_word(word,
                            {state.lines.zone_words[k].word, state.lines.zone_words[k].length}))
            return handle_of(state.lines.zone_words[k].zone);
    return -2;
}

// The zone words every season knows, which a zone-word line may redefine
// (their zones once loaded by this read: the state's known_zones).
struct known_word {
    char word[4];
    char zone[24];
};
constexpr known_word KNOWN_WORDS[] = {
    {"ET", "America/New_York"},    {"CT", "America/Chicago"}, {"MT", "America/Denver"},
    {"PT", "America/Los_Angeles"}, {"AT", "America/Halifax"}, {"UTC", "UTC"},
};
static_assert(NUM_KNOWN_WORDS == sizeof KNOWN_WORDS / sizeof KNOWN_WORDS[0],
              "a zone for each known word");

// A's bytes and B's the same, letters in any case and each run of spaces as one.
bool same_loosely(std::string_view a, std::string_view b)
{
    auto next = [](std::string_view t, std::size_t &at) -> int {
        if (at >= t.size())
            return -1;
        unsigned char c = static_cast<unsigned char>(t[at++]);
        if (c == ' ' || c == '\t') {
            while (at < t.size() && (t[at] == ' ' || t[at] == '\t'))
                at++;
            return ' ';
        }
        return c >= 'A' && c <= 'Z' ? c | 0x20 : c;
    };
    a = trim(a);
    b = trim(b);
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        int x = next(a, i);
        int y = next(b, j);
        if (x != y)
            return false;
        if (x < 0)
            return true;
    }
}

// The site a name names: its arena, or its arena and city as "Arena, City",
// in any case and with runs of spaces as one; -1 for none.
int site_among(reader_state &state, std::string_view name)
{
    for (int k = 0; k < state.lines.num_sites; k++) {
        const site_line &s = state.lines.sites[k];
        std::string_view arena(s.name, s.length);
        if (name == arena || same_loosely(name, arena))
            return k;
        // A site written "Arena, City" in one string is named by its arena too.
        if (s.city == nullptr) {
            std::size_t comma = arena.rfind(',');
            if (comma != std::string_view::npos && same_loosely(name, {arena.data(), comma}))
                return k;
            continue;
        }
        // "Arena, City": the arena, a comma, the city.
        std::size_t comma = name.rfind(',');
        if (comma != std::string_view::npos &&
            same_loosely(std::string_view(name.data(), comma), arena) &&
            same_loosely(from(name, comma + 1), s.city))
            return k;
    }
    return -1;
}
// The site a name names, as site_among finds it; no search at all in a
// season of no site lines, as most are.
int site_of(reader_state &state, std::string_view name)
{
    return state.lines.num_sites > 0 ? site_among(state, name) : -1;
}

// Reads `count` digits at `at`; -1 when they are not all digits.
int digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t k = at; k < at + count; k++) {
        unsigned d = static_cast<unsigned char>(text[k]) - unsigned{'0'};
        if (d > 9)
            return -1;
        value = value * 10 + static_cast<int>(d);
    }
    return value;
}

// A local time in seconds from 1970-01-01T00:00 as its day counted from
// 1970-01-01 and the seconds of that day.
struct local_clock {
    long long day;
    long long second;
    explicit local_clock(long long local)
        : day(local / SECONDS_PER_DAY), second(local - day * SECONDS_PER_DAY)
    {
        if (second < 0) {
            day--;
            second += SECONDS_PER_DAY;
        }
    }
};

// The date at a place of zone `at` of an instant, and whether it is the
// game's date.
struct venue_date {
    int year;
    int month;
    int day;
    venue_date(long long utc, int at)
    {
        civil_day date = civil_from_days(local_clock(utc + zone_offset(at, utc)).day);
        year = static_cast<int>(date.year);
        month = date.month;
        day = date.day;
    }
    bool is(int y, int m, int d) const { return year == y && month == m && day == d; }
};

// Keeps in `memo` a date's day counted from 1970-01-01; false for a date the
// calendar does not have.
[[gnu::noinline]] bool keep_days(day_memo &memo, std::uint64_t date, int year, int month, int day)
{
    if (!is_real_date(year, month, day))
        return false;
    memo = {date, days_from_civil(year, month, day)};
    return true;
}

// Whether a date (a year below 65536, a month and a day below 256) is one of
// the calendar; its day counted from 1970-01-01, from `memo` when it holds
// that date.
[[gnu::always_inline]] inline bool real_days(day_memo &memo, int year, int month, int day,
                                             long long &days)
{
    std::uint64_t date = (static_cast<std::uint64_t>(year) << 16 |
                          static_cast<unsigned>(month) << 8 | static_cast<unsigned>(day)) +
                         1;
    if (memo.date != date) {
        // A day of the memo's month, which has 28 days at least: as many
        // days from the memo's as it is from the memo's day.
        if (memo.date != 0 && (date ^ memo.date) >> 8 == 0 && day >= 1 && day <= 28) {
            memo = {date,
                    memo.days + (static_cast<long long>(date) - static_cast<long long>(memo.date))};
        } else if (!keep_days(memo, date, year, month, day)) {
            return false;
        }
    }
    days = memo.days;
    return true;
}

// Notes game k, of host `host` (a team's place), for the checks of where
// games are played when the arena it names is not the one its host's games
// named last (see check_state).
inline void note_arena(reader_state &state, int k, int host, const char *venue)
{
    if (venue == nullptr || host < 0 || state.checks.last_arena[host] == venue)
        return;
    state.checks.last_arena[host] = venue;
    state.checks.arena_games[state.checks.num_arena_games++] = k;
}

// The zone of a game's venue (place_of's).
inline int venue_zone(const reader_state &state, int host, const game_extra &x)
{
    if (x.site >= 0)
        return handle_of(state.lines.sites[x.site].zone);
    return host_zone(state, host >= 0 ? state.facts.team_venue[host] : -1);
}

// Zone `at`'s offset at an instant, from the span of its last look-up by a
// row when that holds the instant.
inline long row_offset(reader_state &state, int at, long long utc)
{
    if (at < 0 || at >= MAX_ZONES)
        return zone_offset(at, utc);
    auto &kept = state.facts.zone_spans[at];
    if (kept.read != state.facts.this_read || utc < kept.span.from || utc >= kept.span.to)
        kept = {state.facts.this_read, zone_span(at, utc)};
    return kept.span.offset;
}

// The year of a month of the season, as its start and end lines give them.
int season_year(reader_state &state, int month)
{
    bool wraps = state.lines.start.month > state.lines.end.month;
    return wraps && month < state.lines.start.month ? state.lines.end.year : state.lines.start.year;
}

// The two digits at p, p + 1 as a number; -1 when either is not a digit.
int two_digits(const char *p)
{
    unsigned tens = static_cast<unsigned char>(p[0]) - unsigned{'0'};
    unsigned ones = static_cast<unsigned char>(p[1]) - unsigned{'0'};
    return tens <= 9 && ones <= 9 ? static_cast<int>(tens * 10 + ones) : -1;
}

// The 8 bytes at p as one word, p[0] its lowest byte (one load where the
// machine's order is that).
std::uint64_t eight_bytes(const char *p)
{
    std::uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&w, p, sizeof w);
    } else {
        for (int k = 7; k >= 0; k--)
            w = w << 8 | static_cast<unsigned char>(p[k]);
    }
    return w;
}

constexpr std::uint64_t EACH_BYTE = 0x0101010101010101u;

// What 8 bytes of a text must be, checked and read a word at a time: '0' in
// its shape for a digit, a lowercase letter for that letter in either case,
// another byte for itself.
struct eight_shape {
    std::uint64_t digits = 0; // 0xff at each digit
    std::uint64_t fold = 0;   // 0x20 at each letter, which folds it to lowercase
    std::uint64_t fixed = 0;  // each byte that is not a digit, as it must be once folded
    constexpr explicit eight_shape(const char (&shape)[9])
    {
        for (int k = 0; k < 8; k++) {
            auto c = static_cast<std::uint64_t>(static_cast<unsigned char>(shape[k]));
            if (c == '0') {
                digits |= std::uint64_t{0xff} << (8 * k);
                continue;
            }
            fixed |= c << (8 * k);
            if (c >= 'a' && c <= 'z')
                fold |= std::uint64_t{0x20} << (8 * k);
        }
    }
    // The bits of word w that are not as the shape has them, 0 for none. A
    // digit is a byte 0x30 to 0x39: its high half 3, and still 3 with 6
    // added to it.
    constexpr std::uint64_t misfits(std::uint64_t w) const
    {
        std::uint64_t high = digits & (0xf0 * EACH_BYTE);
        std::uint64_t three = digits & (0x30 * EACH_BYTE);
        return (((w | fold) & ~digits) ^ fixed) | ((w & high) ^ three) |
               (((w + (digits & (6 * EACH_BYTE))) & high) ^ three);
    }
    // The two-digit numbers of a word of the shape: byte k is 10 times its
    // digit k and digit k + 1.
    constexpr std::uint64_t pairs(std::uint64_t w) const
    {
        std::uint64_t d = (w - (digits & (0x30 * EACH_BYTE))) & digits;
        return d * 10 + (d >> 8);
    }
};

constexpr int byte_of(std::uint64_t w, int k) { return static_cast<int>(w >> (8 * k) & 0xff); }

constexpr eight_shape INSTANT_DATE("0000-00-");
constexpr eight_shape INSTANT_DAY_TIME("00t00:00");
constexpr eight_shape INSTANT_CLOCK("00:00:00");

// An instant's date, and its seconds from 0:00 UTC of that date (before it
// or past its end with the offset taken off).
struct instant_parts {
    int year;
    int month;
    int day;
    long long seconds;
};

// An instant YYYY-MM-DDTHH:MM[:SS[.fraction]] and Z, +HH:MM or +HHMM, its
// date not yet checked. Its date and time to the minute stand at fixed
// places: two words of 8 bytes.
bool read_parts(std::string_view text, instant_parts &parts)
{
    if (text.size() < 17)
        return false;
    const char *p = text.data();
    std::uint64_t date = eight_bytes(p);
    std::uint64_t day_time = eight_bytes(p + 8);
    if ((INSTANT_DATE.misfits(date) | INSTANT_DAY_TIME.misfits(day_time)) != 0)
        return false;
    date = INSTANT_DATE.pairs(date);
    day_time = INSTANT_DAY_TIME.pairs(day_time);
    int year = byte_of(date, 0) * 100 + byte_of(date, 2);
    int month = byte_of(date, 5);
    int day = byte_of(day_time, 0);
    int hour = byte_of(day_time, 3);
    int minute = byte_of(day_time, 6);
    if (hour > 23 || minute > 59)
        return false;
    std::size_t at = 16;
    int second = 0;
    if (p[at] == ':') {
        if (text.size() < 19 || (second = two_digits(p + 17)) < 0 || second > 59)
            return false;
        at = 19;
        // A fraction of a second, left out.
        if (at + 1 < text.size() && p[at] == '.' && p[at + 1] >= '0' && p[at + 1] <= '9')
            for (at++; at < text.size() && p[at] >= '0' && p[at] <= '9';)
                at++;
    }
    long long offset = 0;
    // An offset +HH:MM, or +HHMM without its colon.
    std::size_t colon = at + 6 == text.size() && p[at + 3] == ':' ? 1 : 0;
    if (at + 1 == text.size() && (p[at] | 0x20) == 'z') {
        offset = 0;
    } else if (at + 5 + colon == text.size() && (p[at] == '+' || p[at] == '-')) {
        int oh = two_digits(p + at + 1);
        int om = two_digits(p + at + 3 + colon);
        if (oh < 0 || oh > 23 || om < 0 || om > 59)
            return false;
        offset = (oh * 3600LL + om * 60LL) * (p[at] == '-' ? -1 : 1);
    } else {
        return false;
    }
    parts = {year, month, day, hour * 3600LL + minute * 60LL + second - offset};
    return true;
}

// An instant as seconds from 1970-01-01T00:00Z; false for a text that is no
// instant.
bool instant_of(std::string_view text, day_memo &memo, long long &utc)
{
    instant_parts parts{};
    long long days = 0;
    if (!read_parts(text, parts) || !real_days(memo, parts.year, parts.month, parts.day, days))
        return false;
    utc = days * SECONDS_PER_DAY + parts.seconds;
    return true;
}

// A start column's instant, as instant_of reads it: one YYYY-MM-DDTHH:MM:SSZ
// of the date of one of the last two such instants is read from its time.
bool start_instant(reader_state &state, std::string_view text, long long &utc)
{
    const char *p = text.data();
    if (text.size() != 20 || (p[10] | 0x20) != 't' || p[13] != ':' || p[16] != ':' ||
        (p[19] | 0x20) != 'z')
        return instant_of(text, state.facts.start_day, utc);
    std::uint64_t year_month = eight_bytes(p);
    std::uint32_t day = static_cast<unsigned char>(p[8]) |
                        static_cast<std::uint32_t>(static_cast<unsigned char>(p[9])) << 8 | 0x10000;
    for (const instant_day &known : state.facts.instant_days) {
        if (known.year_month != year_month || known.day != day)
            continue;
        std::uint64_t clock = eight_bytes(p + 11); // HH:MM:SS, as one word
        if (INSTANT_CLOCK.misfits(clock) != 0)
            return false;
        clock = INSTANT_CLOCK.pairs(clock);
        int hour = byte_of(clock, 0);
        int minute = byte_of(clock, 3);
        int second = byte_of(clock, 6);
        if (hour > 23 || minute > 59 || second > 59)
            return false;
        utc = known.days * SECONDS_PER_DAY + hour * 3600LL + minute * 60LL + second;
        return true;
    }
    // Another date: the date, the day's time to the minute and the clock,
    // each a word of its shape, as read_parts reads them.
    std::uint64_t day_time = eight_bytes(p + 8);
    std::uint64_t clock = eight_bytes(p + 11);
    if ((INSTANT_DATE.misfits(year_month) | INSTANT_DAY_TIME.misfits(day_time) |
         INSTANT_CLOCK.misfits(clock)) != 0)
        return false;
    std::uint64_t date = INSTANT_DATE.pairs(year_month);
    clock = INSTANT_CLOCK.pairs(clock);
    int hour = byte_of(clock, 0);
    int minute = byte_of(clock, 3);
    int second = byte_of(clock, 6);
    long long days = 0;
    if (hour > 23 || minute > 59 || second > 59 ||
        !real_days(state.facts.start_day, byte_of(date, 0) * 100 + byte_of(date, 2),
                   byte_of(date, 5), byte_of(INSTANT_DAY_TIME.pairs(day_time), 0), days))
        return false;
    utc = days * SECONDS_PER_DAY + hour * 3600LL + minute * 60LL + second;
    state.facts.instant_days[state.facts.next_instant_day] = {year_month, day, days};
    state.facts.next_instant_day ^= 1;
    return true;
}

// "am", "pm", "a", "p", "a.m." or "p.m." in any case: 0 for AM, 12 for PM,
// -1 for another word.
int meridiem(std::string_view word)
{
    if (same_ascii_word(word, "am") || same_ascii_word(word, "a") || same_ascii_word(word, "a.m."))
        return 0;
    if (same_ascii_word(word, "pm") || same_ascii_word(word, "p") || same_ascii_word(word, "p.m."))
        return 12;
    return -1;
}

// A games file's time: "19:00", "7:00 PM", "7:00p", "7pm", "7 pm", "7 p.m." or "TBD",
// and a zone word after a space. NO_TIME for an empty field, -3 for a bad one.
constexpr int BAD_TIME = -3;
int field_time(std::string_view text, std::string_view &word)
{
    text = trim(text);
    word = {};
    if (text.empty())
        return NO_TIME;
    if (same_ascii_word(text, "tbd"))
        return TIME_TBD;
    std::size_t space = text.find_last_of(" \t");
    if (space != std::string_view::npos && is_letters(from(text, space + 1)) &&
        meridiem(from(text, space + 1)) < 0) {
        word = from(text, space + 1);
        text = trim(first(text, space));
    }
    std::size_t at = 0;
    int hour = 0;
    for (; at < text.size() && at < 2 && text[at] >= '0' && text[at] <= '9'; at++)
        hour = hour * 10 + (text[at] - '0');
    if (at == 0)
        return BAD_TIME;
    int minute = 0;
    bool colon = at < text.size() && text[at] == ':';
    if (colon) {
        minute = digits(text, at + 1, 2);
        if (minute < 0 || minute > 59)
            return BAD_TIME;
        at += 3;
    }
    std::string_view rest = trim(from(text, at));
    if (rest.empty())
        return colon && hour <= 23 ? hour * 60 + minute : BAD_TIME;
    int half = meridiem(rest);
    if (half < 0 || hour < 1 || hour > 12)
        return BAD_TIME;
    return (hour % 12 + half) * 60 + minute;
}

bool is_plain_text(std::string_view text);

// True for the text of a fact a game keeps, its `what` ("phase", "venue"):
// at most `most` bytes, and text as a season file's strings are, so that it
// can be written in one. False after reporting why not.
bool kept_text_ok(reader_state &state, std::string_view text, const char *what, int most, int line,
                  int source)
{
    if (text.size() > static_cast<std::size_t>(most)) {
        add_finding(state, line, source, false, false, "%s \"%s\" longer than %d bytes", what,
                    shown_text(text).text, most);
        return false;
    }
    if (!is_plain_text(text)) {
        add_finding(state, line, source, false, false,
                    "bad %s \"%s\"; a %s is UTF-8 text without control characters", what,
                    shown_text(text).text, what);
        return false;
    }
    return true;
}

// The status a games file gives, in any case; -1 for another word.
int field_status(std::string_view text)
{
    text = trim(text);
    if (text.empty())
        return GAME_SCHEDULED;
    for (const char *word : {"scheduled", "fut", "future", "preview"})
        if (same_ascii_word(text, word))
            return GAME_SCHEDULED;
    for (const char *word : {"final", "off", "official"})
        if (same_ascii_word(text, word))
            return GAME_FINAL;
    if (same_ascii_word(text, "live"))
        return GAME_LIVE;
    for (const char *word : {"postponed", "ppd"})
        if (same_ascii_word(text, word))
            return GAME_POSTPONED;
    for (const char *word : {"cancelled", "canceled", "cncl"})
        if (same_ascii_word(text, word))
            return GAME_CANCELLED;
    return -1;
}

// A team's goals: 1 to 3 digits; -1 for another text.
int goals_of(std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The phase a phase column's word gives, in any case; PHASE_NAMED for any
// other text, which is the name of a postseason phase.
[[gnu::noinline]] int phase_words(std::string_view text)
{
    for (const char *word : {"1", "pr", "pre", "preseason", "exhibition"})
        if (same_ascii_word(text, word))
            return PHASE_PRESEASON;
    for (const char *word : {"", "2", "r", "rs", "regular", "regular season"})
        if (same_ascii_word(text, word))
            return PHASE_REGULAR;
    for (const char *word : {"3", "p", "playoffs", "postseason"})
        if (same_ascii_word(text, word))
            return PHASE_PLAYOFFS;
    return PHASE_NAMED;
}

int phase_of(reader_state &state, std::string_view text)
{
    if (!text.empty() && text.size() == state.facts.last_phase.length &&
        same_bytes(text.data(), state.facts.last_phase.text, text.size()))
        return state.facts.last_phase.phase;
    int phase = phase_words(text);
    if (text.size() <= sizeof state.facts.last_phase.text) {
        std::memcpy(state.facts.last_phase.text, text.data(), text.size());
        state.facts.last_phase.length = text.size();
        state.facts.last_phase.phase = phase;
    }
    return phase;
}

// The pooled name of a named phase, kept once a read; null after reporting
// one that cannot be kept.
const char *named_phase(reader_state &state, std::string_view text, int line, int source)
{
    for (int k = 0; k < state.facts.num_phases; k++)
        if (text == state.facts.phase_names[k])
            return state.facts.phase_names[k];
    if (!kept_text_ok(state, text, "phase", MAX_PHASE_BYTES, line, source))
        return nullptr;
    if (state.facts.num_phases == MAX_PHASES) {
        add_finding(state, line, source, false, false, "more than %d phases", MAX_PHASES);
        return nullptr;
    }
    return state.facts.phase_names[state.facts.num_phases++] = pooled(state, text);
}

// A result field's two numbers as written, in the file's order, without the
// blanks around them (either may be empty); false for a field without a
// '-' or ':' between them.
bool result_parts(std::string_view result, std::string_view &first_goals,
                  std::string_view &second_goals)
{
    std::size_t mark = result.find_first_of("-:");
    if (mark == std::string_view::npos)
        return false;
    first_goals = trim(first(result, mark));
    second_goals = trim(from(result, mark + 1));
    return true;
}

// The result of a row: its goals from one result column of two numbers, in
// the order of the file's team columns, or from a column of each team's
// goals. False after reporting a bad one; no result leaves both NO_GOALS.
bool read_result(reader_state &state, const row_fields &f, short &visitor, short &host, int line,
                 int source)
{
    std::string_view result = trim(f.result);
    std::string_view first_goals;
    std::string_view second_goals;
    if (!result.empty()) {
        if (!result_parts(result, first_goals, second_goals)) {
            if (goals_of(result) >= 0) {
                add_finding(state, line, source, false, false,
                            "result \"%s\" gives one score without the other",
                            shown_text(result).text);
            } else {
                add_finding(state, line, source, false, false,
                            "bad result \"%s\"; expected two scores such as 3-2 or 3:2",
                            shown_text(result).text);
            }
            return false;
        }
        if (first_goals.empty() != second_goals.empty()) {
            add_finding(state, line, source, false, false,
                        "result \"%s\" gives one score without the other", shown_text(result).text);
            return false;
        }
        if (f.host_first)
            std::swap(first_goals, second_goals);
    } else {
        first_goals = trim(f.visitor_score);
        second_goals = trim(f.host_score);
        if (first_goals.empty() && second_goals.empty())
            return true;
        if (first_goals.empty() || second_goals.empty()) {
            add_finding(state, line, source, false, false,
                        first_goals.empty() ? "a host's score without the visitor's"
                                            : "a visitor's score without the host's");
            return false;
        }
    }
    int v = goals_of(first_goals);
    int h = goals_of(second_goals);
    if (v < 0 || h < 0) {
        add_finding(state, line, source, false, false,
                    "bad score \"%s\"; a score is a number from 0 to 999",
                    shown_text(v < 0 ? first_goals : second_goals).text);
        return false;
    }
    visitor = static_cast<short>(v);
    host = static_cast<short>(h);
    return true;
}

// The bytes an id may not hold: all but letters, digits, '-', '_' and '.'.
struct id_bytes {
    unsigned char out[256];
};
constexpr id_bytes make_id_bytes()
{
    id_bytes t{};
    for (int c = 0; c < 256; c++)
        t.out[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.'
                       ? 0
                       : 1;
    return t;
}
constexpr id_bytes ID_BYTES = make_id_bytes();

// Whether a text is an id: at most MAX_ID_BYTES bytes, none of them one an
// id may not hold; and its hash, taken a word of 8 bytes at a time.
bool is_id(std::string_view id, std::uint64_t &hash)
{
    std::size_t n = id.size();
    if (n > static_cast<std::size_t>(MAX_ID_BYTES))
        return false;
    const char *p = id.data();
    auto out = [p](std::size_t k) { return ID_BYTES.out[static_cast<unsigned char>(p[k])]; };
    int outside = 0;
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4)
        outside |= out(k) | out(k + 1) | out(k + 2) | out(k + 3);
    for (; k < n; k++)
        outside |= out(k);
    if (outside != 0)
        return false;
    std::uint64_t h = 0xcbf29ce484222325u ^ n;
    for (k = 0; k + 8 <= n; k += 8)
        h = (h ^ eight_bytes(p + k)) * 0x100000001b3u;
    if (k < n) {
        // The last bytes: the 8 that end the id, or each of a shorter one.
        std::uint64_t w = 0;
        if (n >= 8)
            w = eight_bytes(p + n - 8);
        else
            for (; k < n; k++)
                w = w << 8 | static_cast<unsigned char>(p[k]);
        h = (h ^ w) * 0x100000001b3u;
    }
    hash = h;
    return true;
}

// The high bit of each byte of a word that is no digit: one of 0x80 or
// more, one below '0' (which borrows, and sets the bits of the bytes above it,
// which changes nothing: a byte is no digit already), or one above '9'.
constexpr std::uint64_t not_digits(std::uint64_t w)
{
    return (w | (w - 0x30 * EACH_BYTE) | (w + 0x46 * EACH_BYTE)) & (0x80 * EACH_BYTE);
}

// Whether an id of 8 to 16 bytes, as most are, is all digits; and its hash,
// as is_id takes it (from the same two words).
[[gnu::always_inline]] inline bool is_digits_id(std::string_view id, std::uint64_t &hash)
{
    std::size_t n = id.size();
    if (n - 8 > 8)
        return false;
    std::uint64_t a = eight_bytes(id.data());
    std::uint64_t b = eight_bytes(id.data() + n - 8);
    if ((not_digits(a) | not_digits(b)) != 0)
        return false;
    std::uint64_t h = ((0xcbf29ce484222325u ^ n) ^ a) * 0x100000001b3u;
    hash = n > 8 ? (h ^ b) * 0x100000001b3u : h;
    return true;
}

// Keeps game k's id of hash `hash`; the game that gave it first, or -1. A
// product's high bits depend on all of its factors' bits, its low bits on
// their low bits alone: the slot is the hash's high bits.
// (The slots after the first of an id's hash.)
[[gnu::noinline]] int first_with_id_after(reader_state &state, std::string_view id, std::size_t at,
                                          int k)
{
    for (;;) {
        if (state.lines.extras[state.facts.id_slots[at].game].id == id)
            return state.facts.id_slots[at].game;
        at = (at + 1) % ID_SLOTS;
        id_slot &slot = state.facts.id_slots[at];
        if (slot.read != state.facts.this_read) {
            slot = {state.facts.this_read, k};
            return -1;
        }
    }
}

[[gnu::always_inline]] inline int first_with_id(reader_state &state, std::string_view id,
                                                std::uint64_t hash, int k)
{
    constexpr int SLOT_BITS = std::countr_zero(static_cast<unsigned>(ID_SLOTS));
    static_assert(ID_SLOTS == 1 << SLOT_BITS, "a power of 2");
    std::size_t at = hash >> (64 - SLOT_BITS);
    id_slot &slot = state.facts.id_slots[at];
    if (slot.read != state.facts.this_read) {
        slot = {state.facts.this_read, k};
        return -1;
    }
    return first_with_id_after(state, id, at, k);
}

// UTF-8 text without control characters.
bool is_plain_text(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        std::size_t n = c < 0x80 ? 1 : utf8_length(from(text, at));
        if (c < 0x20 || c == 0x7f || n == 0)
            return false;
        at += n;
    }
    return true;
}

// Where a game was given, as seen from a line of the games file `source`.
struct place_words {
    char text[SHOWN_SIZE + 64];
    place_words(const reader_state &state, const game_line &other, int source)
    {
        int n = std::snprintf(text, sizeof text, "line %d", other.line);
        if (other.source != source && n > 0)
            std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), " of %s",
                          other.source == 0
                              ? "the season file"
                              : shown_text(state.lines.files[other.source - 1].name).text);
    }
};

} // namespace

const char *pool_texts(reader_state &state) { return state.facts.pool; }

int zone_word_handle(reader_state &state, std::string_view word)
{
    int z = zone_word_zone(state, word);
    if (z != -2)
        return z;
    for (int k = 0; k < NUM_KNOWN_WORDS; k++) {
        if (!same_ascii_word(word, KNOWN_WORDS[k].word))
            continue;
        if (state.facts.known_zones[k] == -3) {
            begin_zones(state);
            zone_fault fault = ZONE_OK;
            state.facts.known_zones[k] =
                load_zone(KNOWN_WORDS[k].zone, std::strlen(KNOWN_WORDS[k].zone), &fault);
        }
        return state.facts.known_zones[k];
    }
    return -2;
}

void reset_facts(reader_state &state)
{
    for (int &z : state.facts.known_zones)
        z = -3;
    state.facts.pool_used = 0;
    state.facts.num_phases = 0;
    state.facts.last_phase.length = 0;
    state.facts.last_time.length = 0;
    state.facts.zones_begun = false;
    state.facts.last_zone.length = 0;
    state.facts.times.count = 0;
    state.facts.times.entries[0].quick_key = ~std::uint64_t{0}; // no field's
    state.facts.times.found = &state.facts.times.entries[0];
    if (++state.facts.this_read == 0) {
        std::memset(state.facts.id_slots, 0, sizeof state.facts.id_slots);
        state.facts.this_read = 1;
    }
    for (int t = 0; t < MAX_TEAMS; t++) {
        state.facts.team_venue[t] = -1;
        state.facts.last_arena[t] = nullptr;
        state.checks.last_arena[t] = nullptr;
    }
    state.checks.num_arena_games = 0;
}

void settle_facts(reader_state &state)
{
    // The game lines' facts are their extras.
    std::memset(state.lines.time_record, 0, static_cast<std::size_t>(state.lines.num_games));
    load(state, state.lines.zone, state.lines.zone_line);
    for (int k = 0; k < state.lines.num_zone_words; k++) {
        zone_word_line &w = state.lines.zone_words[k];
        for (int e = 0; e < k; e++)
            if (same_ascii_word({w.word, w.length}, {state.lines.zone_words[e].word,
                                                     state.lines.zone_words[e].length})) {
                add_finding(state, w.line, 0, false, false,
                            "second zone word \"%s\"; the first is on line %d", w.word,
                            state.lines.zone_words[e].line);
                break;
            }
        load(state, w.zone, w.line);
    }
    for (int k = 0; k < state.lines.num_venues; k++) {
        venue_line &v = state.lines.venues[k];
        int t = team_of_code(state, code_number(v.code));
        if (t < 0)
            add_finding(state, v.line, 0, false, false, "venue of unknown team \"%s\"",
                        shown_text(v.code).text);
        else if (state.facts.team_venue[t] >= 0)
            add_finding(
                state, v.line, v.source, false, false, "second venue of %s; the first is on %s",
                v.code,
                place_words(state,
                            {state.lines.venues[state.facts.team_venue[t]].line, 0, 0, 0, 0, 0, 0,
                             static_cast<unsigned char>(
                                 state.lines.venues[state.facts.team_venue[t]].source),
                             false},
                            v.source)
                    .text);
        else
            state.facts.team_venue[t] = static_cast<short>(k);
        if (v.zone.name != nullptr)
            v.zone.handle = load(state, v.zone.name, std::strlen(v.zone.name), v.line, v.source);
    }
    for (int k = 0; k < state.lines.num_sites; k++) {
        site_line &s = state.lines.sites[k];
        int first = site_of(state, {s.name, s.length});
        if (first < k)
            add_finding(state, s.line, 0, false, false,
                        "second site \"%s\"; the first is on line %d",
                        shown_text({s.name, s.length}).text, state.lines.sites[first].line);
        load(state, s.zone, s.line);
    }
    for (int k = 0; k < state.lines.num_files; k++)
        load(state, state.lines.file_zones[k], state.lines.files[k].line);
    // A zone that cannot be used was reported: the times it would place are not.
    if (errors_so_far(state) > 0)
        return;
    for (int k = 0; k < state.lines.num_games; k++) {
        const game_line &g = state.lines.games[k];
        if (!g.facts)
            continue;
        game_extra &x = state.lines.extras[k];
        if (x.zone_word != nullptr) {
            // A zone word the season declares; else the name of a zone.
            std::size_t length = std::strlen(x.zone_word);
            zone_fault fault = ZONE_OK;
            x.zone = zone_word_handle(state, x.zone_word);
            if (x.zone == -2 && is_zone_word(x.zone_word)) {
                begin_zones(state);
                x.zone = load_zone(x.zone_word, length, &fault);
                // A zone that is there and cannot be used is reported below as such.
                if (x.zone < 0 && fault == ZONE_UNKNOWN) {
                    add_finding(state, g.line, 0, false, false, "unknown zone word \"%s\"",
                                x.zone_word);
                    continue;
                }
            }
            if (x.zone < 0 && (x.zone = load(state, x.zone_word, length, g.line, 0)) < 0)
                continue;
        }
        // An arena that no site line names is the game's own, in its host's zone.
        if (x.site_name != nullptr) {
            x.site = site_of(state, x.site_name);
            if (x.site >= 0)
                state.lines.sites[x.site].named = true;
            if (x.site < 0) {
                x.venue = pooled(state, x.site_name);
                state.lines.any_arena = true;
            }
        }
        int host = team_of_code(state, g.host);
        note_arena(state, k, host, x.venue);
        game_place at = place_of(state, host, &x);
        if (x.given_start) {
            // At a venue in no zone, the instant alone: its clock time there is unknown.
            // An instant of another offset than the venue's may fall on
            // another date there.
            if (at.zone >= 0) {
                venue_date on(x.start_utc, at.zone);
                if (!on.is(g.year, g.month, g.day)) {
                    add_finding(state, g.line, 0, false, false,
                                "the start is on %s at the venue, not on %s",
                                date_words(on.month, on.day, on.year).text,
                                date_words(g.month, g.day, g.year).text);
                    continue;
                }
            }
            x.minutes = static_cast<short>(
                floor_mod(x.start_utc + zone_offset(at.zone, x.start_utc), SECONDS_PER_DAY) / 60);
        } else if (x.minutes >= 0 && x.zone < 0 && at.zone < 0) {
            add_finding(state, g.line, 0, false, false,
                        "a time, but no time zone: give the league's with a \"zone\" line");
        } else if (int year = season_year(state, g.month);
                   state.lines.start_line != 0 && state.lines.end_line != 0 && x.minutes >= 0 &&
                   x.zone >= 0 && at.zone >= 0 && x.zone != at.zone &&
                   is_real_date(year, g.month, g.day)) {
            // A time in another zone than the venue's may fall on another
            // date there.
            venue_date on(zone_utc(x.zone, year, g.month, g.day, x.minutes), at.zone);
            if (!on.is(year, g.month, g.day))
                add_finding(state, g.line, 0, false, false,
                            "time %02d:%02d in %s is on %s at the venue, not on %s", x.minutes / 60,
                            x.minutes % 60, zone_name(x.zone),
                            date_words(on.month, on.day, on.year).text,
                            date_words(g.month, g.day, year).text);
        }
    }
}

namespace
{

// Gives x the time of a time column's field and the zone of its zone word,
// and keeps them for the rows that repeat the field; false after reporting a
// bad time or an unknown zone word.
bool read_time(reader_state &state, std::string_view text, game_extra &x, bool &has_word, int line,
               int source)
{
    state.facts.last_time.length = 0;
    std::string_view word;
    int minutes = field_time(text, word);
    if (minutes == BAD_TIME) {
        add_finding(state, line, source, false, false,
                    "bad time \"%s\"; expected 19:00, 7:00 PM, 7pm or TBD",
                    shown_text(trim(text)).text);
        return false;
    }
    x.minutes = static_cast<short>(minutes);
    has_word = !word.empty();
    if (has_word) {
        x.zone = zone_word_handle(state, word);
        if (x.zone == -2) {
            add_finding(state, line, source, false, false, "unknown zone word \"%s\"",
                        shown_text(word).text);
            return false;
        }
    }
    time_memo &last_time = state.facts.last_time;
    if (text.size() <= sizeof last_time.text) {
        last_time = {{}, text.size(), minutes, x.zone, has_word};
        std::memcpy(last_time.text, text.data(), text.size());
    }
    return true;
}

} // namespace

namespace
{

// The checks of a game's time once its row's facts are read: a time needs a
// zone, and a time in another zone than the venue's its date there. `any`:
// the row gave a fact. False after reporting a fault.
[[gnu::always_inline]] inline bool time_checked(reader_state &state, const game_line &g,
                                                const game_extra &x, int host, int line, int source,
                                                const std::string_view &time, bool any)
{
    if (x.minutes < 0)
        return any;
    int at = venue_zone(state, host, x);
    if (x.zone < 0 && at < 0) {
        add_finding(state, line, source, false, false,
                    "time \"%s\", but no time zone: give the league's with a \"zone\" line",
                    shown_text(trim(time)).text);
        return false;
    }
    // A time in another zone than the venue's may fall on another date there.
    if (x.zone >= 0 && at >= 0 && x.zone != at) {
        venue_date on(zone_utc(x.zone, g.year, g.month, g.day, x.minutes), at);
        if (!on.is(g.year, g.month, g.day)) {
            add_finding(state, line, source, false, false,
                        "time \"%s\" in %s is on %s at the venue, not on %s",
                        shown_text(trim(time)).text, zone_name(x.zone),
                        date_words(on.month, on.day, on.year).text,
                        date_words(g.month, g.day, g.year).text);
            return false;
        }
    }
    return any;
}

} // namespace

namespace
{

// Gives x the time and zone of a row's time and zone fields (empty for a
// column the file lacks), the file's zone for a time without one, and nothing
// else; `any`: the row gave one. False after reporting a fault.
[[gnu::always_inline]] inline bool read_time_zone(reader_state &state, game_extra &x,
                                                  const std::string_view &time,
                                                  const std::string_view &zone_field, int line,
                                                  int source, bool &any)
{
    x = NO_EXTRA;
    bool has_word = false; // the time ends with a zone word
    if (const time_memo &last = state.facts.last_time;
        !time.empty() && time.size() == last.length &&
        same_bytes(time.data(), last.text, time.size())) {
        x.minutes = static_cast<short>(last.minutes);
        x.zone = last.zone;
        has_word = last.has_word;
    } else if (!time.empty() && !read_time(state, time, x, has_word, line, source)) {
        return false;
    }
    any = x.minutes != NO_TIME;
    std::string_view zone = trim(zone_field);
    if (!zone.empty()) {
        any = true;
        int handle = state.facts.last_zone.handle;
        if (zone.size() != state.facts.last_zone.length ||
            !same_bytes(zone.data(), state.facts.last_zone.name, zone.size())) {
            handle = load(state, zone.data(), zone.size(), line, source);
            if (handle < 0)
                return false;
            if (zone.size() <= MAX_SHOWN_BYTES) {
                std::memcpy(state.facts.last_zone.name, zone.data(), zone.size());
                state.facts.last_zone.length = zone.size();
                state.facts.last_zone.handle = handle;
            }
        }
        if (!has_word)
            x.zone = handle;
    }
    // A time without a zone is in its file's; no time needs none.
    if (x.minutes >= 0 && x.zone < 0 && source > 0)
        x.zone = state.lines.header_zones[source - 1] >= 0
                     ? state.lines.header_zones[source - 1]
                     : handle_of(state.lines.file_zones[source - 1]);
    return true;
}

} // namespace

namespace
{

// Whether a time of the table's record r needs no check at host `host`: its
// zone the venue's, at a venue in a zone; or another zone, at a venue in
// that zone or in none (see time_checked).
[[gnu::always_inline]] inline bool time_fits(const reader_state &state, const game_extra &r,
                                             int host)
{
    int at = host_zone(state, host >= 0 ? state.facts.team_venue[host] : -1);
    return r.zone < 0 ? at >= 0 : at < 0 || at == r.zone;
}

// read_time_facts for a field the table does not hold: read, and kept in the
// table when there is room.
[[gnu::noinline]] bool read_new_time(reader_state &state, const game_line &g, game_extra &x,
                                     int host, int line, int source, const row_fields &f)
{
    bool any = false;
    auto k = &g - state.lines.games;
    state.lines.time_record[k] = 0;
    if (!read_time_zone(state, x, f.time, f.zone, line, source, any))
        return false;
    time_table &t = state.facts.times;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (f.zone.empty() && t.count < MAX_TIME_RECORDS && field_words(f.time, first, last)) {
        bool by_host = x.minutes >= 0 && (x.zone >= 0 || handle_of(state.lines.zone) < 0);
        std::uint64_t key = time_key(f.time, source);
        time_entry &e = t.entries[t.count];
        e = {first,
             last,
             key,
             any && !by_host ? key : ~std::uint64_t{0},
             static_cast<unsigned char>(t.count + 1),
             any,
             by_host};
        t.records[t.count++] = x;
        t.found = &e;
        state.lines.time_record[k] = e.record;
    }
    return time_checked(state, g, x, host, line, source, f.time, any);
}

} // namespace

// read_time_facts for a field other than the last one found, or one whose
// time is checked at its host: found in the table, else read.
bool read_other_time(reader_state &state, const game_line &g, game_extra &x, int host, int line,
                     int source, const row_fields &f)
{
    time_table &t = state.facts.times;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (!f.zone.empty() || !field_words(f.time, first, last))
        return read_new_time(state, g, x, host, line, source, f);
    std::uint64_t key = time_key(f.time, source);
    for (int r = 0; r < t.count; r++) {
        const time_entry &e = t.entries[r];
        if (e.first != first || e.last != last || e.key != key)
            continue;
        t.found = &e;
        state.lines.time_record[&g - state.lines.games] = e.record;
        if (!e.by_host || time_fits(state, t.records[r], host))
            return e.any;
        return time_checked(state, g, t.records[r], host, line, source, f.time, e.any);
    }
    return read_new_time(state, g, x, host, line, source, f);
}

namespace
{

[[gnu::noinline]] void bad_id(reader_state &state, std::string_view id, int line, int source)
{
    add_finding(state, line, source, false, false,
                "bad id \"%s\"; an id is at most 64 letters, digits, '-', '_' and '.'",
                shown_text(id).text);
}

[[gnu::noinline]] void second_id(reader_state &state, std::string_view id, int first, int line,
                                 int source)
{
    add_finding(state, line, source, false, false, "second game of id \"%s\"; the first is on %s",
                shown_text(id).text, place_words(state, state.lines.games[first], source).text);
}

} // namespace

// Keeps game k's id `id`, of hash `hash`, a good id's; false after reporting
// an id an earlier game was given.
[[gnu::always_inline]] inline bool keep_good_id(reader_state &state, std::string_view id,
                                                std::uint64_t hash, game_extra &x, int k, int line,
                                                int source)
{
    int first = first_with_id(state, id, hash, k);
    if (first >= 0) {
        second_id(state, id, first, line, source);
        return false;
    }
    // Kept once it is the game's: a line of a second id is not a game, and
    // the pool holds an id of each game alone.
    x.id = pooled(state, id);
    return true;
}

// take_id's work, in the reading of a row.
[[gnu::always_inline]] inline bool keep_id(reader_state &state, std::string_view id, game_extra &x,
                                           int k, int line, int source)
{
    std::uint64_t hash = 0;
    if (!is_digits_id(id, hash) && !is_id(id, hash)) {
        bad_id(state, id, line, source);
        return false;
    }
    return keep_good_id(state, id, hash, x, k, line, source);
}

bool take_id(reader_state &state, std::string_view id, game_extra &x, int k, int line, int source)
{
    return keep_id(state, id, x, k, line, source);
}

namespace
{

// An instant of 17 to 24 bytes as three words that hold all its bytes: its
// first 8, next 8 and last 8. False for another length.
[[gnu::always_inline]] inline bool start_words(std::string_view start, std::uint64_t (&words)[3])
{
    std::size_t n = start.size();
    if (n - 17 > 7)
        return false;
    words[0] = eight_bytes(start.data());
    words[1] = eight_bytes(start.data() + 8);
    words[2] = eight_bytes(start.data() + n - 8);
    return true;
}

// A game's date as one number.
inline std::uint32_t row_date(const game_line &g)
{
    return static_cast<std::uint32_t>(g.year) << 16 | static_cast<std::uint32_t>(g.month) << 8 |
           g.day;
}

// The start of a row from its start field, an instant, given after its time
// as written (`minutes`), at a venue of zone `at` (-1 for none): its instant
// and its clock time at the venue, checked against the row's date and time.
// False after reporting a fault.
[[gnu::noinline]] bool read_start(reader_state &state, const game_line &g, game_extra &x, int at,
                                  int line, int source, const row_fields &f, std::string_view start,
                                  int minutes)
{
    if (!start_instant(state, start, x.start_utc)) {
        add_finding(state, line, source, false, false,
                    "bad start \"%s\"; expected 2026-10-10T19:00:00Z or "
                    "2026-10-10T19:00:00-04:00",
                    shown_text(start).text);
        return false;
    }
    if (at < 0) {
        // At a venue in no zone, the game is on the row's date, and its
        // clock time there is unknown.
        x.minutes = static_cast<short>(floor_mod(x.start_utc, SECONDS_PER_DAY) / 60);
        x.zone = -1;
        x.given_start = true;
        return true;
    }
    long long local = x.start_utc + row_offset(state, at, x.start_utc);
    long long row = 0;
    // Its seconds into the row's date at the venue: within that date.
    long long into_row = 0;
    if (!real_days(state.facts.row_day, g.year, g.month, g.day, row) ||
        (into_row = local - row * SECONDS_PER_DAY) < 0 || into_row >= SECONDS_PER_DAY) {
        venue_date on(x.start_utc, at);
        add_finding(state, line, source, false, false,
                    "start \"%s\" is on %s at the venue, not on %s", shown_text(start).text,
                    date_words(on.month, on.day, on.year).text,
                    date_words(g.month, g.day, g.year).text);
        return false;
    }
    int local_minutes = static_cast<int>(into_row / 60);
    if (minutes != NO_TIME) {
        // The start's clock time in the time's zone: a time of the hour
        // that comes twice when clocks go back agrees with either start.
        int zone_of_time = x.zone >= 0 ? x.zone : at;
        long long clock =
            zone_of_time == at ? local : x.start_utc + row_offset(state, zone_of_time, x.start_utc);
        bool same = minutes >= 0 && local_clock(clock).second / 60 == minutes;
        if (!same) {
            add_finding(state, line, source, false, false, "time \"%s\" is not the start \"%s\"",
                        shown_text(trim(f.time)).text, shown_text(start).text);
            return false;
        }
    }
    x.minutes = static_cast<short>(local_minutes);
    x.zone = -1;
    x.given_start = true;
    std::uint64_t words[3];
    if (minutes == NO_TIME && at < MAX_ZONES && start_words(start, words))
        state.facts.starts[at] = {
            words[0],    words[1],    words[2],     start.size(), state.facts.this_read,
            row_date(g), x.start_utc, local_minutes};
    return true;
}

// The status, result, decision and phase of a row, for a file with any of
// their columns (the field of a column it lacks empty); `any`: the row gave
// one. False after reporting a fault.
[[gnu::always_inline]] inline bool result_facts(reader_state &state, game_extra &x, int line,
                                                int source, const row_fields &f, bool &any)
{
    if (!f.status.empty()) {
        int status = field_status(f.status);
        if (status < 0) {
            add_finding(state, line, source, false, false,
                        "unknown status \"%s\"; expected scheduled, final, live, postponed or "
                        "cancelled",
                        shown_text(trim(f.status)).text);
            return false;
        }
        x.status = static_cast<unsigned char>(status);
        any = any || !trim(f.status).empty();
    }
    if ((!f.result.empty() || !f.visitor_score.empty() || !f.host_score.empty()) &&
        !read_result(state, f, x.visitor_goals, x.host_goals, line, source))
        return false;
    bool has_result = x.visitor_goals != NO_GOALS;
    if (f.has_decisions) {
        std::string_view mark = trim(f.decision);
        int decision = decision_of(mark);
        if (decision < 0) {
            add_finding(state, line, source, false, false,
                        "bad decision \"%s\"; expected REG, OT, 2OT, SO or nothing",
                        shown_text(mark).text);
            return false;
        }
        if (!take_mark(state, x, decision, mark, line, source))
            return false;
        any = any || !mark.empty();
    }
    if (has_result) {
        any = true;
        settle_result(state, x);
    }
    std::string_view phase = trim(f.phase);
    if (!phase.empty()) {
        any = true;
        x.phase = static_cast<unsigned char>(phase_of(state, phase));
        if (x.phase == PHASE_NAMED &&
            (x.phase_text = named_phase(state, phase, line, source)) == nullptr)
            return false;
    }
    return true;
}

[[gnu::always_inline]] inline bool row_facts(reader_state &state, const game_line &g, game_extra &x,
                                             int host, int line, int source, const row_fields &f)
{
    bool any = false;
    state.lines.time_record[&g - state.lines.games] = 0;
    if ((f.columns & (column_bit(COL_TIME) | column_bit(COL_ZONE))) == 0)
        x = NO_EXTRA; // no time to read, in no zone
    else if (!read_time_zone(state, x, f.time, f.zone, line, source, any))
        return false;
    const int minutes = x.minutes; // as written
    // A file of times alone, as most are, has none of the other facts.
    if (!f.other_facts)
        return time_checked(state, g, x, host, line, source, f.time, any);
    // The facts of a result, of columns that most files of other facts lack.
    constexpr unsigned RESULT_FACTS = column_bit(COL_STATUS) | column_bit(COL_VISITOR_SCORE) |
                                      column_bit(COL_HOST_SCORE) | column_bit(COL_RESULT) |
                                      column_bit(COL_DECISION) | column_bit(COL_PHASE);
    if ((f.columns & RESULT_FACTS) != 0 && !result_facts(state, x, line, source, f, any))
        return false;
    // A field is read as written first: an id of digits, an arena named
    // before, an instant a start memo keeps have no blanks around them.
    std::string_view id = (f.columns & column_bit(COL_ID)) != 0 ? f.id : std::string_view();
    if (std::uint64_t hash = 0; !id.empty() && is_digits_id(id, hash)) {
        if (!keep_good_id(state, id, hash, x, static_cast<int>(&g - state.lines.games), line,
                          source))
            return false;
        any = true;
    } else if (!(id = trim(id)).empty()) {
        if (!keep_id(state, id, x, static_cast<int>(&g - state.lines.games), line, source))
            return false;
        any = true;
    }
    std::string_view venue =
        (f.columns & column_bit(COL_VENUE)) != 0 ? f.venue : std::string_view();
    if (!venue.empty()) {
        const char *&last = state.facts.last_arena[host];
        std::size_t &last_length = state.facts.last_arena_length[host];
        auto is_last = [&](std::string_view v) {
            return last != nullptr && v.size() == last_length &&
                   same_bytes(v.data(), last, last_length);
        };
        bool same = is_last(venue);
        if (!same) {
            venue = trim(venue);
            same = !venue.empty() && is_last(venue);
        }
        if (same) {
            // The arena of the host's last game: no site, and its checks passed.
            any = true;
            x.venue = last;
        } else if (!venue.empty()) {
            any = true;
            if ((x.site = site_of(state, venue)) >= 0) {
                state.lines.sites[x.site].named = true;
            } else {
                if (!kept_text_ok(state, venue, "venue", MAX_ARENA_BYTES, line, source))
                    return false;
                last = pooled(state, venue);
                last_length = venue.size();
                x.venue = last;
                state.lines.any_arena = true;
            }
        }
    }
    // A start column of clock times, as leagues publish them, is not one of
    // instants, and gives none here: every start that comes is of a column
    // of instants, TBD being a start still to be decided.
    std::string_view start = (f.columns & (column_bit(COL_START) | column_bit(COL_START_UTC))) != 0
                                 ? f.start
                                 : std::string_view();
    int at = -1;
    if (!start.empty()) {
        // Most games at a zone's venues on a day start at one instant.
        at = venue_zone(state, host, x);
        auto kept_start = [&](std::string_view s) {
            std::uint64_t words[3];
            if (minutes != NO_TIME || at < 0 || at >= MAX_ZONES || !start_words(s, words))
                return false;
            const start_memo &m = state.facts.starts[at];
            if (m.first == words[0] && m.middle == words[1] && m.last == words[2] &&
                m.length == s.size() && m.read == state.facts.this_read && m.date == row_date(g)) {
                x.start_utc = m.utc;
                x.minutes = static_cast<short>(m.minutes);
                x.zone = -1;
                x.given_start = true;
                return true;
            }
            return false;
        };
        if (kept_start(start))
            return true;
        std::string_view trimmed = trim(start);
        if (trimmed.size() != start.size() && kept_start(trimmed))
            return true;
        start = trimmed;
    }
    if (same_ascii_word(start, "tbd")) {
        any = true;
        if (minutes != NO_TIME && minutes != TIME_TBD) {
            add_finding(state, line, source, false, false, "time \"%s\" is not the start \"%s\"",
                        shown_text(trim(f.time)).text, shown_text(start).text);
            return false;
        }
        x.minutes = TIME_TBD;
    } else if (!start.empty()) {
        return read_start(state, g, x, at, line, source, f, start, minutes);
    }
    return time_checked(state, g, x, host, line, source, f.time, any);
}

} // namespace

bool read_row_facts(reader_state &state, const game_line &g, game_extra &x, int host, int line,
                    int source, const row_fields &f)
{
    if (!row_facts(state, g, x, host, line, source, f))
        return false;
    note_arena(state, static_cast<int>(&g - state.lines.games), host, x.venue);
    return true;
}

void settle_result(reader_state &state, game_extra &x)
{
    if (x.visitor_goals == NO_GOALS)
        return;
    // A game with a result is final; a result given to a game that was not
    // played, or to one still under way, is no result.
    if (x.status == GAME_CANCELLED || x.status == GAME_POSTPONED) {
        x.result_dropped = true;
        state.lines.any_result_dropped = true;
        x.visitor_goals = x.host_goals = NO_GOALS;
        x.decision = DECISION_NONE;
    } else if (x.status == GAME_LIVE) {
        x.visitor_goals = x.host_goals = NO_GOALS;
        x.decision = DECISION_NONE;
    } else {
        x.status = GAME_FINAL;
        state.lines.has_results = true;
    }
}

int phase_word(reader_state &state, std::string_view text) { return phase_of(state, text); }

const char *keep_phase(reader_state &state, std::string_view text, int line, int source)
{
    return named_phase(state, text, line, source);
}

int decision_of(std::string_view mark)
{
    if (mark.empty())
        return DECISION_NONE;
    if (same_ascii_word(mark, "reg"))
        return DECISION_REGULATION;
    if (same_ascii_word(mark, "so"))
        return DECISION_SHOOTOUT;
    // OT, or the number of the overtime period that decided it: 2OT, 3OT...
    std::size_t digits_before = 0;
    while (digits_before < mark.size() && mark[digits_before] >= '0' && mark[digits_before] <= '9')
        digits_before++;
    if (digits_before <= 2 && same_ascii_word(from(mark, digits_before), "ot") &&
        (digits_before == 0 || mark[0] != '0'))
        return DECISION_OVERTIME;
    return -1;
}

bool take_mark(reader_state &state, game_extra &x, int decision, std::string_view, int line,
               int source)
{
    if (x.visitor_goals != NO_GOALS) {
        x.decision =
            static_cast<unsigned char>(decision == DECISION_NONE ? DECISION_REGULATION : decision);
        return true;
    }
    if (decision == DECISION_OVERTIME || decision == DECISION_SHOOTOUT) {
        add_finding(state, line, source, false, false, "%s mark on a game without a result",
                    decision == DECISION_OVERTIME ? "an overtime" : "a shootout");
        return false;
    }
    return true;
}

bool read_instant(std::string_view text, long long &utc)
{
    day_memo none{};
    return instant_of(text, none, utc);
}

int venue_zone_of(reader_state &state, int host) { return place_of(state, host, nullptr).zone; }

void local_date_text(long long utc, int zone, char *out)
{
    long long local = utc + zone_offset(zone, utc);
    civil_day d = civil_from_days((local - floor_mod(local, SECONDS_PER_DAY)) / SECONDS_PER_DAY);
    std::snprintf(out, 16, "%04d-%02d-%02d", static_cast<int>(d.year) % 10000, d.month, d.day);
}

// ---- A field as the reader reads it, for -I (field_values.h) ---------------

bool same_ascii_any_case(std::string_view a, std::string_view b) { return same_ascii_word(a, b); }

int field_minutes(std::string_view text, std::string_view &zone_word)
{
    return field_time(text, zone_word);
}

bool is_known_zone_word(std::string_view word)
{
    for (const known_word &known : KNOWN_WORDS)
        if (same_ascii_word(word, known.word))
            return true;
    return false;
}

int field_game_status(std::string_view text) { return field_status(text); }

int field_goals(std::string_view text) { return goals_of(trim(text)); }

bool field_result(std::string_view text, int &first_goals, int &second_goals)
{
    std::string_view a;
    std::string_view b;
    if (!result_parts(trim(text), a, b))
        return false;
    first_goals = goals_of(a);
    second_goals = goals_of(b);
    return first_goals >= 0 && second_goals >= 0;
}

bool is_phase_word(std::string_view text) { return phase_words(trim(text)) != PHASE_NAMED; }
