/*
 * Keeps one process-wide table of 256 key states, which the setters change and GetKeyState reads.
 */
#include "platform/headless/Keyboard.h"

#include <array>

#include "platform/headless/Immortal.h"

namespace {

struct KeyState {
    bool down = false;
    bool toggled = false;
};

std::array<KeyState, 256>& Keys() { return orv::Immortal<std::array<KeyState, 256>>(); }

} // namespace

void OrvSetKeyDown(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey > 255) return;
    KeyState& key = Keys()[static_cast<std::size_t>(virtualKey)];
    // Only the change from up to down toggles, so repeated presses without a release count once.
    if (down && !key.down) key.toggled = !key.toggled;
    key.down = down;
}

void OrvResetKeys() { Keys().fill(KeyState()); }

extern "C" SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return 0;
    const KeyState& key = Keys()[static_cast<std::size_t>(virtualKey)];
    // The high bit means down, the low bit toggled.
    return static_cast<SHORT>((key.down ? 0x8000 : 0) | (key.toggled ? 1 : 0));
}
