/*
 * Zeroes the I/O values in place; the CLK words survive both methods.
 */
#include "lpc18/document/IoRecord.h"

void IoRecord::Reset()
{
    for (GpioPortRecord& g : gpio)
        g = GpioPortRecord{};
    ClearPinWords();
}

void IoRecord::ClearPinWords()
{
    for (auto& port : sfs.pins)
        for (std::uint32_t& w : port)
            w = 0;
    sfs.usb = 0;
    sfs.i2c0 = 0;
}
