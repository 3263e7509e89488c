/*
 * Gives the pin pages access to the plug-in's document and places their property sheet. The
 * Current functions follow the chain from plug-in to document to values or description and answer
 * null where a link is missing or has another type, so callers test one pointer only. PlaceSheet
 * has to run before SetTabTitle, which needs the tab control of a created sheet.
 */
#include "lpc18/views/PinCfgControls.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "resources/ResourceIds.h"

namespace PinCfg {

void SelectItemByValue(CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, int value)
{
    const std::size_t item = descriptor.FindItemByData(value);
    combo.SetCurSel(item < descriptor.items.size() ? static_cast<int>(item) : 0);
}

CLpc18Configs* CurrentConfigs()
{
    CVRTpDocument* document = thePlugin ? thePlugin->m_pDocument.get() : nullptr;
    return document ? dynamic_cast<CLpc18Configs*>(document->GetConfigs()) : nullptr;
}

CLpc18Settings* CurrentSettings()
{
    CVRTpDocument* document = thePlugin ? thePlugin->m_pDocument.get() : nullptr;
    return document ? dynamic_cast<CLpc18Settings*>(document->GetSettings()) : nullptr;
}

CLpc18IOSettings* CurrentIOSettings()
{
    CLpc18Settings* settings = CurrentSettings();
    return settings ? &settings->ioSettings : nullptr;
}

BOOL PlaceSheet(CWnd& view, CPropertySheet& sheet)
{
    if (!sheet.Create(&view, WS_CHILD | WS_VISIBLE, 0))
        return FALSE;
    if (CWnd* placeholder = view.GetDlgItem(IDC_ST_SHEET)) {
        RECT rect{};
        placeholder->GetWindowRect(&rect);
        // GetWindowRect answers screen coordinates, while a child window is positioned in its
        // parent's client coordinates.
        view.ScreenToClient(&rect);
        sheet.SetWindowPos(nullptr, rect.left - 7, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

void SetTabTitle(CPropertySheet& sheet, int index, const CString& title)
{
    CTabCtrl* tabs = sheet.GetTabControl();
    if (!tabs)
        return;
    // The local copy keeps the text buffer alive until SetItem returns, because the item structure
    // holds only a pointer to it.
    CString text = title;
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
    tabs->SetItem(index, &item);
}

} // namespace PinCfg
