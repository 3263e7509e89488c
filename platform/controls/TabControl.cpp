// The "SysTabControl32" window class: tabs with a text, an image index, a
// state and an application value each, and one selected tab. Setting the
// selection by program raises no notification.
#include <vector>

#include "platform/controls/ControlSupport.h"

namespace orv {
namespace {

// Keeps the tabs in a vector and the selected one as an index into it, -1 when there is none.
// Apply copies the fields named in the caller's mask into a tab, for inserts and updates alike.
// Inserting and deleting renumber the tabs behind the position, so TabControlProc adjusts the
// selection in the same step to keep it on the same tab.
struct Tab {
    std::string text;
    int image = -1;
    DWORD state = 0;
    LPARAM lParam = 0;
};

struct TabState : OrvWindowState {
    std::vector<Tab> tabs;
    int selection = -1;
};

bool Valid(const TabState& state, WPARAM index) { return index < state.tabs.size(); }

void Apply(Tab& tab, const TCITEMA& from) {
    if ((from.mask & TCIF_TEXT) != 0) tab.text = from.pszText != nullptr ? from.pszText : "";
    if ((from.mask & TCIF_IMAGE) != 0) tab.image = from.iImage;
    if ((from.mask & TCIF_PARAM) != 0) tab.lParam = from.lParam;
    // Only the bits in dwStateMask change. A tab with state 0x1 given dwState 0x2 and mask 0x2
    // ends with 0x3.
    if ((from.mask & TCIF_STATE) != 0) tab.state = (tab.state & ~from.dwStateMask) | (from.dwState & from.dwStateMask);
}

} // namespace

LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TabState* state = StateOf<TabState>(window);
    if (state == nullptr) return 0;
    switch (message) {
    case TCM_INSERTITEMA: {
        if (lParam == 0) return -1;
        const int at = static_cast<int>(std::min<WPARAM>(wParam, state->tabs.size()));
        Tab tab;
        Apply(tab, *reinterpret_cast<const TCITEMA*>(lParam));
        state->tabs.insert(state->tabs.begin() + at, tab);
        // While no tab is selected, as in an empty control, index 0 becomes the selection.
        // Otherwise a selection at or behind the insert position moves up by one: with tab 2
        // selected, an insert at 2 makes it 3.
        if (state->selection < 0) {
            state->selection = 0;
        } else if (state->selection >= at) {
            ++state->selection;
        }
        return at;
    }
    case TCM_SETITEMA:
        if (!Valid(*state, wParam) || lParam == 0) return FALSE;
        Apply(state->tabs[wParam], *reinterpret_cast<const TCITEMA*>(lParam));
        return TRUE;
    case TCM_GETITEMA: {
        if (!Valid(*state, wParam) || lParam == 0) return FALSE;
        TCITEMA& to = *reinterpret_cast<TCITEMA*>(lParam);
        const Tab& tab = state->tabs[wParam];
        if ((to.mask & TCIF_TEXT) != 0) CopyOut(tab.text, to.pszText, to.cchTextMax);
        if ((to.mask & TCIF_IMAGE) != 0) to.iImage = tab.image;
        if ((to.mask & TCIF_PARAM) != 0) to.lParam = tab.lParam;
        if ((to.mask & TCIF_STATE) != 0) to.dwState = tab.state & to.dwStateMask;
        return TRUE;
    }
    case TCM_DELETEITEM: {
        if (!Valid(*state, wParam)) return FALSE;
        const int index = static_cast<int>(wParam);
        state->tabs.erase(state->tabs.begin() + index);
        // Deleting the selected tab leaves none selected; no neighbour takes its place. Deleting
        // tab 1 while 3 is selected moves the selection to 2.
        if (state->selection == index) {
            state->selection = -1;
        } else if (state->selection > index) {
            --state->selection;
        }
        return TRUE;
    }
    case TCM_DELETEALLITEMS:
        state->tabs.clear();
        state->selection = -1;
        return TRUE;
    case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(state->tabs.size());
    case TCM_SETCURSEL:
    // Focus and selection share one index, so both messages move it. Only TCM_SETCURSEL answers
    // the previous index, which is -1 if no tab was selected, the same value as for a bad index.
    case TCM_SETCURFOCUS: {
        if (!Valid(*state, wParam)) return -1;
        const int old = state->selection;
        state->selection = static_cast<int>(wParam);
        return message == TCM_SETCURSEL ? old : 0;
    }
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
        return state->selection;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
