// The bytes of a games or teams file for -I: the file read whole into a buffer
// of the caller's, and split into records of fields by the season reader's
// own reading of a games file (RFC 4180, a comma, semicolon or tab between
// fields, found from the header line). Fields are unquoted in place, so each
// stays valid as long as the buffer.
#pragma once

#include <cstddef>
#include <string_view>

#include "reader/field_values.h"

// Reads the regular file at path into `into` (room bytes): its size, room + 1
// for a larger file, or -1 with the reason in *why.
long read_whole_file(const char *path, char *into, std::size_t room, const char **why);

// The fields of a record past this many are left out.
constexpr int MAX_CSV_FIELDS = 64;

struct csv_record {
    std::string_view fields[MAX_CSV_FIELDS]; // without the spaces and tabs around them
    int count = 0;
};

// The next record that holds anything, its fields without the blanks around
// them, read as the season reader reads a games or teams file (the file at
// `path`); false at the end of the text. A quote out of place, which ends the
// reader's reading of the file, ends the program with the reader's words.
bool next_record(const char *path, csv_text &c, csv_record &r);
