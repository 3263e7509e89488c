/*
 * Puts the whole clock record back to its built-in values, also on behalf of the constructor, and
 * leaves every computed frequency at 0 until the clock arithmetic runs.
 */
#include "lpc18/document/ClockRecord.h"

void ClockRecord::Reset()
{
    ircFreq = 12000000;
    use32k = false;
    freq32k = 32768;
    useExt = true;
    extFreq = 25000000;
    extBypass = 0;
    useEnetRx = false;
    enetRxFreq = 75000000;
    useEnetTx = false;
    enetTxFreq = 75000000;
    useGp = false;
    gpFreq = 75000000;
    pll0 = PllRecord{false, 1, 3, 20, 0, 0, 0};
    pll1 = PllRecord{false, 1, 3, 24, 0, 0, 0};
    for (IdivRecord& d : idiv)
        d = IdivRecord{true, 1, 1, 0};
    for (int i = 0; i < kOutClkCount; ++i) {
        OutClkRecord& o = outClk[i];
        o = OutClkRecord{true, 1, 0};
        // Output 1 alone starts on source 7 (PLL0), and unused, since PLL0 itself starts disabled.
        if (i == 1)
            o = OutClkRecord{false, 7, 0};
        else if (i >= 21 && i <= 24)
            o.use = false;
    }
    emcDiv = 1;
}
