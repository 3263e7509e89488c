// Pins and GPIO ports. Every pin word is the image of one system control unit
// register (SFSP, SFSCLK, SFSUSB, SFSI2C0).
#pragma once

#include <cstdint>

struct GpioPortRecord {
    std::uint32_t dir = 0;    // bit n set: pin n is an output
    std::uint32_t port = 0;   // initial output levels
};

struct SfsPinBlock {
    static constexpr int kPorts = 16;
    static constexpr int kPinsPerPort = 21;
    static constexpr int kClkPins = 4;

    std::uint32_t pins[kPorts][kPinsPerPort] = {};  // P0..PF, pins 0-20
    std::uint32_t clk[kClkPins] = {};               // CLK0..CLK3
    std::uint32_t usb = 0;                          // low byte used
    std::uint32_t i2c0 = 0;                         // SCL bits 0-7, SDA bits 8-15
};

struct IoRecord {
    static constexpr int kGpioPorts = 8;

    GpioPortRecord gpio[kGpioPorts];
    SfsPinBlock sfs;

    // Zeroes the GPIO bits and every pin word but the CLK words.
    void Reset();
    // Zeroes the port pin words, the SFSUSB and the SFSI2C0 word only.
    void ClearPinWords();
};
