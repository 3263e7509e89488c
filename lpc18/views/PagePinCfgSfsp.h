// A port page of the pin configuration form: the function (MODE) of every
// pin of one pin port P0-PF, and per pin a button that opens the pin detail
// dialog for its electrical settings. The CLK page shows the CLK pins the
// same way.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CStatic.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <string>

namespace WEMEL {
class CVRTWemelComboBox;
class CWemelPin;
class CWemelSfs;
}

class CPagePinCfgSfsp : public CLpc18ConfigPage {
public:
    enum { IDD = IDD_PINCFG_SFSP };
    static constexpr int kRows = 21;            // pins 0-20
    static constexpr int kLeftColumnRows = 11;  // pins 0-10 in the left column

    // port: 0-15 (P0-PF).
    explicit CPagePinCfgSfsp(int port);
    ~CPagePinCfgSfsp() override;

    // The page initialisation (initialised := 1), ApplyDescription,
    // LoadFromConfigs; answers TRUE.
    BOOL OnInitDialog() override;

    // The functions of the shown pins to bits 0-2 of their words; a pin
    // without a selection, pin element or function descriptor keeps its
    // word. Nothing before the page's window exists.
    void StoreToConfigs() override;
    // Every shown pin's combo box shows the item of its word's function (the
    // first item when none carries it), then UpdateEnables.
    void LoadFromConfigs() override;
    // Number labels and function lists of the shown pins.
    void ApplyDescription() override;
    // Rows of the pins the port has are shown, the others hidden; a pin's
    // combo box and button are usable only with its pin element and an
    // enabled function descriptor; the right column's headers and the
    // separator only with 12 pins or more.
    void UpdateEnables() override;

    // The pins the page shows: the category's pin count, at most the rows
    // (and the words) there are.
    int PinCount() const;

protected:
    CPagePinCfgSfsp(int port, UINT templateId);

    // The pin category of the current description, looked up on every use
    // so that a reloaded description is never read through a stale element.
    virtual WEMEL::CWemelSfs* Category() const;
    // The most pins the page's words hold.
    virtual int MaxPins() const { return kRows; }
    virtual WEMEL::CWemelPin* PinElement(int pin) const;
    // The pin's word in the project values; null without project values.
    virtual std::uint32_t* PinWord(int pin) const;
    // The detail dialog's window text.
    virtual CString DetailTitle(int pin) const;

    void DoDataExchange(CDataExchange* pDX) override;
    // BN_CLICKED of a detail button: the pin detail dialog, run with the
    // plug-in's resources, edits bits 3-9 of the pin's word; only its OK
    // writes the word.
    void OnDetailClicked(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    WEMEL::CVRTWemelComboBox* FunctionDescriptor(const WEMEL::CWemelPin* pin, int row) const;

    int m_nPort;
    CStatic m_stLabel[kRows];
    CComboBox m_cmbFunction[kRows];
    CButton m_btnDetail[kRows];
    CStatic m_stFuncLeft;
    CStatic m_stFuncRight;
    CStatic m_stDetailLeft;
    CStatic m_stDetailRight;
    CStatic m_stSeparator;
};
