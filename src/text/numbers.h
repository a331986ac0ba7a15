// Numbers and dates written as digits into a buffer, the one way every report
// writes them: as printf's "%lld" and "%0*lld" would, without a call of the
// printf family for each. Each writer ends the text with its end mark and
// returns where that mark is, so a text goes on from there. Header only.
#pragma once

// The most bytes a number of the writers below takes, its end mark included:
// a sign and the 19 digits of the widest long long.
constexpr int NUMBER_TEXT_SIZE = 21;

// value in decimal, with a minus sign when negative: "%lld".
inline char *write_number(char *out, long long value)
{
    unsigned long long v = static_cast<unsigned long long>(value);
    if (value < 0) {
        *out++ = '-';
        v = 0 - v;
    }
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0)
        *out++ = digits[--n];
    *out = '\0';
    return out;
}

// value in at least width characters, zeros after the sign in front: "%0*lld".
inline char *write_padded(char *out, long long value, int width)
{
    unsigned long long v = static_cast<unsigned long long>(value);
    if (value < 0) {
        *out++ = '-';
        v = 0 - v;
        width--;
    }
    int n = 1;
    for (unsigned long long rest = v / 10; rest != 0; rest /= 10)
        n++;
    for (; width > n; width--)
        *out++ = '0';
    for (int i = n - 1; i >= 0; i--, v /= 10)
        out[i] = static_cast<char>('0' + v % 10);
    out[n] = '\0';
    return out + n;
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
