/*
 * Hosts the pin pages in one property sheet and passes storing, loading and enabling on to it. The
 * sheet is built once, on the first initial update; later updates only reload the pages.
 */
#include "lpc18/views/PinCfgView.h"

#include "lpc18/views/PinCfgControls.h"

IMPLEMENT_DYNCREATE(CPinCfgView, GUI::CVRTpFormView)

CPinCfgView::CPinCfgView() : GUI::CVRTpFormView(IDD) {}

CPinCfgView::~CPinCfgView()
{
    // The port pages go first, then the member pages and the sheet.
    m_portPages.clear();
}

void CPinCfgView::OnInitialUpdate()
{
    GUI::CVRTpFormView::OnInitialUpdate();
    if (!m_bBuilt)
        CreateSheet();
    ApplyDescription();
    LoadFromConfigs();
}

void CPinCfgView::CreateSheet()
{
    if (m_bBuilt)
        return;
    // A page's position is its tab index: port 10 becomes tab 10 with the title PA_n, and the CLK
    // page follows at index 16.
    for (int port = 0; port < kPorts; ++port) {
        m_portPages.push_back(std::make_unique<CPagePinCfgSfsp>(port));
        m_sheet.AddPage(m_portPages.back().get());
    }
    m_sheet.AddPage(&m_pageClk);
    m_sheet.AddPage(&m_pageUsb);
    m_sheet.AddPage(&m_pageI2c);
    // The tab control exists only once the sheet is created, so the titles are set after this.
    PinCfg::PlaceSheet(*this, m_sheet);
    for (int port = 0; port < kPorts; ++port) {
        CString title;
        title.Format("P%X_n", port);
        PinCfg::SetTabTitle(m_sheet, port, title);
    }
    PinCfg::SetTabTitle(m_sheet, kPorts, "CLKn");
    m_bBuilt = true;
}

void CPinCfgView::StoreToConfigs()
{
    m_sheet.StoreAllPages();
}

void CPinCfgView::LoadFromConfigs()
{
    m_sheet.LoadAllPages();
    UpdateEnables();
}

void CPinCfgView::UpdateEnables()
{
    if (m_sheet.GetSafeHwnd())
        m_sheet.EnableWindow(TRUE);
    m_sheet.EnableAllPages();
}
