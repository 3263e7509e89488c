/*
 * Checks how CLpc18Configs moves between its built-in values and the defaults of a chip
 * description. A test usually loads one chip section into the fixture's settings, builds a configs
 * object over them, calls ApplyDescription and compares fields. LoadDescription has to come before
 * ApplyDescription, which takes its values from the settings it is handed. The pin tests care
 * about which bits of a word survive, the later ones about what Reset puts back, what it leaves
 * alone, and how repeated or null descriptions are treated.
 */
#include "tests/lpc18/ConfigsFixture.h"

#include "lpc18/document/Lpc18IOSettings.h"

#include <cstdint>

namespace {

class ConfigsTest : public ConfigsFixture {
protected:
    // The 7-bit electrical default of a pin type, placed in bits 3-9.
    std::uint32_t ModeBits(const char* type) const
    {
        // The shift by 3 lifts the mode above the function number in bits 0-2. A zero mode would
        // make an expected word look the same whether or not the mode had been applied, so it is
        // reported here and not left to weaken the comparisons.
        const std::uint32_t mode = GetDefaultPinMode(settings.ioSettings.FindPinMode(type));
        EXPECT_NE(mode, 0u) << type << ": the fixture should give the type a non-zero default";
        return mode << 3;
    }
};

TEST_F(ConfigsTest, ConstructionGivesBuiltInValuesAndKeepsTheDescription)
{
    CLpc18Configs configs(&settings);
    EXPECT_EQ(configs.settings, &settings);
    EXPECT_EQ(configs.core.preemptionBits, 8);
    EXPECT_EQ(configs.core.exceptions.size(), 6u);
    EXPECT_EQ(configs.clock.extFreq, 25000000u);
    EXPECT_EQ(configs.clock.pll1.m, 24);
    EXPECT_EQ(configs.io.sfs.pins[15][20], 0u);
    EXPECT_EQ(configs.io.sfs.clk[3], 0u);
    EXPECT_EQ(configs.io.gpio[7].dir, 0u);
    EXPECT_TRUE(configs.uarts.empty());
    EXPECT_TRUE(configs.ethers.empty());
    EXPECT_EQ(configs.dspLog.mode, 1);
    EXPECT_EQ(configs.dspLog.timerCount, 0);
    EXPECT_FALSE(configs.vlan);
}

TEST_F(ConfigsTest, ApplyDescriptionTakesEveryDefaultOfTheDescription)
{
    LoadDescription("TESTCHIP");
    // Built over a different settings object, so the pointer check below proves that
    // ApplyDescription also rebinds the configs to the description it was given.
    CLpc18Settings other;
    CLpc18Configs configs(&other);
    configs.ApplyDescription(&settings);

    EXPECT_EQ(configs.settings, &settings);
    EXPECT_EQ(configs.core.preemptionBits, 4);
    EXPECT_TRUE(configs.core.sleepMode);
    EXPECT_EQ(configs.core.systickLevel, 192);
    EXPECT_EQ(configs.core.intNoMax, 68);
    EXPECT_EQ(configs.clock.extFreq, 12000000u);
    EXPECT_EQ(configs.clock.pll1.m, 15);

    ASSERT_EQ(configs.uarts.size(), 2u);
    EXPECT_EQ(configs.uarts[0].deviceId, "DID_UART0");
    EXPECT_EQ(configs.uarts[0].intLevel, 160);
    EXPECT_EQ(configs.uarts[1].deviceId, "DID_UART1");
    EXPECT_EQ(configs.uarts[1].intLevel, 224);

    ASSERT_EQ(configs.ethers.size(), 1u);
    EXPECT_EQ(configs.ethers[0].name, "Ethernet0");
    EXPECT_EQ(configs.ethers[0].intLevel, 160);
    EXPECT_EQ(configs.ethers[0].mii, 1);

    EXPECT_EQ(configs.dspLog.timerCount, 4);
    EXPECT_EQ(configs.dspLog.name, "DSPLOG");
    EXPECT_EQ(configs.dspLog.timer, 3);
    EXPECT_EQ(configs.dspLog.bufferCount, 256);
    EXPECT_TRUE(configs.vlan);
}

TEST_F(ConfigsTest, PinDefaultsChangeOnlyTheBitsTheDescriptionNames)
{
    LoadDescription("TESTCHIP");
    CLpc18Configs configs(&settings);
    // Every field starts with a recognisable value: bits 10-31 all set, 0x55 in the mode bits 3-9
    // and 5 in the function bits 0-2, together 0xFFFFFEAD. Whatever ApplyDescription leaves alone
    // can then be told from what it writes.
    const std::uint32_t preset = 0xFFFFFC00u | (0x55u << 3) | 5u;
    for (auto& port : configs.io.sfs.pins)
        for (std::uint32_t& word : port)
            word = preset;
    for (std::uint32_t& word : configs.io.sfs.clk)
        word = preset;
    // Both words start with ones in the bits of interest, so a bit that is merely or-ed in would
    // leave the old ones behind. The USB word must end as 0x15, bits 0, 2 and 4; the I2C word as
    // 0x810C, bits 2, 3, 8 and 15.
    configs.io.sfs.usb = 0xFF;
    configs.io.sfs.i2c0 = 0xFFFF;
    configs.ApplyDescription(&settings);

    const std::uint32_t high = 0xFFFFFC00u;
    // The expected words below are put together from three parts: the untouched high bits, the
    // mode and the function number. A 5 at the end means that the preset function survived.
    const auto& pins = configs.io.sfs.pins;
    // Function 3 from the combo, mode of NORMAL.
    EXPECT_EQ(pins[0][0], high | ModeBits("NORMAL") | 3u);
    // No function combo: bits 0-2 stay.
    EXPECT_EQ(pins[0][1], high | ModeBits("HIGHDRIVE") | 5u);
    // Function 0xF cut to 7; a type without pin mode keeps bits 3-9.
    EXPECT_EQ(pins[0][2], high | (0x55u << 3) | 7u);
    // Not described.
    EXPECT_EQ(pins[0][3], preset);
    // 22 pins described, 21 held.
    for (int i = 0; i < SfsPinBlock::kPinsPerPort; ++i)
        EXPECT_EQ(pins[1][i], high | ModeBits("NORMAL") | 5u) << i;
    // Port 3 is described but the chip counts two ports.
    EXPECT_EQ(pins[3][0], preset);

    const auto& clk = configs.io.sfs.clk;
    EXPECT_EQ(clk[0], high | ModeBits("HIGHSPEED") | 1u);
    EXPECT_EQ(clk[1], preset);  // no CFG_CLK1
    EXPECT_EQ(clk[2], high | ModeBits("HIGHSPEED") | 5u);
    EXPECT_EQ(clk[3], high | ModeBits("HIGHSPEED") | 5u);

    // AIM 1, no ESEA, EPD 1, EPWR 3 (lowest bit), VBUS 0; the word is rebuilt.
    EXPECT_EQ(configs.io.sfs.usb, 0x15u);
    // SCL: EHD 1, EZI checked, ZIF checked (bit 7 clear), no EFP;
    // SDA: no EHD, EZI unchecked, ZIF unchecked (bit 15 set), EFP 1.
    EXPECT_EQ(configs.io.sfs.i2c0, 0x810Cu);
}

TEST_F(ConfigsTest, PinDefaultsStopAtSixteenPorts)
{
    LoadDescription("WIDECHIP");
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    // The words start at zero here, so the whole word equals the mode bits. Port 3 is reached with
    // this chip, while TESTCHIP counts too few ports for it.
    EXPECT_EQ(configs.io.sfs.pins[3][0], ModeBits("NORMAL"));
    EXPECT_EQ(configs.io.sfs.pins[2][0], 0u);
    EXPECT_EQ(configs.io.sfs.pins[15][20], 0u);
}

TEST_F(ConfigsTest, ResetKeepsClkWordsAndDispatchTrace)
{
    LoadDescription("TESTCHIP");
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    configs.io.gpio[2] = {0x0F, 0x03};
    // Taken before the reset, and asserted to be non-zero together with a pin word. Otherwise a
    // kept word and a cleared word would both read 0 and the test could not tell them apart.
    const std::uint32_t clk0 = configs.io.sfs.clk[0];
    ASSERT_NE(clk0, 0u);
    ASSERT_NE(configs.io.sfs.pins[0][0], 0u);

    configs.Reset();
    EXPECT_EQ(configs.settings, &settings);
    EXPECT_EQ(configs.io.sfs.clk[0], clk0);
    EXPECT_EQ(configs.io.sfs.pins[0][0], 0u);
    EXPECT_EQ(configs.io.sfs.pins[1][20], 0u);
    EXPECT_EQ(configs.io.sfs.usb, 0u);
    EXPECT_EQ(configs.io.sfs.i2c0, 0u);
    EXPECT_EQ(configs.io.gpio[2].dir, 0u);
    EXPECT_EQ(configs.io.gpio[2].port, 0u);
    // The trace values still come from the description, whereas the core and clock values next to
    // them are back at the built-in ones.
    EXPECT_EQ(configs.dspLog.timerCount, 4);
    EXPECT_EQ(configs.dspLog.bufferCount, 256);
    EXPECT_EQ(configs.core.preemptionBits, 8);
    EXPECT_EQ(configs.core.intNoMax, 255);
    EXPECT_EQ(configs.clock.extFreq, 25000000u);
    EXPECT_TRUE(configs.uarts.empty());
    EXPECT_TRUE(configs.ethers.empty());
    EXPECT_FALSE(configs.vlan);
}

TEST_F(ConfigsTest, AChipWithoutPeripheralsLeavesListsEmptyAndKeepsTheTrace)
{
    LoadDescription("BARECHIP");
    CLpc18Configs configs(&settings);
    // Both values differ from what a fresh object or the description would give. The VLAN flag
    // must be overwritten with false, but the trace timer must stay at 2 because the chip
    // describes no trace.
    configs.vlan = true;
    configs.dspLog.timer = 2;
    configs.ApplyDescription(&settings);
    EXPECT_TRUE(configs.uarts.empty());
    EXPECT_TRUE(configs.ethers.empty());
    EXPECT_FALSE(configs.vlan);
    EXPECT_EQ(configs.dspLog.timer, 2);
    EXPECT_EQ(configs.core.preemptionBits, 4);
}

TEST_F(ConfigsTest, ApplyDescriptionAppendsBehindExistingRecords)
{
    LoadDescription("TESTCHIP");
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    // Marks a record of the first call. If the second call rebuilt the list, the mark would be
    // gone and the size would be 2, not 2 + 2 = 4.
    configs.uarts[1].deviceId = "MINE";
    configs.ApplyDescription(&settings);
    ASSERT_EQ(configs.uarts.size(), 4u);
    EXPECT_EQ(configs.uarts[1].deviceId, "MINE");
    EXPECT_EQ(configs.uarts[2].deviceId, "DID_UART0");
    EXPECT_EQ(configs.ethers.size(), 2u);
}

TEST_F(ConfigsTest, ANullDescriptionChangesNoValue)
{
    CLpc18Configs configs(&settings);
    // Null is accepted by both calls. The settings pointer still follows the argument and becomes
    // null, while the values stay as constructed.
    configs.ApplyDescription(nullptr);
    configs.ApplyPinDefaults(nullptr);
    EXPECT_EQ(configs.settings, nullptr);
    EXPECT_EQ(configs.core.preemptionBits, 8);
    EXPECT_TRUE(configs.uarts.empty());
}

} // namespace
