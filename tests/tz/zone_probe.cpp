// Answers questions about zones, a line of stdin each, so that a script can
// hold the zone reader to another reader of the same database:
//   window FIRST LAST                   forgets the zones, keeps those years
//   utc ZONE YEAR MONTH DAY MINUTES     the UTC instant of a local time
//   offset ZONE UTC_SECONDS             the offset at an instant
// Each prints one line: the number, "ok" for window, or "fault N" with the
// zone_fault of a zone that cannot be loaded.
#include <cstdio>
#include <cstring>

#include "tz/zone.h"

int main()
{
    char line[512];
    char zone[256];
    reset_zones(1970, 1970);
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        int first = 0, last = 0, year = 0, month = 0, day = 0, minutes = 0;
        long long utc = 0;
        zone_fault fault = ZONE_OK;
        if (std::sscanf(line, "window %d %d", &first, &last) == 2) {
            reset_zones(first, last);
            std::printf("ok\n");
        } else if (std::sscanf(line, "utc %255s %d %d %d %d", zone, &year, &month, &day,
                               &minutes) == 5) {
            int handle = load_zone(zone, std::strlen(zone), &fault);
            if (handle < 0)
                std::printf("fault %d\n", static_cast<int>(fault));
            else
                std::printf("%lld\n", zone_utc(handle, year, month, day, minutes));
        } else if (std::sscanf(line, "offset %255s %lld", zone, &utc) == 2) {
            int handle = load_zone(zone, std::strlen(zone), &fault);
            if (handle < 0)
                std::printf("fault %d\n", static_cast<int>(fault));
            else
                std::printf("%ld\n", zone_offset(handle, utc));
        } else {
            std::printf("?\n");
        }
    }
    return 0;
}
