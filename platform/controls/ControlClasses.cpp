/*
 * Registers the window classes of the controls while static objects are constructed, and provides
 * the helpers their window procedures share. Two of these send notifications to the parent window.
 * The others handle text that may hold double-byte characters: CharLength decides how many bytes a
 * character takes, CharStart walks the text with it, and CutAtChar and CopyOut build on that walk
 * so that a cut never splits a character.
 */
#include "platform/controls/ControlClasses.h"

#include <cctype>

#include "platform/controls/ControlSupport.h"
#include "platform/win32/Mbstring.h"

namespace orv {

// The control's id goes in the low word of wParam and the code in the high word. The message is
// sent, not posted, so the parent has handled it on return.
void NotifyParentCommand(HWND control, UINT code) {
    const HWND parent = GetParent(control);
    if (parent == nullptr) return;
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

// Fills in only the three common fields. header may be the start of a larger notification
// structure, whose other fields the caller sets beforehand.
LRESULT NotifyParent(HWND control, UINT code, NMHDR* header) {
    const HWND parent = GetParent(control);
    if (parent == nullptr) return 0;
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header->code = code;
    return SendMessageA(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

int CopyOut(const std::string& text, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    // One byte is kept for the terminator. With size 4 and two single-byte characters followed by
    // a double-byte one, the limit of 3 falls inside the last character, so 2 bytes are copied.
    const std::size_t n = CutAtChar(text, static_cast<std::size_t>(size - 1));
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), buffer);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::size_t CharLength(const std::string& text, std::size_t pos) {
    // A lead byte at the very end has no trail byte and counts as a single character.
    return _ismbblead(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// Walks from the beginning because a trail byte can have the value of a lead byte, so a byte alone
// does not tell which it is. For a double-byte character at 2 and 3, both positions give 2.
std::size_t CharStart(const std::string& text, std::size_t pos) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = at + CharLength(text, at);
        if (next > pos) return at == pos ? pos : at;
        at = next;
    }
    return std::min(pos, text.size());
}

std::size_t CutAtChar(const std::string& text, std::size_t bytes) {
    if (bytes >= text.size()) return text.size();
    return CharStart(text, bytes);
}

namespace {

// The characters of text with ASCII letters upper-cased; a double-byte
// character is kept as one unit so its trail byte is never folded.
std::string Folded(const std::string& text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharLength(text, at);
        if (length == 1) {
            // toupper is undefined for negative values, which a plain char above 0x7F can be.
            folded.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(text[at]))));
        } else {
            folded.append(text, at, length);
        }
        at += length;
    }
    return folded;
}

} // namespace

int CompareNoCase(const std::string& a, const std::string& b) { return Folded(a).compare(Folded(b)); }

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    const std::string foldedText = Folded(text);
    const std::string foldedPrefix = Folded(prefix);
    // compare stops at the end of a shorter text, which then simply differs; an empty prefix
    // matches any text.
    return foldedText.compare(0, foldedPrefix.size(), foldedPrefix) == 0;
}

namespace {

struct BuiltInClass {
    LPCSTR name;
    WNDPROC proc;
};

// Registers the classes when the platform library loads.
struct ControlClassRegistrar {
    ControlClassRegistrar() {
        static const BuiltInClass classes[] = {
            {WC_EDITA, &EditProc},           {WC_BUTTONA, &ButtonProc},         {WC_COMBOBOXA, &ComboBoxProc},
            {WC_STATICA, &StaticProc},       {UPDOWN_CLASSA, &UpDownProc},      {WC_LISTVIEWA, &ListViewProc},
            {WC_HEADERA, &HeaderProc},       {WC_TABCONTROLA, &TabControlProc},
        };
        for (const BuiltInClass& entry : classes) {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = entry.proc;
            windowClass.lpszClassName = entry.name;
            RegisterClassA(&windowClass);
        }
    }
};

// Exists for its constructor, which does the registering; without this object the classes would
// not be registered.
const ControlClassRegistrar registrar;

} // namespace

} // namespace orv
