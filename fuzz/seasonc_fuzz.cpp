// Fuzz target of the season compiler's reader: any bytes as a season file, and
// what follows the first NUL byte as the CSV of every games file it names.
// Besides crashes and hangs it catches a dump that does not read back to the
// same season, since the dump is the canonical form of what was read (with
// the games of games files written as game lines).
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "season.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char *>(data), size);
    std::size_t nul = input.find('\0');
    std::string_view text = input.substr(0, nul);
    auto read_games = [&](const std::string &, std::string &csv, std::string &why) {
        if (nul == std::string_view::npos) {
            why = "no games file in this input";
            return false;
        }
        csv = std::string(input.substr(nul + 1));
        return true;
    };
    season_tables season;
    const season_read *read = compile_season(text, season, read_games);
    if (read != nullptr)
        (void)findings_text("fuzz.season", *read);
    if (read == nullptr || season_fails(*read))
        return 0;

    std::ostringstream tables;
    std::ostringstream dump;
    write_tables(season, "fuzz.season", tables);
    write_dump(season, dump);

    season_tables again;
    const season_read *read_again = compile_season(dump.str(), again);
    if (read_again == nullptr || season_fails(*read_again))
        __builtin_trap();
    std::ostringstream tables_again;
    std::ostringstream dump_again;
    write_tables(again, "fuzz.season", tables_again);
    write_dump(again, dump_again);
    if (dump_again.str() != dump.str() || tables_again.str() != tables.str())
        __builtin_trap();
    return 0;
}
