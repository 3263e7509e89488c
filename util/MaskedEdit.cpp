#include "util/MaskedEdit.h"

#include "platform/win32/Mbstring.h"

CKVXMaskedEdit::CKVXMaskedEdit() = default;

CKVXMaskedEdit::~CKVXMaskedEdit() = default;

LRESULT CKVXMaskedEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        return FilterChar(wParam, lParam);
    case WM_SETTEXT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_leadChar = 0;
        break;
    default:
        break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

LRESULT CKVXMaskedEdit::FilterChar(WPARAM wParam, LPARAM lParam)
{
    const unsigned int high = static_cast<unsigned int>((wParam >> 8) & 0xFF);
    const unsigned int low = static_cast<unsigned int>(wParam & 0xFF);
    // A whole double-byte character in one message passes as its two bytes
    // one by one would.
    if (wParam <= 0xFFFF && _ismbblead(high) && _ismbbtrail(low)) {
        m_leadChar = 0;
        return CEdit::WindowProc(WM_CHAR, wParam, lParam);
    }
    // Any other code counts by its low byte, as the edit control takes it.
    if (const WPARAM lead = m_leadChar) {
        m_leadChar = 0;
        if (_ismbbtrail(low)) {
            CEdit::WindowProc(WM_CHAR, lead, m_leadParam);
            return CEdit::WindowProc(WM_CHAR, wParam, lParam);
        }
    }
    if (_ismbblead(low)) {
        m_leadChar = wParam;
        m_leadParam = lParam;
        return 0;
    }

    // The low byte as a signed byte, sign-extended: bytes 0x80-0xFF are not
    // printable and pass.
    const signed char typed = static_cast<signed char>(low);
    const unsigned int character = static_cast<unsigned int>(static_cast<int>(typed));
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (!_ismbcprint(character) || control)
        return CEdit::WindowProc(WM_CHAR, wParam, lParam);

    unsigned int tested = character;
    const DWORD style = GetStyle();
    if (style & ES_UPPERCASE)
        tested = _mbctoupper(character);
    else if (style & ES_LOWERCASE)
        tested = _mbctolower(character);

    if (!m_strValidChars.IsEmpty() && m_strValidChars.Find(static_cast<char>(tested)) < 0) {
        ::MessageBeep(0xFFFFFFFF);
        return 0;
    }
    // The control's case style converts the character as it inserts it.
    return CEdit::WindowProc(WM_CHAR, wParam, lParam);
}
