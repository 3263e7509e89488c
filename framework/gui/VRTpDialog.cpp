/*
 * Supplies neutral defaults for modal dialogs: the record, description and enable hooks are empty
 * and nothing here calls them, so a derived dialog both overrides and triggers those it needs.
 */
#include "framework/gui/VRTpDialog.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CVRTpDialog, CDialogEx)

CVRTpDialog::CVRTpDialog(UINT templateId, CWnd* parent) : CDialogEx(templateId, parent) {}

CVRTpDialog::~CVRTpDialog() = default;

BOOL CVRTpDialog::PreTranslateMessage(MSG* msg)
{
    // FALSE lets normal dispatch continue; the base call would turn these keys into IDOK or
    // IDCANCEL.
    if (msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return FALSE;
    return CDialogEx::PreTranslateMessage(msg);
}

BOOL CVRTpDialog::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    return TRUE;
}

void CVRTpDialog::StoreToRecord() {}

void CVRTpDialog::LoadFromRecord() {}

void CVRTpDialog::ApplyDescription() {}

void CVRTpDialog::UpdateEnables() {}

} // namespace GUI
