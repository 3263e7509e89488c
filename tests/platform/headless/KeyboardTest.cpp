/*
 * Checks the simulated keyboard through GetKeyState: a negative value means the key is down, and
 * bit 0 flips on each new press, not on release.
 */
#include "platform/headless/Keyboard.h"

#include <gtest/gtest.h>

namespace {

TEST(Keyboard, KeyStateHasTheHighBitWhileDownAndToggles)
{
    OrvResetKeys();
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    {
        // Releases the key at the end of the scope.
        OrvKeyDown control(VK_CONTROL);
        EXPECT_LT(GetKeyState(VK_CONTROL), 0);
        EXPECT_EQ(GetKeyState(VK_CONTROL) & 1, 1);
        EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
        OrvSetKeyDown(VK_CONTROL, true);  // still down: no second toggle
        EXPECT_EQ(GetKeyState(VK_CONTROL) & 1, 1);
    }
    EXPECT_EQ(GetKeyState(VK_CONTROL), 1);  // up, toggled
    OrvSetKeyDown(VK_CONTROL, true);
    OrvSetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    // Codes out of range are ignored and read as 0.
    OrvSetKeyDown(999, true);
    EXPECT_EQ(GetKeyState(999), 0);
    EXPECT_EQ(GetKeyState(-1), 0);
    OrvResetKeys();
}

} // namespace
