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
    // The trail byte of a double-byte character passes with its lead byte,
    // untested. Everything else is the edit control's.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The last byte typed was a lead byte: the next one is its trail byte.
    bool m_bTrailPending = false;
};
