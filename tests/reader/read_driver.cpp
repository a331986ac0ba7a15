// A test-only program that reads a season file with the season reader and
// prints a line of what it holds: for measuring the reader alone, as
//   valgrind --tool=callgrind --toggle-collect=read_season_file*
//       season_read_driver tests/fixtures/bigleague/bigleague.season
#include <cstdio>

#include "reader/reader.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: season_read_driver SEASON_FILE\n", stderr);
        return 2;
    }
    const char *why = nullptr;
    const season_read *read = read_season_file(argv[1], &why);
    if (read == nullptr) {
        std::fprintf(stderr, "season_read_driver: cannot read %s: %s\n", argv[1], why);
        return 1;
    }
    std::printf("%d teams, %d days, %d errors, %d checks\n", read->season.num_teams,
                read->season.num_rows, read->num_errors, read->num_checks);
    return season_fails(*read) ? 1 : 0;
}
