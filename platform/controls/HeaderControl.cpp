// The "SysHeader32" window class: the items (columns) of a header, each
// with a text, a width, a format and an application value.
#include <vector>

#include "platform/controls/ControlSupport.h"

namespace orv {
namespace {

// Keeps a header's items in a vector whose index is the item number used by the messages, so an
// insert or delete renumbers the items behind it. HeaderProc checks the index and pointer, then
// Apply copies the fields named in the caller's mask into the record, and HDM_GETITEMA copies them
// back the same way. Bitmap handles are only stored and handed back, so deleting an item does not
// free its bitmap.
struct HeaderItem {
    std::string text;
    int width = 0;
    int format = HDF_LEFT;
    LPARAM lParam = 0;
    HBITMAP bitmap = nullptr;
    int image = 0;
};

struct HeaderState : OrvWindowState {
    std::vector<HeaderItem> items;
};

// Fields outside the mask keep their value: the defaults of a new item, or the earlier contents
// under HDM_SETITEMA. LPSTR_TEXTCALLBACKA is a marker and not a readable string, so it is stored
// as empty text.
void Apply(HeaderItem& item, const HDITEMA& from) {
    if ((from.mask & HDI_TEXT) != 0)
        item.text = from.pszText != nullptr && from.pszText != LPSTR_TEXTCALLBACKA ? from.pszText : "";
    if ((from.mask & HDI_WIDTH) != 0) item.width = from.cxy;
    if ((from.mask & HDI_FORMAT) != 0) item.format = from.fmt;
    if ((from.mask & HDI_LPARAM) != 0) item.lParam = from.lParam;
    if ((from.mask & HDI_BITMAP) != 0) item.bitmap = from.hbm;
    if ((from.mask & HDI_IMAGE) != 0) item.image = from.iImage;
}

} // namespace

LRESULT HeaderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HeaderState* state = StateOf<HeaderState>(window);
    if (state == nullptr) return 0;
    std::vector<HeaderItem>& items = state->items;
    switch (message) {
    case HDM_GETITEMCOUNT:
        return static_cast<LRESULT>(items.size());
    case HDM_INSERTITEMA: {
        if (lParam == 0) return -1;
        // An index past the end appends: 9 with three items becomes 3, and that is the index
        // answered.
        const std::size_t at = std::min<std::size_t>(wParam, items.size());
        HeaderItem item;
        Apply(item, *reinterpret_cast<const HDITEMA*>(lParam));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
        return static_cast<LRESULT>(at);
    }
    case HDM_DELETEITEM:
        if (wParam >= items.size()) return FALSE;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(wParam));
        return TRUE;
    case HDM_SETITEMA:
        if (wParam >= items.size() || lParam == 0) return FALSE;
        Apply(items[wParam], *reinterpret_cast<const HDITEMA*>(lParam));
        return TRUE;
    case HDM_GETITEMA: {
        if (wParam >= items.size() || lParam == 0) return FALSE;
        HDITEMA& to = *reinterpret_cast<HDITEMA*>(lParam);
        const HeaderItem& item = items[wParam];
        if ((to.mask & HDI_TEXT) != 0) CopyOut(item.text, to.pszText, to.cchTextMax);
        if ((to.mask & HDI_WIDTH) != 0) to.cxy = item.width;
        if ((to.mask & HDI_FORMAT) != 0) to.fmt = item.format;
        if ((to.mask & HDI_LPARAM) != 0) to.lParam = item.lParam;
        if ((to.mask & HDI_BITMAP) != 0) to.hbm = item.bitmap;
        if ((to.mask & HDI_IMAGE) != 0) to.iImage = item.image;
        // The order reported is the item's own index, as no separate order is stored.
        if ((to.mask & HDI_ORDER) != 0) to.iOrder = static_cast<int>(wParam);
        return TRUE;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
