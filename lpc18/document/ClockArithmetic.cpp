/*
 * Computes the clock tree in place in a ClockRecord and packs the PLL0 multiplier into its
 * register word. Each stage looks up its input by source code and reads the frequency stored
 * there, so a stage sees a new value only if its source was computed earlier. The PLL0 encoding is
 * independent of the record.
 */
#include "lpc18/document/ClockArithmetic.h"

#include "lpc18/document/ClockRecord.h"

std::uint64_t GetClockSourceFrequency(const ClockRecord& clock, int source)
{
    switch (source) {
    case ClockSource32k: return clock.freq32k;
    case ClockSourceIrc: return clock.ircFreq;
    case ClockSourceEnetRx: return clock.enetRxFreq;
    case ClockSourceEnetTx: return clock.enetTxFreq;
    case ClockSourceGpClkIn: return clock.gpFreq;
    case ClockSourceCrystal: return clock.extFreq;
    case ClockSourcePll0: return clock.pll0.outFreq;
    case ClockSourcePll1: return clock.pll1.outFreq;
    case ClockSourceIdivA:
    case ClockSourceIdivB:
    case ClockSourceIdivC:
    case ClockSourceIdivD:
    // The divider codes are consecutive, so code 14 gives index 2.
    case ClockSourceIdivE: return clock.idiv[source - ClockSourceIdivA].outFreq;
    default: return 0;
    }
}

// A PLL pre-divider read from a project file may be 0 or negative; such a
// stage passes no clock rather than faulting.
static std::uint64_t Divide(std::uint64_t freq, int divisor)
{
    return divisor > 0 ? freq / static_cast<std::uint64_t>(divisor) : 0;
}

std::uint64_t DividerOutput(std::uint64_t input, std::uint32_t divider)
{
    return divider != 0 ? input / divider : 0;
}

void ComputeIdivFrequencies(ClockRecord& clock)
{
    // A divider fed by a later one, or by itself, reads the output left by the previous run.
    for (IdivRecord& d : clock.idiv)
        d.outFreq = DividerOutput(GetClockSourceFrequency(clock, d.source), static_cast<std::uint32_t>(d.divider));
}

void ComputeOutClkFrequencies(ClockRecord& clock)
{
    for (OutClkRecord& o : clock.outClk)
        o.freq = GetClockSourceFrequency(clock, o.source);
}

void ComputeClockTree(ClockRecord& clock)
{
    // Multipliers wrap as unsigned 64-bit products, as the register values do.
    PllRecord& p0 = clock.pll0;
    p0.inFreq = GetClockSourceFrequency(clock, p0.source);
    p0.outFreq = p0.inFreq * (2 * static_cast<std::uint64_t>(static_cast<std::int64_t>(p0.m)));
    p0.ccoFreq = p0.outFreq;

    PllRecord& p1 = clock.pll1;
    p1.inFreq = GetClockSourceFrequency(clock, p1.source);
    // The division truncates before the multiplication: 12000000 Hz with n 7 and m 20 gives
    // 1714285 * 20 = 34285700 Hz.
    p1.outFreq = Divide(p1.inFreq, p1.n) * static_cast<std::uint64_t>(static_cast<std::int64_t>(p1.m));
    p1.ccoFreq = p1.outFreq;

    ComputeIdivFrequencies(clock);
    ComputeOutClkFrequencies(clock);
}

void EncodePll0MDivider(int m, Pll0MDivider& out)
{
    if (m == 0) {
        out.mdec = 0xFFFFFFFFu;
    } else if (m == 1) {
        out.mdec = 0x18003;
    } else if (m == 2) {
        out.mdec = 0x10003;
    } else {
        std::uint32_t x = 0x4000;
        // Counts up from m, so a smaller m takes more shifts; m = 0x8000 takes one and yields
        // 0x2000. A negative m takes none and leaves 0x4000.
        for (int i = m; i >= 0 && i <= 0x8000; ++i)
            x = ((x >> 1) & 0x3FFF) | (((x ^ (x >> 1)) & 1) << 14);
        out.mdec = x;
    }
    // For m = 20, selp is 11 and seli is 24.
    out.selp = m < 60 ? (m >> 1) + 1 : 31;
    if (m > 16384)
        out.seli = 1;
    else if (m > 8192)
        out.seli = 2;
    else if (m > 2048)
        out.seli = 4;
    else if (m >= 501)
        out.seli = 8;
    else if (m >= 60)
        out.seli = (1024 / (m + 9)) * 4;
    else
        out.seli = (m & 0x3C) + 4;
}

std::uint32_t Pll0MDividerWord(int m)
{
    Pll0MDivider d;
    EncodePll0MDivider(m, d);
    // For m = 1 this is 0x18003 | 0x20000 | 0x1000000 = 0x1038003. For m = 0 mdec already sets
    // every bit.
    return d.mdec | static_cast<std::uint32_t>(d.selp) << 17 | static_cast<std::uint32_t>(d.seli) << 22;
}
