// UTF-8 text as a report pads it: the length of a character's encoding and
// the columns a text takes, by a table of texts.
#include <gtest/gtest.h>
#include <string_view>

#include "text/utf8.h"

TEST(Utf8, LengthOfTheFirstCharacter)
{
    struct row {
        std::string_view text;
        std::size_t length;
    };
    const row rows[] = {
        {"", 0},
        {"a", 1},
        {"\xc3\xa9t\xc3\xa9", 2}, // é
        {"\xe6\x9d\xb1", 3},      // 東
        {"\xf0\x9f\x8f\x92", 4},  // 🏒
        {"\xc3", 0},              // cut short
        {"\x80", 0},              // a stray continuation byte
        {"\xc0\xaf", 0},          // an overlong form
        {"\xed\xa0\x80", 0},      // a surrogate
        {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
    };
    for (const row &r : rows)
        EXPECT_EQ(utf8_length(r.text), r.length) << r.text;
}

TEST(Utf8, ColumnsShown)
{
    struct row {
        std::string_view text;
        int columns;
    };
    const row rows[] = {
        {"", 0},
        {"Boston Harbour", 14},
        {"Montr\xc3\xa9"
         "al",
         8},
        {"Que\xcc\x81"
         "bec",
         6},                                                     // e and a combining acute accent
        {"\xe6\x9d\xb1\xe4\xba\xac", 4},                         // 東京: two columns each
        {"\xef\xbc\xa1", 2},                                     // a full-width A
        {"\xf0\x9f\x8f\x92", 2},                                 // 🏒
        {"\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0", 6}, // Москва
        {"a\xff"
         "b",
         3},                   // an invalid byte shows as one character
        {"x\xe2\x80\x8by", 2}, // a zero-width space
    };
    for (const row &r : rows)
        EXPECT_EQ(display_width(r.text), r.columns) << r.text;
    EXPECT_EQ(padding_for("Montr\xc3\xa9"
                          "al",
                          14),
              6);
    EXPECT_EQ(padding_for("Boston Harbour Bruins", 14), 0);
}
