// -I: a season file made from a league's published games file, and its teams
// file when it has one, that reads the games file as it is: its columns
// recognised by their contents and mapped by their headers, its teams, its
// dates, and comments that mark each guess and name what is left to fill in.
#pragma once

// Writes to standard output the season file for the games file at games_path
// (and the teams file at teams_path; null for none). A file that cannot be
// read, or a games file it can make nothing of, ends the program with a
// message instead (fatal).
void print_import(const char *games_path, const char *teams_path);
