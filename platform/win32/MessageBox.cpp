// Message boxes, beeps and the modal-dialog driver: the hooks of Hooks.h.
#include <cstdio>
#include <string>

#include "platform/mfc/Afx.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/Immortal.h"

namespace {

// State shared by the setters and the message functions below. An empty messageBox selects the
// stderr fallback.
struct Hooks {
    OrvMessageBoxHook messageBox;
    OrvDialogDriver dialogDriver;
    int beeps = 0;
    UINT lastBeep = 0;
};

Hooks& State() { return orv::Immortal<Hooks>(); }

// Takes the executable's file name without folder and last extension: Z:\app\Tool.exe gives Tool.
// A name whose only dot comes first, such as .tool, is kept whole, and a failed lookup gives an
// empty string.
std::string ApplicationName() {
    char path[MAX_PATH * 4];
    if (GetModuleFileNameA(nullptr, path, sizeof path) == 0) return std::string();
    std::string name(path);
    const std::size_t slash = name.rfind('\\');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

} // namespace

extern "C" {

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // Null is replaced before the call record is built, so a hook sees an empty text or the
    // caption "Error" instead of a null pointer.
    const OrvMessageBoxCall call{owner, text != nullptr ? text : "", caption != nullptr ? caption : "Error", type};
    // Copy: the hook may replace itself while it runs.
    const OrvMessageBoxHook hook = State().messageBox;
    if (hook) return hook(call);
    std::fprintf(stderr, "%s\n", call.text.c_str());
    std::fflush(stderr);
    return IDOK;
}

BOOL MessageBeep(UINT type) {
    ++State().beeps;
    State().lastBeep = type;
    return TRUE;
}

} // extern "C"

OrvMessageBoxHook OrvSetMessageBoxHook(OrvMessageBoxHook hook) {
    OrvMessageBoxHook previous = std::move(State().messageBox);
    State().messageBox = std::move(hook);
    return previous;
}

// The lambda captures this, so the recorder has to stay at its address while its hook is
// installed. Nested recorders must end in reverse order, since each one puts back the hook it
// found.
OrvMessageBoxRecorder::OrvMessageBoxRecorder(int answer) : m_answer(answer) {
    m_previous = OrvSetMessageBoxHook([this](const OrvMessageBoxCall& call) {
        m_calls.push_back(call);
        return m_answer;
    });
}

OrvMessageBoxRecorder::~OrvMessageBoxRecorder() { OrvSetMessageBoxHook(std::move(m_previous)); }

int OrvGetBeepCount() { return State().beeps; }
UINT OrvGetLastBeepType() { return State().lastBeep; }

void OrvResetBeepCount() {
    State().beeps = 0;
    State().lastBeep = 0;
}

OrvDialogDriver OrvSetDialogDriver(OrvDialogDriver driver) {
    OrvDialogDriver previous = std::move(State().dialogDriver);
    State().dialogDriver = std::move(driver);
    return previous;
}

// The reference is to the live state: a later OrvSetDialogDriver changes what it shows.
const OrvDialogDriver& OrvGetDialogDriver() { return State().dialogDriver; }

// The third argument is ignored, and the box has no owner window.
int AfxMessageBox(LPCSTR text, UINT type, UINT) {
    const std::string caption = ApplicationName();
    return MessageBoxA(nullptr, text, caption.c_str(), type);
}

int AfxMessageBox(UINT id, UINT type, UINT help) {
    CString text;
    text.LoadString(id);
    return AfxMessageBox(text.GetString(), type, help);
}
