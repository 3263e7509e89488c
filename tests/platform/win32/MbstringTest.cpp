/*
 * Runs a table of character codes through the print test and the two case conversions and compares
 * the answers with code page 932, the Japanese double-byte set.
 */
#include "platform/win32/Mbstring.h"

#include <gtest/gtest.h>

namespace {

// A double-byte character is held as lead byte times 256 plus trail byte. A code without case, or
// an invalid one, expects itself back from both conversions.
struct MbcCase {
    unsigned int c;
    bool printable;
    unsigned int upper;
    unsigned int lower;
};

TEST(Mbstring, PrintableAndCaseOfCodePage932)
{
    // Entries sit at the edges of the ranges. Full-width capitals and small letters lie 0x21
    // apart: 0x8260 + 0x21 = 0x8281, and 0x829B, just past the last small letter, must stay
    // unchanged.
    const MbcCase cases[] = {
        {0x1F, false, 0x1F, 0x1F},              // control character
        {0x20, true, 0x20, 0x20},               // space
        {'a', true, 'A', 'a'},
        {'Z', true, 'Z', 'z'},
        {'#', true, '#', '#'},
        {0x7E, true, 0x7E, 0x7E},
        {0x7F, false, 0x7F, 0x7F},
        {0x80, false, 0x80, 0x80},
        {0x83, false, 0x83, 0x83},              // a lead byte alone
        {0xA0, false, 0xA0, 0xA0},
        {0xA1, true, 0xA1, 0xA1},               // half-width katakana
        {0xDF, true, 0xDF, 0xDF},
        {0xE0, false, 0xE0, 0xE0},
        {0x8341, true, 0x8341, 0x8341},         // katakana A
        {0x8260, true, 0x8260, 0x8281},         // full-width A
        {0x8279, true, 0x8279, 0x829A},         // full-width Z
        {0x8281, true, 0x8260, 0x8281},         // full-width a
        {0x829A, true, 0x8279, 0x829A},         // full-width z
        {0x829B, true, 0x829B, 0x829B},
        {0x889F, true, 0x889F, 0x889F},         // a kanji
        {0xFC40, true, 0xFC40, 0xFC40},
        {0x833F, false, 0x833F, 0x833F},        // invalid trail byte
        {0x837F, false, 0x837F, 0x837F},
        {0x83FD, false, 0x83FD, 0x83FD},
        {0xA041, false, 0xA041, 0xA041},        // not a lead byte
        {0xFFFFFF83u, false, 0xFFFFFF83u, 0xFFFFFF83u},  // a sign-extended byte
        {0xFFFFFFE1u, false, 0xFFFFFFE1u, 0xFFFFFFE1u},
        {0x18341, false, 0x18341, 0x18341},
    };
    for (const MbcCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.c);
        // Any nonzero result means printable, so it is reduced to a bool before the comparison.
        EXPECT_EQ(_ismbcprint(c.c) != 0, c.printable);
        EXPECT_EQ(_mbctoupper(c.c), c.upper);
        EXPECT_EQ(_mbctolower(c.c), c.lower);
    }
}

} // namespace
