#include "reports/export.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "league/grid.h"
#include "league/league.h"
#include "options/options.h"
#include "process/process.h"
#include "reports/data_text.h"
#include "reports/describe.h"
#include "reports/game_facts.h"
#include "season/season.h"
#include "text/bounded_text.h"
#include "text/numbers.h"

static_assert(MAX_TEAMS <= 64, "a day's games are kept as one bit per visitor");

// The collected games: bit t of a day is the game whose visitor is team t (a
// team visits at most one host a day). Writing them day by day, bit by bit,
// gives date order and the order of the day listing, and each game once.
static uint64_t picked[MAX_SEASON_DAYS];

// ---- Identities ------------------------------------------------------------
// Every game of a document has an identity of its own, the same in every
// export of the season, with times or without: the league's id of the game,
// else VIS-HOST-K, the K-th game of the visitor at the host in date order
// over the whole season. A made identity that an id of another game already
// is, is made VIS-HOST-K-2 instead (-3, and so on: the first that no id is).

// K of the game of each visitor on each day.
static unsigned short meeting[MAX_SEASON_DAYS][MAX_TEAMS];

// The ids of the season's games that have the shape of a made identity
// (three letters, '-', three letters, '-', a digit, ...), sorted: only these
// can be one. Most seasons have none, and nothing of this table is touched.
static int made_like_ids[MAX_GAMES];
static int num_made_like_ids;

static bool has_made_shape(const char *id)
{
    for (int i = 0; i < 8; i++) {
        bool dash = i == 3 || i == 7;
        if (dash ? id[i] != '-' : id[i] < 'a' || id[i] > 'z')
            return false;
    }
    return id[8] >= '0' && id[8] <= '9';
}

static void count_meetings()
{
    static unsigned short count[MAX_TEAMS][MAX_TEAMS];
    memset(count, 0, sizeof count);
    int teams = league().num_teams < MAX_TEAMS ? league().num_teams : MAX_TEAMS;
    int days = season.season_length < MAX_SEASON_DAYS ? season.season_length : MAX_SEASON_DAYS;
    for (int d = 0; d < days; d++)
        for (int v = 0; v < teams; v++)
            if (int h = away_opponent(d, v); h >= 0)
                meeting[d][v] = ++count[v][h];
    const season_data &s = league();
    num_made_like_ids = 0;
    for (int k = 0; k < s.num_facts && num_made_like_ids < MAX_GAMES; k++)
        if (s.facts[k].id >= 0 && has_made_shape(fact_text(s.facts[k].id)))
            made_like_ids[num_made_like_ids++] = s.facts[k].id;
    // std::sort, not qsort: glibc's qsort may take a buffer from the heap.
    std::sort(made_like_ids, made_like_ids + num_made_like_ids,
              [](int a, int b) { return strcmp(fact_text(a), fact_text(b)) < 0; });
}

static bool is_an_id(const char *text)
{
    int low = 0;
    int high = num_made_like_ids;
    while (low < high) {
        int mid = low + (high - low) / 2;
        int order = strcmp(fact_text(made_like_ids[mid]), text);
        if (order == 0)
            return true;
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return false;
}

// The identity of the game of visitor v at host h on day d, of facts f (or
// none), into out (IDENTITY_SIZE bytes): the league's own id, else VIS-HOST-K,
// the K-th game of v at h in date order, made unique. It holds no date, so a
// game moved to another date keeps it. Returns out.
static const char *identity_of(char *out, int d, int v, int h, const game_facts *f)
{
    bounded_text text = text_into(out, IDENTITY_SIZE);
    if (f != nullptr && f->id >= 0) {
        add_text(text, fact_text(f->id));
        end_text(text);
        return out;
    }
    add_text(text, team_code(v));
    add_char(text, '-');
    add_text(text, team_code(h));
    add_char(text, '-');
    add_number(text, meeting[d][v]);
    // At most one id a game: some n past the number of games is no id.
    auto end = static_cast<size_t>(end_text(text));
    for (int n = 2; is_an_id(out) && end + 12 < IDENTITY_SIZE; n++) {
        text.p = out + end;
        add_char(text, '-');
        add_number(text, n);
        end_text(text);
    }
    return out;
}

// ---- Writing -------------------------------------------------------------
// Through put and put_text (reports/data_text.h).

// The dates of one season day, made once for all of its games.
struct day_dates {
    char compact[ISO_DATE_SIZE]; // 19950120, for iCalendar
    char next[ISO_DATE_SIZE];    // the day after, 19950121: an all-day event's end
    char iso[ISO_DATE_SIZE];     // 1995-01-20
    const char *weekday;
};

static void make_dates(int index, day_dates &dates)
{
    auto [month, day] = index_date(index);
    int year = month_year(month);
    write_date(dates.compact, year, month, day, '\0');
    write_date(dates.iso, year, month, day);
    dates.weekday = weekday_name(weekday_of(index));
    if (++day > days_in_month[month]) {
        day = 1;
        if (++month > 12) {
            month = 1;
            year++;
        }
    }
    write_date(dates.next, year, month, day, '\0');
}

// Calls write_game(index, dates, visitor, host) for every collected game, in
// date order and, within a day, by the visitor's index.
template <typename Write> static void for_each_game(Write write_game)
{
    int days = season.season_length < MAX_SEASON_DAYS ? season.season_length : MAX_SEASON_DAYS;
    for (int d = 0; d < days; d++) {
        uint64_t bits = picked[d];
        if (bits == 0)
            continue;
        day_dates dates;
        make_dates(d, dates);
        for (; bits != 0; bits &= bits - 1) {
            int visitor = __builtin_ctzll(bits);
            write_game(d, dates, visitor, away_opponent(d, visitor));
        }
    }
}

// ---- iCalendar (RFC 5545) ------------------------------------------------
// Content lines end in CRLF and are folded before they pass 75 octets: CRLF
// and one space, never inside a UTF-8 character or an escape pair.

constexpr int ICS_LINE_OCTETS = 75;

// The bytes that a TEXT value does not write as they are: the end of the
// text; backslash, semicolon and comma (escaped); and the control characters
// but the tab (a line break escaped, the others left out).
constexpr byte_set TEXT_STOPS = [] {
    byte_set set{};
    for (int c = 0; c < 0x20; c++)
        set.has[c] = c != '\t';
    set.has[0x7F] = true;
    set.has[static_cast<unsigned char>('\\')] = true;
    set.has[static_cast<unsigned char>(';')] = true;
    set.has[static_cast<unsigned char>(',')] = true;
    return set;
}();

// The bytes that the UID form of a text keeps: letters, digits and '-'.
constexpr byte_set UID_KEEPS = [] {
    byte_set set{};
    for (int c = 0; c < 256; c++)
        set.has[c] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    return set;
}();

// Where the unit that holds byte k of a run of text starts: a UTF-8 lead byte
// and the continuation bytes after it, three at most, are one unit; any other
// byte is one of its own.
static size_t unit_start(const char *run, size_t k)
{
    auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    if (!continues(run[k]))
        return k;
    for (size_t j = k; j > 0 && k - j < 3;) {
        j--;
        if ((static_cast<unsigned char>(run[j]) & 0xC0) == 0xC0)
            return j;
        if (!continues(run[j]))
            break;
    }
    return k;
}

// The document's lines, through an out_buffer (reports/data_text.h): a value
// is copied a run at a time, up to the next byte that it does not write as it
// is or to the fold, not tested and written a byte at a time.
class ics_writer
{
  public:
    // Bytes as they are, outside any value: whole lines, or a line's end.
    void raw(const char *bytes, size_t length) { buffer.put_bytes(bytes, length); }
    template <size_t N> void raw(const char (&text)[N]) { raw(text, N - 1); }

    // A content line's name and what follows it before the value ("UID:").
    template <size_t N> void name(const char (&text)[N])
    {
        raw(text, N - 1);
        column = static_cast<int>(N - 1);
    }

    void end_line() { raw("\r\n"); }

    // One unit of length octets (a character or an escape pair), folding the
    // line first when the unit would not fit.
    void unit(const char *bytes, int length)
    {
        if (column + length > ICS_LINE_OCTETS) {
            raw("\r\n ");
            column = 1;
        }
        raw(bytes, static_cast<size_t>(length));
        column += length;
    }

    // A value as TEXT: backslash, semicolon, comma and line break escaped,
    // other control characters but the tab left out.
    void text(const char *value)
    {
        const char *p = value;
        for (;;) {
            const char *start = p;
            while (!TEXT_STOPS.has[static_cast<unsigned char>(*p)])
                p++;
            if (p != start)
                run(start, static_cast<size_t>(p - start));
            char c = *p;
            if (c == '\0')
                return;
            if (c == '\n' || c == '\r') {
                // A line break, also as CR LF or a lone CR, which would end
                // the content line.
                unit("\\n", 2);
                p += c == '\r' && p[1] == '\n' ? 2 : 1;
                continue;
            }
            // iCalendar TEXT has no form for other control characters.
            if (c == '\\' || c == ';' || c == ',') {
                char pair[2] = {'\\', c};
                unit(pair, 2);
            }
            p++;
        }
    }

    // The UID form of a text: letters, digits and '-' as they are, a space as
    // '_', any other byte as '.' and two hex digits. Different texts stay
    // different, and no '/' or character that TEXT escapes is left.
    void uid_text(const char *value)
    {
        static const char HEX[] = "0123456789ABCDEF";
        const char *p = value;
        for (;;) {
            const char *start = p;
            while (UID_KEEPS.has[static_cast<unsigned char>(*p)])
                p++;
            if (p != start)
                run(start, static_cast<size_t>(p - start));
            auto c = static_cast<unsigned char>(*p);
            if (c == '\0')
                return;
            if (c == ' ') {
                unit("_", 1);
            } else {
                char escaped[3] = {'.', HEX[c >> 4], HEX[c & 15]};
                unit(escaped, 3);
            }
            p++;
        }
    }

  private:
    // length bytes of a value that are written as they are, folded where
    // they pass the line, never inside a unit.
    void run(const char *bytes, size_t length)
    {
        for (;;) {
            size_t room =
                column < ICS_LINE_OCTETS ? static_cast<size_t>(ICS_LINE_OCTETS - column) : 0;
            if (length <= room) {
                raw(bytes, length);
                column += static_cast<int>(length);
                return;
            }
            size_t cut = unit_start(bytes, room);
            raw(bytes, cut);
            raw("\r\n ");
            column = 1;
            bytes += cut;
            length -= cut;
        }
    }

    out_buffer buffer;
    int column = 0; // octets on the current physical line
};

// A line that every event writes the same: "DTSTAMP:...\r\n".
struct fixed_line {
    char text[sizeof "SEQUENCE:\r\n" + NUMBER_TEXT_SIZE + ISO_DATE_SIZE];
    size_t length;
};

// An event's start and end as a UTC time, the lines written once for the
// games of one instant, which follow one another.
struct times_lines {
    bool made = false;
    long long start = 0;
    char text[sizeof "DTSTART:\r\nDTEND:\r\n" + 2 * UTC_TEXT_SIZE];
    size_t length = 0;
};

static void make_times(times_lines &lines, long long start, int game_minutes)
{
    char when[UTC_TEXT_SIZE];
    bounded_text out = text_into(lines.text, sizeof lines.text);
    format_utc(when, start, UTC_BASIC);
    add_text(out, "DTSTART:");
    add_text(out, when);
    format_utc(when, start + game_minutes * 60LL, UTC_BASIC);
    add_text(out, "\r\nDTEND:");
    add_text(out, when);
    add_text(out, "\r\n");
    lines.length = static_cast<size_t>(end_text(out));
    lines.made = true;
    lines.start = start;
}

static void write_ics(const query &q)
{
    ics_writer out;
    out.raw("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
    char line[sizeof "PRODID:-//schedule//Sports schedule program .//EN\r\n" + NUMBER_TEXT_SIZE +
              NUMBER_TEXT_SIZE];
    bounded_text product = text_into(line, sizeof line);
    add_text(product, "PRODID:-//schedule//Sports schedule program ");
    add_number(product, VERSION_MAJOR);
    add_char(product, '.');
    add_number(product, VERSION_MINOR);
    add_text(product, "//EN\r\n");
    out.raw(line, static_cast<size_t>(end_text(product)));
    out.raw("CALSCALE:GREGORIAN\r\n");
    // The calendar's name, as RFC 7986 and as the calendar programs before it read it.
    auto calendar_name = [&](const auto &name) {
        out.name(name);
        out.text(league().title);
        out.text(": ");
        describe_selection(
            q, WORDS_EXPORT,
            [](void *writer, const char *piece) { static_cast<ics_writer *>(writer)->text(piece); },
            &out);
        out.end_line();
    };
    calendar_name("NAME:");
    calendar_name("X-WR-CALNAME:");
    // The stamp of every event: the date of the schedule's revision, else the
    // season's first day, so that two runs give the same bytes.
    const season_data &league_data = league();
    fixed_line stamp;
    {
        char date[ISO_DATE_SIZE];
        if (league_data.revision_year != 0)
            write_date(date, league_data.revision_year, league_data.revision_month,
                       league_data.revision_day, '\0');
        else
            write_date(date, season.start_year, season.start_month, season.start_day, '\0');
        bounded_text text = text_into(stamp.text, sizeof stamp.text);
        add_text(text, "DTSTAMP:");
        add_text(text, date);
        add_text(text, "T000000Z\r\n");
        stamp.length = static_cast<size_t>(end_text(text));
    }
    fixed_line sequence;
    {
        bounded_text text = text_into(sequence.text, sizeof sequence.text);
        add_text(text, "SEQUENCE:");
        add_number(text, league_data.revision);
        add_text(text, "\r\n");
        sequence.length = static_cast<size_t>(end_text(text));
    }
    times_lines times;
    for_each_game([&](int day, const day_dates &dates, int visitor, int host) {
        const game_facts *facts = game_facts_of(day, host);
        bool on = game_is_on(facts);
        out.raw("BEGIN:VEVENT\r\n");
        // The same game has the same UID in every export of this season: its
        // identity, which it keeps when it moves to another date.
        out.name("UID:");
        char identity[IDENTITY_SIZE];
        out.uid_text(identity_of(identity, day, visitor, host, facts));
        out.unit("@", 1);
        out.uid_text(league_data.title);
        out.end_line();
        out.raw(stamp.text, stamp.length);
        if (facts != nullptr)
            out.raw(sequence.text, sequence.length);
        if (facts != nullptr && facts->minutes >= 0) {
            if (!times.made || facts->start_utc != times.start)
                make_times(times, facts->start_utc, league_data.game_minutes);
            out.raw(times.text, times.length);
        } else {
            out.raw("DTSTART;VALUE=DATE:");
            out.raw(dates.compact, strlen(dates.compact));
            out.raw("\r\nDTEND;VALUE=DATE:");
            out.raw(dates.next, strlen(dates.next));
            out.end_line();
        }
        out.name("SUMMARY:");
        out.text(team_city(visitor));
        out.text(" at ");
        out.text(team_city(host));
        if (!on) {
            out.text(" (");
            out.text(status_word(facts->status));
            out.text(")");
        }
        out.end_line();
        // The arena and the host's city; a neutral site's name alone, which
        // holds its own city ("Nokia Arena, Tampere").
        out.name("LOCATION:");
        const char *venue = facts != nullptr ? fact_text(facts->venue) : nullptr;
        if (venue != nullptr) {
            out.text(venue);
            if (!facts->at_site)
                out.text(", ");
        }
        if (venue == nullptr || !facts->at_site)
            out.text(team_city(host));
        out.end_line();
        // A result goes into the description, which a calendar shows only
        // when the event is opened: its title gives nothing away.
        const char *note = game_note(day, host);
        bool has_result = facts != nullptr && facts->visitor_goals != NO_GOALS;
        if (has_result) {
            char goals[1 + NUMBER_TEXT_SIZE] = " ";
            out.name("DESCRIPTION:");
            out.text("Final: ");
            out.text(team_city(visitor));
            write_number(goals + 1, facts->visitor_goals);
            out.text(goals);
            out.text(", ");
            out.text(team_city(host));
            write_number(goals + 1, facts->host_goals);
            out.text(goals);
            if (facts->decision == DECISION_OVERTIME)
                out.text(" (OT)");
            else if (facts->decision == DECISION_SHOOTOUT)
                out.text(" (SO)");
            if (note != nullptr) {
                out.text("\n");
                out.text(note);
            }
            out.end_line();
        } else if (note != nullptr) {
            out.name("DESCRIPTION:");
            out.text(note);
            out.end_line();
        }
        out.name("CATEGORIES:");
        out.text(team_name(visitor));
        out.unit(",", 1);
        out.text(team_name(host));
        if (facts == nullptr)
            out.raw("\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
        else if (on)
            out.raw("\r\nSTATUS:CONFIRMED\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
        else
            out.raw("\r\nSTATUS:CANCELLED\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
    });
    out.raw("END:VCALENDAR\r\n");
}

// ---- JSON (RFC 8259) -----------------------------------------------------

// A JSON string, or null for no text.
static void json_string_or_null(out_buffer &out, const char *text)
{
    if (text != nullptr)
        json_string(out, text);
    else
        put_text(out, "null");
}

// True when the season's games exports write the columns of results: a
// season with results, or with games of another phase than the regular
// season. Others write what they wrote before there were results.
static bool writes_results()
{
    const season_data &s = league();
    if (s.has_results)
        return true;
    for (int k = 0; k < s.num_facts; k++)
        if (s.facts[k].phase != PHASE_REGULAR)
            return true;
    return false;
}

// "REG", "OT" or "SO"; null for no decision.
static const char *decision_word(int decision)
{
    switch (decision) {
    case DECISION_REGULATION: return "REG";
    case DECISION_OVERTIME: return "OT";
    case DECISION_SHOOTOUT: return "SO";
    default: return nullptr;
    }
}

// "preseason", "regular", "playoffs" or a named phase's text.
static const char *phase_word(const game_facts &f)
{
    switch (f.phase) {
    case PHASE_PRESEASON: return "preseason";
    case PHASE_PLAYOFFS: return "playoffs";
    case PHASE_NAMED: return fact_text(f.phase_text);
    default: return "regular";
    }
}

// The texts of a game's facts that JSON and CSV write, each null when the
// game has none.
struct facts_texts {
    char identity[IDENTITY_SIZE];
    char time_text[8];
    char start_text[UTC_TEXT_SIZE];
    const char *time;  // venue-local "HH:MM", or "TBD"
    const char *start; // ISO 8601 UTC instant
    const char *zone;
    const char *status;
    const char *venue;
    // The result: both goals, or null; how it was decided, null when the
    // season does not say; the phase's word or its own name.
    char visitor_text[NUMBER_TEXT_SIZE];
    char host_text[NUMBER_TEXT_SIZE];
    const char *visitor_goals;
    const char *host_goals;
    const char *decision;
    const char *phase;

    facts_texts(const game_facts &f, int day, int visitor, int host)
        : time(nullptr), start(nullptr), zone(fact_text(f.zone)), status(status_word(f.status)),
          venue(fact_text(f.venue)), visitor_goals(nullptr), host_goals(nullptr),
          decision(decision_word(f.decision)), phase(phase_word(f))
    {
        if (f.visitor_goals != NO_GOALS) {
            write_number(visitor_text, f.visitor_goals);
            write_number(host_text, f.host_goals);
            visitor_goals = visitor_text;
            host_goals = host_text;
        }
        identity_of(identity, day, visitor, host, &f);
        if (f.minutes == TIME_TBD) {
            time = "TBD";
        } else if (f.minutes >= 0) {
            // At a venue in no zone, the start is known but not its clock time there.
            if (f.zone >= 0) {
                format_minutes(time_text, f.minutes);
                time = time_text;
            }
            format_utc(start_text, f.start_utc, UTC_EXTENDED);
            start = start_text;
        }
    }
};

static void json_team(out_buffer &out, int t)
{
    out.put('{');
    json_team_fields(out, t);
    out.put('}');
}

// One slot of the selection: a team or a division, or null.
static void json_selected(out_buffer &out, int index, bool is_div)
{
    if (index == -1) {
        put_text(out, "null");
        return;
    }
    put_text(out,
             is_div ? "{\"type\": \"division\", \"code\": " : "{\"type\": \"team\", \"code\": ");
    json_string(out, is_div ? div_code(index) : team_code(index));
    put_text(out, ", \"name\": ");
    json_string(out, is_div ? div_name(index) : team_name(index));
    out.put('}');
}

static void write_json(const query &q)
{
    const selection &sel = q.sel;
    out_buffer out;
    put_text(out, "{\n  \"season\": ");
    json_string(out, league().title);
    put_text(out, ",\n  \"selection\": {\"text\": \"");
    describe_selection(
        q, WORDS_EXPORT,
        [](void *buffer, const char *piece) {
            json_chars(*static_cast<out_buffer *>(buffer), piece);
        },
        &out);
    put_text(out, "\", \"first\": ");
    json_selected(out, sel.first, sel.kind == SEL_DIV || sel.kind == SEL_DIV_DIV);
    put_text(out, ", \"second\": ");
    json_selected(out, sel.second, sel.kind == SEL_TEAM_DIV || sel.kind == SEL_DIV_DIV);
    put_text(out, q.home_only ? ", \"home_only\": true" : ", \"home_only\": false");
    put_text(out, q.away_only ? ", \"away_only\": true}" : ", \"away_only\": false}");
    put_text(out, ",\n  \"games\": [");
    const char *separator = "\n    ";
    bool results = writes_results();
    for_each_game([&](int day, const day_dates &dates, int visitor, int host) {
        put_text(out, separator);
        separator = ",\n    ";
        put_text(out, "{\"date\": \"");
        put_text(out, dates.iso);
        put_text(out, "\", \"weekday\": ");
        json_string(out, dates.weekday);
        put_text(out, ", \"visitor\": ");
        json_team(out, visitor);
        put_text(out, ", \"host\": ");
        json_team(out, host);
        put_text(out, ", \"note\": ");
        json_string_or_null(out, game_note(day, host));
        const game_facts *facts = game_facts_of(day, host);
        if (facts != nullptr) {
            facts_texts texts(*facts, day, visitor, host);
            put_text(out, ", \"id\": ");
            json_string(out, texts.identity);
            put_text(out, ", \"time\": ");
            json_string_or_null(out, texts.time);
            put_text(out, ", \"zone\": ");
            json_string_or_null(out, texts.zone);
            put_text(out, ", \"start_utc\": ");
            json_string_or_null(out, texts.start);
            put_text(out, ", \"status\": ");
            json_string(out, texts.status);
            put_text(out, ", \"venue\": ");
            json_string_or_null(out, texts.venue);
            if (results) {
                put_text(out, ", \"visitor_score\": ");
                put_text(out, texts.visitor_goals != nullptr ? texts.visitor_goals : "null");
                put_text(out, ", \"host_score\": ");
                put_text(out, texts.host_goals != nullptr ? texts.host_goals : "null");
                put_text(out, ", \"decision\": ");
                json_string_or_null(out, texts.decision);
                put_text(out, ", \"phase\": ");
                json_string(out, texts.phase);
            }
        }
        out.put('}');
    });
    put_text(out, separator[0] == ',' ? "\n  ]\n}\n" : "]\n}\n");
}

// ---- CSV (RFC 4180) ------------------------------------------------------

// One CSV field after a comma; nothing in it for no text.
static void csv_next(out_buffer &out, const char *text)
{
    out.put(',');
    if (text != nullptr)
        csv_field(out, text);
}

static void csv_team(out_buffer &out, int t)
{
    csv_next(out, team_code(t));
    csv_next(out, team_city(t));
    csv_next(out, team_name(t));
}

static void write_csv()
{
    out_buffer out;
    put_text(out,
             "date,weekday,visitor_code,visitor_city,visitor_name,host_code,host_city,host_name,"
             "note");
    bool results = writes_results();
    put_text(out, league().num_facts == 0 ? "\r\n"
                  : results               ? ",id,time,zone,start_utc,status,venue,visitor_score,"
                                            "host_score,decision,phase\r\n"
                                          : ",id,time,zone,start_utc,status,venue\r\n");
    for_each_game([&](int day, const day_dates &dates, int visitor, int host) {
        put_text(out, dates.iso);
        out.put(',');
        csv_field(out, dates.weekday);
        csv_team(out, visitor);
        csv_team(out, host);
        csv_next(out, game_note(day, host));
        const game_facts *facts = game_facts_of(day, host);
        if (facts != nullptr) {
            facts_texts texts(*facts, day, visitor, host);
            csv_next(out, texts.identity);
            csv_next(out, texts.time);
            csv_next(out, texts.zone);
            csv_next(out, texts.start);
            csv_next(out, texts.status);
            csv_next(out, texts.venue);
            if (results) {
                csv_next(out, texts.visitor_goals);
                csv_next(out, texts.host_goals);
                csv_next(out, texts.decision);
                csv_next(out, texts.phase);
            }
        }
        put_text(out, "\r\n");
    });
}

namespace
{

class export_sink final : public game_sink
{
  public:
    const query *q = nullptr;

    bool writes_document() const override { return true; }

    void open_report(const report_span &span) override
    {
        if (span.kind == SPAN_MONTH && span.first == span.end)
            fprintf(stderr, "%s: month not during season: %d\n", progname(), span.number);
    }

    void take_day(const walk_day &day, const game *games, int count) override
    {
        if (day.index >= MAX_SEASON_DAYS)
            return;
        for (int i = 0; i < count; i++)
            picked[day.index] |= uint64_t{1} << games[i].visitor;
    }

    void close_report(const report_span &, int) override {}

    void end_run() override
    {
        switch (q->format) {
        case FORMAT_ICS: write_ics(*q); break;
        case FORMAT_JSON: write_json(*q); break;
        case FORMAT_CSV: write_csv(); break;
        case FORMAT_TEXT: break;
        }
    }
};

export_sink document;

} // namespace

game_sink &export_document(const query &q)
{
    memset(picked, 0, sizeof picked);
    count_meetings();
    document.q = &q;
    return document;
}
