/*
 * Builds a sheet of port pages on first use and passes load, store and enable requests on to it.
 * OnInitialUpdate retries the build until the settings count at least one port.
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

void CGPIOView::CreateSheet()
{
    if (m_bBuilt)
        return;
    const CLpc18Settings* settings = PinCfg::CurrentSettings();
    // Missing settings count as no ports, and a count of 10 is cut to the limit of 8.
    const int count = std::min(settings ? settings->GetPeriphCount("gpio_port") : 0, IoRecord::kGpioPorts);
    if (count <= 0)
        return;
    for (int port = 0; port < count; ++port) {
        // The sheet gets a plain pointer while m_pages owns the page, whose address stays fixed
        // when the vector grows.
        m_pages.push_back(std::make_unique<CPageGPIOPort>(port));
        m_sheet.AddPage(m_pages.back().get());
    }
    PinCfg::PlaceSheet(*this, m_sheet);
    for (int port = 0; port < count; ++port) {
        CString title;
        title.Format("GPIO%d", port);
        // Pages were added in port order, so the port number is also the tab index.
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
