/*
 * Runs template dialogs either modally, where DoModal creates, initialises, drives and destroys
 * the window in one call, or modelessly, where Create leaves the initialised window standing. Both
 * send WM_INITDIALOG, which the message map takes to OnInitDialog for the first data exchange.
 * Button commands, WM_CLOSE and translated keys arrive as WM_COMMAND, whose IDOK and IDCANCEL
 * entries lead to EndDialog. EndDialog records the result and hides the window; DoModal reads
 * m_bModalEnded and m_nModalResult once control is back.
 */
#include "platform/mfc/CDialog.h"

#include <strings.h>

#include "platform/headless/Hooks.h"
#include "platform/headless/WindowState.h"
#include "platform/mfc/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_MESSAGE(WM_CLOSE, &CDialog::HandleClose)
    ON_MESSAGE(DM_GETDEFID, &CDialog::HandleGetDefId)
    ON_MESSAGE(DM_SETDEFID, &CDialog::HandleSetDefId)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
END_MESSAGE_MAP()

namespace {

// The dialog's window class; the platform registers none, so the window is
// served by the default procedure.
const char kDialogClass[] = "#32770";

bool IsPushButton(HWND window) {
    if (window == nullptr) return false;
    if (strcasecmp(OrvGetWindowClassName(window), WC_BUTTONA) != 0) return false;
    // The button kind is a number in the low style bits, not a set of flags: testing the bit of
    // BS_DEFPUSHBUTTON (1) would also match BS_AUTOCHECKBOX (3).
    const DWORD kind = static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_STYLE)) & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

bool IsDescendant(HWND window, HWND ancestor) {
    // The climb starts at the parent, so a window is not its own descendant.
    for (HWND up = ::GetParent(window); up != nullptr; up = ::GetParent(up)) {
        if (up == ancestor) return true;
    }
    return false;
}

// Destroys a modal dialog's window however DoModal is left.
class ModalWindow {
public:
    explicit ModalWindow(CWnd& dialog) : m_dialog(dialog) {}
    ~ModalWindow() {
        // A handler may have destroyed the window already.
        if (m_dialog.m_hWnd != nullptr) m_dialog.DestroyWindow();
    }
    ModalWindow(const ModalWindow&) = delete;
    ModalWindow& operator=(const ModalWindow&) = delete;

private:
    CWnd& m_dialog;
};

} // namespace

CDialog::CDialog() : CDialog(0, nullptr) {}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId),
      m_pParentWnd(parent),
      m_nIDTemplate(templateId),
      m_nDefId(0),
      m_bInModal(FALSE),
      m_bModalEnded(FALSE),
      m_nModalResult(-1) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    // m_bInModal also refuses a nested call after a handler has destroyed the window but the outer
    // DoModal is still running.
    if (m_hWnd != nullptr || m_bInModal) return -1;
    const OrvResourceDialog* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (dialogTemplate == nullptr) return -1;

    // Read before creation, since creating and initialising the dialog can move the focus.
    const HWND previousFocus = ::GetFocus();
    m_bInModal = TRUE;
    m_bModalEnded = FALSE;
    m_nModalResult = -1;
    // Clears m_bInModal on every way out, including failed creation and exceptions. It outlives
    // the window guard below, so the dialog still counts as modal while its window is destroyed.
    struct ModalFlag {
        BOOL& flag;
        ~ModalFlag() { flag = FALSE; }
    } modalFlag{m_bInModal};

    // Shown after initialising, whatever the template says.
    const DWORD style = dialogTemplate->style & ~static_cast<DWORD>(WS_VISIBLE);
    if (!OrvCreateFromTemplate(*this, *dialogTemplate, kDialogClass, nullptr, m_pParentWnd, style, 0, 0, nullptr))
        return -1;
    {
        ModalWindow window(*this);
        OrvSendInitDialog(m_hWnd, TRUE);
        // OnInitDialog may already have called EndDialog or destroyed the window; the driver is
        // then skipped. Destruction without EndDialog leaves the result at -1.
        if (!m_bModalEnded && m_hWnd != nullptr) {
            ShowWindow(SW_SHOW);
            const OrvDialogDriver driver = OrvGetDialogDriver();  // a copy: the driver may replace the hook
            const INT_PTR answer = driver ? driver(*this, m_nIDTemplate) : IDCANCEL;
            // EndDialog wins over the driver: if the driver causes EndDialog(IDOK) and then
            // returns 0, DoModal answers 1.
            if (!m_bModalEnded) {
                m_nModalResult = answer;
                m_bModalEnded = TRUE;
            }
        }
    }
    if (previousFocus != nullptr && ::IsWindow(previousFocus)) ::SetFocus(previousFocus);
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd != nullptr) return FALSE;
    // The new id replaces the old one for good, so a later DoModal uses it too.
    if (templateId != 0) m_nIDTemplate = templateId;
    if (parent != nullptr) m_pParentWnd = parent;
    const OrvResourceDialog* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (dialogTemplate == nullptr) return FALSE;
    const DWORD style = dialogTemplate->style;
    if (!OrvCreateFromTemplate(*this, *dialogTemplate, kDialogClass, nullptr, m_pParentWnd,
                               style & ~static_cast<DWORD>(WS_VISIBLE), 0, 0, nullptr))
        return FALSE;
    // A WS_CHILD dialog passes FALSE, as CFormView does, and so does not take the focus.
    OrvSendInitDialog(m_hWnd, (style & WS_CHILD) == 0 ? TRUE : FALSE);
    // The WM_INITDIALOG handler may have destroyed the window, in which case Create answers FALSE.
    if (m_hWnd != nullptr && (style & WS_VISIBLE) != 0) ShowWindow(SW_SHOW);
    return m_hWnd != nullptr ? TRUE : FALSE;
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    if (m_bInModal) m_bModalEnded = TRUE;
    // The window is kept, so a modeless dialog ended this way refuses another Create until its
    // window is destroyed.
    if (m_hWnd != nullptr) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // Failed validation leaves the dialog open for correction.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// TRUE means the key was consumed here; FALSE leaves the message to the caller.
BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (msg == nullptr || msg->message != WM_KEYDOWN || m_hWnd == nullptr) return FALSE;
    if (msg->wParam != VK_RETURN && msg->wParam != VK_ESCAPE) return FALSE;
    if (msg->hwnd != m_hWnd && !IsDescendant(msg->hwnd, m_hWnd)) return FALSE;
    // A control that takes every key (a multi-line edit) keeps them.
    const HWND focus = ::GetFocus();
    if (focus != nullptr && IsDescendant(focus, m_hWnd) &&
        (::SendMessageA(focus, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) & DLGC_WANTALLKEYS) != 0)
        return FALSE;

    UINT id = IDCANCEL;
    if (msg->wParam == VK_RETURN) {
        // Only a direct child counts, because GetDlgItem below looks up the id among the dialog's
        // direct children.
        if (focus != nullptr && ::GetParent(focus) == m_hWnd && IsPushButton(focus)) {
            id = static_cast<UINT>(::GetDlgCtrlID(focus));
        } else {
            const DWORD def = GetDefID();
            // A default id of 1 comes back as 0x534B0001, with DC_HASDEFID in the high word and
            // the id in the low word; 0 fails the test and gives IDOK.
            id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : static_cast<UINT>(IDOK);
        }
    }
    const HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(id));
    if (button != nullptr && !::IsWindowEnabled(button)) {
        ::MessageBeep(0);
        return TRUE;
    }
    // The command goes out even when no control has the id, so Escape works in a dialog without a
    // Cancel button.
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return TRUE;
}

void CDialog::SetDefID(UINT id) { m_nDefId = id; }

DWORD CDialog::GetDefID() const {
    // Zero means no id was set, so DM_SETDEFID with 0 brings back the search through the children.
    if (m_nDefId != 0) return static_cast<DWORD>(MAKELONG(m_nDefId, DC_HASDEFID));
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsPushButton(child) &&
            (static_cast<DWORD>(::GetWindowLongPtrA(child, GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return static_cast<DWORD>(MAKELONG(::GetDlgCtrlID(child), DC_HASDEFID));
    }
    return 0;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

LRESULT CDialog::HandleClose(WPARAM, LPARAM) {
    // Sent as a command so that a derived OnCancel or map entry sees it. The message stops here,
    // since the default procedure would destroy the window.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return 0;
}

LRESULT CDialog::HandleGetDefId(WPARAM, LPARAM) { return static_cast<LRESULT>(GetDefID()); }

LRESULT CDialog::HandleSetDefId(WPARAM wParam, LPARAM) {
    SetDefID(static_cast<UINT>(wParam));
    return TRUE;
}

CDialogEx::CDialogEx() = default;

CDialogEx::CDialogEx(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CDialogEx::~CDialogEx() = default;
