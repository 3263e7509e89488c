// The bit rules of the pin and GPIO words: each edit changes only its own
// bits, with the register layouts of the system control unit.
#include "lpc18/views/PinWords.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace PinWords;

TEST(PinWordsTest, FunctionChangesOnlyModeBits)
{
    EXPECT_EQ(WithFunction(0xF2u, 5), 0xF5u);
    EXPECT_EQ(WithFunction(0xFFFFFFF8u, 7), 0xFFFFFFFFu);
    EXPECT_EQ(WithFunction(0xFFFFFFFFu, 0), 0xFFFFFFF8u);
    // An item value beyond the field keeps to bits 0-2.
    EXPECT_EQ(WithFunction(0x100u, 0x1D), 0x105u);
    EXPECT_EQ(Function(0xC3Au), 2u);
}

TEST(PinWordsTest, DetailValueIsWordBits3To10AndReplacesBits3To9)
{
    EXPECT_EQ(ModeValue(0xC3Au), 0x87);
    EXPECT_EQ(WithModeValue(0xC3Au, 0x92), 0xC92u);
    // Bit 7 of the value stands for word bit 10, which the dialog never
    // changes: the word keeps its own bit 10 either way.
    EXPECT_EQ(WithModeValue(0x0u, 0xFF), 0x3F8u);
    EXPECT_EQ(WithModeValue(0xFFFFFFFFu, 0x00), 0xFFFFFC07u);
}

TEST(PinWordsTest, DetailFieldsReadAndWriteTheirOwnBits)
{
    // 0x10: EPD 0, EPUN 0, EHS 0, EZI 0, ZIF 1 (filter off), EHD 0.
    EXPECT_EQ(Resistor(0x10), 0);
    EXPECT_FALSE(InputBuffer(0x10));
    EXPECT_FALSE(InputFilter(0x10));
    // 0x48: EZI 1, ZIF 0 (filter on), EHD 2; turning the filter off sets ZIF.
    EXPECT_TRUE(InputBuffer(0x48));
    EXPECT_TRUE(InputFilter(0x48));
    EXPECT_EQ(DriveStrength(0x48), 2);
    EXPECT_EQ(WithInputFilter(0x48, false), 0x58);

    struct Case {
        std::uint8_t (*set)(std::uint8_t, int);
        int field;
        std::uint8_t fromZero;
        std::uint8_t fromOnes;
    };
    const Case cases[] = {
        {WithResistor, 3, 0x03, 0xFF},      {WithResistor, 6, 0x02, 0xFE},
        {WithSlewRate, 1, 0x04, 0xFF},      {WithSlewRate, 2, 0x00, 0xFB},
        {WithDriveStrength, 3, 0x60, 0xFF}, {WithDriveStrength, 1, 0x20, 0xBF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.set(0x00, c.field), c.fromZero) << "field " << c.field;
        EXPECT_EQ(c.set(0xFF, c.field), c.fromOnes) << "field " << c.field;
    }
    EXPECT_EQ(WithInputBuffer(0x80, true), 0x88);
    EXPECT_EQ(WithInputBuffer(0xFF, false), 0xF7);
}

TEST(PinWordsTest, UsbWordRebuiltFromItsFiveOptionsDropsBit3)
{
    const int bits[] = {UsbAim, UsbEsea, UsbEpd, UsbEpwr, UsbVbus};
    std::uint32_t word = 0;
    for (int bit : bits)
        word = WithUsbField(word, bit, UsbField(0x3Fu, bit));
    EXPECT_EQ(word, 0x37u);
    EXPECT_EQ(UsbField(0x100u, UsbAim), 0);   // only the low byte counts
    EXPECT_EQ(WithUsbField(0x37u, UsbEpwr, 2), 0x27u);
}

TEST(PinWordsTest, I2cLinesUseTheSameBitsInTheirOwnByte)
{
    const std::uint32_t both = I2cLineBits(I2cScl, 1, true, true, 0) | I2cLineBits(I2cSda, 1, true, true, 0);
    EXPECT_EQ(both, 0x0C0Cu);
    EXPECT_EQ(I2cLineBits(I2cScl, 0, false, false, 1), 0x81u);
    EXPECT_EQ(I2cLineBits(I2cSda, 3, false, true, 2), 0x0400u);

    EXPECT_FALSE(I2cFilter(0x80u, I2cScl));
    EXPECT_TRUE(I2cFilter(0x80u, I2cSda));
    EXPECT_EQ(I2cDrive(0x0400u, I2cSda), 1);
    EXPECT_TRUE(I2cReceiver(0x0800u, I2cSda));
    EXPECT_FALSE(I2cReceiver(0x0800u, I2cScl));
    EXPECT_EQ(I2cFilterTime(0x0101u, I2cSda), 1);
}

TEST(PinWordsTest, GpioBits)
{
    EXPECT_EQ(WithBit(0u, 31, true), 0x80000000u);
    EXPECT_EQ(WithBit(0xFFFFFFFFu, 5, false), 0xFFFFFFDFu);
    EXPECT_EQ(Bit(0x80000000u, 31), 1);
    EXPECT_EQ(Bit(0x1u, 1), 0);
}

} // namespace
