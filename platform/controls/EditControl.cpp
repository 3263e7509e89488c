// The "Edit" window class: a single-line edit holding code page 932 text.
// Positions are byte offsets that never split a double-byte character.
#include "platform/controls/ControlSupport.h"
#include "platform/win32/Mbstring.h"

namespace orv {
namespace {

// The platform's limits of a single-line edit.
const UINT kDefaultLimit = 30000;
const UINT kMaximumLimit = 0x7FFFFFFE;

// The two offsets index the text kept in the window's registry record, not in this struct, so code
// that changes that text has to move them as well. The anchor may lie after the caret; SelFirst
// and SelLast put the two in order.
struct EditState : OrvWindowState {
    std::size_t anchor = 0;   // where the selection starts
    std::size_t caret = 0;    // its active end
    UINT limit = kDefaultLimit;
    int pendingLead = -1;     // a typed lead byte waiting for its trail byte
};

// Needs a registered window. EditProc has already returned when StateOf finds none, so the result
// of Find is used here without a test.
std::string& TextOf(HWND window) { return WindowRegistry::Instance().Find(window)->text; }

std::size_t SelFirst(const EditState& state) { return std::min(state.anchor, state.caret); }
std::size_t SelLast(const EditState& state) { return std::max(state.anchor, state.caret); }

// Turns a message's position into a valid offset: a negative or too large value means the end of
// the text, and one inside a double-byte character moves back to its start. EM_SETSEL with 0 and
// -1 therefore selects everything.
std::size_t Position(const std::string& text, LPARAM value) {
    if (value < 0 || static_cast<std::size_t>(value) > text.size()) return text.size();
    return CharStart(text, static_cast<std::size_t>(value));
}

// The typed or pasted text in the edit's letter case.
std::string Cased(HWND window, const std::string& input) {
    const DWORD style = StyleOf(window);
    if ((style & (ES_UPPERCASE | ES_LOWERCASE)) == 0) return input;
    std::string output;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t length = CharLength(input, at);
        unsigned int c = static_cast<unsigned char>(input[at]);
        // The two bytes are joined with the lead byte on top, so 0x82 0x60 becomes 0x8260, and are
        // split again the same way after the conversion.
        if (length == 2) c = c << 8 | static_cast<unsigned char>(input[at + 1]);
        c = (style & ES_UPPERCASE) != 0 ? _mbctoupper(c) : _mbctolower(c);
        if (length == 2) output.push_back(static_cast<char>(c >> 8));
        output.push_back(static_cast<char>(c & 0xFF));
        at += length;
    }
    return output;
}

// Replaces the selection by insert and puts the caret after it; EN_CHANGE
// when anything was removed or inserted.
void Replace(HWND window, EditState& state, const std::string& insert) {
    std::string& text = TextOf(window);
    const std::size_t first = SelFirst(state);
    const std::size_t removed = SelLast(state) - first;
    text.replace(first, removed, insert);
    // Both ends are set before the parent is told, because its EN_CHANGE handler may send messages
    // back that read the text and the selection. The state is not touched after the notification.
    state.anchor = state.caret = first + insert.size();
    if (removed != 0 || !insert.empty()) NotifyParentCommand(window, EN_CHANGE);
}

// A typed character (one or two bytes) as the user would enter it.
void Type(HWND window, EditState& state, std::string ch) {
    const DWORD style = StyleOf(window);
    // ES_NUMBER refuses a double-byte character by its size alone, so its lead byte is not
    // compared with the digits.
    if ((style & ES_READONLY) != 0 || ((style & ES_NUMBER) != 0 && (ch.size() != 1 || ch[0] < '0' || ch[0] > '9'))) {
        MessageBeep(MB_OK);
        return;
    }
    ch = Cased(window, ch);
    // The selected bytes count as already gone, since Replace removes them. With "abcd", "bc"
    // selected and a limit of 3, one typed byte gives 4 - 2 + 1 = 3 and is accepted.
    const std::size_t length = TextOf(window).size() - (SelLast(state) - SelFirst(state)) + ch.size();
    if (length > state.limit) {
        NotifyParentCommand(window, EN_MAXTEXT);
        return;
    }
    Replace(window, state, ch);
}

void Backspace(HWND window, EditState& state) {
    if ((StyleOf(window) & ES_READONLY) != 0) {
        MessageBeep(MB_OK);
        return;
    }
    if (state.anchor == state.caret) {
        if (state.caret == 0) return;
        // Without a selection, the character before the caret is selected first, so that Replace
        // removes it whole, whether it has one byte or two.
        state.anchor = CharStart(TextOf(window), state.caret - 1);
    }
    Replace(window, state, std::string());
}

// Joins bytes into characters before Type sees them. A double-byte character may come in one
// message or as two: the lead byte is kept in pendingLead and the next WM_CHAR completes it.
LRESULT OnChar(HWND window, EditState& state, WPARAM wParam) {
    // A whole double-byte character in one message is taken as it is.
    if (wParam > 0xFF && wParam <= 0xFFFF && _ismbblead(static_cast<unsigned>(wParam >> 8)) &&
        _ismbbtrail(static_cast<unsigned>(wParam & 0xFF))) {
        state.pendingLead = -1;
        Type(window, state, std::string{static_cast<char>(wParam >> 8), static_cast<char>(wParam & 0xFF)});
        return 0;
    }
    const unsigned char byte = static_cast<unsigned char>(wParam & 0xFF);
    if (state.pendingLead >= 0) {
        const char lead = static_cast<char>(state.pendingLead);
        // The stored lead is used up either way. If the new byte cannot be its trail, the lead is
        // dropped and the byte is handled below as a character of its own.
        state.pendingLead = -1;
        if (_ismbbtrail(byte)) {
            Type(window, state, std::string{lead, static_cast<char>(byte)});
            return 0;
        }
    }
    if (byte == VK_BACK) {
        Backspace(window, state);
    } else if (byte < 0x20 || byte == 0x7F) {
        // Other control characters insert nothing.
    } else if (_ismbblead(byte)) {
        state.pendingLead = byte;
    } else {
        Type(window, state, std::string(1, static_cast<char>(byte)));
    }
    return 0;
}

// A paste: not filtered by ES_NUMBER, held to the limit.
void ReplaceSel(HWND window, EditState& state, const std::string& input) {
    std::string insert = Cased(window, input);
    const std::size_t kept = TextOf(window).size() - (SelLast(state) - SelFirst(state));
    // WM_SETTEXT can store more than the limit, so kept may exceed it; the test keeps the unsigned
    // subtraction from wrapping round to a huge room.
    const std::size_t room = kept < state.limit ? state.limit - kept : 0;
    bool cut = false;
    if (insert.size() > room) {
        // With room for 3 bytes and two double-byte characters to insert, only the first one (2
        // bytes) goes in, as the third byte would split the second.
        insert.resize(CutAtChar(insert, room));
        cut = true;
    }
    Replace(window, state, insert);
    if (cut) NotifyParentCommand(window, EN_MAXTEXT);
}

} // namespace

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState* state = StateOf<EditState>(window);
    if (state == nullptr) return 0;
    switch (message) {
    case WM_SETTEXT:
        // The new text replaces the old one whole, without the limit, the letter case or
        // ES_READONLY being applied. The old offsets may lie beyond it, so both return to 0 before
        // the parent hears of the change.
        TextOf(window) = TextArg(lParam);
        state->anchor = state->caret = 0;
        state->pendingLead = -1;
        NotifyParentCommand(window, EN_CHANGE);
        return TRUE;
    case WM_CHAR:
        return OnChar(window, *state, wParam);
    case EM_SETSEL: {
        const std::string& text = TextOf(window);
        const LONG start = static_cast<LONG>(wParam);
        if (start == -1) {
            // A start of -1 only drops the selection; the caret stays where it is and lParam is
            // ignored.
            state->anchor = state->caret;
        } else {
            state->anchor = Position(text, start);
            state->caret = Position(text, static_cast<LONG>(lParam));
        }
        return 0;
    }
    case EM_GETSEL: {
        const DWORD first = static_cast<DWORD>(SelFirst(*state));
        const DWORD last = static_cast<DWORD>(SelLast(*state));
        if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = first;
        if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = last;
        // The packed result has 16 bits for each end. Beyond 0xFFFF it is -1, and the caller has
        // to read the full values through the two pointers.
        return first > 0xFFFF || last > 0xFFFF ? -1 : static_cast<LRESULT>(MAKELONG(first, last));
    }
    case EM_REPLACESEL:
        ReplaceSel(window, *state, TextArg(lParam));
        return 0;
    case EM_LIMITTEXT:
        // The limit holds for later typing and pasting; text already in the edit is not cut when
        // it is lowered.
        state->limit = wParam == 0 || wParam > kMaximumLimit ? kMaximumLimit : static_cast<UINT>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state->limit);
    case EM_SETREADONLY: {
        const DWORD style = StyleOf(window);
        SetWindowLongPtrA(window, GWL_STYLE,
                          static_cast<LONG_PTR>(wParam != 0 ? style | ES_READONLY : style & ~static_cast<DWORD>(ES_READONLY)));
        return TRUE;
    }
    case EM_GETLINECOUNT:
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS:
        state->pendingLead = -1;
        NotifyParentCommand(window, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->pendingLead = -1;
        NotifyParentCommand(window, EN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
