/*
 * Assigns every field, because the constructor relies on it for initial values.
 */
#include "lpc18/document/UartRecord.h"

void UartRecord::Reset()
{
    use = false;
    deviceId.clear();
    intLevel = 224;
    txBufSize = 256;
    rxBufSize = 256;
    xoff = 192;
    xon = 64;
    fifo = true;
    rxTrigger = 8;
}
