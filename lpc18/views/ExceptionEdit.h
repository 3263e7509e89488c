// The exception dialog: shows the number and type of one system exception
// and edits its handler.
#pragma once

#include "framework/gui/VRTpDialog.h"
#include "model/cpu/VRTCpuCortexM.h"
#include "platform/controls/CEdit.h"
#include "resources/ResourceIds.h"

class CExceptionEdit : public GUI::CVRTpDialog {
public:
    enum { IDD = IDD_EXCEPTION_EDIT };

    explicit CExceptionEdit(CWnd* pParent = nullptr);
    ~CExceptionEdit() override;

    // The entry being edited: filled by the opener before DoModal and read
    // back after IDOK. Only its handler is changed.
    CPU::Tersa::CVRTCpuCortexM::Exception m_exception;

    BOOL OnInitDialog() override;
    // The handler without surrounding white space.
    void StoreToRecord() override;
    void LoadFromRecord() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Stores the handler, then ends the dialog with IDOK.
    void OnOK() override;

private:
    CEdit m_edNumber;
    CEdit m_edType;
    CEdit m_edHandler;
};
