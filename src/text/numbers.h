// Numbers and dates written as digits into a buffer, the one way every report
// writes them: as printf's "%lld" and "%0*lld" would, without a call of the
// printf family for each. Each writer ends the text with its end mark and
// returns where that mark is, so a text goes on from there. Header only.
#pragma once

#include <cstddef>

// The most bytes a number of the writers below takes, its end mark included:
// a sign and the 19 digits of the widest long long.
constexpr int NUMBER_TEXT_SIZE = 21;

// The digits of v, last digit first, into digits; returns how many. Numbers
// of 32 bits, nearly all of them, are divided in 32 bits, which costs less.
inline int reversed_digits(char *digits, unsigned long long v)
{
    int n = 0;
    for (; v > 0xFFFFFFFFu; v /= 10)
        digits[n++] = static_cast<char>('0' + v % 10);
    auto u = static_cast<unsigned>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    return n;
}

// value in at least width characters, zeros after the sign in front: "%0*lld".
inline char *write_padded(char *out, long long value, int width)
{
    // The usual case, a number that fills its width: written in place from
    // its last digit.
    constexpr unsigned POWERS[] = {1,      10,      100,      1000,      10000,
                                   100000, 1000000, 10000000, 100000000, 1000000000};
    if (value >= 0 && width >= 1 && width <= 9 && value < POWERS[width]) {
        auto u = static_cast<unsigned>(value);
        for (int i = width - 1; i >= 0; i--, u /= 10)
            out[i] = static_cast<char>('0' + u % 10);
        out[width] = '\0';
        return out + width;
    }
    unsigned long long v = static_cast<unsigned long long>(value);
    if (value < 0) {
        *out++ = '-';
        v = 0 - v;
        width--;
    }
    char digits[20];
    int n = reversed_digits(digits, v);
    for (; width > n; width--)
        *out++ = '0';
    while (n > 0)
        *out++ = digits[--n];
    *out = '\0';
    return out;
}

// The two digits of each number 0 to 99, "00" to "99".
struct digit_pairs {
    char digits[200];
};
inline constexpr digit_pairs DIGIT_PAIRS = [] {
    digit_pairs pairs{};
    for (unsigned long n = 0; n < 100; n++) {
        pairs.digits[2 * n] = static_cast<char>('0' + n / 10);
        pairs.digits[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// write_number of a number not below 1000 or negative, out of line, so that
// write_number stays small where it is inlined.
[[gnu::noinline]] inline char *write_long_number(char *out, long long value)
{
    return write_padded(out, value, 1);
}

// value in decimal, with a minus sign when negative: "%lld". A number below
// 1000, as nearly every figure of a table is, is copied from the pairs of
// digits.
inline char *write_number(char *out, long long value)
{
    if (value < 0 || value >= 1000)
        return write_long_number(out, value);
    auto u = static_cast<unsigned>(value);
    if (u >= 100) {
        *out++ = static_cast<char>('0' + u / 100);
        u %= 100;
    } else if (u < 10) {
        *out++ = static_cast<char>('0' + u);
        *out = '\0';
        return out;
    }
    out[0] = DIGIT_PAIRS.digits[static_cast<std::size_t>(2 * u)];
    out[1] = DIGIT_PAIRS.digits[static_cast<std::size_t>(2 * u + 1)];
    out[2] = '\0';
    return out + 2;
}

// The most bytes a date of write_date takes, its end mark included.
constexpr int ISO_DATE_SIZE = NUMBER_TEXT_SIZE + sizeof "-12-31" - 1;

// A date as "YYYY-MM-DD", or "YYYYMMDD" when separator is '\0': the year in at
// least four digits, the month and the day in two ("%04lld-%02d-%02d").
inline char *write_date(char *out, long long year, int month, int day, char separator = '-')
{
    out = write_padded(out, year, 4);
    if (separator != '\0')
        *out++ = separator;
    out = write_padded(out, month, 2);
    if (separator != '\0')
        *out++ = separator;
    return write_padded(out, day, 2);
}
