// Property pages and a property sheet created as a modeless child window.
//
// The sheet window holds a "SysTabControl32" child (GetTabControl) with one
// tab per page, titled by the caption of the page's template, and the
// window of the active page. A page's window is created from its template
// (child of the sheet, WM_INITDIALOG -> OnInitDialog) the first time the
// page is shown; the first page's when the sheet is created.
//
// Switching pages (SetActivePage, or the user's tab pick): the page left
// gets OnKillActive, and a FALSE answer keeps it; otherwise the page entered
// gets its window if it had none, then OnSetActive (a tab sheet has no other
// page to go to, so its answer is not used), the page left is hidden, the
// one entered shown, and the tab control's selection follows.
//
// A user's tab pick arrives from the tab control as WM_NOTIFY
// TCN_SELCHANGING (the sheet answers TRUE, refusing the pick, when the
// active page's OnKillActive answers FALSE), then TCM_SETCURSEL to the tab
// control, then TCN_SELCHANGE, on which the sheet activates the selected
// tab's page.
#pragma once

#include <vector>

#include "platform/controls/CTabCtrl.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/MessageMap.h"

class CPropertySheet;

class ORV_PLATFORM_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    // captionId: a string id that replaces the template's caption as the
    // tab title (0: the caption).
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    ~CPropertyPage() override;

    // Entered: the base answers TRUE (from the second activation on it first
    // runs UpdateData(FALSE)).
    virtual BOOL OnSetActive();
    // Left: the base answers UpdateData(TRUE), TRUE for valid data.
    virtual BOOL OnKillActive();
    // A page's Enter and Escape are the sheet's business; nothing here.
    BOOL PreTranslateMessage(MSG* msg) override;
    // A page is never ended by its buttons 1 and 2.
    void OnOK() override;
    void OnCancel() override;

    // The sheet the page was added to; null before AddPage.
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The tab title: the caption string, else the template's caption.
    CString GetTitle() const;

protected:
    friend class CPropertySheet;

    UINT m_nIDCaption;
    CPropertySheet* m_pSheet;
    BOOL m_bFirstSetActive;

    DECLARE_MESSAGE_MAP()
};

class ORV_PLATFORM_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;

    // The sheet does not own its pages; they must outlive its window. Pages
    // are added before Create.
    void AddPage(CPropertyPage* page);
    // Takes the page out of the sheet: its window is destroyed and its tab
    // removed. When it was the active page of a sheet with a window, the
    // page that takes its place (else the last) is made and entered.
    void RemovePage(int index);

    // The sheet as a modeless child of parent: the window (subclassed, so
    // PreSubclassWindow runs first as for any subclassed window), its tab
    // control with a tab per page, the page of selectPage (default the
    // first) created and activated. FALSE without a parent or pages, or
    // when the sheet already has a window.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);

    int GetPageCount() const;
    // Null for an index outside the pages.
    CPropertyPage* GetPage(int index) const;
    // Before Create: the page that Create will activate.
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    int GetPageIndex(const CPropertyPage* page) const;  // -1 when not added
    // FALSE for a page not in the sheet, or when the active page refuses
    // to be left. Before Create, chooses the page Create activates.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    // The tab control; null before Create.
    CTabCtrl* GetTabControl() const;

    CString m_strCaption;
    CWnd* m_pParentWnd;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Leaves the active page (unless killed already) and enters index.
    BOOL Activate(int index, bool killed);
    // Creates the page's window when it has none; FALSE when it cannot.
    BOOL CreatePageWindow(CPropertyPage& page);
    // The page area in the sheet's client coordinates.
    RECT PageRect() const;
    // The tab control and the created pages fill the sheet.
    void Layout();

    std::vector<CPropertyPage*> m_pages;
    int m_nActive;             // -1 until Create activates a page
    int m_nStartPage;
    bool m_bKilledForTab;      // TCN_SELCHANGING left the page already
    CTabCtrl m_wndTab;

    DECLARE_MESSAGE_MAP()
};

// The id of the tab control in its sheet.
#define AFX_IDC_TAB_CONTROL 0x3020
