// The start-up checks of the league data against the season: what every report
// relies on is refused with a "YOW!" line before any argument is looked at.
#pragma once

// Checks the table sizes, the division members (and sets the membership
// flags), the grid rows and the periods, in that order; ends the program with
// a "YOW!" line at the first fault. Needs the season record (init_season).
void check_league();
