// The core form: pre-emption bits, the handlers of the Cortex-M system
// exceptions, SysTick use and level, and sleep mode when idle. It tells the
// host whether the SysTick routine belongs to the kernel configuration on
// every load and on every SysTick toggle.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CMFCListCtrl.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "resources/ResourceIds.h"

class CLpc18Configs;
namespace CPU { namespace Tersa { class CVRTCpuCortexM; } }
namespace WEMEL { class CVRTWemelCortexM; }

class CCm3CoreView : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(CCm3CoreView)
public:
    enum { IDD = IDD_CORE_VIEW };

    CCm3CoreView();
    ~CCm3CoreView() override;

    void OnInitialUpdate() override;

    // Keeps the document and the description's "Core" element.
    void AttachContext(FormContext* context) override;
    // Controls to the core part of the project values; nothing is sent to
    // the host.
    void StoreToConfigs() override;
    // The core part of the project values to the controls, then the SysTick
    // announcement of the stored use.
    void LoadFromConfigs() override;
    // Ranges and enable states from the "Core" element, the SysTick
    // interrupt number, and the default exception rows.
    void ApplyDescription() override;
    // The SysTick level follows the SysTick check box.
    void UpdateEnables() override;

    // The exception list's styles and columns; once per view.
    void SetUpExceptionList();
    // Marks the project's SysTick routine for the host and adds it (use) or
    // removes it.
    void NotifySysTickIsr(bool use);
    // Edits the handler of the selected exception in the exception dialog;
    // after OK the handler is stored and the form reloaded.
    void EditSelectedException();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The controls are made anew from the template (the exception list's
    // columns are set up again), so that this show applies the current
    // description to them as to a form created now: a control the
    // description no longer describes shows what the template gives it.
    void OnDescriptionRebuilt() override;

    void OnSysTickClicked();
    void OnExceptionDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CLpc18Configs* Configs() const;
    // The "Core" element of the document's current description, or null.
    WEMEL::CVRTWemelCortexM* FindCoreElement() const;
    void FillExceptionList(const CPU::Tersa::CVRTCpuCortexM& core);

    WEMEL::CVRTWemelCortexM* m_pCore = nullptr;   // not owned
    bool m_bListBuilt = false;
    CMFCListCtrl m_listException;
    CEdit m_edPreemptionBits;
    CEdit m_edSysTickIntNo;
    CEdit m_edSysTickLevel;
    CSpinButtonCtrl m_spinPreemptionBits;
    CSpinButtonCtrl m_spinSysTickLevel;
    CButton m_chkSysTick;
    CButton m_chkSleep;
};
