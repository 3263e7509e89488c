/*
 * Checks the clock calculation on default records: a test changes a few inputs, runs
 * ComputeClockTree and compares the frequencies it wrote back into the record. The order of the
 * calculation matters: PLL0 comes before PLL1, the dividers go by rising index, and the base
 * clocks follow both. A stage fed by a later one therefore works with the result of the previous
 * run. The last test covers the separate encoding of PLL0's M value.
 */
#include "lpc18/document/ClockArithmetic.h"
#include "lpc18/document/ClockRecord.h"

#include <gtest/gtest.h>

TEST(ClockArithmetic, BuiltInDefaultsGiveTheKnownTree)
{
    ClockRecord c;
    ComputeClockTree(c);
    EXPECT_EQ(c.pll0.outFreq, 480000000u);
    EXPECT_EQ(c.pll0.ccoFreq, 480000000u);
    EXPECT_EQ(c.pll1.outFreq, 96000000u);
    for (const IdivRecord& d : c.idiv)
        EXPECT_EQ(d.outFreq, 12000000u);
    for (int i = 0; i < ClockRecord::kOutClkCount; ++i)
        EXPECT_EQ(c.outClk[i].freq, i == 1 ? 480000000u : 12000000u) << "base clock " << i;
}

TEST(ClockArithmetic, Pll1TruncatesBeforeMultiplying)
{
    ClockRecord c;
    c.pll1.source = ClockSourceCrystal;
    c.extFreq = 25000000;
    ComputeClockTree(c);
    // 25000000 / 3 is cut to 8333333, and times 24 gives 199999992; multiplying first would give
    // 200000000.
    EXPECT_EQ(c.pll1.outFreq, 199999992u);
}

TEST(ClockArithmetic, UnknownSourcesAndZeroDivisorsGiveZero)
{
    ClockRecord c;
    for (int code : {5, 8, 10, 11, 17, -1})
        EXPECT_EQ(GetClockSourceFrequency(c, code), 0u) << code;
    c.idiv[0].divider = 0;
    // Taken as unsigned, -4 is 4294967292, so 12000000 divided by it truncates to 0; the zero
    // divider above has to be caught before the division.
    c.idiv[1].divider = -4;
    c.pll1.n = 0;
    c.outClk[3].source = 17;
    ComputeClockTree(c);
    EXPECT_EQ(c.idiv[0].outFreq, 0u);
    EXPECT_EQ(c.idiv[1].outFreq, 0u);
    EXPECT_EQ(c.pll1.outFreq, 0u);
    EXPECT_EQ(c.outClk[3].freq, 0u);
}

// The record keeps a divider's unsigned 32-bit number in an int: a stored
// -1 divides by 4294967295, as the divider page reads the same edit text.
TEST(ClockArithmetic, DividersAreUnsigned32BitNumbers)
{
    // PLL0 gives 2 * 200 * 12 MHz = 4800000000 here, which needs more than 32 bits. Divided by
    // 2147483648 it truncates to 2, and by 4294967295 to 1.
    const struct {
        int stored;
        std::uint64_t output;
    } cases[] = {
        {1, 4800000000u},
        {3, 1600000000u},
        {2147483647, 2},
        {static_cast<int>(2147483648u), 2},
        {-1, 1},
        {0, 0},
    };
    for (const auto& k : cases) {
        ClockRecord c;
        c.pll0.m = 200;                       // 4.8 GHz
        c.idiv[0].source = ClockSourcePll0;
        c.idiv[0].divider = k.stored;
        c.outClk[4].source = ClockSourceIdivA;
        ComputeClockTree(c);
        EXPECT_EQ(c.idiv[0].outFreq, k.output) << k.stored;
        EXPECT_EQ(c.outClk[4].freq, k.output) << k.stored;
    }
}

TEST(ClockArithmetic, DividersChainInOrder)
{
    ClockRecord c;
    c.idiv[1].source = ClockSourceIdivA;  // sees A's new value
    c.idiv[1].divider = 2;
    c.idiv[2].source = ClockSourceIdivD;  // sees D's previous value
    c.idiv[0].divider = 3;
    ComputeClockTree(c);
    EXPECT_EQ(c.idiv[1].outFreq, 2000000u);
    EXPECT_EQ(c.idiv[2].outFreq, 0u);
    ComputeClockTree(c);
    EXPECT_EQ(c.idiv[2].outFreq, 12000000u);
}

TEST(ClockArithmetic, Pll0FedByPll1SeesItsPreviousOutput)
{
    ClockRecord c;
    c.pll0.source = ClockSourcePll1;
    c.pll0.m = 1;
    c.outClk[0].source = ClockSourcePll1;
    ComputeClockTree(c);
    EXPECT_EQ(c.pll0.outFreq, 0u);
    EXPECT_EQ(c.outClk[0].freq, 96000000u);  // base clocks see the new PLL output
    ComputeClockTree(c);
    EXPECT_EQ(c.pll0.inFreq, 96000000u);
    EXPECT_EQ(c.pll0.outFreq, 192000000u);
}

// The word packs seli << 22, selp << 17 and mdec: for M 20 that is 0x06000000 + 0x00160000 +
// 0x7FFA = 0x06167FFA. M 0 gives all ones instead.
TEST(ClockArithmetic, Pll0MDividerWorkedValues)
{
    struct Case { int m; std::uint32_t mdec; int selp; int seli; std::uint32_t word; };
    const Case cases[] = {
        {0, 0xFFFFFFFF, 1, 4, 0xFFFFFFFF},
        {1, 0x18003, 1, 4, 0x01038003},
        {3, 0x1, 2, 4, 0x01040001},
        {20, 0x7FFA, 11, 24, 0x06167FFA},
        {100, 0x1BDB, 31, 36, 0x093E1BDB},
        {32768, 0x2000, 31, 1, 0x007E2000},
    };
    for (const Case& k : cases) {
        Pll0MDivider d;
        EncodePll0MDivider(k.m, d);
        EXPECT_EQ(d.mdec, k.mdec) << "M " << k.m;
        EXPECT_EQ(d.selp, k.selp) << "M " << k.m;
        EXPECT_EQ(d.seli, k.seli) << "M " << k.m;
        EXPECT_EQ(Pll0MDividerWord(k.m), k.word) << "M " << k.m;
    }
    // M outside 0 to 32768 gets the mdec 0x4000.
    Pll0MDivider d;
    EncodePll0MDivider(32769, d);
    EXPECT_EQ(d.mdec, 0x4000u);
    EncodePll0MDivider(-5, d);
    EXPECT_EQ(d.mdec, 0x4000u);
}
