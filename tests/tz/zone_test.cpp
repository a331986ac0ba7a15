// The zone reader's faults: names that are not the database's or that would
// leave it, zones it has not, files that are not valid TZif files, and more
// zones than one read keeps. Files of its own are written to a temp folder
// that TZDIR names.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tz/zone.h"

namespace
{

const char *SYSTEM_ZONES = "/usr/share/zoneinfo";

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

int load(const std::string &name, zone_fault *fault)
{
    return load_zone(name.data(), name.size(), fault);
}

// A temp folder of zone files, named by TZDIR while the test runs.
class ZoneFiles : public testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "zones-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        const char *old = std::getenv("TZDIR");
        had_tzdir = old != nullptr;
        if (had_tzdir)
            old_tzdir = old;
        setenv("TZDIR", folder.c_str(), 1);
        reset_zones(2026, 2027);
    }

    void TearDown() override
    {
        if (had_tzdir)
            setenv("TZDIR", old_tzdir.c_str(), 1);
        else
            unsetenv("TZDIR");
        for (const std::string &name : written)
            std::remove((folder + "/" + name).c_str());
        rmdir(folder.c_str());
    }

    void write_zone(const std::string &name, const std::string &bytes)
    {
        write_file(folder + "/" + name, bytes);
        written.push_back(name);
    }

    std::string folder;
    std::string old_tzdir;
    bool had_tzdir = false;
    std::vector<std::string> written;
};

// The big-endian 32-bit number at `at` of a zone file's bytes.
unsigned get_u32(const std::string &bytes, std::size_t at)
{
    unsigned value = 0;
    for (int i = 0; i < 4; i++)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Where the second header of a version 2 or later zone file begins: after
// the first header and its 32-bit block, whose size the header's counts give.
std::size_t second_header(const std::string &file)
{
    return 44 + get_u32(file, 32) * 5 + get_u32(file, 36) * 6 + get_u32(file, 40) +
           get_u32(file, 28) * 8 + get_u32(file, 24) + get_u32(file, 20);
}

} // namespace

TEST(Zone, NamesOutsideTheDatabaseAreRefused)
{
    setenv("TZDIR", SYSTEM_ZONES, 1);
    reset_zones(2026, 2027);
    struct {
        std::string name;
        zone_fault fault;
    } cases[] = {
        {"../etc/passwd", ZONE_BAD_NAME},
        {"/etc/localtime", ZONE_BAD_NAME},
        {"America/../x", ZONE_BAD_NAME},
        {"America/./New_York", ZONE_BAD_NAME},
        {"America//New_York", ZONE_BAD_NAME},
        {"America/New_York/", ZONE_BAD_NAME},
        {"..", ZONE_BAD_NAME},
        {"", ZONE_BAD_NAME},
        {std::string(65, 'A'), ZONE_BAD_NAME},
        {"America/New York", ZONE_BAD_NAME},
        {"America/New_York\n", ZONE_BAD_NAME},
        {std::string("UTC\0x", 5), ZONE_BAD_NAME},
        {"Europe/Zürich", ZONE_BAD_NAME},
        {"America", ZONE_UNREADABLE},
        {"Nowhere/City", ZONE_UNKNOWN},
        {"America/New_York/x", ZONE_UNKNOWN},
        // Files of the database that are no zones.
        {"localtime", ZONE_NOT_A_ZONE},
        {"posixrules", ZONE_NOT_A_ZONE},
        {"Factory", ZONE_NOT_A_ZONE},
        {"posix/Factory", ZONE_NOT_A_ZONE},
        {"right/posixrules", ZONE_NOT_A_ZONE},
        {"right/localtime", ZONE_NOT_A_ZONE},
        {std::string(64, 'A'), ZONE_UNKNOWN},
        {"America/New_York", ZONE_OK},
        {"Etc/GMT+5", ZONE_OK},
        {"America/Port-au-Prince", ZONE_OK},
    };
    for (const auto &c : cases) {
        zone_fault fault = ZONE_OK;
        int handle = load(c.name, &fault);
        EXPECT_EQ(fault, c.fault) << c.name;
        EXPECT_EQ(handle >= 0, c.fault == ZONE_OK) << c.name;
        if (handle >= 0) {
            EXPECT_STREQ(zone_name(handle), c.name.c_str());
        }
    }
    unsetenv("TZDIR");
}

TEST(Zone, SameNameSameHandleAndNoMoreThanTheTableHolds)
{
    setenv("TZDIR", SYSTEM_ZONES, 1);
    reset_zones(2026, 2027);
    zone_fault fault = ZONE_OK;
    int first = load("Europe/Helsinki", &fault);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(load("Europe/Helsinki", &fault), first);
    // Etc/GMT-14 .. Etc/GMT+12 and a few hundred others: take zones until the table is full.
    const char *areas[] = {"Europe/", "America/", "Asia/", "Africa/"};
    std::vector<std::string> names;
    for (const char *area : areas) {
        std::string listing = std::string(SYSTEM_ZONES) + "/" + area;
        for (const char *city : {"London", "Paris", "Berlin", "Rome", "Madrid", "Lisbon", "Oslo",
                                 "Chicago", "Denver", "Phoenix", "Tokyo", "Dubai", "Cairo", "Lagos",
                                 "Nairobi", "Kolkata", "Bangkok", "Lima", "Bogota"}) {
            std::string name = std::string(area) + city;
            struct stat st;
            if (stat((std::string(SYSTEM_ZONES) + "/" + name).c_str(), &st) == 0)
                names.push_back(name);
        }
    }
    for (int hours = -14; hours <= 12; hours++)
        names.push_back(hours == 0 ? "Etc/GMT"
                                   : "Etc/GMT" + std::string(hours > 0 ? "+" : "") +
                                         std::to_string(hours));
    int loaded = 1;
    for (const std::string &name : names)
        for (const char *prefix : {"", "posix/", "right/"}) {
            if (loaded == MAX_ZONES)
                break;
            struct stat st;
            std::string full = prefix + name;
            if (stat((std::string(SYSTEM_ZONES) + "/" + full).c_str(), &st) != 0)
                continue;
            ASSERT_EQ(load(full, &fault), loaded) << full;
            loaded++;
        }
    ASSERT_EQ(loaded, MAX_ZONES) << "too few zones in " << SYSTEM_ZONES;
    EXPECT_EQ(load("Australia/Sydney", &fault), -1);
    EXPECT_EQ(fault, ZONE_TOO_MANY);
    // Zones already loaded are still found, and a new read starts empty.
    EXPECT_EQ(load("Europe/Helsinki", &fault), first);
    reset_zones(2026, 2027);
    EXPECT_EQ(load("Australia/Sydney", &fault), 0);
    unsetenv("TZDIR");
}

// An offset's span: the zone's changes around it bound it, its offset holds
// from its first instant to the one before its end, and no change bounds it
// before the years kept or after them.
TEST(Zone, AnOffsetsSpanLiesBetweenTheChangesAroundIt)
{
    reset_zones(2026, 2027);
    zone_fault fault = ZONE_OK;
    int handle = load("America/New_York", &fault);
    ASSERT_GE(handle, 0);
    // Daylight time of 2026: from 2026-03-08T07:00Z to 2026-11-01T06:00Z.
    for (long long utc : {1772953200LL, 1784000000LL, 1793512799LL}) {
        offset_span summer = zone_span(handle, utc);
        EXPECT_EQ(summer.offset, -4 * 3600) << utc;
        EXPECT_EQ(summer.from, 1772953200) << utc;
        EXPECT_EQ(summer.to, 1793512800) << utc;
        EXPECT_EQ(zone_offset(handle, utc), -4 * 3600) << utc;
    }
    EXPECT_EQ(zone_offset(handle, 1772953199), -5 * 3600);
    offset_span winter = zone_span(handle, 1793512800);
    EXPECT_EQ(winter.offset, -5 * 3600);
    EXPECT_EQ(winter.from, 1793512800);
    EXPECT_GT(winter.to, winter.from);
    offset_span before = zone_span(handle, 0);
    EXPECT_EQ(before.from, LLONG_MIN);
    EXPECT_EQ(before.offset, zone_offset(handle, 0));
    EXPECT_EQ(zone_span(handle, 4102444800).to, LLONG_MAX); // 2100
    offset_span none = zone_span(-1, 1784000000);
    EXPECT_EQ(none.offset, 0);
    EXPECT_EQ(none.from, LLONG_MIN);
    EXPECT_EQ(none.to, LLONG_MAX);
}

TEST_F(ZoneFiles, EveryCutOfAZoneFileIsUnreadable)
{
    std::string whole = read_file(std::string(SYSTEM_ZONES) + "/America/New_York");
    ASSERT_GT(whole.size(), 1000u);
    zone_fault fault = ZONE_OK;
    for (std::size_t size = 0; size < whole.size(); size++) {
        write_zone("Cut", whole.substr(0, size));
        reset_zones(2026, 2027);
        EXPECT_EQ(load("Cut", &fault), -1) << size << " bytes";
        EXPECT_EQ(fault, ZONE_UNREADABLE) << size << " bytes";
    }
    write_zone("Cut", whole);
    reset_zones(2026, 2027);
    EXPECT_EQ(load("Cut", &fault), 0);
}

TEST_F(ZoneFiles, MalformedFilesAreUnreadable)
{
    std::string good = read_file(std::string(SYSTEM_ZONES) + "/Europe/Helsinki");
    ASSERT_GT(good.size(), 200u);
    // The counts of the 64-bit header, which follows the 32-bit data.
    auto set_u32 = [](std::string bytes, std::size_t at, unsigned value) {
        for (int i = 0; i < 4; i++)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
        return bytes;
    };
    std::size_t h2 = second_header(good);
    ASSERT_EQ(good.substr(h2, 4), "TZif");
    std::size_t times = get_u32(good, h2 + 32);
    std::size_t types = get_u32(good, h2 + 36);
    std::size_t data = h2 + 44;
    // A type index past the types, first, in the middle or last of them, or
    // past 127.
    auto index_set = [&](std::size_t k, int value) {
        std::string bytes = good;
        bytes[data + times * 8 + k] = static_cast<char>(value);
        return bytes;
    };
    std::string bad_index = index_set(0, static_cast<int>(types));
    std::string unsorted = good;
    std::swap_ranges(unsorted.begin() + static_cast<long>(data + 8),
                     unsorted.begin() + static_cast<long>(data + 16),
                     unsorted.begin() + static_cast<long>(data + 16));
    std::string huge_offset = set_u32(good, data + times * 9, 0x80000000u);
    std::string footer_open = good.substr(0, good.size() - 1);
    std::string bad_footer = good.substr(0, good.rfind('\n', good.size() - 2) + 1) + "EET-2EEST\n";
    struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", std::string(300, '\x5a')},
        {"magic then garbage", "TZif2" + std::string(300, '\xff')},
        {"no types", set_u32(good, h2 + 36, 0)},
        {"huge transition count", set_u32(good, h2 + 32, 0xffffffffu)},
        {"huge leap count", set_u32(good, h2 + 28, 0x40000000u)},
        {"huge name bytes", set_u32(good, h2 + 40, 0xfffffff0u)},
        {"standard flags not one per type", set_u32(good, h2 + 24, 1)},
        {"32-bit counts past the end", set_u32(good, 32, 0x10000000u)},
        {"type index past the types", bad_index},
        {"type index past the types in the middle",
         index_set(times / 2 + 3, static_cast<int>(types) + 1)},
        {"last type index past the types", index_set(times - 1, static_cast<int>(types))},
        {"type index past 127", index_set(9, 0x80)},
        {"type index 255", index_set(times - 2, 0xff)},
        {"transitions out of order", unsorted},
        {"offset out of range", huge_offset},
        {"unknown version",
         [&] {
             std::string b = good;
             b[4] = '1';
             return b;
         }()},
        {"TZ string without its end", footer_open},
        {"daylight time without rules", bad_footer},
        {"no second header", good.substr(0, h2) + std::string(good.size() - h2, '\0')},
    };
    for (const auto &c : cases) {
        write_zone("Bad", c.bytes);
        reset_zones(2026, 2027);
        zone_fault fault = ZONE_OK;
        EXPECT_EQ(load("Bad", &fault), -1) << c.what;
        EXPECT_EQ(fault, ZONE_UNREADABLE) << c.what;
    }
    write_zone("Bad", good);
    reset_zones(2026, 2027);
    zone_fault fault = ZONE_OK;
    EXPECT_EQ(load("Bad", &fault), 0) << "the file the cases spoil";
}

TEST_F(ZoneFiles, OnlyRegularFilesOfAtMostTheLargestSizeAreRead)
{
    ASSERT_EQ(mkfifo((folder + "/Fifo").c_str(), 0600), 0);
    written.push_back("Fifo");
    ASSERT_EQ(mkdir((folder + "/Area").c_str(), 0700), 0);
    ASSERT_EQ(symlink("/dev/null", (folder + "/Device").c_str()), 0);
    written.push_back("Device");
    ASSERT_EQ(symlink("Loop", (folder + "/Loop").c_str()), 0);
    written.push_back("Loop");
    std::string good = read_file(std::string(SYSTEM_ZONES) + "/Europe/Helsinki");
    write_zone("Big", good + std::string(256 * 1024 - good.size() + 1, '\0'));
    write_zone("Text", "Europe/Helsinki\n");
    struct {
        const char *name;
        zone_fault fault;
        const char *reason; // zone_fault_reason(), or null
    } cases[] = {
        {"Fifo", ZONE_UNREADABLE, "is not a regular file"},
        {"Device", ZONE_UNREADABLE, "is not a regular file"},
        {"Area", ZONE_UNREADABLE, "is a directory"},
        {"Loop", ZONE_UNREADABLE, std::strerror(ELOOP)},
        {"Missing", ZONE_UNKNOWN, nullptr},
        {"Area/Missing", ZONE_UNKNOWN, nullptr},
        {"Big", ZONE_UNREADABLE, nullptr},
        {"Text", ZONE_UNREADABLE, nullptr},
    };
    for (const auto &c : cases) {
        zone_fault fault = ZONE_OK;
        EXPECT_EQ(load(c.name, &fault), -1) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
        if (c.fault == ZONE_UNREADABLE) {
            EXPECT_STREQ(zone_fault_reason(), c.reason) << c.name;
        }
    }
    rmdir((folder + "/Area").c_str());
}

// A file that is not a regular one is refused before it is opened: opening a
// device may act on it.
TEST_F(ZoneFiles, AFileOfAnotherTypeIsNeverOpened)
{
    ASSERT_EQ(mkfifo((folder + "/Fifo").c_str(), 0600), 0);
    written.push_back("Fifo");
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, (folder + "/Fifo").c_str(), IN_OPEN), 0);
    zone_fault fault = ZONE_OK;
    EXPECT_EQ(load("Fifo", &fault), -1);
    EXPECT_EQ(fault, ZONE_UNREADABLE);
    char events[4096];
    EXPECT_EQ(read(watch, events, sizeof events), -1) << "the FIFO was opened";
    EXPECT_EQ(errno, EAGAIN);
    close(watch);
}

// A TZDIR that is no folder is what is wrong, not the zone.
TEST_F(ZoneFiles, ABadDatabaseFolderIsItsOwnFault)
{
    write_zone("File", "not a folder\n");
    struct {
        std::string tzdir;
        const char *reason;
    } const cases[] = {
        {folder + "/none", std::strerror(ENOENT)},
        {folder + "/File", std::strerror(ENOTDIR)},
        {folder + "/none/deeper", std::strerror(ENOENT)},
        {"/" + std::string(5000, 'x'), std::strerror(ENAMETOOLONG)},
    };
    for (const auto &c : cases) {
        setenv("TZDIR", c.tzdir.c_str(), 1);
        reset_zones(2026, 2027);
        zone_fault fault = ZONE_OK;
        EXPECT_EQ(load("America/New_York", &fault), -1) << c.tzdir;
        EXPECT_EQ(fault, ZONE_NO_DATABASE) << c.tzdir;
        EXPECT_STREQ(zone_fault_reason(), c.reason) << c.tzdir;
        bool from_tzdir = false;
        EXPECT_EQ(zone_folder(&from_tzdir), c.tzdir);
        EXPECT_TRUE(from_tzdir);
    }
    // The folder is there and the zone is not: no such zone.
    setenv("TZDIR", folder.c_str(), 1);
    zone_fault fault = ZONE_OK;
    EXPECT_EQ(load("America/New_York", &fault), -1);
    EXPECT_EQ(fault, ZONE_UNKNOWN);
    unsetenv("TZDIR");
    bool from_tzdir = true;
    EXPECT_STREQ(zone_folder(&from_tzdir), SYSTEM_ZONES);
    EXPECT_FALSE(from_tzdir);
}

// A zone file of its own: types of the given offsets (the first in force
// before the first change), and transitions at the given instants to the
// given types, in both the 32-bit and the 64-bit block.
std::string tzif(const std::vector<int> &offsets, const std::vector<long long> &times,
                 const std::vector<int> &types, const std::string &footer)
{
    auto u32 = [](std::string &out, unsigned long long v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>(v >> shift & 0xff);
    };
    auto block = [&](int time_size) {
        std::string out = "TZif2" + std::string(15, '\0');
        u32(out, 0);
        u32(out, 0);
        u32(out, 0);
        u32(out, times.size());
        u32(out, offsets.size());
        u32(out, 4);
        for (long long t : times) {
            if (time_size == 8)
                u32(out, static_cast<unsigned long long>(t) >> 32);
            u32(out, static_cast<unsigned long long>(t) & 0xffffffff);
        }
        for (int type : types)
            out += static_cast<char>(type);
        for (int offset : offsets) {
            u32(out, static_cast<unsigned>(offset));
            out += '\0';
            out += '\0';
        }
        out += std::string("ZZZ") + '\0';
        return out;
    };
    return block(4) + block(8) + "\n" + footer + "\n";
}

// A zone that changes its offset more often than a read keeps changes is
// refused, not read short.
TEST_F(ZoneFiles, AZoneOfMoreChangesThanKeptIsRefused)
{
    const long long jan_2026 = 1767225600;
    for (int changes : {MAX_ZONE_CHANGES, MAX_ZONE_CHANGES + 1, 3 * MAX_ZONE_CHANGES}) {
        // Every ten days from 2026 on, one hour east and back.
        std::vector<long long> times;
        std::vector<int> types;
        for (int k = 0; k < changes; k++) {
            times.push_back(jan_2026 + k * 10 * 86400LL);
            types.push_back(k % 2 == 0 ? 1 : 0);
        }
        write_zone("Busy", tzif({0, 3600}, times, types, "UTC0"));
        reset_zones(2026, 2027);
        zone_fault fault = ZONE_OK;
        int handle = load("Busy", &fault);
        SCOPED_TRACE(changes);
        if (changes > MAX_ZONE_CHANGES) {
            EXPECT_EQ(handle, -1);
            EXPECT_EQ(fault, ZONE_TOO_CHANGING);
            continue;
        }
        ASSERT_GE(handle, 0);
        // The last change kept is the file's last: back to UTC, as the TZ string.
        long long last = times.back();
        EXPECT_EQ(zone_offset(handle, last - 1), 3600);
        EXPECT_EQ(zone_offset(handle, last), 0);
    }
}

// The 32-bit block of a version 2 or later file is skipped, whatever it holds.
TEST_F(ZoneFiles, TheFirstBlockOfALaterVersionIsSkipped)
{
    std::string good = read_file(std::string(SYSTEM_ZONES) + "/Europe/Helsinki");
    ASSERT_GT(good.size(), 200u);
    std::size_t h2 = second_header(good);
    ASSERT_EQ(good.substr(h2, 4), "TZif");
    std::string later = good.substr(h2);
    std::string zeroed_header = good.substr(0, 20) + std::string(24, '\0');
    // The first block's data spoiled: type indices past its types, offsets out of range.
    std::string spoiled = good.substr(0, h2);
    for (std::size_t k = 44; k < h2; k++)
        spoiled[k] = '\xff';
    struct {
        const char *what;
        std::string bytes;
    } const cases[] = {
        {"counts all zero", zeroed_header + later},
        {"its data spoiled", spoiled + later},
        {"the whole file as it is", good},
    };
    for (const auto &c : cases) {
        write_zone("Later", c.bytes);
        reset_zones(2026, 2027);
        zone_fault fault = ZONE_OK;
        int handle = load("Later", &fault);
        ASSERT_GE(handle, 0) << c.what;
        EXPECT_EQ(zone_offset(handle, 1784000000), 3 * 3600) << c.what; // July 2026
        EXPECT_EQ(zone_offset(handle, 1798000000), 2 * 3600) << c.what; // December 2026
    }
}

// A version 1 file holds the 32-bit block alone, and it is read: the offset
// of each transition's type from its instant on, the last one's after it; a
// file whose instants do not each come after the one before is refused.
TEST_F(ZoneFiles, AVersionOneFileIsReadFromItsOneBlock)
{
    const long long mar_2026 = 1772323200; // 2026-03-01T00:00:00Z
    const long long nov_2026 = 1793491200; // 2026-11-01T00:00:00Z
    auto version_one = [](const std::vector<long long> &times) {
        std::string file = tzif({0, 3600}, times, {1, 0}, "");
        file[4] = '\0';
        return file.substr(0, 44 + times.size() * 5 + 2 * 6 + 4);
    };
    write_zone("One", version_one({mar_2026, nov_2026}));
    reset_zones(2026, 2027);
    zone_fault fault = ZONE_OK;
    int handle = load("One", &fault);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(zone_offset(handle, mar_2026 - 1), 0);
    EXPECT_EQ(zone_offset(handle, mar_2026), 3600);
    EXPECT_EQ(zone_offset(handle, nov_2026 - 1), 3600);
    EXPECT_EQ(zone_offset(handle, nov_2026), 0);
    EXPECT_EQ(zone_offset(handle, nov_2026 + 300 * 86400LL), 0);
    const struct {
        const char *what;
        std::vector<long long> times;
    } bad[] = {
        {"out of order", {nov_2026, mar_2026}},
        {"twice the same instant", {mar_2026, mar_2026}},
    };
    for (const auto &c : bad) {
        write_zone("One", version_one(c.times));
        reset_zones(2026, 2027);
        EXPECT_EQ(load("One", &fault), -1) << c.what;
        EXPECT_EQ(fault, ZONE_UNREADABLE) << c.what;
    }
}

TEST_F(ZoneFiles, AnEmptyTzdirMeansTheSystemDatabase)
{
    setenv("TZDIR", "", 1);
    zone_fault fault = ZONE_OK;
    int handle = load("America/New_York", &fault);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(zone_offset(handle, 1784000000), -4 * 3600);
}
