// The "ComboBox" window class: an item list with one selection. A
// drop-down list (CBS_DROPDOWNLIST) shows the selected item as its text;
// the other kinds keep an edit text of their own, which a selection sets.
#include <vector>

#include "platform/controls/ControlSupport.h"

namespace orv {
namespace {

struct ComboItem {
    std::string text;
    DWORD_PTR data = 0;
};

// selection is either CB_ERR (-1) or a valid index into items. Each message that changes one must
// keep the other in step, because the text lookups test only for a negative value before indexing.
struct ComboState : OrvWindowState {
    std::vector<ComboItem> items;
    int selection = CB_ERR;
};

// The kind is a number in the two lowest style bits, not a flag. CBS_DROPDOWNLIST is 3, so a plain
// bit test would also match the kinds 1 and 2.
bool IsDropDownList(HWND window) { return (StyleOf(window) & 0x3) == CBS_DROPDOWNLIST; }

// index is unsigned, so a -1 sent by a caller becomes a huge value and fails here without a test
// of its own.
bool Valid(const ComboState& state, WPARAM index) { return index < state.items.size(); }

int Count(const ComboState& state) { return static_cast<int>(state.items.size()); }

// The edit text of a combo that has one follows its selection.
void SyncText(HWND window, const ComboState& state) {
    // A drop-down list needs no stored text: WM_GETTEXT derives it from the selection each time.
    if (IsDropDownList(window)) return;
    WindowRegistry::Instance().Find(window)->text =
        state.selection >= 0 ? state.items[static_cast<std::size_t>(state.selection)].text : std::string();
}

int Insert(ComboState& state, int index, const std::string& text) {
    if (index < 0 || index > Count(state)) return CB_ERR;
    state.items.insert(state.items.begin() + index, ComboItem{text, 0});
    // Keeps the same item selected: with selection 2, inserting at 1 makes it 3 and inserting at 3
    // leaves it. CB_ERR is below any valid index and stays as it is.
    if (state.selection >= index) ++state.selection;
    return index;
}

// Goes past the items that sort before or equal to text, so a duplicate lands after its equals:
// "b" into "a", "B", "c" gives 2. The scan stops at the first greater item, and so relies on the
// list being in order.
int SortedPosition(const ComboState& state, const std::string& text) {
    int at = 0;
    while (at < Count(state) && CompareNoCase(state.items[static_cast<std::size_t>(at)].text, text) <= 0) ++at;
    return at;
}

// The first item after startAfter, round the list, that matches.
template <typename Match>
int Search(const ComboState& state, WPARAM startAfter, Match match) {
    const int count = Count(state);
    if (count == 0) return CB_ERR;
    const int start = static_cast<int>(static_cast<LONG>(startAfter));
    // A start outside the list, such as -1, begins at the first item. With 4 items and a start of
    // 2 the order is 3, 0, 1, 2: the starting item is tried too, but last. After the last item,
    // first equals count and the remainder below wraps it to 0.
    const int first = start < 0 || start >= count ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        const int at = (first + n) % count;
        if (match(state.items[static_cast<std::size_t>(at)].text)) return at;
    }
    return CB_ERR;
}

int FindPrefix(const ComboState& state, WPARAM startAfter, const std::string& prefix) {
    return Search(state, startAfter, [&](const std::string& text) { return StartsWithNoCase(text, prefix); });
}

int FindExact(const ComboState& state, WPARAM startAfter, const std::string& wanted) {
    return Search(state, startAfter, [&](const std::string& text) { return CompareNoCase(text, wanted) == 0; });
}

} // namespace

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboState* state = StateOf<ComboState>(window);
    if (state == nullptr) return 0;
    switch (message) {
    case CB_RESETCONTENT:
        state->items.clear();
        state->selection = CB_ERR;
        SyncText(window, *state);
        return CB_OKAY;
    case CB_ADDSTRING: {
        const std::string text = TextArg(lParam);
        // CBS_SORT matters only for this message; CB_INSERTSTRING puts the item where it is told,
        // even in a sorted list.
        const int at = (StyleOf(window) & CBS_SORT) != 0 ? SortedPosition(*state, text) : Count(*state);
        return Insert(*state, at, text);
    }
    case CB_INSERTSTRING: {
        const int index = static_cast<int>(static_cast<LONG>(wParam));
        return Insert(*state, index == -1 ? Count(*state) : index, TextArg(lParam));
    }
    case CB_DELETESTRING: {
        if (!Valid(*state, wParam)) return CB_ERR;
        const int index = static_cast<int>(wParam);
        state->items.erase(state->items.begin() + index);
        // Deleting the selected item leaves nothing selected and empties the edit text. If an
        // earlier item goes, the index moves down with its item: selection 3 becomes 2 after
        // deleting 1, and the text needs no update.
        if (state->selection == index) {
            state->selection = CB_ERR;
            SyncText(window, *state);
        } else if (state->selection > index) {
            --state->selection;
        }
        return Count(*state);
    }
    case CB_GETCOUNT:
        return Count(*state);
    case CB_GETCURSEL:
        return state->selection;
    case CB_SETCURSEL:
        // An invalid index clears the selection, so CB_ERR is also the answer when -1 was sent to
        // clear it on purpose.
        state->selection = Valid(*state, wParam) ? static_cast<int>(wParam) : CB_ERR;
        SyncText(window, *state);
        return state->selection;
    case CB_GETLBTEXT:
        if (!Valid(*state, wParam)) return CB_ERR;
        if (lParam == 0) return CB_ERR;
        {
            const std::string& text = state->items[wParam].text;
            // The message carries no buffer size: the caller must provide the length from
            // CB_GETLBTEXTLEN plus one byte for the terminator.
            std::copy(text.begin(), text.end(), reinterpret_cast<LPSTR>(lParam));
            reinterpret_cast<LPSTR>(lParam)[text.size()] = '\0';
            return static_cast<LRESULT>(text.size());
        }
    case CB_GETLBTEXTLEN:
        return Valid(*state, wParam) ? static_cast<LRESULT>(state->items[wParam].text.size()) : CB_ERR;
    case CB_FINDSTRING:
        return FindPrefix(*state, wParam, TextArg(lParam));
    case CB_FINDSTRINGEXACT:
        return FindExact(*state, wParam, TextArg(lParam));
    case CB_SELECTSTRING: {
        const int found = FindPrefix(*state, wParam, TextArg(lParam));
        // A failed search leaves the selection and the edit text as they were.
        if (found != CB_ERR) {
            state->selection = found;
            SyncText(window, *state);
        }
        return found;
    }
    case CB_SETITEMDATA:
        if (!Valid(*state, wParam)) return CB_ERR;
        state->items[wParam].data = static_cast<DWORD_PTR>(lParam);
        return CB_OKAY;
    case CB_GETITEMDATA:
        // Item data of -1 looks the same as CB_ERR to the caller.
        return Valid(*state, wParam) ? static_cast<LRESULT>(state->items[wParam].data) : CB_ERR;
    // Both are acknowledged without changing any state.
    case CB_SHOWDROPDOWN:
    case CB_LIMITTEXT:
        return TRUE;
    case WM_SETTEXT:
        if (IsDropDownList(window)) {
            // Selects the item of that text; the list has no other text.
            const int found = FindExact(*state, static_cast<WPARAM>(-1), TextArg(lParam));
            // Without a match the previous selection stays.
            if (found == CB_ERR) return CB_ERR;
            state->selection = found;
            return TRUE;
        }
        // The edit text is set on its own here; the selection does not follow it.
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        if (IsDropDownList(window)) {
            const std::string text =
                state->selection >= 0 ? state->items[static_cast<std::size_t>(state->selection)].text : std::string();
            if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
            // Capped before the cast: a size of 0xFFFFFFFF would otherwise turn into -1, and
            // CopyOut would copy nothing.
            return CopyOut(text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFF)));
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        NotifyParentCommand(window, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParentCommand(window, CBN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
