// The module state: current resource handle and the extension-module chain.
#include "platform/mfc/AfxModule.h"

#include <algorithm>
#include <vector>

#include "platform/headless/Immortal.h"
#include "platform/win32/Module.h"
#include "platform/win32/ModuleRegistry.h"

namespace {

// Shared by all the functions here. The links remove themselves from the list when deleted, so a
// delete is the whole of unlinking one.
struct ModuleState {
    HINSTANCE currentResource = nullptr;      // null: the executable's
    std::vector<CDynLinkLibrary*> links;      // newest first; owned
};

ModuleState& State() { return orv::Immortal<ModuleState>(); }

bool HasResource(HINSTANCE module, LPCSTR name, LPCSTR type) {
    // Only integer ids can match; a resource asked for by string name counts as not found.
    if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) return false;
    const UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    const ULONG_PTR kind = reinterpret_cast<ULONG_PTR>(type);
    if (kind == reinterpret_cast<ULONG_PTR>(RT_STRING)) return OrvFindString(module, id) != nullptr;
    if (kind == reinterpret_cast<ULONG_PTR>(RT_DIALOG)) return OrvFindDialog(module, id) != nullptr;
    if (kind == reinterpret_cast<ULONG_PTR>(RT_BITMAP)) return OrvFindImage(module, IMAGE_BITMAP, id) != nullptr;
    // Both icon types look up the same image kind, so either finds the icon.
    if (kind == reinterpret_cast<ULONG_PTR>(RT_GROUP_ICON) || kind == reinterpret_cast<ULONG_PTR>(RT_ICON))
        return OrvFindImage(module, IMAGE_ICON, id) != nullptr;
    return false;
}

} // namespace

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
    // Inserting at the front makes the search newest first: if two modules hold string 100, the
    // one linked later supplies it.
    State().links.insert(State().links.begin(), this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource), m_bSystem(FALSE) {
    State().links.insert(State().links.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    auto& links = State().links;
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    // The first module stays recorded; a later call ignores its module argument.
    if (state.bInitialized) return TRUE;
    if (module == nullptr || orv::ModuleRegistry::Instance().Find(module) == nullptr) return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
    if (!state.bInitialized) return;
    // Each deletion unlinks itself: work on a copy.
    const std::vector<CDynLinkLibrary*> links = State().links;
    for (CDynLinkLibrary* link : links) {
        // With all set, links of other modules go too, whatever state.hModule is.
        if (all || link->m_hModule == state.hModule) delete link;
    }
}

HINSTANCE AfxGetResourceHandle() {
    const HINSTANCE current = State().currentResource;
    // Null stands for the executable and is resolved at each call, not stored.
    return current != nullptr ? current : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE resource) { State().currentResource = resource; }

HINSTANCE AfxGetInstanceHandle() { return orv::ModuleRegistry::Instance().Executable(); }

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
    const HINSTANCE current = AfxGetResourceHandle();
    if (HasResource(current, name, type)) return current;
    for (const CDynLinkLibrary* link : State().links) {
        // System links and links without a resource handle are passed over. The current module has
        // already been tried, so it takes precedence over the whole chain.
        if (!link->m_bSystem && link->m_hResource != nullptr && HasResource(link->m_hResource, name, type))
            return link->m_hResource;
    }
    // A miss is not reported here: the caller gets the current module, and its own load from there
    // then fails.
    return current;
}

HINSTANCE AfxLoadLibrary(LPCSTR fileName) { return LoadLibraryA(fileName); }

BOOL AfxFreeLibrary(HINSTANCE module) { return FreeLibrary(module); }

namespace orv {

// A link or a current resource handle never outlives its module.
void ForgetModuleLinks(HINSTANCE handle) {
    ModuleState& state = State();
    // Resetting to null sends later resource lookups back to the executable instead of an unloaded
    // module.
    if (state.currentResource == handle) state.currentResource = nullptr;
    // A copy, because each deletion below erases an entry from state.links.
    const std::vector<CDynLinkLibrary*> links = state.links;
    for (CDynLinkLibrary* link : links) {
        // Either handle is enough, since a link may take its resources from a module other than
        // its own.
        if (link->m_hModule == handle || link->m_hResource == handle) delete link;
    }
}

} // namespace orv
