// Base of the plug-in's modal dialogs.
#pragma once

#include "platform/mfc/CDialog.h"

namespace GUI {

class CVRTpDialog : public CDialogEx {
    DECLARE_DYNAMIC(CVRTpDialog)
public:
    explicit CVRTpDialog(UINT templateId, CWnd* parent = nullptr);
    ~CVRTpDialog() override;

    // Enter and Escape go to the focused control: they neither confirm nor
    // cancel the dialog. Every other message is the dialog's.
    BOOL PreTranslateMessage(MSG* msg) override;
    // The dialog's own initialisation; answers TRUE.
    BOOL OnInitDialog() override;

    // Controls to the dialog's record; the base does nothing.
    virtual void StoreToRecord();
    // The record to the controls; the base does nothing.
    virtual void LoadFromRecord();
    // Ranges, lists and enable states from the description; the base does
    // nothing.
    virtual void ApplyDescription();
    // Enables or disables dependent controls; the base does nothing.
    virtual void UpdateEnables();
};

} // namespace GUI
