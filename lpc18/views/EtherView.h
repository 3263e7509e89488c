// The form of one Ethernet channel: interrupt level, PHY address, MII, PHY,
// filter and checksum modes and the numbers of transmit and receive buffers;
// it shows the channel's interrupt number. Whether the channel is used comes
// from the project and the network stack, never from this form: the form
// keeps that flag in a check box that is never shown, enables its controls
// only for a used channel and announces or withdraws the channel's kernel
// objects to match it. Storing also sends the network buffer count.
//
// A channel the project holds no record for (a project file with fewer
// Ethernet elements than the chip has channels) shows the description's
// defaults as an unused channel, withdraws its objects and stores nothing
// but the buffer count: no record is made up for it.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "resources/ResourceIds.h"

#include <array>

class CLpc18Document;
struct EtherRecord;
namespace WEMEL { class CVRTWemelEther; }

class CEtherView : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(CEtherView)
public:
    enum { IDD = IDD_ETHER_VIEW };

    CEtherView();
    ~CEtherView() override;

    void OnInitialUpdate() override;

    // Keeps the document, the channel and the channel's "Ethernet%d"
    // element of the Ethernet description.
    void AttachContext(FormContext* context) override;
    // Controls to the channel's record (use and name untouched, no range
    // checks; a combo box that offers no choice keeps its field), then the
    // network buffer count to the host.
    void StoreToConfigs() override;
    // The channel's record to the controls, then the announcement of its
    // kernel objects (withdrawn when the channel is not used).
    void LoadFromConfigs() override;
    // Use flag, ranges, lists, defaults and enable states from the
    // channel's element.
    void ApplyDescription() override;
    // An unused channel, or one whose description fixes its use, is shown
    // read-only; otherwise a control is disabled when its descriptor is.
    void UpdateEnables() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The controls are made anew from the template, so that this show
    // applies the current description to them as to a form created now: a
    // control the description no longer describes shows what the template
    // gives it.
    void OnDescriptionRebuilt() override;

    void OnEditKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    // A spin box of the channel element with its edit and record field.
    struct SpinRow {
        const char* parameter;
        const char* descriptor;
        CSpinButtonCtrl* spin;
        CEdit* edit;
        int EtherRecord::*field;
    };
    // A combo box of the channel element with its record field.
    struct ComboRow {
        const char* parameter;
        const char* descriptor;
        CComboBox* combo;
        int EtherRecord::*field;
    };
    // Interrupt level, PHY id, transmit buffers, receive buffers.
    std::array<SpinRow, 4> SpinRows();
    // MII, PHY mode, filter mode, checksum.
    std::array<ComboRow, 4> ComboRows();

    CLpc18Document* Document() const;
    // The channel's record; null when the project has none for it.
    EtherRecord* Record() const;
    // The channel's element of the document's current description, or null.
    // Every project road rebuilds the description while the form stays
    // registered, so the element is looked up again wherever it is used.
    WEMEL::CVRTWemelEther* Element();
    // The lookup itself.
    WEMEL::CVRTWemelEther* FindChannelElement() const;
    void EnableChannelControls(BOOL enable);

    int m_nChannel = 0;
    WEMEL::CVRTWemelEther* m_pEther = nullptr;   // not owned
    CButton m_chkUse;
    CEdit m_edIntNo;
    CEdit m_edIntLevel;
    CSpinButtonCtrl m_spinIntLevel;
    CEdit m_edPhyId;
    CSpinButtonCtrl m_spinPhyId;
    CComboBox m_cbMii;
    CComboBox m_cbPhyMode;
    CComboBox m_cbFilterMode;
    CComboBox m_cbChecksum;
    CEdit m_edTxBuffers;
    CSpinButtonCtrl m_spinTxBuffers;
    CEdit m_edRxBuffers;
    CSpinButtonCtrl m_spinRxBuffers;
};
