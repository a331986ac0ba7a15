// Fuzz target of the season compiler's reader: any bytes as a season file.
// Besides crashes and hangs it catches a dump that does not read back to the
// same season, since the dump is the canonical form of what was read.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "season.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char *>(data), size);
    season_tables season;
    std::vector<finding> found;
    compile_season(text, season, found);
    for (const finding &f : found)
        (void)format_finding("fuzz.season", season, f);
    if (findings_fail(season, found))
        return 0;

    std::ostringstream tables;
    std::ostringstream dump;
    write_tables(season, "fuzz.season", tables);
    write_dump(season, dump);

    season_tables again;
    std::vector<finding> found_again;
    if (!compile_season(dump.str(), again, found_again) || findings_fail(again, found_again))
        __builtin_trap();
    std::ostringstream tables_again;
    std::ostringstream dump_again;
    write_tables(again, "fuzz.season", tables_again);
    write_dump(again, dump_again);
    if (dump_again.str() != dump.str() || tables_again.str() != tables.str())
        __builtin_trap();
    return 0;
}
