// The keyboard as the user simulation and the tests hold it: the keys that
// are down, read back by GetKeyState.
#pragma once

#include "platform/win32/Win32.h"

// Presses (down) or releases a virtual key; a press of a key that is up
// toggles it. Keys outside 0-255 are ignored.
ORV_PLATFORM_API void OrvSetKeyDown(int virtualKey, bool down);
// Every key up and untoggled.
ORV_PLATFORM_API void OrvResetKeys();

// Holds a key down while it lives.
class OrvKeyDown {
public:
    explicit OrvKeyDown(int virtualKey) : m_key(virtualKey) { OrvSetKeyDown(m_key, true); }
    ~OrvKeyDown() { OrvSetKeyDown(m_key, false); }
    OrvKeyDown(const OrvKeyDown&) = delete;
    OrvKeyDown& operator=(const OrvKeyDown&) = delete;

private:
    int m_key;
};
