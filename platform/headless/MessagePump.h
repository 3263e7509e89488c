// Delivering one input message as the platform's message loop does.
#pragma once

#include "platform/win32/Win32.h"

// The objects of msg.hwnd and of each of its parents, from the target up,
// get PreTranslateMessage (a dialog's turns Enter into its default button's
// command and Escape into IDCANCEL); the first that answers TRUE consumes
// the message. Otherwise the message is dispatched to msg.hwnd. Answers
// TRUE when the message was consumed by PreTranslateMessage, FALSE when it
// was dispatched (or the window does not exist).
ORV_PLATFORM_API BOOL OrvPumpMessage(MSG& msg);

// A key press as the user makes it: WM_KEYDOWN of virtualKey to the window
// that has the focus (the given window when none has), through
// OrvPumpMessage. No WM_CHAR follows.
ORV_PLATFORM_API BOOL OrvPressKey(UINT virtualKey, HWND window = nullptr);
