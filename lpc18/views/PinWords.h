// The bit rules of the pin and GPIO words that the pin configuration and
// GPIO forms edit. Every word is the image of one system control unit or
// GPIO register: SFSP and SFSCLK (MODE 0-2, EPD 3, EPUN 4, EHS 5, EZI 6,
// ZIF 7, EHD 8-9), SFSUSB (AIM 0, ESEA 1, EPD 2, EPWR 4, VBUS 5), SFSI2C0
// (SCL in bits 0-7, SDA in bits 8-15; EFP 0, EHD 2, EZI 3, ZIF 7 within each
// byte), GPIO direction and level words (bit n for pin n). Each setter
// changes only the bits it names.
#pragma once

#include <cstdint>

namespace PinWords {

// ------------------------------------------------------ SFSP and SFSCLK
// The pin function (MODE, bits 0-2).
constexpr std::uint32_t Function(std::uint32_t word) { return word & 7u; }
constexpr std::uint32_t WithFunction(std::uint32_t word, int mode)
{
    return (word & ~7u) | (static_cast<std::uint32_t>(mode) & 7u);
}

// The value the pin detail dialog edits: word bits 3-10 as an 8-bit number
// (bits 0-6 the electrical mode, bit 7 word bit 10, passed through).
constexpr std::uint8_t ModeValue(std::uint32_t word) { return static_cast<std::uint8_t>(word >> 3); }
// Word bits 3-9 := value bits 0-6; every other bit keeps its value.
constexpr std::uint32_t WithModeValue(std::uint32_t word, std::uint8_t value)
{
    return (word & ~0x3F8u) | ((static_cast<std::uint32_t>(value) << 3) & 0x3F8u);
}

// ------------------------------------- the pin detail dialog's value
// Pull resistors (bits 0-1: EPD, EPUN), slew rate (bit 2: EHS), input
// buffer (bit 3: EZI), input filter (bit 4: ZIF, set = filter off) and
// drive strength (bits 5-6: EHD). Bit 7 is never changed.
constexpr int Resistor(std::uint8_t value) { return value & 3; }
constexpr int SlewRate(std::uint8_t value) { return (value >> 2) & 1; }
constexpr bool InputBuffer(std::uint8_t value) { return (value & 0x08) != 0; }
constexpr bool InputFilter(std::uint8_t value) { return (value & 0x10) == 0; }
constexpr int DriveStrength(std::uint8_t value) { return (value >> 5) & 3; }

constexpr std::uint8_t WithField(std::uint8_t value, int shift, int mask, int field)
{
    return static_cast<std::uint8_t>((value & ~(mask << shift)) | ((field & mask) << shift));
}
constexpr std::uint8_t WithResistor(std::uint8_t value, int item) { return WithField(value, 0, 3, item); }
constexpr std::uint8_t WithSlewRate(std::uint8_t value, int item) { return WithField(value, 2, 1, item); }
constexpr std::uint8_t WithInputBuffer(std::uint8_t value, bool enabled) { return WithField(value, 3, 1, enabled); }
constexpr std::uint8_t WithInputFilter(std::uint8_t value, bool enabled) { return WithField(value, 4, 1, !enabled); }
constexpr std::uint8_t WithDriveStrength(std::uint8_t value, int item) { return WithField(value, 5, 3, item); }

// --------------------------------------------------------------- SFSUSB
enum UsbBit { UsbAim = 0, UsbEsea = 1, UsbEpd = 2, UsbEpwr = 4, UsbVbus = 5 };
// The bit of the word's low byte.
constexpr int UsbField(std::uint32_t word, int bit) { return static_cast<int>(((word & 0xFFu) >> bit) & 1u); }
// Bit := item AND 1 in a word built from 0.
constexpr std::uint32_t WithUsbField(std::uint32_t word, int bit, int item)
{
    return (word & ~(1u << bit)) | ((static_cast<std::uint32_t>(item) & 1u) << bit);
}

// -------------------------------------------------------------- SFSI2C0
enum I2cLine { I2cScl = 0, I2cSda = 1 };

// One line's byte of the word.
constexpr std::uint32_t I2cByte(std::uint32_t word, I2cLine line) { return (word >> (8 * line)) & 0xFFu; }
constexpr int I2cDrive(std::uint32_t word, I2cLine line) { return static_cast<int>((I2cByte(word, line) >> 2) & 1u); }
constexpr bool I2cReceiver(std::uint32_t word, I2cLine line) { return (I2cByte(word, line) & 0x08u) != 0; }
// The input filter is enabled while ZIF is 0.
constexpr bool I2cFilter(std::uint32_t word, I2cLine line) { return (I2cByte(word, line) & 0x80u) == 0; }
constexpr int I2cFilterTime(std::uint32_t word, I2cLine line) { return static_cast<int>(I2cByte(word, line) & 1u); }

// One line's byte placed in its half of a 16-bit word: EHD := drive AND 1,
// EZI := receiver, ZIF := not filter, EFP := filter time AND 1; every other
// bit of the byte is 0.
constexpr std::uint32_t I2cLineBits(I2cLine line, int drive, bool receiver, bool filter, int filterTime)
{
    const std::uint32_t byte = ((static_cast<std::uint32_t>(drive) & 1u) << 2) | (receiver ? 0x08u : 0u) |
                               (filter ? 0u : 0x80u) | (static_cast<std::uint32_t>(filterTime) & 1u);
    return byte << (8 * line);
}

// ------------------------------------------------------------------ GPIO
constexpr int Bit(std::uint32_t word, int n) { return static_cast<int>((word >> n) & 1u); }
constexpr std::uint32_t WithBit(std::uint32_t word, int n, bool set)
{
    return set ? word | (1u << n) : word & ~(1u << n);
}

} // namespace PinWords
