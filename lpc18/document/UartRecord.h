#pragma once

#include <string>

// One UART channel of the project.
struct UartRecord {
    bool use;
    std::string deviceId;
    int intLevel;
    int txBufSize;
    int rxBufSize;
    int xoff;
    int xon;
    bool fifo;
    int rxTrigger;

    UartRecord() { Reset(); }
    // The built-in UART defaults.
    void Reset();
};
