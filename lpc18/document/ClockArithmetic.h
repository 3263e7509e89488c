// Frequencies of the clock tree and the PLL0 M-divider encoding.
#pragma once

#include <cstdint>

struct ClockRecord;

// CLK_SEL codes of the clock generation unit.
enum ClockSource : int {
    ClockSource32k = 0,
    ClockSourceIrc = 1,
    ClockSourceEnetRx = 2,
    ClockSourceEnetTx = 3,
    ClockSourceGpClkIn = 4,
    ClockSourceCrystal = 6,
    ClockSourcePll0 = 7,
    ClockSourcePll1 = 9,
    ClockSourceIdivA = 12,
    ClockSourceIdivB = 13,
    ClockSourceIdivC = 14,
    ClockSourceIdivD = 15,
    ClockSourceIdivE = 16,
};

struct Pll0MDivider {
    std::uint32_t mdec = 0;
    int selp = 0;
    int seli = 0;
};

// The stored frequency of a source; 0 for a code that names none. Use and
// enable flags do not enter.
std::uint64_t GetClockSourceFrequency(const ClockRecord& clock, int source);
// A divider's output: the input over the divider, an unsigned 32-bit
// number (the record's int holds its bits: a stored -1 is 4294967295). A
// divider of 0 passes no clock.
std::uint64_t DividerOutput(std::uint64_t input, std::uint32_t divider);
// Divider outputs in order A..E.
void ComputeIdivFrequencies(ClockRecord& clock);
void ComputeOutClkFrequencies(ClockRecord& clock);
// PLL0, PLL1, dividers, base clocks, in this order, from the record's values.
void ComputeClockTree(ClockRecord& clock);
void EncodePll0MDivider(int m, Pll0MDivider& out);
// The CFG_LPC18_CLOCK_PLL0_MDIV word: MDEC | SELP << 17 | SELI << 22.
std::uint32_t Pll0MDividerWord(int m);
