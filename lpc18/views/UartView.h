// The form of one UART channel: use, device id, interrupt level, buffer
// sizes, flow-control levels, FIFO and receive trigger level; it shows the
// channel's interrupt number and the ids of its wait semaphores. Loading the
// values and clicking the use check announce or withdraw the channel's
// kernel objects.
//
// A channel the project holds no record for (a project file with fewer UART
// elements than the chip has channels) shows the description's defaults
// with every control disabled, withdraws the channel's objects and stores
// nothing: no record is made up for it.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "platform/controls/CStatic.h"
#include "resources/ResourceIds.h"
#include "util/MaskedEdit.h"

#include <array>

class CLpc18Document;
struct UartRecord;
namespace WEMEL { class CVRTWemelUart; }

class CUartView : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(CUartView)
public:
    enum { IDD = IDD_UART_VIEW };

    CUartView();
    ~CUartView() override;

    void OnInitialUpdate() override;

    // Keeps the document, the channel index and the channel's "UART%d"
    // element.
    void AttachContext(FormContext* context) override;
    // Controls to the channel's record, without range checks; nothing is
    // sent to the host.
    void StoreToConfigs() override;
    // The channel's record to the controls, then the announcement of its
    // kernel objects (withdrawn when the channel is not used).
    void LoadFromConfigs() override;
    // Ranges, lists, defaults and displays from the channel's element; the
    // use check cleared.
    void ApplyDescription() override;
    // Everything but the displays and the use check follows the use check;
    // the trigger level also needs FIFO.
    void UpdateEnables() override;

    // Group caption and the device id's valid characters; on the first
    // show and on the first after the controls were made anew.
    void SetUpControls();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The controls are made anew from the template, so that this show
    // applies the current description to them as to a form created now: a
    // control the description no longer describes shows what the template
    // gives it.
    void OnDescriptionRebuilt() override;

    void OnUseClicked();
    void OnFifoClicked();
    DECLARE_MESSAGE_MAP()

private:
    // One spin box of the channel element: its parameter and descriptor,
    // the spin and the edit it goes to, and the record field of the edit.
    struct SpinRow {
        const char* parameter;
        const char* descriptor;
        CSpinButtonCtrl* spin;
        CEdit* edit;
        int UartRecord::*field;
    };
    std::array<SpinRow, 5> SpinRows();

    CLpc18Document* Document() const;
    // The channel's record; null when the project has none for it.
    UartRecord* Record() const;
    // The channel's element of the document's current description, or null.
    // Every project road rebuilds the description while the form stays
    // registered, so the element is looked up again wherever it is used.
    WEMEL::CVRTWemelUart* Element();
    // The lookup itself.
    WEMEL::CVRTWemelUart* FindChannelElement() const;

    bool m_bInitialised = false;
    int m_nIndex = 0;
    WEMEL::CVRTWemelUart* m_pUart = nullptr;   // not owned
    CStatic m_grpChannel;
    CButton m_chkUse;
    CEdit m_edIntNo;
    CEdit m_edTxSemId;
    CEdit m_edRxSemId;
    CKVXMaskedEdit m_edDeviceId;
    CEdit m_edIntLevel;
    CSpinButtonCtrl m_spinIntLevel;
    CEdit m_edTxBufSize;
    CSpinButtonCtrl m_spinTxBufSize;
    CEdit m_edRxBufSize;
    CSpinButtonCtrl m_spinRxBufSize;
    CEdit m_edXoff;
    CSpinButtonCtrl m_spinXoff;
    CEdit m_edXon;
    CSpinButtonCtrl m_spinXon;
    CButton m_chkFifo;
    CComboBox m_cbRxTrigger;
};
