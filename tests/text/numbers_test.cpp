// The digits and dates every report writes, and the bounded text its lines are
// built in, against what printf and snprintf write for the same values.
#include <climits>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "text/bounded_text.h"
#include "text/numbers.h"

// Runs tables of edge values through the writers and checks both the characters and the returned
// end or length. Numbers are held to text the two helpers format at run time, dates to literals.
// Bounded text goes through text_into, the add calls and end_text in that order before its buffer
// is read, first with room to spare, then with too little.
static std::string printed(long long value)
{
    char text[64];
    snprintf(text, sizeof text, "%lld", value);
    return text;
}

// The width counts the minus sign, so -5 in 4 gives "-005".
static std::string zero_padded(long long value, int width)
{
    char text[64];
    snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

TEST(Numbers, WrittenAsPrintfWritesThem)
{
    // Values sit on both sides of a change in digit count; LLONG_MIN has no positive counterpart
    // in long long.
    const long long values[] = {0,   7,   9,     10,      11,      99,        100,
                                101, 999, 1000,  1995,    9999,    10000,     -1,
                                -5,  -42, -1000, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN};
    for (long long v : values) {
        char text[NUMBER_TEXT_SIZE];
        char *end = write_number(text, v);
        EXPECT_EQ(text, printed(v)) << v;
        EXPECT_EQ(*end, '\0');
        EXPECT_EQ(end - text, static_cast<long>(printed(v).size()));
        // A width is a minimum: 1995 in 2 keeps its four digits.
        for (int width : {1, 2, 4}) {
            char padded[NUMBER_TEXT_SIZE];
            char *padded_end = write_padded(padded, v, width);
            EXPECT_EQ(padded, zero_padded(v, width)) << v << " in " << width;
            EXPECT_EQ(*padded_end, '\0');
        }
    }
}

TEST(Numbers, Dates)
{
    struct row {
        long long year;
        int month, day;
        char separator;
        const char *text;
    };
    // A '\0' separator writes none, and a year past four digits widens the text: 12345 gives
    // "123450607".
    const row rows[] = {
        {1995, 1, 20, '-', "1995-01-20"}, {2027, 12, 31, '\0', "20271231"},
        {7, 3, 4, '-', "0007-03-04"},     {-5, 1, 1, '-', "-005-01-01"},
        {12345, 6, 7, '\0', "123450607"},
    };
    for (const row &r : rows) {
        char text[ISO_DATE_SIZE];
        write_date(text, r.year, r.month, r.day, r.separator);
        EXPECT_STREQ(text, r.text);
    }
}

TEST(BoundedText, PadsAsPrintfAndCutsAsSnprintf)
{
    struct row {
        const char *text;
        int width;
    };
    // A negative width pads on the right, and a short one cuts nothing.
    const row rows[] = {{"bos", 3}, {"ny", 3}, {"ny", -3}, {"", 4}, {"long", 2}, {"long", -2}};
    for (const row &r : rows) {
        char want[16];
        snprintf(want, sizeof want, "%*s", r.width, r.text);
        char buf[16];
        bounded_text out = text_into(buf, sizeof buf);
        add_text(out, r.text, r.width);
        EXPECT_EQ(end_text(out), static_cast<int>(strlen(want)));
        EXPECT_STREQ(buf, want) << r.text << " in " << r.width;
    }
    // What does not fit is dropped, the end mark kept, as snprintf does.
    char small[6];
    // Six bytes hold five characters: "ab" in 4 takes four, '@' the fifth. end_text gives the
    // length kept, not the length wanted.
    bounded_text out = text_into(small, sizeof small);
    add_text(out, "ab", 4);
    add_char(out, '@');
    add_number(out, -123);
    add_chars(out, '-', 9);
    EXPECT_EQ(end_text(out), 5);
    EXPECT_STREQ(small, "  ab@");
    char one[1];
    bounded_text none = text_into(one, sizeof one);
    add_text(none, "x", -3);
    add_number(none, 5);
    EXPECT_EQ(end_text(none), 0);
    EXPECT_STREQ(one, "");
}
