/*
 * Loads a file with plain system calls into the caller's buffer, then steps through its text one
 * record at a time, the csv_text carrying the place reached from call to call.
 */
#include "import/csv.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "process/process.h"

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
        // Nothing is read of a file too large: with room for 100 bytes, one of 250 gives 101,
        // which the caller sees is over its room.
        size = static_cast<long>(room) + 1;
    } else {
        std::size_t n = 0;
        size = 0;
        // One read may give fewer bytes than asked, so reading goes on until the file ends or the
        // room is full.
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
        // Still 0 unless a read failed, which left -1.
        if (size == 0)
            size = static_cast<long>(n);
    }
    close(fd);
    return size;
}

bool next_record(const char *path, csv_text &c, csv_record &r)
{
    for (;;) {
        int n = read_csv_record(c, r.fields, MAX_CSV_FIELDS);
        if (n < 0)
            fatal("%s:%d: %s\n", path, c.fault_line, c.fault);
        if (n == 0)
            return false;
        // n can exceed the array: 70 gives a count of 64.
        r.count = n < MAX_CSV_FIELDS ? n : MAX_CSV_FIELDS;
        bool any = false;
        for (int k = 0; k < r.count; k++) {
            r.fields[k] = trim(r.fields[k]);
            any = any || !r.fields[k].empty();
        }
        // A record of blank fields alone, such as " , ,", is passed over and the next one read.
        if (any)
            return true;
    }
}
