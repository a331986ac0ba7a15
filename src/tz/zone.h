// Time zones of the system's database (/usr/share/zoneinfo), read from its
// TZif files without a library: a season names zones by their IANA names, and
// its games' local start times become UTC instants once, when it is read.
// Nothing is allocated: the zones a read loads are kept in a fixed table, with
// the offsets of the years around the season only.
#pragma once

#include <cstddef>

// The zones one read may load: the league's, a venue's for each team, sites.
constexpr int MAX_ZONES = 128;
// The longest zone name taken; the database's longest is about 30 bytes.
constexpr std::size_t MAX_ZONE_NAME = 64;

// Why a zone cannot be used, for a finding.
enum zone_fault {
    ZONE_OK,
    ZONE_BAD_NAME,     // not a name of the database's form (AREA/LOCATION, no "..")
    ZONE_NOT_A_ZONE,   // a file of the database that is no zone: localtime, posixrules, Factory
    ZONE_UNKNOWN,      // no such zone in the system's database
    ZONE_UNREADABLE,   // a file that cannot be read or is not a valid TZif file
    ZONE_NO_DATABASE,  // the database's folder (TZDIR's, or /usr/share/zoneinfo) cannot be used
    ZONE_TOO_MANY,     // more than MAX_ZONES zones in one read
    ZONE_TOO_CHANGING, // more than MAX_ZONE_CHANGES offset changes in the years kept
};

// The offset changes a zone may make in the years a read keeps (a few years:
// see reset_zones); a zone with more is ZONE_TOO_CHANGING, never read short.
constexpr int MAX_ZONE_CHANGES = 48;

// What was wrong, for the last ZONE_UNREADABLE or ZONE_NO_DATABASE of
// load_zone: "is a directory", "is not a regular file" or the system's
// reason; null for a file that is not a valid TZif file or may not be read.
const char *zone_fault_reason();

// The folder zones are read from, and whether TZDIR names it.
const char *zone_folder(bool *from_tzdir);

// Forgets every zone loaded: a new read begins with none. `first_year` and
// `last_year` bound the years whose offsets the zones of this read keep: those
// years and one either side (before the first call, 1970 alone). Zones come
// from the folder TZDIR names when it is set and not empty, else from
// /usr/share/zoneinfo.
void reset_zones(int first_year, int last_year);

// Loads the zone `name` (length bytes, not 0-ended) and returns its handle,
// 0 or more; the same name gives the same handle. -1 when it cannot be used,
// with the reason in *fault.
int load_zone(const char *name, std::size_t length, zone_fault *fault);

// The zone's name as loaded, 0-ended; "" for a handle that is not one.
const char *zone_name(int handle);

// The UTC instant (seconds since 1970-01-01T00:00:00Z) of a local time in a
// zone. A local time that happens twice (when clocks go back) is the first;
// one that does not happen (when clocks go forward) is read with the offset in
// force before the change, so 2:30 on a spring-forward night is 3:30 of the
// new offset. (Python's zoneinfo reads both so with fold=0.) Outside the
// years kept, the offset in force at their start or their end; for a handle
// that is not one, the local time read as UTC.
long long zone_utc(int handle, int year, int month, int day, int minutes);

// The zone's offset from UTC in seconds at a UTC instant (east positive); 0
// for a handle that is not one.
long zone_offset(int handle, long long utc);

// The offset at a UTC instant, and the instants the zone keeps it between:
// from `from` on, to `to` (not that one); LLONG_MIN and LLONG_MAX where no
// change bounds it. A handle that is not one has 0 at every instant.
struct offset_span {
    long offset;
    long long from;
    long long to;
};
offset_span zone_span(int handle, long long utc);
