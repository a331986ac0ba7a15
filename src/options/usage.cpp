// The help and version texts. The help text is made from the league data, so
// another season's build describes its own teams, divisions, dates and periods.
#include <cstdio>
#include <cstring>

#include "league/league.h"
#include "options/options.h"
#include "process/process.h"
#include "season/season.h"
#include "text/utf8.h"

// The extern declaration in options.h gives this constant external linkage; a const at namespace
// scope is otherwise private to its own file.
const char AUTHOR[] = "the schedule developers";

// Three entries to a line: "   cod - text            ", the text in 16
// columns, padded by the characters it shows.
static void print_columns(int count, const char *(*code)(int), const char *(*text)(int))
{
    for (int i = 0; i < count; i++) {
        // printf counts a field's width in bytes, so the width is worked out for each text: one
        // with a two-byte letter needs 17 to fill 16 columns.
        printf("   %3s - %-*s", code(i), padded_width(text(i), 16), text(i));
        if (i % 3 == 2)
            printf("\n");
    }
    // Closes a line left part full: 7 entries break after the third and sixth, and the seventh
    // gets its newline here. With 6 the loop has already ended the line, and with 0 nothing is
    // printed.
    if (count % 3 != 0)
        printf("\n");
}

// Needs the season in place, since it reads the league and the season's dates. make_query
// therefore calls it only after the codes before -h are resolved, so with -f it describes that
// file's season, and then ends the run itself.
void usage()
{
    // Zero and negative counts alike leave out every mention of periods.
    bool with_periods = league().num_periods > 0;
    printf("usage: %s [-vHAC] [-nNUM] [TEAM|DIV [TEAM|DIV]] [", progname());
    printf("mm/dd");
    if (with_periods)
        printf("|%s#", league().period_name);
    printf("...]\n");
    printf(" With no teams or divisions specified, print the league schedule\n");
    printf("   for given date(s)");
    if (with_periods)
        printf(" or %s number(s)", league().period_name);
    printf(" (default is today if none given).\n");
    // The same constant is the limit read_command_line starts from, so the help follows a change
    // to it.
    printf(" Otherwise, specifying a date prints next NUM games (default %d) from date",
           DEFAULT_NUM_GAMES);
    if (with_periods) {
        printf("\n  or specifying a %s number prints games in that %s (specifying 0\n",
               league().period_name, league().period_name);
        printf("  means use current or upcoming %s).\n", league().period_name);
    } else {
        printf(".\n");
    }
    printf(" With one team or division, print games for that team or teams in that\n");
    printf("  division.\n");
    printf(" With two teams or divisions, print games where first team (or team\n");
    printf("   in first division) plays second team (or team in second division).\n");
    printf(" -v: Print version only: This is version %d.%d for %s.\n", VERSION_MAJOR, VERSION_MINOR,
           league().title);
    printf(" -H or -A: Print only home or away games, resp., for first team or division.\n");
    printf(" -C: Print in monthly calendar format (specify month or default is current).\n");
    printf(" -oFORMAT: Print the games as ics, json or csv data (whole season if no date).\n");
    printf(" -m: Start calendar weeks on Monday.\n");
    printf(" -fFILE: Read the season from FILE (a season file), not the built-in one.\n");
    printf(" -IFILE: Print a season file that reads the games file FILE (and a teams file "
           "after it).\n");
    printf(" -S: Print each team's back-to-backs, rest days, trips and games per week.\n");
    printf(" -T: Print the standings: points, wins, losses and goals of each team.\n");
    printf(" Teams can specified with or without leading -t, from the following list:\n");
    print_columns(league().num_teams, team_code, team_city);
    printf(" Divisions can specified with or without a leading -d, from the following list:\n");
    print_columns(league().num_divs, div_code, div_name);
    // Room for two ints of 11 characters, the slash and the terminating null: 24 bytes. The start
    // is copied here before date_text is called again for the end.
    char start[sizeof "-2147483648/-2147483648"];
    snprintf(start, sizeof start, "%s", date_text(season.start_month, season.start_day));
    printf(" The season runs from %s to %s", start, date_text(season.end_month, season.end_day));
    if (with_periods)
        printf(" (%d %ss).\n", league().num_periods, league().period_name);
    else
        printf(".\n");
}

// Reads the league as usage does, so -v also waits for the season and names the one in use.
void print_version()
{
    printf("Sports schedule program v%d.%d by %s\n", VERSION_MAJOR, VERSION_MINOR, AUTHOR);
    // A season that credits no one says only whose season it is.
    if (league().credit[0] != '\0')
        printf("Info for %s by %s\n", league().title, league().credit);
    else
        printf("Info for %s\n", league().title);
}
