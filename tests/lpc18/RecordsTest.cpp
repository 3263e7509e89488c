/*
 * Pins down the values the configuration records hold after construction and after Reset(). Where
 * Reset() is tested, fields are first moved off their defaults, so one it skips shows up as a
 * leftover value. Every test builds its own records, so none depends on another.
 */
#include "lpc18/document/ClockRecord.h"
#include "lpc18/document/DspLogRecord.h"
#include "lpc18/document/EtherRecord.h"
#include "lpc18/document/IoRecord.h"
#include "lpc18/document/UartRecord.h"

#include <gtest/gtest.h>

TEST(Records, DefaultBaseClocks)
{
    ClockRecord c;
    for (int i = 0; i < ClockRecord::kOutClkCount; ++i) {
        // Outputs 1 and 21 to 24 start unused, but only output 1 has source 7; output 21, for
        // example, is off and still has source 1.
        const bool off = i == 1 || (i >= 21 && i <= 24);
        EXPECT_EQ(c.outClk[i].use, !off) << i;
        EXPECT_EQ(c.outClk[i].source, i == 1 ? 7 : 1) << i;
    }
    EXPECT_EQ(c.pll1.m, 24);
    EXPECT_EQ(c.pll0.m, 20);
    EXPECT_TRUE(c.useExt);
}

TEST(Records, ClockResetRestoresComputedAndEditedValues)
{
    ClockRecord c;
    c.pll0.outFreq = 5;
    c.emcDiv = 2;
    c.outClk[1].source = 1;
    c.Reset();
    EXPECT_EQ(c.pll0.outFreq, 0u);
    EXPECT_EQ(c.emcDiv, 1);
    EXPECT_EQ(c.outClk[1].source, 7);
}

TEST(Records, IoResetKeepsClkWords)
{
    IoRecord io{};
    io.sfs.clk[2] = 0x55;
    io.sfs.pins[15][20] = 1;
    io.sfs.usb = 3;
    io.sfs.i2c0 = 0x0808;
    io.gpio[7] = {0xFF, 0x0F};
    io.Reset();
    EXPECT_EQ(io.sfs.clk[2], 0x55u);
    EXPECT_EQ(io.sfs.pins[15][20], 0u);
    EXPECT_EQ(io.sfs.usb, 0u);
    EXPECT_EQ(io.sfs.i2c0, 0u);
    EXPECT_EQ(io.gpio[7].dir, 0u);
    EXPECT_EQ(io.gpio[7].port, 0u);

    // ClearPinWords() is narrower than Reset(): dir must survive it, while clk[2] still carries
    // the 0x55 set before both calls.
    io.gpio[0].dir = 1;
    io.sfs.pins[0][0] = 2;
    io.ClearPinWords();
    EXPECT_EQ(io.gpio[0].dir, 1u);
    EXPECT_EQ(io.sfs.pins[0][0], 0u);
    EXPECT_EQ(io.sfs.clk[2], 0x55u);
}

TEST(Records, UartDefaultsAndDeepCopy)
{
    UartRecord u;
    EXPECT_FALSE(u.use);
    EXPECT_EQ(u.intLevel, 224);
    EXPECT_EQ(u.xoff, 192);
    EXPECT_EQ(u.xon, 64);
    EXPECT_EQ(u.rxTrigger, 8);
    u.deviceId = "uart0";
    UartRecord copy = u;
    // Writing through the copy would alter u as well if both shared one text buffer.
    copy.deviceId[0] = 'X';
    EXPECT_EQ(u.deviceId, "uart0");
}

TEST(Records, EtherAndDspLogDefaults)
{
    EtherRecord e;
    EXPECT_EQ(e.intLevel, 224);
    EXPECT_EQ(e.phyId, 1);
    EXPECT_EQ(e.txBuffers, 2);
    EXPECT_EQ(e.rxBuffers, 4);
    DspLogRecord d;
    d.mode = 3;
    d.name = "DSPLOG";
    d.Reset();
    EXPECT_EQ(d.mode, 1);
    EXPECT_TRUE(d.name.empty());
}
