// The zone reader's faults: names that are not the database's or that would
// leave it, zones it has not, files that are not valid TZif files, and more
// zones than one read keeps. Files of its own are written to a temp folder
// that TZDIR names.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "reader/zone.h"

namespace
{

// The tests read real zone files from here, so they need a system with the zone database installed
// at this path.
const char *SYSTEM_ZONES = "/usr/share/zoneinfo";

// Stream buffer iterators keep white space and zero bytes, which formatted reading would lose. A
// file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation matters because tests write the same name again and again: no tail of a longer file
// may remain. The stream closes on return, so the bytes are in place before a load.
void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The size is passed along with the pointer, so a zero byte inside a name reaches load_zone
// instead of ending the name there.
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
        // mkdtemp replaces the six X's in place, which is why the string must be writable and is
        // copied to folder after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        const char *old = std::getenv("TZDIR");
        had_tzdir = old != nullptr;
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // The separate flag tells an unset variable from one set to an empty text.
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
        // rmdir removes just an empty folder, so whatever a test creates must be listed here or
        // removed by the test. A name written several times is listed several times, and the later
        // removals fail harmlessly.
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

} // namespace

TEST(Zone, NamesOutsideTheDatabaseAreRefused)
{
    setenv("TZDIR", SYSTEM_ZONES, 1);
    reset_zones(2026, 2027);
    // The names of 65 and 64 letters fix the length limit: the first is refused as a name, the
    // second is well formed but not found. "America" is well formed too, but it is a folder, so it
    // counts as unknown.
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
        {"America", ZONE_UNKNOWN},
        {"Nowhere/City", ZONE_UNKNOWN},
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
    // A repeated load must not use up a place: the next new zone is expected to get handle 1.
    EXPECT_EQ(load("Europe/Helsinki", &fault), first);
    // Etc/GMT-14 .. Etc/GMT+12 and a few hundred others: take zones until the table is full.
    const char *areas[] = {"Europe/", "America/", "Asia/", "Africa/"};
    std::vector<std::string> names;
    for (const char *area : areas) {
        std::string listing = std::string(SYSTEM_ZONES) + "/" + area;
        // Each city is tried in each area, which yields names that do not exist, such as
        // Europe/Tokyo. The stat below drops them.
        for (const char *city : {"London", "Paris", "Berlin", "Rome", "Madrid", "Lisbon", "Oslo",
                                 "Chicago", "Denver", "Phoenix", "Tokyo", "Dubai", "Cairo", "Lagos",
                                 "Nairobi", "Kolkata", "Bangkok", "Lima", "Bogota"}) {
            std::string name = std::string(area) + city;
            struct stat st;
            if (stat((std::string(SYSTEM_ZONES) + "/" + name).c_str(), &st) == 0)
                names.push_back(name);
        }
    }
    // to_string writes the minus sign itself, so a plus is added just for positive hours: -14
    // gives Etc/GMT-14, 5 gives Etc/GMT+5, and 0 has no number.
    for (int hours = -14; hours <= 12; hours++)
        names.push_back(hours == 0 ? "Etc/GMT"
                                   : "Etc/GMT" + std::string(hours > 0 ? "+" : "") +
                                         std::to_string(hours));
    // Counts Helsinki, loaded above, and doubles as the handle expected next, since handles are
    // given out in order from 0.
    int loaded = 1;
    for (const std::string &name : names)
        for (const char *prefix : {"", "posix/", "right/"}) {
            // This leaves just the prefix loop; for the names that remain, the outer loop comes
            // back here and breaks at once.
            if (loaded == MAX_ZONES)
                break;
            struct stat st;
            std::string full = prefix + name;
            if (stat((std::string(SYSTEM_ZONES) + "/" + full).c_str(), &st) != 0)
                continue;
            // A name already loaded would return its old handle and fail here, so Helsinki must
            // stay out of the city list.
            ASSERT_EQ(load(full, &fault), loaded) << full;
            loaded++;
        }
    ASSERT_EQ(loaded, MAX_ZONES) << "too few zones in " << SYSTEM_ZONES;
    // No area above is Australia, so this zone cannot be in the table yet and needs a new place.
    EXPECT_EQ(load("Australia/Sydney", &fault), -1);
    EXPECT_EQ(fault, ZONE_TOO_MANY);
    // Zones already loaded are still found, and a new read starts empty.
    EXPECT_EQ(load("Europe/Helsinki", &fault), first);
    reset_zones(2026, 2027);
    EXPECT_EQ(load("Australia/Sydney", &fault), 0);
    unsetenv("TZDIR");
}

TEST_F(ZoneFiles, EveryCutOfAZoneFileIsUnreadable)
{
    std::string whole = read_file(std::string(SYSTEM_ZONES) + "/America/New_York");
    // An empty or missing source file would leave the loop below with nothing to check, and the
    // test would pass without testing.
    ASSERT_GT(whole.size(), 1000u);
    zone_fault fault = ZONE_OK;
    for (std::size_t size = 0; size < whole.size(); size++) {
        write_zone("Cut", whole.substr(0, size));
        // Each cut has the same name, so the table is emptied to keep a result from an earlier
        // load out of this one.
        reset_zones(2026, 2027);
        EXPECT_EQ(load("Cut", &fault), -1) << size << " bytes";
        EXPECT_EQ(fault, ZONE_UNREADABLE) << size << " bytes";
    }
    // The whole file must load under the same name, which shows that the failures above come from
    // the cuts.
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
        // TZif numbers are big-endian: the shifts run 24, 16, 8, 0. The string is taken by value,
        // so each case spoils its own copy and good stays intact.
        for (int i = 0; i < 4; i++)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
        return bytes;
    };
    auto get_u32 = [](const std::string &bytes, std::size_t at) {
        unsigned value = 0;
        // Without the cast to unsigned char, a byte of 0x80 or more could be extended as a
        // negative number and spoil the upper bits.
        for (int i = 0; i < 4; i++)
            value =
                value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return value;
    };
    // The first header is 44 bytes, and its counts give the size of the data after it: 5 bytes per
    // transition, 6 per type, 1 per name byte, 8 per leap second and 1 per flag. With one type,
    // one name byte and zeros elsewhere, the second header starts at 44 + 6 + 1 = 51.
    std::size_t v1_data = 44 + get_u32(good, 32) * 5 + get_u32(good, 36) * 6 + get_u32(good, 40) +
                          get_u32(good, 28) * 8 + get_u32(good, 24) + get_u32(good, 20);
    std::size_t h2 = v1_data;
    ASSERT_EQ(good.substr(h2, 4), "TZif");
    std::size_t times = get_u32(good, h2 + 32);
    std::size_t types = get_u32(good, h2 + 36);
    std::size_t data = h2 + 44;
    std::string bad_index = good;
    // The 8-byte transition times come first, then one type index per transition. Valid indices
    // end at types - 1, so types is the smallest bad one.
    bad_index[data + times * 8] = static_cast<char>(types);
    std::string unsorted = good;
    // Swaps the second and third transition times, so the file keeps its size and counts and just
    // the order is wrong.
    std::swap_ranges(unsorted.begin() + static_cast<long>(data + 8),
                     unsorted.begin() + static_cast<long>(data + 16),
                     unsorted.begin() + static_cast<long>(data + 16));
    // The type records start after times * 9 bytes, 8 for each time and 1 for each index, and a
    // record opens with its 4-byte offset from UTC.
    std::string huge_offset = set_u32(good, data + times * 9, 0x80000000u);
    std::string footer_open = good.substr(0, good.size() - 1);
    // The search starts before the final newline and so finds the one that opens the footer. That
    // newline is kept, and the TZ string after it is replaced by one that names daylight time but
    // gives no rules.
    std::string bad_footer = good.substr(0, good.rfind('\n', good.size() - 2) + 1) + "EET-2EEST\n";
    // The huge counts also probe the size arithmetic: 0x40000000 leap seconds of 12 bytes each
    // come to 3 * 2^32, which would wrap to 0 in 32 bits and look like a file that fits.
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
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did so
    // would hang here instead of returning a fault.
    ASSERT_EQ(mkfifo((folder + "/Fifo").c_str(), 0600), 0);
    written.push_back("Fifo");
    ASSERT_EQ(mkdir((folder + "/Area").c_str(), 0700), 0);
    std::string good = read_file(std::string(SYSTEM_ZONES) + "/Europe/Helsinki");
    // The padding brings the file to 262145 bytes, one more than 256 KiB, whatever the size of the
    // source file.
    write_zone("Big", good + std::string(256 * 1024 - good.size() + 1, '\0'));
    struct {
        const char *name;
        zone_fault fault;
    } cases[] = {
        {"Fifo", ZONE_UNKNOWN},
        {"Area", ZONE_UNKNOWN},
        {"Missing", ZONE_UNKNOWN},
        {"Big", ZONE_UNREADABLE},
    };
    for (const auto &c : cases) {
        zone_fault fault = ZONE_OK;
        EXPECT_EQ(load(c.name, &fault), -1) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
    }
    // The folder is not in the written list, so it has to go here, or the rmdir in TearDown would
    // find the temp folder not empty.
    rmdir((folder + "/Area").c_str());
}

TEST_F(ZoneFiles, AnEmptyTzdirMeansTheSystemDatabase)
{
    setenv("TZDIR", "", 1);
    zone_fault fault = ZONE_OK;
    int handle = load("America/New_York", &fault);
    ASSERT_GE(handle, 0);
    // The instant falls in July 2026, inside the years kept by SetUp, when New York is on daylight
    // time, four hours behind UTC.
    EXPECT_EQ(zone_offset(handle, 1784000000), -4 * 3600);
}
