/*
 * Turns argument text into an int or a checked month and day. parse_date calls text_to_int for
 * both numbers and uses the end position it hands back to tell a missing number from a zero. Its
 * outputs are written only on success.
 */
#include "options/number.h"

#include <climits>
#include <cstdio>

#include "process/process.h"
#include "season/season.h"

static bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int text_to_int(const char *text, const char **end)
{
    const char *p = text;
    while (is_space(*p))
        p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    if (*p < '0' || *p > '9') {
        if (end)
            *end = text;
        return 0;
    }
    long long value = 0;
    // Past INT_MAX the value stops growing, so it cannot overflow, but the remaining digits are
    // still consumed and end lands after them.
    for (; *p >= '0' && *p <= '9'; p++)
        if (value <= INT_MAX)
            value = value * 10 + (*p - '0');
    if (end)
        *end = p;
    // The negative side reaches one further: "-2147483648" is exact, and anything lower is held
    // there.
    if (negative)
        return value > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int parse_date(const char *text, int *month, int *day)
{
    // Two numbers with a '/' straight after the first, as scanf's "%d/%d" reads them.
    const char *end;
    int m = text_to_int(text, &end);
    bool read = end != text && *end == '/';
    int d = 0;
    if (read) {
        const char *day_text = end + 1;
        d = text_to_int(day_text, &end);
        read = end != day_text;
    }
    if (!read) {
        fprintf(stderr, "%s: bad date: %s...format is \"mm/dd\"\n", progname(), text);
        return -1;
    }
    if (m < 1 || m > 12) {
        fprintf(stderr, "%s: bad month in date: %s\n", progname(), text);
        return -1;
    }
    if (!valid_date(m, d)) {
        fprintf(stderr, "%s: bad day in date: %s\n", progname(), text);
        return -1;
    }
    *month = m;
    *day = d;
    return 0;
}
