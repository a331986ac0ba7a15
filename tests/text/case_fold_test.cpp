// Team names under Unicode's simple case folding: code points, UTF-8 text
// with invalid bytes and cut buffers, and name comparison, which must agree
// with comparing the folded texts. The table is checked against the installed
// CaseFolding.txt, code point by code point, when unicode-data is there.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "text/case_fold.h"

namespace
{

// The UTF-8 form of a code point, written out here rather than taken from the
// unit under test.
std::string utf8(char32_t c)
{
    std::string s;
    auto add = [&](char32_t v) { s += static_cast<char>(v); };
    if (c < 0x80) {
        add(c);
    } else if (c < 0x800) {
        add(0xC0 | c >> 6);
        add(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        add(0xE0 | c >> 12);
        add(0x80 | (c >> 6 & 0x3F));
        add(0x80 | (c & 0x3F));
    } else {
        add(0xF0 | c >> 18);
        add(0x80 | (c >> 12 & 0x3F));
        add(0x80 | (c >> 6 & 0x3F));
        add(0x80 | (c & 0x3F));
    }
    return s;
}

std::string folded(std::string_view text)
{
    int length = fold_text(text, nullptr, 0);
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    EXPECT_EQ(fold_text(text, out.data(), length + 1), length);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

TEST(CaseFold, CodePoints)
{
    struct fold_case_row {
        const char *name;
        char32_t c, expected;
    };
    // clang-format off
    const fold_case_row cases[] = {
        {"ASCII capital",                    U'A',     U'a'},
        {"ASCII small",                      U'z',     U'z'},
        {"before A",                         U'@',     U'@'},
        {"after Z",                          U'[',     U'['},
        {"Latin-1 E acute",                  0x00C9,   0x00E9},
        {"sharp s has no simple folding",    0x00DF,   0x00DF},
        {"capital sharp s (status S)",       0x1E9E,   0x00DF},
        {"Greek capital sigma",              0x03A3,   0x03C3},
        {"Greek final sigma",                0x03C2,   0x03C3},
        {"Cyrillic capital A",               0x0410,   0x0430},
        {"Cyrillic capital IO",              0x0401,   0x0451},
        {"capital I with dot: Turkic only",  0x0130,   0x0130},
        {"dotless small i",                  0x0131,   0x0131},
        {"Cherokee capital A folds to itself", 0x13A0, 0x13A0},
        {"Cherokee small A to its capital",  0xAB70,   0x13A0},
        {"Cherokee small YE",                0x13F8,   0x13F0},
        {"Kelvin sign to ASCII k",           0x212A,   U'k'},
        {"long s to ASCII s",                0x017F,   U's'},
        {"Ohm sign to omega",                0x2126,   0x03C9},
        {"Deseret, four bytes",              0x10400,  0x10428},
        {"the last folding (Adlam)",         0x1E921,  0x1E943},
        {"a surrogate",                      0xD800,   0xD800},
        {"the last code point",              0x10FFFF, 0x10FFFF},
        {"past the last code point",         0x110000, 0x110000},
    };
    // clang-format on
    for (const fold_case_row &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fold_case(c.c), c.expected);
    }
}

// Texts and their folded forms; invalid bytes stay as they are, and a cut or
// malformed sequence does not swallow the ASCII after it.
const struct text_case {
    const char *name;
    std::string text, expected;
} TEXTS[] = {
    {"empty", "", ""},
    {"ASCII", "Boston BRUINS 1995", "boston bruins 1995"},
    {"a NUL byte", std::string("A\0B", 3), std::string("a\0b", 3)},
    {"Latin-1", "MONTRÉAL", "montréal"},
    {"sharp s stays", "STRAßE", "straße"},
    {"capital sharp s", "STRAẞE", "straße"},
    {"Greek, final sigma", "ΣΊΣΥΦΟΣ σίσυφος", "σίσυφοσ σίσυφοσ"},
    {"Cyrillic", "МОСКВА", "москва"},
    {"Turkish dotted I", "İSTANBUL", "İstanbul"},
    {"Cherokee", "ꮳꮃꭹ", "ᏣᎳᎩ"},
    {"shorter: Kelvin sign", "\u212A", "k"},
    {"longer: A with stroke", "\u023A", "\u2C65"},
    {"stray continuation bytes", "A\x80Z\xBF", "a\x80z\xBF"},
    {"a cut sequence before ASCII", "\xE2\x84Q", "\xE2\x84q"},
    {"a cut sequence at the end", "Q\xC3", "q\xC3"},
    {"two lead bytes", "\xC3\xC3\x89", "\xC3\xC3\xA9"},
    {"overlong forms", "\xC0\x81\xE0\x80\x81\xF0\x80\x80\x81",
     "\xC0\x81\xE0\x80\x81\xF0\x80\x80\x81"},
    {"a surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
    {"past U+10FFFF", "\xF4\x90\x80\x80\xF5\x80", "\xF4\x90\x80\x80\xF5\x80"},
    {"bytes that are never UTF-8", "\xFE\xFF", "\xFE\xFF"},
};

TEST(CaseFold, Texts)
{
    for (const text_case &c : TEXTS) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(folded(c.text), c.expected);
        EXPECT_EQ(folded(c.expected), c.expected); // folding twice changes nothing
    }
}

// A buffer too small takes the whole characters that fit and a 0, writes
// nothing past its size, and the result is still the whole length.
TEST(CaseFold, TextInASmallBuffer)
{
    struct cut_case {
        std::string text;
        int size;
        std::string expected;
    };
    // "MONTRÉAL" folds to 9 bytes: é takes bytes 6 and 7.
    const cut_case cases[] = {
        {"MONTRÉAL", 1, ""},           {"MONTRÉAL", 6, "montr"},   {"MONTRÉAL", 7, "montr"},
        {"MONTRÉAL", 8, "montré"},     {"MONTRÉAL", 9, "montréa"}, {"MONTRÉAL", 10, "montréal"},
        {"\u023A\u023A", 4, "\u2C65"}, {"\u023A\u023A", 3, ""},    {"Q\xC3", 2, "q"},
    };
    for (const cut_case &c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.size));
        char out[16];
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(fold_text(c.text, out, c.size), static_cast<int>(folded(c.text).size()));
        EXPECT_STREQ(out, c.expected.c_str());
        for (std::size_t k = static_cast<std::size_t>(c.size); k < sizeof out; k++)
            EXPECT_EQ(out[k], '#') << "written past the buffer at " << k;
    }
    char untouched = '#';
    EXPECT_EQ(fold_text("MONTRÉAL", &untouched, 0), 9);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(fold_text("MONTRÉAL", nullptr, 0), 9);
}

TEST(CaseFold, SameName)
{
    struct name_case {
        std::string a, b;
        bool same;
    };
    const name_case cases[] = {
        {"bos", "BOS", true},
        {"", "", true},
        {"", "a", false},
        {"Boston", "Bosto", false},
        {"New York", "New York Rangers", false},
        {"a@", "A`", false}, // '@' and '`' are A and a less one
        {"MONTRÉAL", "montréal", true},
        {"MONTREAL", "montréal", false},
        {"STRASSE", "straße", false},
        {"STRAẞE", "Straße", true},
        {"ΣΊΣΥΦΟΣ", "σίσυφος", true},
        {"МОСКВА Динамо", "москва ДИНАМО", true},
        {"İSTANBUL", "istanbul", false},
        {"ISTANBUL", "ıstanbul", false},
        {"ᏣᎳᎩ", "ꮳꮃꭹ", true},
        {"\u212Aings", "KINGS", true},
        {"KINGS", "\u212Aings", true},
        {"\u017Fharks", "Sharks", true},
        {"Mo\xC3", "MO\xC3", true},
        {"\xC3", "\xE3", false},
        {"\xC3\x89", "\xC3", false},
        {"\xC9", "É", false},
        {"\xC0\xA9", ")", false},
        {"\xE2\x84Q", "\xE2\x84q", true},
        // Long texts, alike in their first bytes and then not, or in a
        // character that their first 8 bytes cut.
        {"Frostburg Polar Bears", "Frostburg Polar Bears", true},
        {"Frostburg Polar Bears", "Frostburg POLAR BEARS", true},
        {"Frostburg Polar Bear", "Frostburg Polar Bears", false},
        {"Frostburg Polar Bearz", "Frostburg Polar Bears", false},
        {"Abcdefg\xC3\xA9", "Abcdefg\xC3\x89", true},
        {"Abcdefg\xC3X", "Abcdefg\xC3\xA9", false},
        {"Abcdefg\xC3", "Abcdefg\xC3\xA9", false},
        {"Abcdef\xF0\x90\x90\x80", "Abcdef\xF0\x90\x90\xA8", true},
        {"Abcdefgh\xE2\x84\xAAings", "Abcdefgh\xE2\x84\xAAINGS", true},
        {"Abcdefg\xE2\x84\xAA", "ABCDEFGk", true},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(same_name(c.a, c.b), c.same);
        EXPECT_EQ(same_name(c.b, c.a), c.same);
        EXPECT_EQ(folded(c.a) == folded(c.b), c.same);
    }
}

// Two texts are the same name exactly when their folded forms are equal bytes,
// for every pair of the texts above, including those whose bytes are invalid.
TEST(CaseFold, SameNameIsEqualFoldedText)
{
    std::vector<std::string> texts;
    for (const text_case &c : TEXTS) {
        texts.push_back(c.text);
        texts.push_back(c.expected);
        texts.push_back(c.text + "x");
        texts.push_back("X" + c.text);
    }
    for (const std::string &a : texts)
        for (const std::string &b : texts)
            EXPECT_EQ(same_name(a, b), folded(a) == folded(b)) << a << " / " << b;
}

// Every code point read from its UTF-8 form folds as fold_case says, from the
// one-byte forms to the four-byte ones.
TEST(CaseFold, EveryCodePointAsText)
{
    int faults = 0;
    for (char32_t c = 0; c <= 0x10FFFF && faults < 10; c++) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string text = utf8(c);
        std::string expected = utf8(fold_case(c));
        if (folded(text) != expected || !same_name(text, expected) ||
            same_name(text, expected + "x")) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
            faults++;
        }
    }
}

// The compiled table is Unicode's: every code point folds as the C and S lines
// of the installed CaseFolding.txt say, and to itself when they do not name it.
TEST(CaseFold, TableIsUnicodes)
{
    std::ifstream in(CASE_FOLDING_TXT);
    if (!in)
        GTEST_SKIP() << CASE_FOLDING_TXT << " is not installed (Debian package unicode-data)";
    std::vector<char32_t> expected(0x110000);
    for (char32_t c = 0; c < expected.size(); c++)
        expected[c] = c;
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        unsigned code = 0;
        char status = 0;
        unsigned mapping = 0;
        if (line.empty() || line[0] == '#' ||
            std::sscanf(line.c_str(), "%x; %c; %x;", &code, &status, &mapping) != 3)
            continue;
        if (status == 'C' || status == 'S') {
            expected[code] = mapping;
            lines++;
        }
    }
    EXPECT_GT(lines, 1000);
    int faults = 0;
    for (char32_t c = 0; c < expected.size() && faults < 10; c++) {
        if (fold_case(c) != expected[c]) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " folds to U+"
                          << static_cast<unsigned>(fold_case(c)) << ", not U+"
                          << static_cast<unsigned>(expected[c]);
            faults++;
        }
    }
}

} // namespace
