#include "options/number.h"

#include <climits>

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
    for (; *p >= '0' && *p <= '9'; p++)
        if (value <= INT_MAX)
            value = value * 10 + (*p - '0');
    if (end)
        *end = p;
    if (negative)
        return value > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
