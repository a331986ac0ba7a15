// Time zones read from the system's TZif files (RFC 8536): versions 1 to 4,
// the 64-bit data of version 2 and later, and the POSIX TZ string at a file's
// end for the instants after its last transition (a "slim" file stops its
// transitions early and leaves the rest to that string). A zone file is
// outside input to this reader: every count, index and offset is checked
// against the file's size before it is used, and a file that fails a check
// is ZONE_UNREADABLE.
#include "tz/zone.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

#include "season/date_core.h"

namespace
{

// The largest zone file read; the database's largest is a few KiB.
constexpr std::size_t MAX_ZONE_FILE = std::size_t{256} * 1024;
// A zone may change its offset MAX_ZONE_CHANGES times in the window of years
// of a read: three to five years hold two a year in most zones, and a few
// more in the years of wars and Ramadan. A file with more is refused rather
// than cut short, which would leave the last offset kept in force to the end.
// Local times of a year lie within this of its UTC days: offsets stay under
// 26 hours.
constexpr long long WINDOW_MARGIN = 2 * 86400LL;
// Past every offset a zone file's types and TZ string may give.
constexpr long long MAX_OFFSET = 26 * 3600LL;
// The years a window may span: a season's dates are years 1 to 9999.
constexpr int MIN_WINDOW_YEAR = 0;
constexpr int MAX_WINDOW_YEAR = 10000;

struct zone {
    char name[MAX_ZONE_NAME + 1];
    std::size_t name_length;               // the bytes of name before its 0
    long first_offset;                     // in force at the window's start
    int num_changes;                       // the changes inside the window, in time order
    long long change_at[MAX_ZONE_CHANGES]; // UTC instant of each change
    long change_offset[MAX_ZONE_CHANGES];  // the offset from that instant on
};

zone zones[MAX_ZONES];
int num_zones = 0;
// The window of UTC instants whose offsets the zones keep.
long long window_start = 0;
long long window_end = 365 * 86400LL;

unsigned char file_buffer[MAX_ZONE_FILE + 1];

// A day of a POSIX TZ rule: Jn (n = 1..365, February 29 never counted), n
// (0..365, counted), or Mm.w.d (weekday d of week w, 5 = last, of month m);
// and the local time of day of the change, in seconds, perhaps negative or
// past 24 hours.
struct tz_rule_day {
    char form; // 'J', 'N' or 'M'
    int day;   // n of Jn and n, d of Mm.w.d
    int week;
    int month;
    long time;
};

// A TZ string: standard time and, when has_dst, daylight time between two
// rule days (start in standard time, end in daylight time).
struct tz_footer {
    bool present;
    bool has_dst;
    long std_offset;
    long dst_offset;
    tz_rule_day start;
    tz_rule_day end;
};

// The parts of a TZif file this reader uses, pointing into file_buffer.
struct tzif_data {
    const unsigned char *times;   // num_times transition instants, time_size bytes each
    const unsigned char *indices; // a type index per transition
    const unsigned char *types;   // num_types records of 6 bytes
    std::uint32_t num_times;
    std::uint32_t num_types;
    int time_size;
    tz_footer footer;
};

long long floor_div(long long a, long long b) { return a / b - (a % b < 0 ? 1 : 0); }

long long year_start(long long year) { return days_from_civil(year, 1, 1) * 86400; }

// The UTC year of an instant.
long long year_of(long long utc)
{
    long long days = floor_div(utc, 86400);
    long long year = 1970 + floor_div(days * 400, 146097);
    while (days_from_civil(year + 1, 1, 1) <= days)
        year++;
    while (days_from_civil(year, 1, 1) > days)
        year--;
    return year;
}

// A name of the database's form: ASCII letters, digits and "/_-+.", not
// beginning with '/', no empty, "." or ".." part; so it names a file inside
// the database and nothing else.
bool is_zone_name(const char *name, std::size_t length)
{
    if (length == 0 || length > MAX_ZONE_NAME)
        return false;
    std::size_t part_start = 0;
    for (std::size_t i = 0; i <= length; i++) {
        if (i == length || name[i] == '/') {
            std::size_t part = i - part_start;
            if (part == 0 || (part == 1 && name[part_start] == '.') ||
                (part == 2 && name[part_start] == '.' && name[part_start + 1] == '.'))
                return false;
            part_start = i + 1;
            continue;
        }
        char c = name[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '+' && c != '.')
            return false;
    }
    return true;
}

// Names the database holds that are no zones: the machine's own setting, the
// rules of POSIX TZ strings without their own, and the zone of a machine not
// yet set up. Each also under posix/ and right/.
bool is_no_zone(const char *name, std::size_t length)
{
    std::string_view n(name, length);
    for (std::string_view tree : {"posix/", "right/"})
        if (n.substr(0, tree.size()) == tree)
            n.remove_prefix(tree.size());
    return n == "localtime" || n == "posixrules" || n == "Factory";
}

const char *fault_reason = nullptr;

const char *database_folder(bool *from_tzdir)
{
    const char *folder = std::getenv("TZDIR");
    *from_tzdir = folder != nullptr && folder[0] != '\0';
    return *from_tzdir ? folder : "/usr/share/zoneinfo";
}

// The fault of a zone file that is not there (errno ENOENT, ENOTDIR or
// ENAMETOOLONG): no such zone, unless the database's folder is what is
// missing.
zone_fault missing_zone(const char *folder)
{
    struct stat st;
    if (stat(folder, &st) != 0) {
        fault_reason = std::strerror(errno);
        return ZONE_NO_DATABASE;
    }
    if (!S_ISDIR(st.st_mode)) {
        fault_reason = std::strerror(ENOTDIR);
        return ZONE_NO_DATABASE;
    }
    return ZONE_UNKNOWN;
}

// The fault of a zone file that cannot be opened or examined.
zone_fault unusable_zone(const char *folder, int error)
{
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        return missing_zone(folder);
    // One that may not be read: "cannot be read" says it all.
    fault_reason = error == EACCES ? nullptr : std::strerror(error);
    return ZONE_UNREADABLE;
}

// The fault of a file of a type other than a regular file's.
zone_fault not_a_file(mode_t mode)
{
    fault_reason = S_ISDIR(mode) ? "is a directory" : "is not a regular file";
    return ZONE_UNREADABLE;
}

// Reads the zone file of a checked name into file_buffer; its size, or -1
// with the fault. As a season file is read: only a regular file, after
// following links, its type known before it is opened (a device is never
// opened), opened without waiting and without becoming a terminal's.
long read_zone_file(const char *name, std::size_t length, zone_fault *fault)
{
    bool from_tzdir = false;
    const char *folder = database_folder(&from_tzdir);
    char path[4096];
    std::size_t folder_length = std::strlen(folder);
    if (folder_length + 1 + length + 1 > sizeof path) {
        fault_reason = std::strerror(ENAMETOOLONG);
        *fault = ZONE_NO_DATABASE;
        return -1;
    }
    std::memcpy(path, folder, folder_length);
    path[folder_length] = '/';
    std::memcpy(path + folder_length + 1, name, length);
    path[folder_length + 1 + length] = '\0';

    struct stat st;
    if (stat(path, &st) != 0) {
        *fault = unusable_zone(folder, errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *fault = not_a_file(st.st_mode);
        return -1;
    }
    if (st.st_size > static_cast<off_t>(MAX_ZONE_FILE)) {
        *fault = ZONE_UNREADABLE;
        return -1;
    }
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *fault = unusable_zone(folder, errno);
        return -1;
    }
    // Replaced since it was examined: checked again.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *fault = S_ISREG(st.st_mode) ? unusable_zone(folder, errno) : not_a_file(st.st_mode);
        close(fd);
        return -1;
    }
    // Read to the end, one byte past the largest size taken, in case the
    // file grew after fstat.
    std::size_t size = 0;
    while (size < sizeof file_buffer) {
        ssize_t n = read(fd, file_buffer + size, sizeof file_buffer - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fault_reason = std::strerror(errno);
            close(fd);
            *fault = ZONE_UNREADABLE;
            return -1;
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    close(fd);
    if (size > MAX_ZONE_FILE) {
        *fault = ZONE_UNREADABLE;
        return -1;
    }
    return static_cast<long>(size);
}

std::uint32_t get_u32(const unsigned char *p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

inline long long get_time(const unsigned char *p, int size)
{
    if (size == 4)
        return static_cast<std::int32_t>(get_u32(p));
    std::uint64_t bytes;
    std::memcpy(&bytes, p, 8);
    return static_cast<long long>(__builtin_bswap64(bytes));
}

// The instant of transition i.
long long transition(const tzif_data &data, std::uint32_t i)
{
    return get_time(data.times + std::size_t{i} * static_cast<std::size_t>(data.time_size),
                    data.time_size);
}

long type_offset(const tzif_data &data, std::uint32_t type)
{
    return static_cast<std::int32_t>(get_u32(data.types + std::size_t{6} * type));
}

// A TZ string reader over [p, end): each step moves p past what it takes and
// returns false at a fault.
struct tz_text {
    const char *p;
    const char *end;

    bool at(char c) const { return p < end && *p == c; }

    // <+03> or EST: letters, or in angle brackets letters, digits, '+' and '-'.
    bool name()
    {
        const char *start = p;
        if (at('<')) {
            p++;
            while (p < end && *p != '>') {
                char c = *p;
                if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '+' || c == '-'))
                    return false;
                p++;
            }
            if (!at('>') || p == start + 1)
                return false;
            p++;
            return true;
        }
        while (p < end && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
            p++;
        return p > start;
    }

    bool number(long max, long *value)
    {
        if (p >= end || *p < '0' || *p > '9')
            return false;
        long n = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            n = n * 10 + (*p - '0');
            if (n > max)
                return false;
            p++;
        }
        *value = n;
        return true;
    }

    // [+-]hh[:mm[:ss]] in seconds, hours up to max_hours.
    bool time(long max_hours, long *seconds)
    {
        long sign = 1;
        if (at('+') || at('-')) {
            sign = *p == '-' ? -1 : 1;
            p++;
        }
        long hours = 0, minutes = 0, secs = 0;
        if (!number(max_hours, &hours))
            return false;
        if (at(':')) {
            p++;
            if (!number(59, &minutes))
                return false;
            if (at(':')) {
                p++;
                if (!number(59, &secs))
                    return false;
            }
        }
        *seconds = sign * (hours * 3600 + minutes * 60 + secs);
        return true;
    }

    bool rule_day(tz_rule_day *rule)
    {
        long n = 0;
        if (at('J')) {
            p++;
            if (!number(365, &n) || n < 1)
                return false;
            rule->form = 'J';
        } else if (at('M')) {
            p++;
            long week = 0, weekday = 0;
            if (!number(12, &n) || n < 1 || !at('.'))
                return false;
            p++;
            if (!number(5, &week) || week < 1 || !at('.'))
                return false;
            p++;
            if (!number(6, &weekday))
                return false;
            rule->form = 'M';
            rule->month = static_cast<int>(n);
            rule->week = static_cast<int>(week);
            n = weekday;
        } else {
            if (!number(365, &n))
                return false;
            rule->form = 'N';
        }
        rule->day = static_cast<int>(n);
        rule->time = 2 * 3600L;
        if (at('/')) {
            p++;
            return time(167, &rule->time);
        }
        return true;
    }
};

// Reads a TZ string such as "EST5EDT,M3.2.0,M11.1.0" or "<+03>-3". Its
// offsets count west of Greenwich; the footer's count east, as the file's.
bool parse_footer(const char *text, std::size_t length, tz_footer *footer)
{
    tz_text t = {text, text + length};
    long std_west = 0;
    if (!t.name() || !t.time(24, &std_west))
        return false;
    footer->present = true;
    footer->std_offset = -std_west;
    footer->dst_offset = footer->std_offset;
    footer->has_dst = false;
    if (t.p == t.end)
        return true;
    if (!t.name())
        return false;
    footer->has_dst = true;
    footer->dst_offset = footer->std_offset + 3600;
    if (!t.at(',')) {
        long dst_west = 0;
        if (!t.time(24, &dst_west))
            return false;
        footer->dst_offset = -dst_west;
    }
    // A daylight time without its rules would take the C library's
    // default rules; the database always writes them.
    if (!t.at(','))
        return false;
    t.p++;
    if (!t.rule_day(&footer->start) || !t.at(','))
        return false;
    t.p++;
    return t.rule_day(&footer->end) && t.p == t.end;
}

// The local instant (seconds since 1970 of local wall time) a rule day of a
// year names.
long long rule_local(const tz_rule_day &rule, long long year)
{
    long long day = days_from_civil(year, 1, 1);
    if (rule.form == 'J') {
        day += rule.day - 1;
        if (rule.day >= 60 && is_leap_year(static_cast<int>(year % 400)))
            day++;
    } else if (rule.form == 'N') {
        day += rule.day;
    } else {
        long long first = days_from_civil(year, rule.month, 1);
        int first_weekday = static_cast<int>(((first + 4) % 7 + 7) % 7);
        int mday = 1 + (rule.day - first_weekday + 7) % 7 + (rule.week - 1) * 7;
        int last = month_length(static_cast<int>(year % 400 + 400), rule.month);
        while (mday > last)
            mday -= 7;
        day = first + mday - 1;
    }
    return day * 86400 + rule.time;
}

// The UTC instants of a year's change to daylight time and back.
void rule_instants(const tz_footer &footer, long long year, long long *start, long long *end)
{
    *start = rule_local(footer.start, year) - footer.std_offset;
    *end = rule_local(footer.end, year) - footer.dst_offset;
}

// The offset a TZ string gives at a UTC instant, by the rules of the
// instant's UTC year.
long footer_offset(const tz_footer &footer, long long utc)
{
    if (!footer.has_dst)
        return footer.std_offset;
    long long start = 0, end = 0;
    rule_instants(footer, year_of(utc), &start, &end);
    bool dst = start < end ? start <= utc && utc < end : !(end <= utc && utc < start);
    return dst ? footer.dst_offset : footer.std_offset;
}

// The offset of a zone file at a UTC instant: the first type before its
// first transition, the TZ string after its last (when it has one), the type
// of the last transition at or before the instant between.
long file_offset(const tzif_data &data, long long utc)
{
    std::uint32_t n = data.num_times;
    if (n == 0)
        return data.footer.present ? footer_offset(data.footer, utc) : type_offset(data, 0);
    if (utc < transition(data, 0))
        return type_offset(data, 0);
    if (data.footer.present && utc > transition(data, n - 1))
        return footer_offset(data.footer, utc);
    std::uint32_t low = 0, high = n - 1; // the last transition at or before utc
    while (low < high) {
        std::uint32_t mid = low + (high - low + 1) / 2;
        if (transition(data, mid) <= utc)
            low = mid;
        else
            high = mid - 1;
    }
    return type_offset(data, data.indices[low]);
}

// The end of the header and data block at `at` whose times are time_size
// bytes, or 0 when the file is too short for them.
std::size_t block_end(const unsigned char *file, std::size_t size, std::size_t at, int time_size)
{
    constexpr std::size_t HEADER = 44;
    if (size < at + HEADER || std::memcmp(file + at, "TZif", 4) != 0)
        return 0;
    const unsigned char *h = file + at;
    std::uint32_t isut = get_u32(h + 20), isstd = get_u32(h + 24), leaps = get_u32(h + 28);
    std::uint32_t times = get_u32(h + 32), types = get_u32(h + 36), chars = get_u32(h + 40);
    auto ts = static_cast<std::uint64_t>(time_size);
    std::uint64_t length = times * ts + times + std::uint64_t{types} * 6 + chars +
                           leaps * (ts + 4) + std::uint64_t{isstd} + isut;
    if (length > size - at - HEADER)
        return 0;
    return at + HEADER + static_cast<std::size_t>(length);
}

// Checks one header and its data block at `at`; fills data and returns the
// block's end, or 0 at a fault.
// Whether each of `count` type indices is below `types`: 8 at a time while
// `types` is 128 or fewer, as in every zone of the database. Of each byte
// b, (b & 0x7f) + 128 - types has its top bit set when b & 0x7f is types or
// more, and carries into no other byte.
bool indices_below(const unsigned char *indices, std::uint32_t count, std::uint32_t types)
{
    std::uint32_t k = 0;
    if (types <= 128) {
        constexpr std::uint64_t ONES = 0x0101010101010101u;
        constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;
        std::uint64_t add = (128 - types) * ONES;
        std::uint64_t over = 0;
        for (; k + 8 <= count; k += 8) {
            std::uint64_t x;
            std::memcpy(&x, indices + k, 8);
            over |= (((x & ~HIGH_BITS) + add) | x) & HIGH_BITS;
        }
        if (over != 0)
            return false;
    }
    for (; k < count; k++)
        if (indices[k] >= types)
            return false;
    return true;
}

std::size_t parse_block(const unsigned char *file, std::size_t size, std::size_t at, int time_size,
                        tzif_data *data)
{
    std::size_t end = block_end(file, size, at, time_size);
    if (end == 0)
        return 0;
    constexpr std::size_t HEADER = 44;
    const unsigned char *h = file + at;
    std::uint32_t isut = get_u32(h + 20), isstd = get_u32(h + 24);
    std::uint32_t times = get_u32(h + 32), types = get_u32(h + 36), chars = get_u32(h + 40);
    if (types == 0 || (isut != 0 && isut != types) || (isstd != 0 && isstd != types))
        return 0;
    auto ts = static_cast<std::uint64_t>(time_size);
    data->times = h + HEADER;
    data->indices = data->times + times * ts;
    data->types = data->indices + times;
    data->num_times = times;
    data->num_types = types;
    data->time_size = time_size;
    if (!indices_below(data->indices, times, types))
        return 0;
    // Each instant later than the one before; the loop made for each size of
    // time, as the database's files hold hundreds.
    auto in_order = [&](auto bytes) {
        if (times == 0)
            return true;
        const unsigned char *past = data->times + times * ts;
        long long before = get_time(data->times, bytes);
        for (const unsigned char *p = data->times + bytes; p < past; p += bytes) {
            long long instant = get_time(p, bytes);
            if (instant <= before)
                return false;
            before = instant;
        }
        return true;
    };
    if (!(time_size == 4 ? in_order(std::integral_constant<int, 4>{})
                         : in_order(std::integral_constant<int, 8>{})))
        return 0;
    for (std::uint32_t i = 0; i < types; i++) {
        long offset = type_offset(*data, i);
        const unsigned char *type = data->types + std::size_t{6} * i;
        if (offset < -89999 || offset > 93599 || type[4] > 1 || type[5] >= chars)
            return 0;
    }
    return end;
}

bool parse_tzif(const unsigned char *file, std::size_t size, tzif_data *data)
{
    *data = {};
    if (size < 5)
        return false;
    if (file[4] == 0)
        return parse_block(file, size, 0, 4, data) != 0;
    if (file[4] < '2')
        return false;
    // The 32-bit block of a later version is only skipped, as RFC 8536 bids
    // readers of the 64-bit data do: a writer may leave it empty or zeroed.
    std::size_t end = block_end(file, size, 0, 4);
    if (end == 0)
        return false;
    end = parse_block(file, size, end, 8, data);
    if (end == 0 || end >= size || file[end] != '\n')
        return false;
    const auto *text = reinterpret_cast<const char *>(file + end + 1);
    const void *line_end = std::memchr(text, '\n', size - end - 1);
    if (line_end == nullptr)
        return false;
    auto length = static_cast<std::size_t>(static_cast<const char *>(line_end) - text);
    // An empty TZ string: the last transition's type stays in force.
    return length == 0 || parse_footer(text, length, &data->footer);
}

// Adds a change of offset; false when the zone holds MAX_ZONE_CHANGES already.
bool add_change(zone *z, long *offset, long long at, long new_offset)
{
    if (new_offset == *offset)
        return true;
    if (z->num_changes == MAX_ZONE_CHANGES)
        return false;
    z->change_at[z->num_changes] = at;
    z->change_offset[z->num_changes] = new_offset;
    z->num_changes++;
    *offset = new_offset;
    return true;
}

// Keeps of a zone file the offset at the window's start and the changes
// inside the window: the file's transitions, then the instants where its TZ
// string may change the offset (its rules' instants and the starts of UTC
// years, where the rules of another year begin). False when they are more
// than a zone keeps.
bool keep_window(const tzif_data &data, zone *z)
{
    z->first_offset = file_offset(data, window_start);
    z->num_changes = 0;
    long offset = z->first_offset;
    // The transitions are in time order (parse_block checks it): those inside
    // the window follow the first after its start, and each gives the offset
    // of its own type.
    std::uint32_t count = data.num_times;
    std::uint32_t first = 0;
    for (std::uint32_t high = count; first < high;) {
        std::uint32_t mid = first + (high - first) / 2;
        if (transition(data, mid) > window_start)
            high = mid;
        else
            first = mid + 1;
    }
    for (std::uint32_t i = first; i < count; i++) {
        long long at = transition(data, i);
        if (at >= window_end)
            break;
        if (!add_change(z, &offset, at, type_offset(data, data.indices[i])))
            return false;
    }
    long long last = first < count ? transition(data, count - 1) : window_start;
    if (!data.footer.present || !data.footer.has_dst)
        return true;
    for (long long year = year_of(last); year <= year_of(window_end); year++) {
        // Rule instants lie within 8 days of their year (times up to 167
        // hours, offsets under 26), so those of a UTC year come from the
        // rules of it and the years either side.
        long long instants[7];
        int n = 0;
        instants[n++] = year_start(year);
        for (long long y = year - 1; y <= year + 1; y++) {
            rule_instants(data.footer, y, &instants[n], &instants[n + 1]);
            n += 2;
        }
        for (int i = 1; i < n; i++)
            for (int j = i; j > 0 && instants[j] < instants[j - 1]; j--) {
                long long swap = instants[j];
                instants[j] = instants[j - 1];
                instants[j - 1] = swap;
            }
        for (int i = 0; i < n; i++) {
            long long at = instants[i];
            if (at > last && at > window_start && at < window_end && at >= year_start(year) &&
                at < year_start(year + 1) && !add_change(z, &offset, at, file_offset(data, at)))
                return false;
        }
    }
    return true;
}

const zone *zone_at(int handle)
{
    return handle >= 0 && handle < num_zones ? &zones[handle] : nullptr;
}

} // namespace

void reset_zones(int first_year, int last_year)
{
    auto clamp = [](long long year) {
        return year < MIN_WINDOW_YEAR   ? MIN_WINDOW_YEAR
               : year > MAX_WINDOW_YEAR ? MAX_WINDOW_YEAR
                                        : year;
    };
    num_zones = 0;
    window_start = year_start(clamp(first_year - 1LL)) - WINDOW_MARGIN;
    window_end = year_start(clamp(last_year + 2LL)) + WINDOW_MARGIN;
}

int load_zone(const char *name, std::size_t length, zone_fault *fault)
{
    *fault = ZONE_OK;
    fault_reason = nullptr;
    // A zone loaded before: its name passed the checks below.
    for (int i = 0; i < num_zones; i++)
        if (zones[i].name_length == length && std::memcmp(zones[i].name, name, length) == 0)
            return i;
    if (!is_zone_name(name, length)) {
        *fault = ZONE_BAD_NAME;
        return -1;
    }
    if (is_no_zone(name, length)) {
        *fault = ZONE_NOT_A_ZONE;
        return -1;
    }
    if (num_zones == MAX_ZONES) {
        *fault = ZONE_TOO_MANY;
        return -1;
    }
    long size = read_zone_file(name, length, fault);
    if (size < 0)
        return -1;
    tzif_data data;
    if (!parse_tzif(file_buffer, static_cast<std::size_t>(size), &data)) {
        *fault = ZONE_UNREADABLE;
        return -1;
    }
    zone *z = &zones[num_zones];
    std::memcpy(z->name, name, length);
    z->name[length] = '\0';
    z->name_length = length;
    if (!keep_window(data, z)) {
        *fault = ZONE_TOO_CHANGING;
        return -1;
    }
    return num_zones++;
}

const char *zone_fault_reason() { return fault_reason; }

const char *zone_folder(bool *from_tzdir) { return database_folder(from_tzdir); }

const char *zone_name(int handle)
{
    const zone *z = zone_at(handle);
    return z != nullptr ? z->name : "";
}

long long zone_utc(int handle, int year, int month, int day, int minutes)
{
    long long local = days_from_civil(year, month, day) * 86400 + minutes * 60LL;
    const zone *z = zone_at(handle);
    if (z == nullptr)
        return local;
    // A change takes a local time from the later of its two readings on: a
    // time in the gap it opens, or twice in the hour it repeats, keeps the
    // offset before it. Offsets stay under 26 hours: no change made by UTC
    // 26 hours before the local time takes it, and the first that may is
    // found by halving.
    int first = 0;
    for (int high = z->num_changes; first < high;) {
        int mid = (first + high) / 2;
        if (z->change_at[mid] <= local - MAX_OFFSET)
            first = mid + 1;
        else
            high = mid;
    }
    long offset = first == 0 ? z->first_offset : z->change_offset[first - 1];
    for (int i = first; i < z->num_changes; i++) {
        long later = z->change_offset[i] > offset ? z->change_offset[i] : offset;
        if (local < z->change_at[i] + later)
            break;
        offset = z->change_offset[i];
    }
    return local - offset;
}

long zone_offset(int handle, long long utc) { return zone_span(handle, utc).offset; }

offset_span zone_span(int handle, long long utc)
{
    const zone *z = zone_at(handle);
    if (z == nullptr)
        return {0, LLONG_MIN, LLONG_MAX};
    // The changes made by utc, found by halving: `low` of them at least, `high` at most.
    int low = 0;
    int high = z->num_changes;
    while (low < high) {
        int mid = (low + high) / 2;
        if (z->change_at[mid] <= utc)
            low = mid + 1;
        else
            high = mid;
    }
    return {low == 0 ? z->first_offset : z->change_offset[low - 1],
            low == 0 ? LLONG_MIN : z->change_at[low - 1],
            low == z->num_changes ? LLONG_MAX : z->change_at[low]};
}
