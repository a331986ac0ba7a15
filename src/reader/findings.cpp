// The findings of a read: each one formatted once into a slot of its own and
// kept in the order seasonc prints them, the first MAX_FINDINGS of them; and
// the rules by which a finding shows a text taken from a file.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "reader/state.h"
#include "text/bounded_text.h"
#include "text/numbers.h"

namespace
{

// Findings come in order of line, the season file's first, then those of each
// games file; then the season's totals, which a fault of one line also upsets;
// those about a whole file last. Findings of one place keep the order they came in.
bool before(const finding_place &a, const finding_place &b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.source != b.source)
        return a.source < b.source;
    if (a.line != b.line)
        return a.line < b.line;
    return a.at < b.at;
}

void drop(reader_state &state, bool is_check)
{
    if (is_check)
        state.findings.dropped_checks++;
    else
        state.findings.dropped_errors++;
}

} // namespace

void reset_findings(reader_state &state)
{
    state.findings.kept = 0;
    state.findings.found = 0;
    state.findings.errors = 0;
    state.findings.dropped_errors = 0;
    state.findings.dropped_checks = 0;
    state.findings.num_unshown = 0;
}

void show_fixture_checks(reader_state &state, bool shown)
{
    state.findings.fixture_checks_hidden = !shown;
}

bool unshown_checks(const reader_state &state)
{
    return state.findings.fixture_checks_hidden && state.lines.fixture_line != 0;
}

int findings_so_far(reader_state &state) { return state.findings.found; }

int errors_so_far(reader_state &state) { return state.findings.errors; }

void add_finding(reader_state &state, int line, int source, bool is_check, bool is_total,
                 const char *format, ...)
{
    va_list args;
    va_start(args, format);
    add_finding_v(state, line, source, is_check, is_total, format, args);
    va_end(args);
}

namespace
{

// Gives the finding at `at` its place among those kept: its slot, or null
// when it is dropped. Its text is the caller's to write.
finding_slot *keep(reader_state &state, const finding_place &at, bool is_check, bool is_total)
{
    int free_slot = state.findings.kept;
    if (state.findings.kept == MAX_FINDINGS) {
        // Full: the new finding takes the place of the last one if it comes before it.
        finding_slot &last = state.findings.slots[state.findings.order[state.findings.kept - 1]];
        if (!before(at, last.where)) {
            drop(state, is_check);
            return nullptr;
        }
        drop(state, last.is_check);
        free_slot = state.findings.order[--state.findings.kept];
    }
    finding_slot &s = state.findings.slots[free_slot];
    // Its text is written only when it is shown: no need to clear all of it.
    s.where = at;
    s.line = at.line;
    s.source = at.source;
    s.is_check = is_check;
    s.is_total = is_total;
    s.text[0] = 0;
    // Findings mostly come in order: look for the place from the end.
    int k = state.findings.kept;
    while (k > 0 && before(at, state.findings.slots[state.findings.order[k - 1]].where))
        k--;
    if (k < state.findings.kept)
        std::memmove(&state.findings.order[k + 1], &state.findings.order[k],
                     static_cast<std::size_t>(state.findings.kept - k) *
                         sizeof state.findings.order[0]);
    state.findings.order[k] = free_slot;
    state.findings.kept++;
    return &s;
}

// A check that is never shown waits outside the slots, its place alone,
// while the findings so far fit in them: none is dropped until then. Once
// they do not, the waiting checks are kept as every finding is, in order,
// and push later ones out.
void keep_unshown(reader_state &state)
{
    int n = state.findings.num_unshown;
    state.findings.num_unshown = 0;
    for (int k = 0; k < n; k++)
        keep(state, state.findings.unshown[k].where, true, state.findings.unshown[k].is_total);
}

// The place of the next finding, of `line` of `source`; and that place
// taken by it, counted.
finding_place place_for(const reader_state &state, int line, int source, bool is_total)
{
    return {line == 0 ? 2 : is_total ? 1 : 0, source, line, state.findings.found};
}
finding_place place_of_next(reader_state &state, int line, int source, bool is_total)
{
    finding_place at = place_for(state, line, source, is_total);
    state.findings.found++;
    return at;
}

// Counts a check that is not shown, in its place.
void count_unshown(reader_state &state, int line, int source, bool is_total)
{
    finding_place at = place_of_next(state, line, source, is_total);
    if (state.findings.kept + state.findings.num_unshown < MAX_FINDINGS) {
        state.findings.unshown[state.findings.num_unshown++] = {at, is_total};
        return;
    }
    keep_unshown(state);
    keep(state, at, true, is_total);
}

} // namespace

bool finding_formatted(reader_state &state, int line, int source, bool is_check, bool is_total)
{
    if (is_check && unshown_checks(state))
        return false;
    if (state.findings.kept + state.findings.num_unshown < MAX_FINDINGS)
        return true;
    keep_unshown(state);
    if (state.findings.kept < MAX_FINDINGS)
        return true;
    return before(place_for(state, line, source, is_total),
                  state.findings.slots[state.findings.order[state.findings.kept - 1]].where);
}

char *finding_text(reader_state &state, int line, int source, bool is_check, bool is_total)
{
    if (is_check && unshown_checks(state)) {
        count_unshown(state, line, source, is_total);
        return nullptr;
    }
    finding_place at = place_of_next(state, line, source, is_total);
    if (!is_check)
        state.findings.errors++;
    if (state.findings.kept + state.findings.num_unshown == MAX_FINDINGS)
        keep_unshown(state);
    finding_slot *s = keep(state, at, is_check, is_total);
    return s != nullptr ? s->text : nullptr;
}

void add_finding_v(reader_state &state, int line, int source, bool is_check, bool is_total,
                   const char *format, va_list args)
{
    if (char *text = finding_text(state, line, source, is_check, is_total); text != nullptr)
        std::vsnprintf(text, FINDING_TEXT_SIZE, format, args);
}

void add_unshown_check(reader_state &state, int line, int source)
{
    count_unshown(state, line, source, false);
}

void publish_findings(reader_state &state, season_read &out)
{
    for (int k = 0; k < state.findings.kept; k++) {
        const finding_slot &s = state.findings.slots[state.findings.order[k]];
        state.findings.published[k] = {s.line, s.source, s.is_check, s.is_total, s.text};
    }
    out.findings = state.findings.published;
    out.num_findings = state.findings.kept;
    out.num_errors = state.findings.errors;
    out.num_checks = state.findings.found - state.findings.errors;
    out.more_errors = state.findings.dropped_errors;
    out.more_checks = state.findings.dropped_checks;
}

// A finding never writes a byte of a file that a terminal would act on: a
// control character (C0, DEL, or C1 in UTF-8) or a byte that is no part of a
// UTF-8 character is written as an escape; a backslash stays itself, so that
// plain text reads as it was written.
const char *shown(char *out, std::size_t size, std::string_view text, std::size_t most)
{
    std::size_t n = 0;
    auto put = [&](const char *s, std::size_t length) {
        if (n + length >= size)
            return false;
        std::memcpy(out + n, s, length);
        n += length;
        return true;
    };
    for (std::size_t i = 0; i < text.size();) {
        // A run of printable ASCII bytes, each itself, as long as it fits.
        while (i < text.size() && i < most && n + 1 < size &&
               static_cast<unsigned char>(text[i]) - 0x20u < 0x5fu)
            out[n++] = text[i++];
        if (i == text.size())
            break;
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = utf8_length({text.data() + i, text.size() - i});
        std::size_t take = length == 0 ? 1 : length;
        if (i + take > most) {
            put("...", 3);
            break;
        }
        bool ok = true;
        if (c >= 0x20 && c < 0x7f)
            ok = put(&text[i], 1);
        else if (c == '\n')
            ok = put("\\n", 2);
        else if (c == '\t')
            ok = put("\\t", 2);
        else if (c == '\r')
            ok = put("\\r", 2);
        else if (length > 1 && !(c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0))
            ok = put(&text[i], length);
        else
            for (std::size_t k = 0; k < take && ok; k++) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02x",
                              static_cast<unsigned char>(text[i + k]));
                ok = put(escape, 4);
            }
        if (!ok)
            break;
        i += take;
    }
    if (size > 0)
        out[n] = 0;
    return out;
}

date_words::date_words(int month, int day)
{
    char *end = write_number(text, month);
    *end++ = '/';
    *write_number(end, day) = 0;
}

date_words::date_words(int month, int day, int year)
{
    char *end = write_number(text, month);
    *end++ = '/';
    end = write_number(end, day);
    *end++ = '/';
    *write_number(end, year) = 0;
}

namespace
{

// A text as a finding shows it (see shown), at the end of out.
void add_shown(bounded_text &out, std::string_view t, std::size_t most = SIZE_MAX)
{
    auto room = static_cast<std::size_t>(out.end - out.p) + 1;
    out.p += std::strlen(shown(out.p, room, t, most));
}

// The folder part of a season file's path, with its last '/'; empty for none.
std::string_view folder_of(const char *season_path)
{
    const char *slash = std::strrchr(season_path, '/');
    return slash == nullptr
               ? std::string_view()
               : std::string_view(season_path, static_cast<std::size_t>(slash + 1 - season_path));
}

} // namespace

int games_path(char *path, std::size_t size, const char *season_path, const char *name)
{
    std::string_view folder = name[0] == '/' ? std::string_view() : folder_of(season_path);
    std::size_t length = std::strlen(name);
    // As snprintf writes "%.*s%s": what fits, and the length of the whole.
    if (size > 0) {
        bounded_text out = text_into(path, size);
        if (!folder.empty())
            add_bytes(out, folder.data(), folder.size());
        add_bytes(out, name, length);
        end_text(out);
    }
    return static_cast<int>(folder.size() + length);
}

int format_finding(char *line, std::size_t size, const char *season_path, const char *games_name,
                   bool fixture, const season_finding &f)
{
    if (size == 0)
        return 0;
    bounded_text out = text_into(line, size);
    if (games_name != nullptr) {
        if (games_name[0] != '/')
            add_shown(out, folder_of(season_path));
        add_shown(out, games_name);
    } else {
        add_shown(out, season_path);
    }
    if (f.line > 0) {
        add_char(out, ':');
        add_number(out, f.line);
    }
    add_text(out, f.is_check && fixture ? ": warning: " : ": ");
    add_text(out, f.text);
    return end_text(out);
}

int format_more_findings(char *line, std::size_t size, const char *season_path, int more)
{
    if (size == 0)
        return 0;
    bounded_text out = text_into(line, size);
    add_shown(out, season_path);
    add_text(out, ": ");
    add_number(out, more);
    add_text(out, more == 1 ? " more finding" : " more findings");
    return end_text(out);
}
