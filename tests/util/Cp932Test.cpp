/*
 * Checks the conversions between UTF-8 and code page 932 in both directions, the test for
 * well-formed UTF-8 and the recognition of encoding names. Tables pair input bytes with expected
 * bytes. Neither conversion fails on bad input: it puts "?" in its place, and the tables fix how
 * many.
 */
#include "util/Cp932.h"

#include <gtest/gtest.h>

namespace {

struct Conversion {
    const char* name;
    std::string from;
    std::string to;
};

TEST(Utf8ToCp932, ConvertsAndReplacesBadCharacters)
{
    const Conversion cases[] = {
        {"ascii", "UART0 115200", "UART0 115200"},
        {"empty", "", ""},
        {"kanji", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\x93\xFA\x96\x7B\x8C\xEA"},
        {"half-width kana", "\xEF\xBD\xB1", "\xB1"},
        {"unmappable emoji", "a\xF0\x9F\x98\x80" "b", "a?b"},
        {"two unmappable", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81", "??"},
        {"stray continuation byte", "a\x80" "b", "a?b"},
        {"invalid byte", "\xFF", "?"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"truncated at end", "x\xE6\x97", "x??"},
        {"bad then good", "\xFF\xE6\x97\xA5", "?\x93\xFA"},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(Utf8ToCp932(c.from), c.to) << c.name;
}

TEST(Utf8ToCp932, LongTextCrossesTheBuffer)
{
    std::string utf8, cp932;
    // 1500 bytes go in and 1000 come out, so a character split or lost between two portions would
    // show.
    for (int i = 0; i < 500; ++i) {
        utf8 += "\xE6\x97\xA5";
        cp932 += "\x93\xFA";
    }
    EXPECT_EQ(Utf8ToCp932(utf8), cp932);
}

TEST(Cp932ToUtf8, ConvertsAndAlwaysAnswersWellFormedUtf8)
{
    // An undefined pair such as 85 40 becomes one "?", while a lead byte without a valid trail
    // byte is replaced alone and the byte after it is kept.
    const Conversion cases[] = {
        {"ascii and backslash", "ID\\1 ~", "ID\\1 ~"},
        {"empty", "", ""},
        {"kanji", "\x93\xFA\x96\x7B\x8C\xEA", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"half-width kana", "\xB1", "\xEF\xBD\xB1"},
        {"control code", "a\x01" "b", "a\x01" "b"},
        {"undefined single bytes", "\x80\xA0\xFD\xFE\xFF", "?????"},
        {"undefined double-byte character", "\x85\x40" "a", "?a"},
        {"lead byte without trail byte", "\x82 a", "? a"},
        {"lead byte at the end", "a\x82", "a?"},
    };
    for (const Conversion& c : cases) {
        const std::string utf8 = Cp932ToUtf8(c.from);
        EXPECT_EQ(utf8, c.to) << c.name;
        EXPECT_TRUE(IsWellFormedUtf8(utf8)) << c.name;
    }
}

TEST(IsWellFormedUtf8, RefusesWhatUtf8ToCp932Replaces)
{
    EXPECT_TRUE(IsWellFormedUtf8(""));
    EXPECT_TRUE(IsWellFormedUtf8("ascii \xE6\x97\xA5 \xF0\x9F\x98\x80"));
    // Two half-width katakana of code page 932 that happen to form "\xC2\xB1".
    EXPECT_TRUE(IsWellFormedUtf8("\xC2\xB1"));
    // The last entry is a valid character of code page 932, but as UTF-8 it starts with a
    // continuation byte.
    for (const char* bad : {"\x80", "\xFF", "\xC0\xAF", "\xED\xA0\x80", "x\xE6\x97", "\x82\xA0"})
        EXPECT_FALSE(IsWellFormedUtf8(bad)) << bad;
}

TEST(IsCp932EncodingName, KnowsTheNamesOfShiftJisAndCodePage932)
{
    for (const char* name : {"Shift_JIS", "shift_jis", "SJIS", "x-sjis", "MS_Kanji", "csShiftJIS", "Windows-31J",
                             "CP932", "ms932", "windows-932"})
        EXPECT_TRUE(IsCp932EncodingName(name)) << name;
    // The whole name has to match, apart from case: a trailing blank or an extra digit is enough
    // to refuse it.
    for (const char* name : {"", "utf-8", "UTF-8", "EUC-JP", "ISO-2022-JP", "Shift_JIS ", "cp9320"})
        EXPECT_FALSE(IsCp932EncodingName(name)) << name;
}

} // namespace
