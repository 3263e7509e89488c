// The dispatch-trace form: whether the trace is used, the timer that drives
// it, the trace mode, the number of trace buffers and whether tracing starts
// with the OS. It shows the interrupt number of the selected timer and tells
// the host which timer routine the trace needs. Unlike the other forms it
// applies its description on its first show only (and on the first show
// after the description was rebuilt); every show reloads the values.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "resources/ResourceIds.h"

class CLpc18Document;
struct DspLogRecord;
namespace WEMEL { class CWemelDspLog; }

class CDspLogView : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(CDspLogView)
public:
    enum { IDD = IDD_DSPLOG_VIEW };

    CDspLogView();
    ~CDspLogView() override;

    void OnInitialUpdate() override;

    // Keeps the document and the "DSPLOG" element of the dispatch-trace
    // description.
    void AttachContext(FormContext* context) override;
    // Controls to the dispatch-trace record (the buffer count as
    // StoredBufferCount); nothing is sent to the host.
    void StoreToConfigs() override;
    // The record to the controls, writing nothing back: the timer items
    // beyond the timer count are dropped for good, then the routine of the
    // current timer is announced (all withdrawn when the trace is off).
    void LoadFromConfigs() override;
    // Both checks cleared; lists and range from the "DSPLOG" element.
    void ApplyDescription() override;
    // Everything but the spin follows the use check.
    void UpdateEnables() override;

    // Fills combo from the combo-box descriptor of parameter, each item
    // carrying its description value as item data. False, combo unchanged,
    // when the element, the parameter or such a descriptor is missing.
    bool ApplyComboWithValues(const char* parameter, const char* descriptor, CComboBox& combo);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The controls are made anew from the template and the view forgets
    // what it applied, so that this show applies the current description
    // as the first show of a form created now.
    void OnDescriptionRebuilt() override;

    void OnUseClicked();
    void OnTimerSelChange();
    void OnBufferCountChange();
    void OnBufferCountKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    CLpc18Document* Document() const;
    DspLogRecord* Record() const;
    // The "DSPLOG" element of the document's current description, or null.
    // Every project road rebuilds the description while the form stays
    // registered, so the element is looked up again wherever it is used.
    WEMEL::CWemelDspLog* Element();
    // The lookup itself.
    WEMEL::CWemelDspLog* FindDspLogElement() const;
    // A store takes combo's selection: combo holds items, filled from the
    // descriptor of parameter, which offers a choice (OffersChoice).
    bool StoresSelection(const CComboBox& combo, const char* parameter, const char* descriptor);
    // The buffer count the edit holds, held to the spin's range.
    int BufferCountInRange() const;
    // The buffer count a store writes: held to the spin's range when the
    // description gives that range, else as the edit holds it.
    int StoredBufferCount();
    // The value of the selected item of combo; -1 when none is selected.
    static int SelectedValue(const CComboBox& combo);
    // Selects the first item of combo whose value is value; none when no
    // item has it.
    static void SelectValue(CComboBox& combo, int value);

    bool m_bInitialised = false;
    bool m_bLoadingCount = false;   // the load sets the buffer count's text
    WEMEL::CWemelDspLog* m_pDspLog = nullptr;   // not owned
    int m_nCurrentTimer = 0;
    CButton m_chkUse;
    CComboBox m_cbTimer;
    CEdit m_edIntNo;
    CComboBox m_cbMode;
    CEdit m_edBufferCount;
    CSpinButtonCtrl m_spinBufferCount;
    CButton m_chkStart;
};
