/*
 * Presents the document's clock record through a sheet of five pages and keeps no clock values
 * itself. The sheet is built on the first initial update. Each initial update then recomputes the
 * record's clock tree before the pages load, so that they show results matching the current
 * inputs.
 */
#include "lpc18/views/ClockView.h"

#include "lpc18/document/ClockArithmetic.h"
#include "framework/VRTpDocument.h"
#include "lpc18/document/Lpc18Configs.h"

IMPLEMENT_DYNCREATE(CClockView, GUI::CVRTpFormView)

BEGIN_MESSAGE_MAP(CClockView, GUI::CVRTpFormView)
END_MESSAGE_MAP()

CClockView::CClockView() : GUI::CVRTpFormView(IDD) {}

CClockView::~CClockView() = default;

void CClockView::OnInitialUpdate()
{
    GUI::CVRTpFormView::OnInitialUpdate();
    if (!m_bBuilt)
        CreateSheet();
    ApplyDescription();
    LoadFromConfigs();
}

ClockRecord* CClockView::Clock() const
{
    // Looked up on every call; null without a document or when its values are of another class, so
    // callers test the result.
    CVRTpDocument* document = GetDocument();
    CLpc18Configs* configs = document ? dynamic_cast<CLpc18Configs*>(document->GetConfigs()) : nullptr;
    return configs ? &configs->clock : nullptr;
}

void CClockView::CreateSheet()
{
    m_sheet.AddPage(&m_pageInput);
    m_sheet.AddPage(&m_pagePll);
    m_sheet.AddPage(&m_pageDivider);
    m_sheet.AddPage(&m_pageOutput);
    m_sheet.AddPage(&m_pageEmc);
    if (!m_sheet.Create(this, WS_CHILD | WS_VISIBLE, 0))
        return;
    if (CWnd* placeholder = GetDlgItem(IDC_ST_CLOCK_SHEET)) {
        RECT area{};
        placeholder->GetWindowRect(&area);
        // GetWindowRect answers in screen coordinates, but a child window is positioned in its
        // parent's client coordinates.
        ScreenToClient(&area);
        m_sheet.SetWindowPos(nullptr, area.left - 7, area.top, area.right - area.left, area.bottom - area.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_bBuilt = true;
}

void CClockView::ApplyDescription()
{
    if (ClockRecord* clock = Clock())
        ComputeClockTree(*clock);
}

void CClockView::LoadFromConfigs()
{
    m_sheet.LoadAllPages();
    UpdateEnables();
}

void CClockView::UpdateEnables()
{
    if (m_sheet.GetSafeHwnd())
        m_sheet.EnableWindow(TRUE);
    m_sheet.EnableAllPages();
}

void CClockView::StoreToConfigs()
{
    m_sheet.StoreAllPages();
}
