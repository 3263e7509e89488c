// orvhost's scripted user sessions: "forms" lists the registered forms and
// "ui FILE" runs a person's actions on them, one command per line.
//
// Commands ("#" as the first character that is not blank starts a comment;
// blank lines are ignored; numbers in decimal, forms, tabs, items and rows
// counted from 0; TEXT is the rest of the line after one blank, UTF-8 in the
// file and code page 932 in the control):
//   show N  destroy N  store  tab N  click ID  type ID TEXT  set ID TEXT
//   select ID N  focus ID  dblclick ID ROW  ok  cancel  dump
// "destroy N" destroys the window of form N, as the configurator host does
// when it closes a form; the form leaves the list, so later indices are
// those of the list after it.
// Every command line is echoed as "> <line>" before it runs. A command that
// cannot run prints "error: <reason>" and the script goes on. A command that
// opens a modal dialog runs it: the following commands apply to the dialog
// until "ok" or "cancel" ends it.
#pragma once

#include "host/OrvHost.h"
#include "host/StdoutTranscoder.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class CWnd;

// One line per registered form, in list order:
// <index> "<name>" <image> <selected image>.
void ListHostForms(COrvHost& host, std::ostream& out);

class CUiScript {
public:
    // host: loaded and started. Output goes to out.
    CUiScript(COrvHost& host, std::ostream& out);

    // Reads the script (a system path); false with a one-line reason when
    // it cannot be read.
    bool Load(const std::string& path, std::string& error);
    // Sets the script's lines directly.
    void SetLines(std::vector<std::string> lines);
    // Runs every command against the forms the roads built; answers the
    // number of commands that could not run.
    int Run();

private:
    // Runs lines until they run out or the innermost open dialog has ended.
    void RunLines();
    void Execute(const std::string& line);
    void Fail(const std::string& reason);
    // The dialog driver: runs the following lines against the dialog.
    INT_PTR DriveDialog(CWnd& dialog);
    bool InnermostDialogEnded() const;

    HWND CurrentWindow() const;
    // "the shown form" or "the dialog", for messages.
    std::string CurrentWindowName() const;

    void Show(const std::string& argument);
    void Destroy(const std::string& argument);
    // "<command> N": act on form N's window, or the reason it cannot.
    void OnForm(const char* command, const std::string& argument,
                const std::function<void(int index, HWND window)>& act);
    void Store();
    void Tab(const std::string& argument);
    void Dump();
    void EndDialogWith(int button);
    // A command naming a control (click, type, set, select, focus,
    // dblclick).
    void OnControl(const std::string& name, const std::string& rest);

    // Plug-in output to stdout (code page 932) reaches the terminal as UTF-8
    // while a command runs; suspended while a dialog is worked.
    void BeginCapture();
    void EndCapture();

    COrvHost& m_host;
    std::ostream& m_out;
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    int m_errors = 0;
    std::vector<CWnd*> m_dialogs;        // open modal dialogs, innermost last
    std::optional<CStdoutTranscoder> m_capture;
};
