#include "platform/mfc/CPropertySheet.h"

#include <algorithm>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
END_MESSAGE_MAP()

namespace {

// The system's dialog window class, used both for the sheet itself and for its pages.
const char kDialogClass[] = "#32770";

// Headless geometry of a sheet: the tabs' row on top, a margin round the
// page area.
constexpr int kTabHeight = 21;
constexpr int kMargin = 4;

} // namespace

// ------------------------------------------------------------ CPropertyPage

CPropertyPage::CPropertyPage() : CPropertyPage(0, 0) {}

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
    : CDialog(templateId, nullptr), m_nIDCaption(captionId), m_pSheet(nullptr), m_bFirstSetActive(TRUE) {}

CPropertyPage::~CPropertyPage() = default;

// The first activation comes right after CreatePageWindow has sent the init message, so only later
// ones reload the controls from the members. The flag is not set again here: a page whose window
// is created a second time takes the UpdateData path at once.
BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive) {
        m_bFirstSetActive = FALSE;
    } else {
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

// Reads resources only, so Create can title the tabs of pages that have no window yet. A caption
// id that fails to load falls back to the template, and a missing template gives an empty title.
CString CPropertyPage::GetTitle() const {
    CString title;
    if (m_nIDCaption != 0 && title.LoadString(m_nIDCaption)) return title;
    const OrvResourceDialog* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    return dialogTemplate != nullptr ? CString(dialogTemplate->caption) : CString();
}

// ----------------------------------------------------------- CPropertySheet

CPropertySheet::CPropertySheet() : CPropertySheet(nullptr, nullptr, 0) {}

// selectPage is stored unchecked because no pages exist yet; Create replaces a value outside the
// pages with 0.
CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption),
      m_pParentWnd(parent),
      m_nActive(-1),
      m_nStartPage(static_cast<int>(selectPage)),
      m_bKilledForTab(false) {}

// The pages may be gone already (members declared after the sheet): the
// sheet does not touch them here.
CPropertySheet::~CPropertySheet() = default;

// Null and repeated pages are ignored, so each page has one index. A page added after Create gets
// a tab, but the sheet window is not enlarged for it.
void CPropertySheet::AddPage(CPropertyPage* page) {
    if (page == nullptr || GetPageIndex(page) >= 0) return;
    page->m_pSheet = this;
    m_pages.push_back(page);
    if (m_hWnd != nullptr && ::IsWindow(m_wndTab.m_hWnd))
        m_wndTab.InsertItem(static_cast<int>(m_pages.size()) - 1, page->GetTitle());
}

void CPropertySheet::RemovePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr) return;
    if (page->m_hWnd != nullptr) page->DestroyWindow();
    if (::IsWindow(m_wndTab.m_hWnd)) m_wndTab.DeleteItem(index);
    m_pages.erase(m_pages.begin() + index);
    page->m_pSheet = nullptr;
    if (m_nStartPage >= GetPageCount()) m_nStartPage = 0;
    if (m_nActive > index) {
        --m_nActive;
    } else if (m_nActive == index) {
        m_nActive = -1;
        if (m_hWnd != nullptr && !m_pages.empty()) Activate(std::min(index, GetPageCount() - 1), true);
    }
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
    if (m_hWnd != nullptr || m_pages.empty()) return FALSE;
    if (parent == nullptr) parent = m_pParentWnd;
    if (parent == nullptr || !::IsWindow(parent->m_hWnd)) return FALSE;
    m_pParentWnd = parent;

    // Width and height are maximised separately: templates of 200x100 and 150x140 give 200x140,
    // hence a window of 208x169 with the margins and tab row. A page without a template adds
    // nothing.
    int width = 0;
    int height = 0;
    for (const CPropertyPage* page : m_pages) {
        if (const OrvResourceDialog* dialogTemplate = AfxFindDialogTemplate(page->GetTemplateId())) {
            width = std::max(width, dialogTemplate->cx);
            height = std::max(height, dialogTemplate->cy);
        }
    }
    // The window comes first and is subclassed afterwards, so that the
    // sheet's PreSubclassWindow sees a window as for any subclassed one.
    const HWND window = ::CreateWindowExA(exStyle, kDialogClass, m_strCaption, style, 0, 0, width + 2 * kMargin,
                                          height + kTabHeight + 2 * kMargin, parent->m_hWnd, nullptr,
                                          AfxGetResourceHandle(), nullptr);
    if (window == nullptr) return FALSE;
    // A failed subclassing may leave m_hWnd null, and the member DestroyWindow would then do
    // nothing, so the window is destroyed through the local handle.
    if (!SubclassWindow(window)) {
        ::DestroyWindow(window);
        return FALSE;
    }
    RECT client{};
    GetClientRect(&client);
    if (!m_wndTab.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, client, this, AFX_IDC_TAB_CONTROL)) {
        DestroyWindow();
        return FALSE;
    }
    for (std::size_t i = 0; i < m_pages.size(); ++i) m_wndTab.InsertItem(static_cast<int>(i), m_pages[i]->GetTitle());
    const int start = m_nStartPage >= 0 && m_nStartPage < GetPageCount() ? m_nStartPage : 0;
    // With -1 there is no page to leave, so Activate only enters the start page.
    m_nActive = -1;
    Activate(start, true);
    // The answer depends on the window, not on Activate: if the start page cannot be created, the
    // sheet stays open with m_nActive at -1.
    return m_hWnd != nullptr ? TRUE : FALSE;
}

int CPropertySheet::GetPageCount() const { return static_cast<int>(m_pages.size()); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

// Falls back to the start page while no page is entered. That value can lie outside the pages, in
// which case GetActivePage gives null.
int CPropertySheet::GetActiveIndex() const { return m_hWnd != nullptr && m_nActive >= 0 ? m_nActive : m_nStartPage; }

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it != m_pages.end() ? static_cast<int>(it - m_pages.begin()) : -1;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (GetPage(index) == nullptr) return FALSE;
    if (m_hWnd == nullptr) {
        m_nStartPage = index;
        return TRUE;
    }
    return Activate(index, false);
}

// An unknown page becomes index -1, which the other overload rejects.
BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

CTabCtrl* CPropertySheet::GetTabControl() const {
    return ::IsWindow(m_wndTab.m_hWnd) ? const_cast<CTabCtrl*>(&m_wndTab) : nullptr;
}

// killed means OnKillActive has already agreed, so it is not asked twice. Entering the page that
// is already active skips OnKillActive but runs OnSetActive again.
BOOL CPropertySheet::Activate(int index, bool killed) {
    CPropertyPage* entered = GetPage(index);
    if (entered == nullptr || m_hWnd == nullptr) return FALSE;
    CPropertyPage* left = GetPage(m_nActive);
    if (left != nullptr && left != entered && !killed && !left->OnKillActive()) {
        // The page stays; so does its tab.
        if (::IsWindow(m_wndTab.m_hWnd)) m_wndTab.SetCurSel(m_nActive);
        return FALSE;
    }
    // The window is made before m_nActive changes, so a failure leaves the old page active and
    // visible.
    if (!CreatePageWindow(*entered)) return FALSE;
    m_nActive = index;
    entered->OnSetActive();
    if (left != nullptr && left != entered && left->m_hWnd != nullptr) left->ShowWindow(SW_HIDE);
    if (entered->m_hWnd != nullptr) entered->ShowWindow(SW_SHOW);
    // After a user's pick the tab is already selected; this moves the selection when the switch
    // came from code.
    if (::IsWindow(m_wndTab.m_hWnd) && m_wndTab.GetCurSel() != index) m_wndTab.SetCurSel(index);
    return TRUE;
}

BOOL CPropertySheet::CreatePageWindow(CPropertyPage& page) {
    if (page.m_hWnd != nullptr) return TRUE;
    const OrvResourceDialog* dialogTemplate = AfxFindDialogTemplate(page.GetTemplateId());
    if (dialogTemplate == nullptr) return FALSE;
    // A page is a hidden child of the sheet whatever its template says.
    const DWORD popupBits = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
    // Without WS_VISIBLE the page stays hidden until Activate shows it. Style bits outside the
    // mask are kept from the template.
    const DWORD style = (dialogTemplate->style & ~popupBits) | WS_CHILD;
    const RECT area = PageRect();
    if (!OrvCreateFromTemplate(page, *dialogTemplate, kDialogClass, nullptr, this, style, WS_EX_CONTROLPARENT, 0, &area))
        return FALSE;
    OrvSendInitDialog(page.m_hWnd, FALSE);
    // Page code runs during the init message and may destroy the window, so the handle is read
    // again.
    return page.m_hWnd != nullptr ? TRUE : FALSE;
}

// The lower bounds keep the rectangle from turning inside out: a 0x0 client gives (4,21,4,21), a
// 208x169 client (4,21,204,165).
RECT CPropertySheet::PageRect() const {
    RECT client{};
    GetClientRect(&client);
    return RECT{kMargin, kTabHeight, std::max<LONG>(kMargin, client.right - kMargin),
                std::max<LONG>(kTabHeight, client.bottom - kMargin)};
}

// Hidden pages are resized too, so they fit when shown next. A page whose window now has another
// parent is left alone.
void CPropertySheet::Layout() {
    RECT client{};
    GetClientRect(&client);
    if (::IsWindow(m_wndTab.m_hWnd)) m_wndTab.MoveWindow(&client);
    const RECT area = PageRect();
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd != nullptr && ::GetParent(page->m_hWnd) == m_hWnd) page->MoveWindow(&area);
    }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // The null test matters: before the tab control exists its handle is null as well, and a
    // header without a sender would match it.
    if (header != nullptr && header->hwndFrom != nullptr && header->hwndFrom == m_wndTab.m_hWnd) {
        if (header->code == TCN_SELCHANGING) {
            CPropertyPage* active = GetPage(m_nActive);
            const bool refused = active != nullptr && !active->OnKillActive();
            // Remembers that the page has agreed to be left, so the TCN_SELCHANGE that follows
            // does not validate it a second time.
            m_bKilledForTab = !refused;
            if (result != nullptr) *result = refused ? TRUE : FALSE;
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            const bool killed = m_bKilledForTab;
            // Cleared before Activate, so one agreement covers one change only.
            m_bKilledForTab = false;
            Activate(m_wndTab.GetCurSel(), killed);
            if (result != nullptr) *result = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = CWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE) Layout();
    // The object can outlive its window; forgetting the active page lets a later Create start
    // afresh.
    if (message == WM_NCDESTROY) {
        m_nActive = -1;
        m_bKilledForTab = false;
    }
    return answer;
}
