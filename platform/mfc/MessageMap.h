// Message maps: per-class tables that route window messages, control
// notifications (WM_COMMAND) and common-control notifications (WM_NOTIFY) to
// member functions.
//
//     // in the class:
//     DECLARE_MESSAGE_MAP()
//     // in the .cpp:
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialogEx)
//         ON_BN_CLICKED(IDC_USE, &CMyDialog::OnUseClicked)
//         ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST, IDC_LAST, &CMyDialog::OnRowClicked)
//         ON_NOTIFY(NM_DBLCLK, IDC_LIST, &CMyDialog::OnListDblClk)
//     END_MESSAGE_MAP()
//
// Handlers are named as pointers to members (&Class::Function); a handler of
// the class or of one of its bases is accepted, and a wrong signature does
// not compile. Handler signatures:
//     ON_COMMAND, ON_BN_CLICKED, ON_EN_..., ON_CBN_..., ON_CONTROL: void ()
//     ON_COMMAND_RANGE, ON_CONTROL_RANGE:                          void (UINT id)
//     ON_NOTIFY:                                  void (NMHDR*, LRESULT* result)
//     ON_NOTIFY_RANGE:                   void (UINT id, NMHDR*, LRESULT* result)
//     ON_MESSAGE:                                 LRESULT (WPARAM, LPARAM)
//
// Lookup (CCmdTarget::OnCmdMsg, CWnd::OnWndMsg): the class's own map first,
// then its base's and so on; within a map the first matching entry wins, and
// one handler runs per message. Notification codes and control ids are
// compared in their low 16 bits, as WM_COMMAND carries them.
#pragma once

#include <type_traits>

#include "platform/win32/Win32.h"

class CCmdTarget;

// What CWnd::OnNotify passes to OnCmdMsg as extra data.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// What a handler entry is called with.
struct OrvMsgArgs {
    UINT id;            // control id (WM_COMMAND, WM_NOTIFY)
    WPARAM wParam;      // the message's parameters (ON_MESSAGE)
    LPARAM lParam;
    NMHDR* header;      // WM_NOTIFY only
    LRESULT* result;    // where the answer goes; never null
};

typedef void (*OrvMsgThunk)(CCmdTarget* target, const OrvMsgArgs& args);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;      // WM_COMMAND, WM_NOTIFY or the window message; 0 ends the map
    UINT nCode;         // notification code (WM_COMMAND and WM_NOTIFY entries)
    UINT nID;           // first and last control id of the entry
    UINT nLastID;
    OrvMsgThunk pfn;    // calls the handler
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root map
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The map entry that handles a message, searched from map up through the
// base maps; null when none does. For WM_COMMAND and WM_NOTIFY, code and id
// select the entry; for other messages only the message does.
ORV_PLATFORM_API const AFX_MSGMAP_ENTRY* OrvFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                                             UINT id);

// ------------------------------------------------------------ handler calls
namespace orv_msgmap {

template <class Member>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    typedef C type;
};

// T is the class whose map holds the entry; F a member of T or of a base.
template <class T, auto F>
T* Target(CCmdTarget* target) {
    static_assert(std::is_base_of<typename MemberClass<decltype(F)>::type, T>::value,
                  "the handler is not a member of the class or of one of its bases");
    return static_cast<T*>(target);
}

template <class T, auto F>
void Void(CCmdTarget* target, const OrvMsgArgs&) {
    (Target<T, F>(target)->*F)();
}

template <class T, auto F>
void Range(CCmdTarget* target, const OrvMsgArgs& args) {
    (Target<T, F>(target)->*F)(args.id);
}

template <class T, auto F>
void Notify(CCmdTarget* target, const OrvMsgArgs& args) {
    (Target<T, F>(target)->*F)(args.header, args.result);
}

template <class T, auto F>
void NotifyRange(CCmdTarget* target, const OrvMsgArgs& args) {
    (Target<T, F>(target)->*F)(args.id, args.header, args.result);
}

template <class T, auto F>
void Message(CCmdTarget* target, const OrvMsgArgs& args) {
    *args.result = (Target<T, F>(target)->*F)(args.wParam, args.lParam);
}

} // namespace orv_msgmap

// --------------------------------------------------------------- the macros
#define DECLARE_MESSAGE_MAP()                                   \
protected:                                                      \
    static const AFX_MSGMAP* GetThisMessageMap();               \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                  \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {           \
        using ThisClass [[maybe_unused]] = theClass;            \
        typedef baseClass TheBaseClass;                         \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                       \
            {0, 0, 0, 0, nullptr}};                             \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap;                                     \
    }

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, (UINT)(WORD)(id), (UINT)(WORD)(id), &orv_msgmap::Void<ThisClass, memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, 0, (UINT)(WORD)(id), (UINT)(WORD)(idLast), &orv_msgmap::Range<ThisClass, memberFxn>},
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                            \
    {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(WORD)(id), (UINT)(WORD)(id),           \
     &orv_msgmap::Void<ThisClass, memberFxn>},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                              \
    {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(WORD)(id), (UINT)(WORD)(idLast),       \
     &orv_msgmap::Range<ThisClass, memberFxn>},
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                             \
    {WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(WORD)(id), (UINT)(WORD)(id),            \
     &orv_msgmap::Notify<ThisClass, memberFxn>},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                               \
    {WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(WORD)(id), (UINT)(WORD)(idLast),        \
     &orv_msgmap::NotifyRange<ThisClass, memberFxn>},
#define ON_MESSAGE(message, memberFxn) \
    {(UINT)(message), 0, 0, 0, &orv_msgmap::Message<ThisClass, memberFxn>},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
