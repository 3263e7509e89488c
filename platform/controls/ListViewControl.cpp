// The "SysListView32" window class in report style: columns mirrored in a
// "SysHeader32" child, rows with one text per sub-item, an application
// value and a state (LVIS_SELECTED, LVIS_FOCUSED) each.
#include <map>
#include <vector>

#include "platform/controls/ControlSupport.h"

namespace orv {
namespace {

// Holds a report list as plain data: columns, rows and a selection mark, with messages addressing
// rows and columns by their index. A column change is made in the column vector first and then
// sent by MirrorColumn to the header child under the same index, so the two stay in step only
// while both change together. State changes on existing rows go through SetRowState, which asks
// the parent before and tells it after. Since the parent can delete rows or destroy the window
// meanwhile, code that runs after a notification fetches the state again by handle.
struct Column {
    int format = LVCFMT_LEFT;
    int width = 0;
    std::string text;
    int subItem = 0;
};

// A sub-item without an entry in the map reads as empty text, so rows need no change when a column
// is added.
struct Row {
    std::map<int, std::string> texts;  // by sub-item
    LPARAM lParam = 0;
    UINT state = 0;
};

struct ListState : OrvWindowState {
    std::vector<Column> columns;
    std::vector<Row> rows;
    DWORD exStyle = 0;
    // Row index of the mark, or -1 for none. InsertItem and DeleteRow shift it so that it stays on
    // the same row.
    int selectionMark = -1;
    HWND header = nullptr;
};

const UINT kStateBits = LVIS_SELECTED | LVIS_FOCUSED;

// Takes the index as it arrives in a message; a -1 there turns into a huge unsigned number and
// fails the test. The int overload serves signed struct fields and has to test for negative values
// itself.
bool ValidRow(const ListState& state, WPARAM index) { return index < state.rows.size(); }
bool ValidRow(const ListState& state, int index) { return index >= 0 && static_cast<std::size_t>(index) < state.rows.size(); }

// A sub-item exists when it is 0 or a column shows it.
bool ValidSubItem(const ListState& state, int subItem) {
    if (subItem == 0) return true;
    for (const Column& column : state.columns)
        if (column.subItem == subItem) return true;
    return false;
}

// LPSTR_TEXTCALLBACKA is a marker value and must not be read as a string, so it gives empty text
// just as null does.
std::string TextOf(LPCSTR text) { return text != nullptr && text != LPSTR_TEXTCALLBACKA ? text : ""; }

// Must run after the column vector has changed, since an insert or update reads the column's new
// contents from it.
void MirrorColumn(const ListState& state, UINT message, std::size_t index) {
    if (!IsWindow(state.header)) return;
    // Handled before the column is looked up, because it is already erased: after deleting index 2
    // of three columns, columns[2] no longer exists.
    if (message == HDM_DELETEITEM) {
        SendMessageA(state.header, HDM_DELETEITEM, index, 0);
        return;
    }
    const Column& column = state.columns[index];
    // HDITEMA wants a writable pointer, hence the local copy. It only has to last for the
    // SendMessageA call, as the header stores the text in a string of its own.
    std::string text = column.text;
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = &text[0];
    item.cxy = column.width;
    // Only the two lowest bits of the format reach the header; the column record keeps the full
    // value for LVM_GETCOLUMNA.
    item.fmt = column.format & 0x3;
    SendMessageA(state.header, message, index, reinterpret_cast<LPARAM>(&item));
}

void ApplyColumn(Column& column, const LVCOLUMNA& from) {
    if ((from.mask & LVCF_FMT) != 0) column.format = from.fmt;
    // A negative width is ignored and the column keeps the one it has.
    if ((from.mask & LVCF_WIDTH) != 0 && from.cx >= 0) column.width = from.cx;
    if ((from.mask & LVCF_TEXT) != 0) column.text = TextOf(from.pszText);
    if ((from.mask & LVCF_SUBITEM) != 0) column.subItem = from.iSubItem;
}

// Changes the state bits of mask on one row, as the parent allows
// (LVN_ITEMCHANGING answered nonzero refuses) and tells it afterwards
// (LVN_ITEMCHANGED). Answers false when the row is gone.
bool SetRowState(HWND window, int index, UINT state, UINT mask) {
    ListState* list = StateOf<ListState>(window);
    if (list == nullptr || !ValidRow(*list, index)) return false;
    mask &= kStateBits;
    const UINT old = list->rows[static_cast<std::size_t>(index)].state;
    // Bits outside the mask survive. With old = LVIS_FOCUSED and both state and mask
    // LVIS_SELECTED, the row ends up with both bits. If nothing changes, the parent gets no
    // notification.
    const UINT fresh = (old & ~mask) | (state & mask);
    if (fresh == old) return true;
    NMLISTVIEW notify{};
    notify.iItem = index;
    notify.uNewState = fresh;
    notify.uOldState = old;
    notify.uChanged = LVIF_STATE;
    notify.lParam = list->rows[static_cast<std::size_t>(index)].lParam;
    // A refusal leaves the row as it is but still answers true, since the row exists.
    if (NotifyParent(window, LVN_ITEMCHANGING, &notify.hdr) != 0) return true;
    // The parent's handler may have deleted rows or the window, so the earlier pointer is not used
    // again and the index is checked once more.
    list = StateOf<ListState>(window);
    if (list == nullptr || !ValidRow(*list, index)) return false;
    list->rows[static_cast<std::size_t>(index)].state = fresh;
    NotifyParent(window, LVN_ITEMCHANGED, &notify.hdr);
    return true;
}

// The bits that only one row may hold at a time: the focus always, the
// selection with LVS_SINGLESEL.
UINT ExclusiveBits(HWND window) {
    return LVIS_FOCUSED | ((StyleOf(window) & LVS_SINGLESEL) != 0 ? LVIS_SELECTED : 0);
}

void SetState(HWND window, int index, UINT state, UINT mask) {
    // Only exclusive bits that are being switched on matter. Clearing the focus, or selecting in a
    // list without LVS_SINGLESEL, leaves the other rows alone.
    const UINT exclusive = ExclusiveBits(window) & mask & state;
    if (exclusive != 0) {
        // The other rows give those bits up first.
        for (int other = 0;; ++other) {
            // Fetched anew for each row, because SetRowState in the previous round may have let
            // the parent change the list.
            ListState* list = StateOf<ListState>(window);
            if (list == nullptr || !ValidRow(*list, other)) break;
            if (other != index && (list->rows[static_cast<std::size_t>(other)].state & exclusive) != 0)
                SetRowState(window, other, 0, exclusive);
        }
    }
    SetRowState(window, index, state, mask);
}

void SetStates(HWND window, WPARAM which, UINT state, UINT mask) {
    // An index of -1 addresses all rows. The cast to LONG recognises it whether or not the caller
    // widened it to 64 bits.
    if (static_cast<LONG>(which) != -1) {
        SetState(window, static_cast<int>(which), state, mask);
        return;
    }
    // Every row; the exclusive bits can only be taken away from all.
    mask &= ~(ExclusiveBits(window) & state);
    // Without LVS_SINGLESEL, asking for selection and focus on all rows leaves only LVIS_SELECTED
    // in the mask, so each row is selected and the focus stays put. A request to clear the focus
    // keeps its bit, as state does not contain it.
    for (int index = 0;; ++index) {
        ListState* list = StateOf<ListState>(window);
        if (list == nullptr || !ValidRow(*list, index)) break;
        SetRowState(window, index, state, mask);
    }
}

LRESULT InsertItem(HWND window, ListState& state, const LVITEMA& item) {
    // Only a whole row can be inserted; the texts of other sub-items are set afterwards through
    // LVM_SETITEMA or LVM_SETITEMTEXTA.
    if (item.iSubItem != 0 || item.iItem < 0) return -1;
    const int at = std::min<int>(item.iItem, static_cast<int>(state.rows.size()));
    Row row;
    if ((item.mask & LVIF_TEXT) != 0) row.texts[0] = TextOf(item.pszText);
    if ((item.mask & LVIF_PARAM) != 0) row.lParam = item.lParam;
    if ((item.mask & LVIF_STATE) != 0) row.state = item.state & item.stateMask & kStateBits;
    const UINT exclusive = ExclusiveBits(window) & row.state;
    // The new row takes over the focus, and under LVS_SINGLESEL the selection, if it arrives with
    // them. The bits are cleared directly here, without the notifications that SetRowState sends.
    if (exclusive != 0)
        for (Row& other : state.rows) other.state &= ~exclusive;
    state.rows.insert(state.rows.begin() + at, row);
    // With the mark on row 3, an insert at 1 moves that row to 4, and the mark follows.
    if (state.selectionMark >= at) ++state.selectionMark;
    return at;
}

LRESULT SetItem(HWND window, ListState& state, const LVITEMA& item) {
    if (!ValidRow(state, item.iItem) || !ValidSubItem(state, item.iSubItem)) return FALSE;
    Row& row = state.rows[static_cast<std::size_t>(item.iItem)];
    if ((item.mask & LVIF_TEXT) != 0) row.texts[item.iSubItem] = TextOf(item.pszText);
    if (item.iSubItem == 0 && (item.mask & LVIF_PARAM) != 0) row.lParam = item.lParam;
    // Done last, because SetState notifies the parent, whose handler may change the rows and leave
    // the row reference dangling. The value and state belong to the whole row, so they are taken
    // only with sub-item 0.
    if (item.iSubItem == 0 && (item.mask & LVIF_STATE) != 0) SetState(window, item.iItem, item.state, item.stateMask);
    return TRUE;
}

// Needs a valid row index, which the callers check first.
std::string RowText(const ListState& state, int index, int subItem) {
    const Row& row = state.rows[static_cast<std::size_t>(index)];
    auto it = row.texts.find(subItem);
    return it != row.texts.end() ? it->second : std::string();
}

LRESULT GetItem(ListState& state, LVITEMA& item) {
    if (!ValidRow(state, item.iItem) || !ValidSubItem(state, item.iSubItem)) return FALSE;
    const Row& row = state.rows[static_cast<std::size_t>(item.iItem)];
    if ((item.mask & LVIF_TEXT) != 0) CopyOut(RowText(state, item.iItem, item.iSubItem), item.pszText, item.cchTextMax);
    // Value and state are those of the row, whichever sub-item was asked for.
    if ((item.mask & LVIF_PARAM) != 0) item.lParam = row.lParam;
    if ((item.mask & LVIF_STATE) != 0) item.state = row.state & item.stateMask;
    return TRUE;
}

void DeleteRow(ListState& state, int index) {
    state.rows.erase(state.rows.begin() + index);
    // Deleting the marked row clears the mark. Deleting one before it moves the mark down: mark 4
    // becomes 3 when row 1 goes.
    if (state.selectionMark == index) {
        state.selectionMark = -1;
    } else if (state.selectionMark > index) {
        --state.selectionMark;
    }
}

LRESULT NextItem(const ListState& state, WPARAM start, LPARAM flags) {
    const UINT wanted = static_cast<UINT>(flags) & (LVNI_SELECTED | LVNI_FOCUSED);
    const LONG from = static_cast<LONG>(start);
    // The search begins after the start row, so passing each answer back in walks through all
    // matches; a start of -1 begins at row 0.
    for (std::size_t index = from < 0 ? 0 : static_cast<std::size_t>(from) + 1; index < state.rows.size(); ++index) {
        // A row must have all the wanted bits. With neither flag given, wanted is 0 and the next
        // row matches whatever its state.
        if ((state.rows[index].state & wanted) == wanted) return static_cast<LRESULT>(index);
    }
    return -1;
}

} // namespace

LRESULT ListViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ListState* state = StateOf<ListState>(window);
    if (state == nullptr) return 0;
    switch (message) {
    case WM_CREATE: {
        RECT client{};
        GetClientRect(window, &client);
        const DWORD visible = (StyleOf(window) & LVS_NOCOLUMNHEADER) != 0 ? 0 : WS_VISIBLE;
        const HWND header = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | visible, 0, 0, client.right, 0, window,
                                            nullptr, nullptr, nullptr);
        // Creating the child sends messages, so the state is fetched again before the handle is
        // stored.
        state = StateOf<ListState>(window);
        if (state != nullptr) state->header = header;
        return 0;
    }
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(state->header);
    case LVM_INSERTCOLUMNA: {
        if (lParam == 0) return -1;
        const std::size_t at = std::min<std::size_t>(wParam, state->columns.size());
        Column column;
        // Default for a column whose mask lacks LVCF_SUBITEM: it shows the sub-item numbered like
        // its insert position. ApplyColumn overrides this when the field is given.
        column.subItem = static_cast<int>(at);
        ApplyColumn(column, *reinterpret_cast<const LVCOLUMNA*>(lParam));
        state->columns.insert(state->columns.begin() + static_cast<std::ptrdiff_t>(at), column);
        MirrorColumn(*state, HDM_INSERTITEMA, at);
        return static_cast<LRESULT>(at);
    }
    case LVM_DELETECOLUMN:
        if (wParam >= state->columns.size()) return FALSE;
        state->columns.erase(state->columns.begin() + static_cast<std::ptrdiff_t>(wParam));
        MirrorColumn(*state, HDM_DELETEITEM, wParam);
        return TRUE;
    case LVM_SETCOLUMNA:
        if (wParam >= state->columns.size() || lParam == 0) return FALSE;
        ApplyColumn(state->columns[wParam], *reinterpret_cast<const LVCOLUMNA*>(lParam));
        MirrorColumn(*state, HDM_SETITEMA, wParam);
        return TRUE;
    case LVM_GETCOLUMNA: {
        if (wParam >= state->columns.size() || lParam == 0) return FALSE;
        LVCOLUMNA& to = *reinterpret_cast<LVCOLUMNA*>(lParam);
        const Column& column = state->columns[wParam];
        if ((to.mask & LVCF_FMT) != 0) to.fmt = column.format;
        if ((to.mask & LVCF_WIDTH) != 0) to.cx = column.width;
        if ((to.mask & LVCF_TEXT) != 0) CopyOut(column.text, to.pszText, to.cchTextMax);
        if ((to.mask & LVCF_SUBITEM) != 0) to.iSubItem = column.subItem;
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
        return wParam < state->columns.size() ? state->columns[wParam].width : 0;
    case LVM_SETCOLUMNWIDTH:
        // The automatic widths need a screen to measure; they keep the width.
        if (wParam >= state->columns.size()) return FALSE;
        if (static_cast<int>(lParam) >= 0) state->columns[wParam].width = static_cast<int>(lParam);
        MirrorColumn(*state, HDM_SETITEMA, wParam);
        return TRUE;
    case LVM_INSERTITEMA:
        return lParam != 0 ? InsertItem(window, *state, *reinterpret_cast<const LVITEMA*>(lParam)) : -1;
    case LVM_SETITEMA:
        return lParam != 0 ? SetItem(window, *state, *reinterpret_cast<const LVITEMA*>(lParam)) : FALSE;
    case LVM_GETITEMA:
        return lParam != 0 ? GetItem(*state, *reinterpret_cast<LVITEMA*>(lParam)) : FALSE;
    case LVM_SETITEMTEXTA: {
        if (lParam == 0 || !ValidRow(*state, wParam)) return FALSE;
        const LVITEMA& item = *reinterpret_cast<const LVITEMA*>(lParam);
        if (!ValidSubItem(*state, item.iSubItem)) return FALSE;
        state->rows[wParam].texts[item.iSubItem] = TextOf(item.pszText);
        return TRUE;
    }
    case LVM_GETITEMTEXTA: {
        if (lParam == 0) return 0;
        LVITEMA& item = *reinterpret_cast<LVITEMA*>(lParam);
        if (!ValidRow(*state, wParam) || !ValidSubItem(*state, item.iSubItem)) {
            // The caller's buffer gets an empty string, so it does not keep old contents when the
            // row or sub-item does not exist.
            CopyOut(std::string(), item.pszText, item.cchTextMax);
            return 0;
        }
        return CopyOut(RowText(*state, static_cast<int>(wParam), item.iSubItem), item.pszText, item.cchTextMax);
    }
    case LVM_DELETEITEM:
        if (!ValidRow(*state, wParam)) return FALSE;
        DeleteRow(*state, static_cast<int>(wParam));
        return TRUE;
    case LVM_DELETEALLITEMS:
        state->rows.clear();
        state->selectionMark = -1;
        return TRUE;
    case LVM_GETITEMCOUNT:
        return static_cast<LRESULT>(state->rows.size());
    case LVM_ENSUREVISIBLE:
        return ValidRow(*state, wParam) ? TRUE : FALSE;
    case LVM_SETITEMSTATE: {
        if (lParam == 0) return FALSE;
        const LVITEMA& item = *reinterpret_cast<const LVITEMA*>(lParam);
        // -1 has to pass this check, as SetStates takes it to mean all rows. The item's own mask
        // is not consulted; state and stateMask decide alone.
        if (static_cast<LONG>(wParam) != -1 && !ValidRow(*state, wParam)) return FALSE;
        SetStates(window, wParam, item.state, item.stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        return ValidRow(*state, wParam) ? static_cast<LRESULT>(state->rows[wParam].state & static_cast<UINT>(lParam)) : 0;
    case LVM_GETNEXTITEM:
        return NextItem(*state, wParam, lParam);
    case LVM_GETSELECTEDCOUNT: {
        LRESULT count = 0;
        for (const Row& row : state->rows) count += (row.state & LVIS_SELECTED) != 0 ? 1 : 0;
        return count;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = state->exStyle;
        // A mask of 0 means that all bits are replaced. Otherwise only the masked ones change: old
        // 0x20 with mask 0x01 and value 0x01 gives 0x21.
        const DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        state->exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(state->exStyle);
    case LVM_GETSELECTIONMARK:
        return state->selectionMark;
    case LVM_SETSELECTIONMARK: {
        const int old = state->selectionMark;
        // An index without a row, negative ones included, clears the mark.
        state->selectionMark = ValidRow(*state, static_cast<int>(lParam)) ? static_cast<int>(lParam) : -1;
        return old;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS: {
        NMHDR notify{};
        NotifyParent(window, NM_SETFOCUS, &notify);
        return 0;
    }
    case WM_KILLFOCUS: {
        NMHDR notify{};
        NotifyParent(window, NM_KILLFOCUS, &notify);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
