/*
 * Runs tables of text through a hex check, a signed and an unsigned parser, and an integer
 * formatter. The parsers have no separate error result: text they reject gives 0, just as "0"
 * would. Decimal text counts up to its first non-digit, so "12abc" is 12, but prefixed hex must be
 * valid to the end, so "0x1G" is 0.
 */
#include "util/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(IsHexNumber, Table)
{
    // The prefix is optional here, so "1F" passes, but a bare "0x" has no digits and fails.
    struct Case {
        const char* text;
        bool hex;
    } const cases[] = {
        {"0x1F", true}, {"1F", true},  {"12", true},   {"0", true},      {"abcdefABCDEF", true},
        {"0x", false},  {"0X1F", false}, {"-1", false}, {"", false},     {"0x1G", false},
        {" 1", false},  {"0xx1", false}, {"\xC2\xB5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHexNumber(c.text), c.hex) << '"' << c.text << '"';
    EXPECT_FALSE(IsHexNumber(nullptr));
}

TEST(ParseNumberText, SignedTable)
{
    // A leading zero does not mean octal: "010" is 10. Values outside 32 bits give 0, not the
    // nearest limit.
    struct Case {
        const char* text;
        long value;
    } const cases[] = {
        {"0x7FFFFFFF", 2147483647}, {"0x80000000", 0}, {"-5", -5},     {"12abc", 12},
        {"0X10", 0},                {"010", 10},       {"", 0},        {" 42", 42},
        {"0x10", 16},               {"0x1G", 0},       {"0x", 0},      {"abc", 0},
        {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483648", -2147483647L - 1},
        {"-2147483649", 0},         {"+7", 7},         {"0x10 ", 0},   {"0xff", 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumberText(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseNumberText, UnsignedTable)
{
    // A minus sign gives 0, even after a space, instead of wrapping "-1" round to 4294967295.
    struct Case {
        const char* text;
        std::uint32_t value;
    } const cases[] = {
        {"0xFFFFFFFF", 0xFFFFFFFFu}, {"4294967295", 4294967295u}, {"4294967296", 0},
        {"0x100000000", 0},          {"0x20000000", 0x20000000u}, {"0x1G", 0},
        {"4096", 4096},              {"", 0},                     {"12abc", 12},
        {"-1", 0},                   {" -5", 0},                  {"-0", 0},
        {"+7", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseUnsignedNumberText(c.text), c.value) << '"' << c.text << '"';
}

TEST(IntToDecimalString, Table)
{
    struct Case {
        int value;
        const char* text;
    } const cases[] = {
        {0, "0"}, {-5, "-5"}, {7, "7"}, {1000000, "1000000"},
        {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntToDecimalString(c.value), c.text) << c.value;
}

} // namespace
