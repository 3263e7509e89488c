// CObject with run-time class information, and CCmdTarget, the base of
// everything that receives commands.
#pragma once

#include "platform/mfc/MessageMap.h"
#include "platform/win32/Win32.h"

class CObject;

// Describes a class for IsKindOf and for creating objects by class
// (DECLARE_DYNCREATE).
struct ORV_PLATFORM_API CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();  // null unless the class is dynamically creatable
    const CRuntimeClass* m_pBaseClass;

    // A new object owned by the caller; null when the class cannot be created
    // or allocation fails.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

// name may be qualified (RUNTIME_CLASS(GUI::CVRTpFormView)).
#define RUNTIME_CLASS(name) (const_cast<CRuntimeClass*>(name::GetThisClass()))

#define DECLARE_DYNAMIC(name)                                \
public:                                                      \
    static const CRuntimeClass class##name;                  \
    static constexpr const CRuntimeClass* GetThisClass() { return &class##name; } \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name)                              \
    DECLARE_DYNAMIC(name)                                    \
    static CObject* CreateObject();

#define ORV_IMPLEMENT_RUNTIMECLASS(name, base, creator)      \
    const CRuntimeClass name::class##name = {                \
        #name, static_cast<int>(sizeof(name)), creator, base::GetThisClass()}; \
    CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }

#define IMPLEMENT_DYNAMIC(name, base) ORV_IMPLEMENT_RUNTIMECLASS(name, base, nullptr)

#define IMPLEMENT_DYNCREATE(name, base)                      \
    CObject* name::CreateObject() { return new name; }       \
    ORV_IMPLEMENT_RUNTIMECLASS(name, base, name::CreateObject)

class ORV_PLATFORM_API CObject {
public:
    static const CRuntimeClass classCObject;
    static constexpr const CRuntimeClass* GetThisClass() { return &classCObject; }

    virtual ~CObject();
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Receives commands through its message map (platform/mfc/MessageMap.h).
class ORV_PLATFORM_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override;

    // Runs the map's handler of a command and answers TRUE; FALSE when no
    // entry of the class's maps handles it. code: the WM_COMMAND
    // notification code (0 for a command), or MAKELONG(code, WM_NOTIFY) for
    // a notification, whose extra is an AFX_NOTIFY. With handlerInfo not
    // null, only answers whether a handler exists.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);

protected:
    // The root of every message map: no entries.
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
