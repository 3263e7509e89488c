#include "util/Cp932.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8ToCp932, ConvertsAndReplacesBadCharacters)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp932;
    } const cases[] = {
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
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.name;
}

TEST(Utf8ToCp932, LongTextCrossesTheBuffer)
{
    std::string utf8, cp932;
    // 500 characters make 1500 bytes in and 1000 out, so a character damaged at a buffer edge
    // would break the comparison.
    for (int i = 0; i < 500; ++i) {
        utf8 += "\xE6\x97\xA5";
        cp932 += "\x93\xFA";
    }
    EXPECT_EQ(Utf8ToCp932(utf8), cp932);
}

} // namespace
