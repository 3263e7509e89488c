// Control binding: descriptors of the description applied to the controls of
// views, pages and dialogs, and typed numbers brought back into the bounds
// and step of their spin-box descriptor. The functions talk to the controls
// by window messages and the window's enable and text calls only, and change
// nothing in the description.
#pragma once

#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelRange.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "platform/mfc/CWnd.h"

// The apply functions and ShowRangeUpper expect created controls.

// Enable state, then BM_SETCHECK with the check state.
void ApplyCheckBox(CWnd& button, const WEMEL::CVRTWemelCheckBox& descriptor);

// Enable state, CB_RESETCONTENT, one CB_ADDSTRING per item in list order,
// then CB_SETCURSEL with selectedindex (as it stands, also beyond the last
// item) when CB_GETCOUNT answers more than 0.
void ApplyComboBox(CWnd& combo, const WEMEL::CVRTWemelComboBox& descriptor);

// UDM_SETRANGE32, UDM_SETACCEL, UDM_SETBASE, UDM_SETPOS32 and the enable
// state on the spin button; then the buddy's text (pos as unsigned
// decimal), EM_LIMITTEXT 10 and the enable state on the buddy.
void ApplySpinBox(CWnd& spin, const WEMEL::CVRTWemelSpinBox& descriptor, CWnd& buddy);

// Rewrites the number in edit within [lower, upper] of descriptor, rounded
// up to a multiple of the first accelerator's inc: text trimmed, leading
// zeros dropped, more than 10 characters or text that does not read as a
// signed 32-bit decimal number read as 0. A step of 0 (or no accelerator)
// leaves the bounded value as it is; a negative value goes to the nearest
// multiple above it. When the multiple above lies outside the 32-bit range
// the multiple below is taken. Nothing happens for a null edit or one
// without a live window.
void ValidateSignedEdit(CWnd* edit, const WEMEL::CVRTWemelSpinBox& descriptor);

// The same in unsigned 32-bit arithmetic: the bounds taken as unsigned, a
// leading minus negating the number modulo 2^32, the result as unsigned
// decimal.
void ValidateUnsignedEdit(CWnd* edit, const WEMEL::CVRTWemelSpinBox& descriptor);

// window's text := the range's upper bound in signed decimal.
void ShowRangeUpper(const WEMEL::CVRTWemelRange& range, CWnd& window);
