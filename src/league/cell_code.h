// How the grid names a team in a cell: the letters 'a' to 'z' for the first 26
// teams, then digits, the capitals after the note letters and a few signs, one
// character for each of up to 64 teams. The season compiler writes cells with
// the same table the program reads them with.
#pragma once

// The cell character of team t is TEAM_CELLS[t]; none of them is '-', '+', a
// note letter 'A' to 'I', a space, '#', '"' or '\'.
constexpr char TEAM_CELLS[] = "abcdefghijklmnopqrstuvwxyz"
                              "0123456789"
                              "JKLMNOPQRSTUVWXYZ"
                              "!$%&()*/<=>";
constexpr int CELL_TEAMS = sizeof TEAM_CELLS - 1; // teams a cell can name

// The team a cell character names, or -1 for a character that names none.
constexpr int cell_team(char c)
{
    for (int t = 0; t < CELL_TEAMS; t++)
        if (TEAM_CELLS[t] == c)
            return t;
    return -1;
}

static_assert(CELL_TEAMS == 64, "one cell character for each of 64 teams");
static_assert(cell_team('a') == 0 && cell_team('z') == 25 && cell_team('0') == 26 &&
                  cell_team('>') == 63,
              "the letters name the first 26 teams");
static_assert(cell_team('-') == -1 && cell_team('+') == -1 && cell_team('A') == -1 &&
                  cell_team('I') == -1,
              "no team's character is also a cell code of its own");
