// The "msctls_updown32" window class: a position within a range, an
// optional buddy window whose text shows it (UDS_SETBUDDYINT), and the
// steps of its accelerators.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/controls/ControlSupport.h"

namespace orv {
namespace {

// State of one control, kept per window and looked up through StateOf. The stored pos is the last
// good position: CurrentPos replaces it with the buddy's number when that text is readable and
// within the range.
struct UpDownState : OrvWindowState {
    // The platform's defaults: the range runs from 100 down to 0.
    int lower = 100;
    int upper = 0;
    int pos = 0;
    // Only 10 or 16, since UDM_SETBASE refuses the rest; ReadBuddy passes it to strtoll and Format
    // tests it for 16.
    int base = 10;
    HWND buddy = nullptr;
    // Pairs of seconds and increment. Step uses only the first entry's increment.
    std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}};
};

// The range may run either way, so bounds checks go through Low and High rather than through lower
// and upper.
int Low(const UpDownState& state) { return std::min(state.lower, state.upper); }
int High(const UpDownState& state) { return std::max(state.lower, state.upper); }
// Takes a long long so that a sum beyond int is cut to the range instead of overflowing first.
int Clamp(const UpDownState& state, long long value) {
    return static_cast<int>(std::min<long long>(std::max<long long>(value, Low(state)), High(state)));
}

// The buddy is tested on each use because its window may have been destroyed since the handle was
// stored.
bool SetsBuddyText(HWND window, const UpDownState& state) {
    return (StyleOf(window) & UDS_SETBUDDYINT) != 0 && IsWindow(state.buddy);
}

std::string Format(HWND window, const UpDownState& state) {
    char digits[32];
    if (state.base == 16) {
        // At least four digits: 26 becomes 0x001A.
        std::snprintf(digits, sizeof digits, "0x%04X", static_cast<unsigned>(state.pos));
        return digits;
    }
    std::snprintf(digits, sizeof digits, "%d", state.pos);
    std::string text = digits;
    if ((StyleOf(window) & UDS_NOTHOUSANDS) == 0) {
        const std::size_t sign = state.pos < 0 ? 1 : 0;
        // Works from the right so that earlier inserts don't shift the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567. Counting the sign keeps -123 from turning
        // into -,123.
        for (std::size_t at = text.size(); at > sign + 3; at -= 3) text.insert(at - 3, 1, ',');
    }
    return text;
}

void UpdateBuddy(HWND window, const UpDownState& state) {
    if (SetsBuddyText(window, state)) SetWindowTextA(state.buddy, Format(window, state).c_str());
}

// The number in the buddy's text; false when it is not a whole number of
// the control's base.
bool ReadBuddy(HWND window, const UpDownState& state, long long* value) {
    const int length = GetWindowTextLengthA(state.buddy);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // The buffer has room for the terminator; the resize then cuts the string to the characters
    // actually copied.
    text.resize(static_cast<std::size_t>(GetWindowTextA(state.buddy, &text[0], length + 1)));
    std::string digits;
    for (char ch : text) {
        // Separators are dropped wherever they stand, so 1,234 and 12,34 both read as 1234. With
        // UDS_NOTHOUSANDS or base 16 a comma stays and makes the parse fail.
        if (ch == ',' && state.base == 10 && (StyleOf(window) & UDS_NOTHOUSANDS) == 0) continue;
        if (ch == ' ' || ch == '\t') continue;
        digits.push_back(ch);
    }
    if (state.base == 16 && digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.erase(0, 2);
    // strtoll would accept a leading plus, and a minus in base 16, so both are refused beforehand.
    if (digits.empty() || digits[0] == '+' || (state.base == 16 && digits[0] == '-')) return false;
    // strtoll reports overflow only through errno and doesn't clear it on success, so an old value
    // would look like a failure.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(digits.c_str(), &end, state.base);
    // Anything left after the number, as in 12a, refuses the whole text.
    if (errno != 0 || end == digits.c_str() || *end != '\0') return false;
    *value = parsed;
    return true;
}

// The position, read back from the buddy first when the control sets its
// text; *error when that text is not a number within the range.
int CurrentPos(HWND window, UpDownState& state, bool* error) {
    *error = false;
    if (!SetsBuddyText(window, state)) return state.pos;
    long long value = 0;
    if (!ReadBuddy(window, state, &value) || value < Low(state) || value > High(state)) {
        *error = true;
        return state.pos;
    }
    // Storing the number makes typed text the control's position, so the next step starts from it.
    // The range check above makes the narrowing lossless.
    state.pos = static_cast<int>(value);
    return state.pos;
}

// One step up or down by the first accelerator, as an arrow does: the
// parent may refuse it (UDN_DELTAPOS answered nonzero).
void Step(HWND window, UpDownState& state, bool up) {
    bool error = false;
    // The error flag is not used here: with unreadable text the step starts from the last good
    // position.
    const int pos = CurrentPos(window, state, &error);
    int delta = state.accels.empty() ? 1 : static_cast<int>(state.accels.front().nInc);
    if (!up) delta = -delta;
    // Up means towards upper. With the default range of 100 down to 0, a step up from 50 therefore
    // gives 49.
    if (state.lower > state.upper) delta = -delta;
    NMUPDOWN notify{};
    notify.iPos = pos;
    notify.iDelta = delta;
    if (NotifyParent(window, UDN_DELTAPOS, &notify.hdr) != 0) return;
    // The parent's handler may have destroyed the window, so the state is looked up again instead
    // of using the reference passed in.
    UpDownState* live = StateOf<UpDownState>(window);
    if (live == nullptr) return;
    // The delta is read back from the structure, so a parent that changed iDelta decides the size
    // of the step.
    long long next = static_cast<long long>(pos) + notify.iDelta;
    // Wrapping lands on the opposite end, whatever the overshoot: in 0 to 100, a step of 5 from 98
    // gives 0, not 2.
    if ((StyleOf(window) & UDS_WRAP) != 0 && (next < Low(*live) || next > High(*live)))
        next = next < Low(*live) ? High(*live) : Low(*live);
    live->pos = Clamp(*live, next);
    UpdateBuddy(window, *live);
    const HWND parent = GetParent(window);
    const UINT scroll = (StyleOf(window) & UDS_HORZ) != 0 ? WM_HSCROLL : WM_VSCROLL;
    // The scroll message has 16 bits for the position; UDM_GETPOS32 gives the full value.
    if (parent != nullptr && IsWindow(window))
        SendMessageA(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, live->pos), reinterpret_cast<LPARAM>(window));
}

// Answers the stored position from before the change, without reading the buddy. Unlike Step, it
// sends the parent neither UDN_DELTAPOS nor a scroll message.
int SetPos(HWND window, UpDownState& state, long long pos) {
    const int old = state.pos;
    state.pos = Clamp(state, pos);
    UpdateBuddy(window, state);
    return old;
}

} // namespace

LRESULT UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    UpDownState* state = StateOf<UpDownState>(window);
    if (state == nullptr) return 0;
    switch (message) {
    case WM_CREATE:
        // The auto buddy is the sibling just before this window, picked once at creation.
        if ((StyleOf(window) & UDS_AUTOBUDDY) != 0) state->buddy = GetWindow(window, GW_HWNDPREV);
        return 0;
    case UDM_SETRANGE:
        // Each half is a signed 16-bit number: 0xFFF60064 sets upper to 100 and lower to -10. The
        // position is not clamped here but at the next set or step.
        state->upper = static_cast<SHORT>(LOWORD(lParam));
        state->lower = static_cast<SHORT>(HIWORD(lParam));
        return 0;
    case UDM_GETRANGE:
        // The DWORD cast keeps a negative lower from spreading its sign into the upper half of a
        // 64-bit LRESULT.
        return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(static_cast<SHORT>(state->upper), static_cast<SHORT>(state->lower))));
    case UDM_SETRANGE32:
        state->lower = static_cast<int>(static_cast<LONG>(wParam));
        state->upper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (wParam != 0) *reinterpret_cast<int*>(wParam) = state->lower;
        if (lParam != 0) *reinterpret_cast<int*>(lParam) = state->upper;
        return 0;
    case UDM_SETPOS:
        return SetPos(window, *state, static_cast<SHORT>(LOWORD(lParam)));
    case UDM_SETPOS32:
        return SetPos(window, *state, static_cast<int>(lParam));
    case UDM_GETPOS: {
        bool error = false;
        const int pos = CurrentPos(window, *state, &error);
        // The high word is 1 when the buddy's text could not be used; the low word then holds the
        // last good position.
        return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(static_cast<SHORT>(pos), error ? 1 : 0)));
    }
    case UDM_GETPOS32: {
        bool error = false;
        const int pos = CurrentPos(window, *state, &error);
        if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
        return pos;
    }
    case UDM_SETACCEL: {
        if (wParam == 0 || lParam == 0) return FALSE;
        const UDACCEL* accels = reinterpret_cast<const UDACCEL*>(lParam);
        // The entries are copied, so the caller's array need not outlive the message.
        state->accels.assign(accels, accels + wParam);
        return TRUE;
    }
    case UDM_GETACCEL: {
        if (lParam != 0) {
            const std::size_t n = std::min<std::size_t>(wParam, state->accels.size());
            std::copy(state->accels.begin(), state->accels.begin() + static_cast<std::ptrdiff_t>(n),
                      reinterpret_cast<UDACCEL*>(lParam));
        }
        // Answers the full count even when fewer were copied, so a caller can ask for the size
        // first with a null lParam.
        return static_cast<LRESULT>(state->accels.size());
    }
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16) return 0;
        const int old = state->base;
        state->base = static_cast<int>(wParam);
        return old;
    }
    case UDM_GETBASE:
        return state->base;
    case UDM_SETBUDDY: {
        const HWND old = state->buddy;
        state->buddy = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state->buddy);
    case WM_KEYDOWN:
        if (!Disabled(window) && (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_LEFT || wParam == VK_RIGHT))
            Step(window, *state, wParam == VK_UP || wParam == VK_RIGHT);
        return 0;
    case WM_LBUTTONDOWN: {
        if (Disabled(window)) return 0;
        RECT client{};
        GetClientRect(window, &client);
        const int x = static_cast<SHORT>(LOWORD(lParam));
        const int y = static_cast<SHORT>(HIWORD(lParam));
        // The client area is split in two halves: the right one steps up when horizontal, the top
        // one when vertical.
        const bool up = (StyleOf(window) & UDS_HORZ) != 0 ? x >= client.right / 2 : y < client.bottom / 2;
        Step(window, *state, up);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
