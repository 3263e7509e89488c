/*
 * Plain values without initializers of their own, so a new field must also be set in Reset.
 */
#pragma once

#include <string>

// The dispatch-trace log settings.
struct DspLogRecord {
    int timerCount;
    std::string name;
    bool use;
    int timer;
    int mode;
    int bufferCount;
    bool startAtOsStart;

    DspLogRecord() { Reset(); }
    void Reset();
};
