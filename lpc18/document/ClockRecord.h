// The clock tree of the LPC18xx clock generation unit as the project holds it.
#pragma once

#include <cstdint>

// One PLL. The frequencies are results of the clock arithmetic.
struct PllRecord {
    bool enable = false;
    int source = 1;           // ClockSource
    int n = 3;                // pre-divider
    int m = 20;               // multiplier
    std::uint64_t inFreq = 0;
    std::uint64_t ccoFreq = 0;
    std::uint64_t outFreq = 0;
};

// One integer divider (IDIVA..IDIVE).
struct IdivRecord {
    bool use = true;
    int source = 1;           // ClockSource
    int divider = 1;          // the bits of an unsigned 32-bit number
    std::uint64_t outFreq = 0;
};

// One base clock; freq is its source's frequency.
struct OutClkRecord {
    bool use = true;
    int source = 1;           // ClockSource
    std::uint64_t freq = 0;
};

struct ClockRecord {
    static constexpr int kIdivCount = 5;
    static constexpr int kOutClkCount = 28;

    std::uint64_t ircFreq;
    bool use32k;
    std::uint64_t freq32k;
    bool useExt;
    std::uint64_t extFreq;
    int extBypass;
    bool useEnetRx;
    std::uint64_t enetRxFreq;
    bool useEnetTx;
    std::uint64_t enetTxFreq;
    bool useGp;
    std::uint64_t gpFreq;
    PllRecord pll0;
    PllRecord pll1;
    IdivRecord idiv[kIdivCount];
    OutClkRecord outClk[kOutClkCount];
    int emcDiv;

    ClockRecord() { Reset(); }
    // The built-in clock defaults; computed frequencies become 0.
    void Reset();
};
