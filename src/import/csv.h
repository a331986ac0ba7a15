// The bytes of a games or teams file for -I: the file read whole into a buffer
// of the caller's, and split into records of fields as the season reader
// splits a games file (RFC 4180, a comma, semicolon or tab between fields,
// found from the header line). Fields are unquoted in place, so each stays
// valid as long as the buffer.
#pragma once

#include <cstddef>
#include <string_view>

// Reads the regular file at path into `into` (room bytes): its size, room + 1
// for a larger file, or -1 with the reason in *why.
long read_whole_file(const char *path, char *into, std::size_t room, const char **why);

// The fields of a record past this many are left out.
constexpr int MAX_CSV_FIELDS = 64;

struct csv_record {
    std::string_view fields[MAX_CSV_FIELDS]; // without the spaces and tabs around them
    int count = 0;
};

// A file's text being split: the text, its delimiter and the place reached.
struct csv_cursor {
    char *text;
    std::size_t size;
    std::size_t at;
    char delimiter;
};

// A cursor at the start of text, past a byte order mark, with the delimiter
// that the header line holds most of outside double quotes (a comma when it
// holds none, the earlier in the order comma, semicolon, tab of two as many).
csv_cursor csv_start(char *text, std::size_t size);

// The next record that holds anything; false at the end of the text.
bool next_record(csv_cursor &c, csv_record &r);
