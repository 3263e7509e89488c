// What the control window procedures share: their per-window state, the
// window's record, text helpers for code page 932 text.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/controls/ControlClasses.h"
#include "platform/headless/WindowRegistry.h"
#include "platform/headless/WindowState.h"

namespace orv {

// The window's state of type T, made on first use (a window whose state is
// of another type gets a fresh one). Null for an unknown window.
template <typename T>
T* StateOf(HWND window) {
    if (WindowRegistry::Instance().Find(window) == nullptr) return nullptr;
    T* state = dynamic_cast<T*>(OrvGetWindowState(window));
    if (state == nullptr) {
        auto fresh = std::make_unique<T>();
        state = fresh.get();
        OrvSetWindowState(window, std::move(fresh));
    }
    return state;
}

inline DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)); }
inline bool Disabled(HWND window) { return (StyleOf(window) & WS_DISABLED) != 0; }

// Copies text into buffer of size bytes (terminated, cut to size - 1 without
// splitting a double-byte character); answers the bytes copied.
int CopyOut(const std::string& text, LPSTR buffer, int size);

// The text of a message's LPARAM; "" for null.
inline std::string TextArg(LPARAM lParam) {
    return lParam != 0 ? std::string(reinterpret_cast<LPCSTR>(lParam)) : std::string();
}

// Length of the character that starts at text[pos]: 2 for a lead byte
// followed by a byte, else 1.
std::size_t CharLength(const std::string& text, std::size_t pos);
// pos moved back to the start of the character it falls in.
std::size_t CharStart(const std::string& text, std::size_t pos);
// The longest prefix of at most bytes bytes that ends between characters.
std::size_t CutAtChar(const std::string& text, std::size_t bytes);

// Comparison without regard to the case of ASCII letters; double-byte
// characters compare as they are. < 0, 0 or > 0.
int CompareNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

} // namespace orv
