#include "util/MaskedEdit.h"

#include "platform/win32/Mbstring.h"

CKVXMaskedEdit::CKVXMaskedEdit() = default;

CKVXMaskedEdit::~CKVXMaskedEdit() = default;

LRESULT CKVXMaskedEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CHAR)
        return CEdit::WindowProc(message, wParam, lParam);

    // A double-byte character arrives as two WM_CHAR, lead byte first; its
    // trail byte belongs to it whatever its value, so it is never tested.
    if (m_bTrailPending) {
        m_bTrailPending = false;
        return CEdit::WindowProc(message, wParam, lParam);
    }
    m_bTrailPending = _ismbblead(static_cast<unsigned int>(wParam & 0xFF)) != 0;

    // The low byte as a signed byte, sign-extended: bytes 0x80-0xFF (lead
    // bytes of Japanese characters among them) are not printable and pass.
    const signed char typed = static_cast<signed char>(wParam & 0xFF);
    const unsigned int character = static_cast<unsigned int>(static_cast<int>(typed));
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (!_ismbcprint(character) || control)
        return CEdit::WindowProc(message, wParam, lParam);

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
    return CEdit::WindowProc(message, wParam, lParam);
}
