/*
 * Builds a text picture of a window by asking its child controls for their state. The public dump
 * functions check the window and pass it to DumpWindow, which classifies each child, writes its
 * common fields and lets DumpDetails append what is special to the kind. It then calls itself for
 * the active page of each property sheet. OrvFindControl follows the same path through sheets and
 * active pages, so it looks where the dump looks. Nothing is kept between calls; each one reads
 * the windows afresh.
 */
#include "platform/headless/ControlDump.h"

#include "platform/headless/WindowState.h"
#include "platform/mfc/CMFCPropertySheet.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/ControlMessages.h"
#include "platform/win32/Text.h"
#include "platform/win32/Windows.h"

#include <strings.h>

#include <algorithm>
#include <vector>

namespace {

bool IsClass(HWND window, const char* className)
{
    return ::strcasecmp(OrvGetWindowClassName(window), className) == 0;
}

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_STYLE));
}

// Null unless the window has a permanent object that is a CMFCPropertySheet or derived from it;
// the IsKindOf test is what makes the static_cast valid.
CMFCPropertySheet* SheetOf(HWND window)
{
    CWnd* object = CWnd::FromHandlePermanent(window);
    return object && object->IsKindOf(RUNTIME_CLASS(CMFCPropertySheet)) ? static_cast<CMFCPropertySheet*>(object)
                                                                          : nullptr;
}

std::string Quoted(const std::string& cp932)
{
    // Conversion must come before escaping. In code page 932 the second byte of a character can be
    // 0x5C, the backslash, and escaping raw bytes would split such a character; in UTF-8 that byte
    // only ever stands for itself.
    return "\"" + OrvEscapeDumpText(OrvCp932ToUtf8(cp932)) + "\"";
}

std::string Escaped(const std::string& cp932)
{
    return OrvEscapeDumpText(OrvCp932ToUtf8(cp932));
}

std::string WindowText(HWND window)
{
    const int length = ::GetWindowTextLengthA(window);
    if (length <= 0)
        return std::string();
    // One byte more than the length, for the terminator that GetWindowTextA writes.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

// A snapshot of the direct children in sibling order; deeper descendants are not included.
std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

std::string ComboItem(HWND combo, int index)
{
    const LRESULT length = ::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // Covers both an empty item and CB_ERR, which is negative and must not reach the buffer size.
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.back() = '\0';
    return buffer.data();
}

// Cell texts are read into a buffer of this many bytes.
constexpr int kCellBuffer = 1024;

// The row travels in wParam and the column in iSubItem. Text beyond 1023 bytes is cut, and a
// control that writes nothing yields an empty string because the buffer starts zeroed.
std::string ListCell(HWND list, int row, int column)
{
    std::vector<char> buffer(kCellBuffer, '\0');
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = kCellBuffer;
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    buffer.back() = '\0';
    return buffer.data();
}

std::string TabTitle(HWND tabs, int index)
{
    std::vector<char> buffer(kCellBuffer, '\0');
    TCITEMA item{};
    // The mask asks for the title only; without it the text fields would be ignored.
    item.mask = TCIF_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = kCellBuffer;
    ::SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    buffer.back() = '\0';
    return buffer.data();
}

HWND TabControlOf(HWND sheet)
{
    for (HWND child : Children(sheet)) {
        if (IsClass(child, WC_TABCONTROLA))
            return child;
    }
    return nullptr;
}

// Appends to the line that DumpWindow has begun and leaves the closing line end to it. Kinds
// without a case here add nothing.
void DumpDetails(std::string& out, HWND control, OrvControlKind kind)
{
    switch (kind) {
    case OrvControlKind::Check:
    case OrvControlKind::Radio:
        out += " check=" + std::to_string(::SendMessageA(control, BM_GETCHECK, 0, 0));
        break;
    case OrvControlKind::Combo: {
        const int count = static_cast<int>(::SendMessageA(control, CB_GETCOUNT, 0, 0));
        // The cast to int lets CB_ERR print as -1 when nothing is selected.
        out += " sel=" + std::to_string(static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0))) + " [";
        for (int i = 0; i < count; ++i)
            out += (i ? "|" : "") + Escaped(ComboItem(control, i));
        out += "]";
        break;
    }
    case OrvControlKind::Spin: {
        // These receive the control's lower and upper as stored, not sorted, so an up-down control
        // with its default range prints 100..0.
        int low = 0, high = 0;
        ::SendMessageA(control, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        // With a null lParam the error flag is dropped, so unusable buddy text shows the last good
        // position. The query can also store a number typed into the buddy as the control's
        // position.
        const int position = static_cast<int>(::SendMessageA(control, UDM_GETPOS32, 0, 0));
        out += " range=" + std::to_string(low) + ".." + std::to_string(high) + " pos=" + std::to_string(position);
        break;
    }
    case OrvControlKind::List: {
        const int rows = static_cast<int>(::SendMessageA(control, LVM_GETITEMCOUNT, 0, 0));
        const HWND header = reinterpret_cast<HWND>(::SendMessageA(control, LVM_GETHEADER, 0, 0));
        // A list without a header counts as having no columns; the loop below still reads column
        // 0.
        const int columns = header ? static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
        out += " rows=" + std::to_string(rows);
        for (int row = 0; row < rows; ++row) {
            // Each row starts with the line end rather than finishing with one, so the last row is
            // closed by DumpWindow like any other line.
            out += "\n  " + std::to_string(row) + ":";
            // The item's own text is column 0, even without columns.
            for (int column = 0; column < std::max(columns, 1); ++column)
                out += (column ? " | " : " ") + Escaped(ListCell(control, row, column));
        }
        break;
    }
    case OrvControlKind::Sheet: {
        const HWND tabs = TabControlOf(control);
        // A sheet without a tab control prints an empty tab list.
        const int count = tabs ? static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
        out += " tabs=[";
        for (int i = 0; i < count; ++i)
            out += (i ? "|" : "") + Escaped(TabTitle(tabs, i));
        const CMFCPropertySheet* sheet = SheetOf(control);
        out += "] cur=" + std::to_string(sheet ? sheet->GetActiveIndex() : -1);
        break;
    }
    default:
        break;
    }
}

void DumpWindow(std::string& out, HWND window)
{
    // Sheets are set aside so that the window's own controls stay together, with the page contents
    // after them.
    std::vector<HWND> sheets;
    for (HWND child : Children(window)) {
        const OrvControlKind kind = OrvGetControlKind(child);
        // Unknown classes are skipped along with whatever they contain; a sheet's contents are
        // reached only through its active page.
        if (kind == OrvControlKind::None)
            continue;
        // These are the child's own style bits: a control on a hidden parent can still print vis.
        const DWORD style = StyleOf(child);
        out += std::to_string(::GetDlgCtrlID(child)) + " " + OrvControlKindName(kind) + " " +
               ((style & WS_DISABLED) ? "dis" : "en") + " " + ((style & WS_VISIBLE) ? "vis" : "hid") + " " +
               Quoted(WindowText(child));
        DumpDetails(out, child, kind);
        out += "\n";
        if (kind == OrvControlKind::Sheet)
            sheets.push_back(child);
    }
    for (HWND sheet : sheets) {
        if (const HWND page = OrvGetActivePageWindow(sheet))
            DumpWindow(out, page);
    }
}

} // namespace

OrvControlKind OrvGetControlKind(HWND window)
{
    if (!::IsWindow(window))
        return OrvControlKind::None;
    // Must come before the class tests, because a sheet is known by its object and not by its
    // class name.
    if (SheetOf(window))
        return OrvControlKind::Sheet;
    if (IsClass(window, WC_EDITA))
        return OrvControlKind::Edit;
    if (IsClass(window, WC_BUTTONA)) {
        // The button types are numbers within the masked bits, not separate flags, so they are
        // compared whole. Push buttons and the remaining types fall to the default.
        switch (StyleOf(window) & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return OrvControlKind::Check;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return OrvControlKind::Radio;
        case BS_GROUPBOX:
            return OrvControlKind::Group;
        default:
            return OrvControlKind::Button;
        }
    }
    if (IsClass(window, WC_COMBOBOXA))
        return OrvControlKind::Combo;
    if (IsClass(window, UPDOWN_CLASSA))
        return OrvControlKind::Spin;
    if (IsClass(window, WC_STATICA))
        return OrvControlKind::Static;
    if (IsClass(window, WC_LISTVIEWA))
        return OrvControlKind::List;
    return OrvControlKind::None;
}

const char* OrvControlKindName(OrvControlKind kind)
{
    switch (kind) {
    case OrvControlKind::Edit:
        return "edit";
    case OrvControlKind::Button:
        return "button";
    case OrvControlKind::Check:
        return "check";
    case OrvControlKind::Radio:
        return "radio";
    case OrvControlKind::Group:
        return "group";
    case OrvControlKind::Combo:
        return "combo";
    case OrvControlKind::Spin:
        return "spin";
    case OrvControlKind::Static:
        return "static";
    case OrvControlKind::List:
        return "list";
    case OrvControlKind::Sheet:
        return "sheet";
    default:
        return "";
    }
}

std::string OrvEscapeDumpText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Escaping the backslash as well keeps the result reversible: a"b becomes a\"b, while a\b
        // becomes a\\b.
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string OrvDumpControls(HWND window)
{
    std::string out;
    if (::IsWindow(window))
        DumpWindow(out, window);
    return out;
}

std::string OrvDumpDialog(HWND dialog)
{
    // A window that doesn't exist gives an empty string, without even the dialog line.
    if (!::IsWindow(dialog))
        return std::string();
    return "dialog " + Quoted(WindowText(dialog)) + "\n" + OrvDumpControls(dialog);
}

HWND OrvFindPropertySheet(HWND window)
{
    for (HWND child : Children(window)) {
        if (SheetOf(child))
            return child;
    }
    return nullptr;
}

HWND OrvGetActivePageWindow(HWND sheet)
{
    CMFCPropertySheet* object = SheetOf(sheet);
    CWnd* page = object ? object->GetActivePage() : nullptr;
    // Null when the window is not a sheet, when no page is active, or when the page has no window
    // yet.
    return page && ::IsWindow(page->GetSafeHwnd()) ? page->GetSafeHwnd() : nullptr;
}

// The window's own children are all tried before any page, so when an id occurs in both, the
// direct child wins. Pages that are not active are not searched.
HWND OrvFindControl(HWND window, int id)
{
    const std::vector<HWND> children = Children(window);
    for (HWND child : children) {
        if (::GetDlgCtrlID(child) == id)
            return child;
    }
    for (HWND child : children) {
        if (!SheetOf(child))
            continue;
        if (const HWND page = OrvGetActivePageWindow(child)) {
            // The search recurses, so sheets nested in a page are covered too; a miss goes on to
            // the next sheet.
            if (const HWND found = OrvFindControl(page, id))
                return found;
        }
    }
    return nullptr;
}
