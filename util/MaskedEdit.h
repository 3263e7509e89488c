// An edit control that refuses typed characters outside a set of valid
// characters: it beeps and drops them. Only typing is filtered; text set by
// program or pasted is taken as it comes.
#pragma once

#include "platform/controls/CEdit.h"

class CKVXMaskedEdit : public CEdit {
public:
    CKVXMaskedEdit();
    ~CKVXMaskedEdit() override;

    // The characters that may be typed; empty accepts every character. Set
    // by the owner once the control is attached to its dialog item.
    CString m_strValidChars;
    // Kept for the owner; the control does not read them.
    CString m_strExtra1;
    CString m_strExtra2;

protected:
    // WM_CHAR: a printable character typed without Ctrl is tested, after
    // the control's case style (ES_UPPERCASE, else ES_LOWERCASE) is applied,
    // against the valid characters; one outside them beeps and is dropped.
    // A double-byte character passes untested, whether it comes whole in one
    // message or as a lead byte and a trail byte. A lead byte reaches the
    // edit control with the byte that completes it, and not at all when the
    // next byte cannot be a trail byte, the focus moves or the text is set,
    // where the edit control would drop it; that next byte is then tested
    // on its own. Everything else is the edit control's.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT FilterChar(WPARAM wParam, LPARAM lParam);

    // A typed lead byte (0: none), held until the next WM_CHAR tells
    // whether it begins a character.
    WPARAM m_leadChar = 0;
    LPARAM m_leadParam = 0;
};
