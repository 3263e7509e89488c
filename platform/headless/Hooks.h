// Hooks through which the host or a test does what a person would do on
// screen: answer message boxes, hear beeps, work modal dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/Win32.h"

class CWnd;

// ---------------------------------------------------------- message boxes
struct OrvMessageBoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Answers the box (IDOK, IDCANCEL, IDYES ...). Without a hook a box prints
// its text and a line end to stderr and answers IDOK.
typedef std::function<int(const OrvMessageBoxCall&)> OrvMessageBoxHook;

// Installs hook (an empty one restores the default); answers the one it
// replaces.
ORV_PLATFORM_API OrvMessageBoxHook OrvSetMessageBoxHook(OrvMessageBoxHook hook);

// Records every box while it lives and answers each with answer(); the hook
// it replaced is back after it.
class ORV_PLATFORM_API OrvMessageBoxRecorder {
public:
    explicit OrvMessageBoxRecorder(int answer = IDOK);
    ~OrvMessageBoxRecorder();
    OrvMessageBoxRecorder(const OrvMessageBoxRecorder&) = delete;
    OrvMessageBoxRecorder& operator=(const OrvMessageBoxRecorder&) = delete;

    const std::vector<OrvMessageBoxCall>& Calls() const { return m_calls; }
    void SetAnswer(int answer) { m_answer = answer; }
    void Clear() { m_calls.clear(); }

private:
    std::vector<OrvMessageBoxCall> m_calls;
    int m_answer;
    OrvMessageBoxHook m_previous;
};

// ------------------------------------------------------------------ beeps
// Number of MessageBeep calls since the start or the last reset.
ORV_PLATFORM_API int OrvGetBeepCount();
ORV_PLATFORM_API UINT OrvGetLastBeepType();
ORV_PLATFORM_API void OrvResetBeepCount();

// ----------------------------------------------------------- modal dialogs
// Works a modal dialog once it is initialised: reads and sets its controls
// through the dialog object (templateId names its template) and ends it
// (EndDialog). When the driver returns without ending the dialog, the
// dialog ends with the driver's answer. Without a driver a modal dialog
// initialises and answers IDCANCEL.
typedef std::function<INT_PTR(CWnd& dialog, UINT templateId)> OrvDialogDriver;

// Installs driver (an empty one removes it); answers the one it replaces.
ORV_PLATFORM_API OrvDialogDriver OrvSetDialogDriver(OrvDialogDriver driver);
ORV_PLATFORM_API const OrvDialogDriver& OrvGetDialogDriver();
