/*
 * Answers class questions by following base-class links and dispatches commands by searching
 * message maps. IsKindOf starts from the object's own class, found through the virtual
 * GetRuntimeClass. OnCmdMsg unpacks the code, has OrvFindMessageEntry search from the map of
 * GetMessageMap towards the root, and calls the handler found on this object.
 */
#include "platform/mfc/CObject.h"

#include <new>

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const {
    if (m_pfnCreateObject == nullptr) return nullptr;
    try {
        return m_pfnCreateObject();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        // Descriptions are compared by address, not by name, and a class counts as derived from
        // itself.
        if (c == base) return TRUE;
    }
    return FALSE;
}

CObject::~CObject() = default;

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The zero message ends the scan of the entries, and the null base link in the map ends the
    // walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    // NM_CLICK (-2) packed with WM_NOTIFY is 0x004EFFFE: the high word selects WM_NOTIFY and the
    // low word, 0xFFFE, is the code.
    const UINT message = HIWORD(code) == WM_NOTIFY ? WM_NOTIFY : WM_COMMAND;
    const AFX_MSGMAP_ENTRY* entry = OrvFindMessageEntry(GetMessageMap(), message, LOWORD(code), id);
    if (entry == nullptr) return FALSE;
    // A query must return before the handler is called.
    if (handlerInfo != nullptr) return TRUE;
    // Gives the handler a place for its result when the caller supplies none.
    LRESULT ignored = 0;
    OrvMsgArgs args{id, 0, 0, nullptr, &ignored};
    if (message == WM_NOTIFY) {
        const AFX_NOTIFY* notify = static_cast<const AFX_NOTIFY*>(extra);
        if (notify != nullptr) {
            args.header = notify->pNMHDR;
            if (notify->pResult != nullptr) args.result = notify->pResult;
        }
    }
    entry->pfn(this, args);
    return TRUE;
}

const AFX_MSGMAP_ENTRY* OrvFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    const bool routed = message == WM_COMMAND || message == WM_NOTIFY;
    const UINT wantedCode = LOWORD(code);
    const UINT wantedId = LOWORD(id);
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry != nullptr && entry->nMessage != 0; ++entry) {
            if (entry->nMessage != message) continue;
            // Other messages match on the number alone; code and id are not compared.
            if (!routed) return entry;
            if (entry->nCode == wantedCode && entry->nID <= wantedId && wantedId <= entry->nLastID) return entry;
        }
    }
    return nullptr;
}
