#include "import/csv.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

long read_whole_file(const char *path, char *into, std::size_t room, const char **why)
{
    // Opened as the season reader opens its files: without waiting, so that a
    // FIFO never blocks, and its type checked before anything is read.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = std::strerror(errno);
        return -1;
    }
    struct stat st {
    };
    long size = -1;
    if (fstat(fd, &st) != 0) {
        *why = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        *why = "is a directory";
    } else if (!S_ISREG(st.st_mode)) {
        *why = "is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > room) {
        size = static_cast<long>(room) + 1;
    } else {
        std::size_t n = 0;
        size = 0;
        while (n < room) {
            ssize_t got = read(fd, into + n, room - n);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                *why = std::strerror(errno);
                size = -1;
                break;
            }
            if (got == 0)
                break;
            n += static_cast<std::size_t>(got);
        }
        if (size == 0)
            size = static_cast<long>(n);
    }
    close(fd);
    return size;
}

csv_cursor csv_start(char *text, std::size_t size)
{
    std::size_t at = 0;
    if (size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0)
        at = 3;
    // The delimiter the header line (the first that holds anything) holds
    // most of: a comma, a semicolon or a tab; the earlier of two as many.
    const char candidates[] = {',', ';', '\t'};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    std::size_t header = at;
    while (header < size && (text[header] == '\n' || text[header] == '\r'))
        header++;
    for (std::size_t i = header; i < size; i++) {
        char ch = text[i];
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && (ch == '\n' || ch == '\r'))
            break;
        else if (!quoted)
            for (int k = 0; k < 3; k++)
                counts[k] += ch == candidates[k] ? 1 : 0;
    }
    int best = 0;
    for (int k = 1; k < 3; k++)
        if (counts[k] > counts[best])
            best = k;
    return {text, size, at, candidates[best]};
}

namespace
{

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

// Spaces and tabs around a field left out; a tab delimiter is never one of them.
std::string_view trimmed(std::string_view f, char delimiter)
{
    auto blank = [&](char ch) { return is_blank(ch) && ch != delimiter; };
    while (!f.empty() && blank(f.front()))
        f.remove_prefix(1);
    while (!f.empty() && blank(f.back()))
        f.remove_suffix(1);
    return f;
}

} // namespace

bool next_record(csv_cursor &c, csv_record &r)
{
    while (c.at < c.size) {
        r.count = 0;
        bool any = false;
        bool end_of_record = false;
        while (!end_of_record) {
            // One field, unquoted in place: its text is written from `start`
            // on, never past the byte being read.
            std::size_t start = c.at;
            std::size_t out = c.at;
            bool quoted = false;
            while (c.at < c.size) {
                char ch = c.text[c.at];
                if (quoted) {
                    if (ch == '"' && c.at + 1 < c.size && c.text[c.at + 1] == '"') {
                        c.text[out++] = '"';
                        c.at += 2;
                    } else if (ch == '"') {
                        quoted = false;
                        c.at++;
                    } else {
                        c.text[out++] = ch;
                        c.at++;
                    }
                    continue;
                }
                if (ch == '"') {
                    quoted = true;
                    c.at++;
                } else if (ch == c.delimiter || ch == '\n' || ch == '\r') {
                    break;
                } else {
                    c.text[out++] = ch;
                    c.at++;
                }
            }
            std::string_view field =
                trimmed(std::string_view(c.text + start, out - start), c.delimiter);
            if (!field.empty())
                any = true;
            if (r.count < MAX_CSV_FIELDS)
                r.fields[r.count++] = field;
            if (c.at < c.size && c.text[c.at] == c.delimiter) {
                c.at++;
                continue;
            }
            // A record ends with CRLF, LF or CR, or with the text.
            if (c.at < c.size && c.text[c.at] == '\r')
                c.at++;
            if (c.at < c.size && c.text[c.at] == '\n')
                c.at++;
            end_of_record = true;
        }
        if (any)
            return true;
    }
    return false;
}
