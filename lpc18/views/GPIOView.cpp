/*
 * Shows one property page per GPIO port and passes loading, storing and enabling on to the pages
 * through the sheet. OnInitialUpdate builds the sheet before it applies the description and loads.
 * m_bBuilt guards the building: when the port count changes, the sheet is taken down and the flag
 * cleared so that CreateSheet can run again.
 */
#include "lpc18/views/GPIOView.h"

#include "lpc18/document/IoRecord.h"
#include "lpc18/document/Lpc18Settings.h"
#include "lpc18/views/PinCfgControls.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGPIOView, GUI::CVRTpFormView)

CGPIOView::CGPIOView() : GUI::CVRTpFormView(IDD) {}

CGPIOView::~CGPIOView() = default;

void CGPIOView::OnInitialUpdate()
{
    GUI::CVRTpFormView::OnInitialUpdate();
    if (!m_bBuilt)
        CreateSheet();
    ApplyDescription();
    LoadFromConfigs();
}

int CGPIOView::PortCount() const
{
    const CLpc18Settings* settings = PinCfg::CurrentSettings();
    return std::clamp(settings ? settings->GetPeriphCount("gpio_port") : 0, 0, IoRecord::kGpioPorts);
}

void CGPIOView::OnDescriptionRebuilt()
{
    if (!m_bBuilt || PortCount() == static_cast<int>(m_pages.size())) {
        GUI::CVRTpFormView::OnDescriptionRebuilt();
        return;
    }
    m_sheet.DestroyWindow();
    // The sheet was given plain pointers, so the pages leave it before m_pages frees them.
    while (m_sheet.GetPageCount() > 0)
        m_sheet.RemovePage(0);
    m_pages.clear();
    m_bBuilt = false;
}

void CGPIOView::CreateSheet()
{
    if (m_bBuilt)
        return;
    const int count = PortCount();
    // With no ports m_bBuilt stays false, so a later call can still build the sheet.
    if (count <= 0)
        return;
    for (int port = 0; port < count; ++port) {
        m_pages.push_back(std::make_unique<CPageGPIOPort>(port));
        m_sheet.AddPage(m_pages.back().get());
    }
    PinCfg::PlaceSheet(*this, m_sheet);
    for (int port = 0; port < count; ++port) {
        CString title;
        title.Format("GPIO%d", port);
        PinCfg::SetTabTitle(m_sheet, port, title);
    }
    m_bBuilt = true;
}

void CGPIOView::StoreToConfigs()
{
    m_sheet.StoreAllPages();
}

void CGPIOView::LoadFromConfigs()
{
    m_sheet.LoadAllPages();
    UpdateEnables();
}

void CGPIOView::UpdateEnables()
{
    if (m_sheet.GetSafeHwnd())
        m_sheet.EnableWindow(TRUE);
    m_sheet.EnableAllPages();
}
