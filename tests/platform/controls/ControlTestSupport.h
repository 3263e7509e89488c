// A parent window that records the notifications of its controls, and a
// helper that creates controls under it by class name.
#pragma once

#include "platform/mfc/Afx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Notification {
    UINT message;  // WM_COMMAND, WM_NOTIFY, WM_VSCROLL ...
    int id;
    UINT code;
    HWND from;
    // WM_NOTIFY with NMLISTVIEW: the row and its states; NMUPDOWN: position
    // and delta in item and newState.
    int item = 0;
    UINT newState = 0;
    UINT oldState = 0;
};

class RecordingParent : public CWnd {
public:
    std::vector<Notification> log;
    LRESULT notifyAnswer = 0;  // what WM_NOTIFY answers

    // The codes of the recorded notifications of one message kind.
    std::vector<UINT> Codes(UINT message = WM_COMMAND) const
    {
        std::vector<UINT> codes;
        for (const Notification& n : log)
            if (n.message == message)
                codes.push_back(n.code);
        return codes;
    }
    int Count(UINT code, UINT message = WM_COMMAND) const
    {
        int count = 0;
        for (const Notification& n : log)
            count += n.message == message && n.code == code ? 1 : 0;
        return count;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible child control of the parent; fails the test when it cannot
    // be created.
    HWND Make(const char* className, DWORD style, int id, const char* text = "");
    // The window text of a control.
    static std::string Text(HWND window);
    static void Type(HWND window, const std::string& bytes);

    RecordingParent parent;
};
