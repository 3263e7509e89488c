// Strings, icons and bitmaps of the modules' resource tables.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "platform/win32/Image.h"
#include "platform/headless/Immortal.h"
#include "platform/win32/Module.h"
#include "platform/win32/ModuleRegistry.h"
#include "platform/win32/Win32.h"

namespace {

// One loaded image with its own copy of the pixels, already at the final size, so it does not
// depend on the resource table after loading.
struct Image {
    UINT type;
    bool shared;
    HINSTANCE module;
    OrvImageInfo info;
};

// images owns every image; shared only maps a request to a handle in images. A shared image is not
// erased by Release, so the handles in this cache stay valid.
struct ImageTable {
    std::map<void*, std::unique_ptr<Image>> images;
    // Shared loads (LR_SHARED): module, type, id, width, height -> handle.
    std::map<std::tuple<HINSTANCE, UINT, UINT, int, int>, void*> shared;
    // Far from the window handles, so that no image handle is ever a window.
    std::uintptr_t next = std::uintptr_t{0x40000000} << 4;
};

ImageTable& Table() { return orv::Immortal<ImageTable>(); }

// The resource at the asked size (nearest neighbour when it differs).
OrvImageInfo Scaled(const OrvResourceImage& source, int width, int height) {
    // Needs positive sizes on both sides, which LoadImageA checks or derives before the call. Rows
    // are packed without padding, as OrvImageInfo expects.
    OrvImageInfo info;
    info.width = width;
    info.height = height;
    info.bitsPerPixel = source.bitsPerPixel;
    const int bytes = source.bitsPerPixel / 8;
    info.pixels.resize(static_cast<std::size_t>(width) * height * bytes);
    for (int y = 0; y < height; ++y) {
        // Integer division rounds down, so the index stays below source.height. From 32 rows to
        // 16, row 5 reads row 10; from 16 to 32, row 5 reads row 2.
        const int sy = y * source.height / height;
        for (int x = 0; x < width; ++x) {
            const int sx = x * source.width / width;
            std::memcpy(&info.pixels[(static_cast<std::size_t>(y) * width + x) * bytes],
                        source.pixels + (static_cast<std::size_t>(sy) * source.width + sx) * bytes,
                        static_cast<std::size_t>(bytes));
        }
    }
    return info;
}

// The type is checked as well as the handle, so a bitmap handle passed as an icon finds nothing.
// The pointer is borrowed and ends when the image is released.
const Image* FindImage(void* handle, UINT type) {
    auto it = Table().images.find(handle);
    return it != Table().images.end() && it->second->type == type ? it->second.get() : nullptr;
}

// Succeeds for a shared image without removing it, so its handle goes on working for other
// holders. Unknown handles and those of the other type fail with ERROR_INVALID_HANDLE.
bool Release(void* handle, UINT type) {
    ImageTable& table = Table();
    auto it = table.images.find(handle);
    if (it == table.images.end() || it->second->type != type) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (!it->second->shared) table.images.erase(it);  // shared images live on
    return true;
}

} // namespace

namespace orv {

// Shared images keep their pixels; only their cache entries go.
void ForgetModuleImages(HINSTANCE handle) {
    // The key contains the module handle. Dropping its entries keeps a later module with the same
    // handle value from being given the old images.
    auto& shared = Table().shared;
    for (auto it = shared.begin(); it != shared.end();) {
        // erase returns the following element, which keeps the loop valid while entries are
        // removed.
        it = std::get<0>(it->first) == handle ? shared.erase(it) : std::next(it);
    }
}

} // namespace orv

extern "C" {

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Emptied before the lookup, so a caller that ignores the answer still has a terminated string
    // when the id is missing.
    buffer[0] = '\0';
    const OrvResourceString* entry = OrvFindString(instance, id);
    if (entry == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    // Leaves one byte for the null: with size 4, a 5-byte text gives 3 bytes and the answer 3. The
    // cut counts bytes, so it can split a double-byte character.
    const int n = std::min<int>(static_cast<int>(entry->length), size - 1);
    std::memcpy(buffer, entry->text, static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    // Resources are named by number only, and files are not loaded. Zero sizes pass, because they
    // ask for a default; negative ones are refused.
    if ((type != IMAGE_ICON && type != IMAGE_BITMAP) || instance == nullptr || !IS_INTRESOURCE(name) ||
        (flags & LR_LOADFROMFILE) != 0 || cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The id is carried in the pointer value itself, so name is never read as text.
    const UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    const OrvResourceImage* source = OrvFindImage(instance, type, id);
    if (source == nullptr || source->width <= 0 || source->height <= 0) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // Each side is settled separately. An icon with LR_DEFAULTSIZE, cx 16 and cy 0 becomes 16 by
    // 32; without the flag, a zero side takes the size of the resource.
    const bool defaultSize = type == IMAGE_ICON && (flags & LR_DEFAULTSIZE) != 0;
    const int width = cx != 0 ? cx : (defaultSize ? GetSystemMetrics(SM_CXICON) : source->width);
    const int height = cy != 0 ? cy : (defaultSize ? GetSystemMetrics(SM_CYICON) : source->height);

    ImageTable& table = Table();
    const bool shared = (flags & LR_SHARED) != 0;
    // Made from the settled size, not the one asked for, so a shared icon requested as 0 by 0 with
    // LR_DEFAULTSIZE and one requested as 32 by 32 get the same handle.
    const auto key = std::make_tuple(instance, type, id, width, height);
    if (shared) {
        auto it = table.shared.find(key);
        if (it != table.shared.end()) return it->second;
    }
    auto image = std::make_unique<Image>();
    image->type = type;
    image->shared = shared;
    image->module = instance;
    image->info = Scaled(*source, width, height);
    // A handle is a number to look up, never an address to follow. It starts at 0x400000000 and
    // rises by 4 without reuse, so a destroyed handle does not come to mean a newer image.
    void* handle = reinterpret_cast<void*>(table.next);
    table.next += 4;
    table.images.emplace(handle, std::move(image));
    if (shared) table.shared.emplace(key, handle);
    return handle;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    // Loads shared, so repeated calls for one icon answer the same handle and DestroyIcon on it
    // frees nothing.
    return static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    // Not shared: each successful call makes a new copy, which the caller releases with
    // DeleteObject.
    return static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

BOOL DestroyIcon(HICON icon) { return Release(icon, IMAGE_ICON) ? TRUE : FALSE; }

// Handles bitmaps only; an icon handle gives FALSE, since Release compares the type.
BOOL DeleteObject(HGDIOBJ object) { return Release(object, IMAGE_BITMAP) ? TRUE : FALSE; }

// Fixed values, independent of the real display. The 32 also decides the default icon size in
// LoadImageA; an unlisted index gives 0.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return 1920;
    case SM_CYSCREEN:
        return 1080;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}

} // extern "C"

bool OrvGetIconImage(HICON icon, OrvImageInfo* info) {
    // The caller receives a copy of the pixels, which stays usable after the icon is destroyed.
    const Image* image = FindImage(icon, IMAGE_ICON);
    if (image == nullptr || info == nullptr) return false;
    *info = image->info;
    return true;
}

bool OrvGetBitmapImage(HBITMAP bitmap, OrvImageInfo* info) {
    const Image* image = FindImage(bitmap, IMAGE_BITMAP);
    if (image == nullptr || info == nullptr) return false;
    *info = image->info;
    return true;
}
