/*
 * Restores every field in place, leaving the name empty.
 */
#include "lpc18/document/DspLogRecord.h"

void DspLogRecord::Reset()
{
    timerCount = 0;
    name.clear();
    use = false;
    timer = 0;
    mode = 1;
    bufferCount = 0;
    startAtOsStart = false;
}
