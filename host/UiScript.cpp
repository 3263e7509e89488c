/*
 * Runs a script of user actions against the plug-in's forms and dialogs and prints the outcome.
 * Lines are taken through one shared position, split into a command word and its rest, aimed at
 * the active form or the innermost open dialog, and carried out through the API table or the
 * simulated-user functions. A command that opens a modal dialog does not return until the dialog
 * is done: the driver re-enters the line loop from inside it and uses up the following lines.
 * Plug-in output is captured around the actions; the script's own messages are written outside the
 * capture.
 */
#include "host/UiScript.h"

#include "host/HostOptions.h"
#include "platform/headless/ControlDump.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/UserSimulation.h"
#include "platform/mfc/CDialog.h"
#include "platform/win32/Text.h"

#include <fstream>
#include <ostream>

namespace {

// The host's buffer for a form name: 254 characters and the terminator fit.
constexpr std::size_t kFormNameBuffer = 256;

bool IsBlank(char c)
{
    // A carriage return is not a blank here, so Load strips it from the line ends first.
    return c == ' ' || c == '\t';
}

// The next word of line from pos on (blanks before it skipped); pos ends
// right after it.
std::string NextWord(const std::string& line, std::size_t& pos)
{
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos]))
        ++pos;
    // At the end of the line the word is empty and pos equals the size, so callers may still take
    // substr(pos).
    return line.substr(start, pos - start);
}

bool OnlyBlanksFrom(const std::string& line, std::size_t pos)
{
    for (; pos < line.size(); ++pos) {
        if (!IsBlank(line[pos]))
            return false;
    }
    return true;
}

// The words of text: exactly count numbers and nothing else.
bool ParseNumbers(const std::string& text, std::vector<int>& numbers, std::size_t count)
{
    // With count 1, "3" passes and "3 4" fails, because the 4 is left over after the last number.
    // With count 0 only blanks pass. After a failure numbers may hold the part already read.
    std::size_t pos = 0;
    numbers.clear();
    for (std::size_t i = 0; i < count; ++i) {
        int number = 0;
        if (!ParseHostInteger(NextWord(text, pos), number))
            return false;
        numbers.push_back(number);
    }
    return OnlyBlanksFrom(text, pos);
}

bool FormInfoAt(PluginApiTable& api, int index, FormInfo& info, std::vector<char>& name)
{
    name.assign(kFormNameBuffer, '\0');
    // info points into the caller's name buffer, so name must outlive info and must not be resized
    // while info is in use.
    info = FormInfo{nullptr, name.data(), 0, 0, 0};
    const int answered = api.HandleMessage(HostCommand::GetFormInfo, index, &info);
    // The last byte is set again after the call, so the name ends inside the buffer whatever was
    // written there.
    name.back() = '\0';
    return answered != 0;
}

int FormCount(PluginApiTable& api)
{
    int count = 0;
    api.HandleMessage(HostCommand::GetFormCount, 0, &count);
    return count;
}

} // namespace

void ListHostForms(COrvHost& host, std::ostream& out)
{
    PluginApiTable& api = *host.Api();
    std::string lines;
    {
        // The transcoder ends with this block, before the list is printed: plug-in output comes
        // out first, and the list, already UTF-8, is not converted again.
        CStdoutTranscoder transcoder;
        const int count = FormCount(api);
        for (int i = 0; i < count; ++i) {
            FormInfo info;
            std::vector<char> name;
            // A form that gives no information is left out, but the others keep their own index,
            // so the printed numbers still fit "show N".
            if (!FormInfoAt(api, i, info, name))
                continue;
            lines += std::to_string(i) + " \"" + OrvEscapeDumpText(OrvCp932ToUtf8(name.data())) + "\" " +
                     std::to_string(info.image) + " " + std::to_string(info.selectedImage) + "\n";
        }
    }
    out << lines;
    out.flush();
}

CUiScript::CUiScript(COrvHost& host, std::ostream& out) : m_host(host), m_out(out)
{
}

bool CUiScript::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read ui script " + path;
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    // The loop stops at the end of the file and on a read error alike; only bad() tells them
    // apart. The lines set earlier stay in place on failure, since SetLines comes last.
    if (in.bad()) {
        error = "cannot read ui script " + path;
        return false;
    }
    SetLines(std::move(lines));
    return true;
}

void CUiScript::SetLines(std::vector<std::string> lines)
{
    m_lines = std::move(lines);
    // Run does not rewind, so a script runs once for each time its lines are set.
    m_next = 0;
}

int CUiScript::Run()
{
    m_errors = 0;
    // The driver holds this object's address and is therefore in place only while the script runs;
    // the previous driver is put back afterwards.
    const OrvDialogDriver previous =
        OrvSetDialogDriver([this](CWnd& dialog, UINT /*templateId*/) { return DriveDialog(dialog); });
    RunLines();
    OrvSetDialogDriver(previous);
    m_out.flush();
    return m_errors;
}

void CUiScript::RunLines()
{
    while (m_next < m_lines.size()) {
        // The position moves on before the command runs, because a dialog opened by the command
        // continues from m_next in a nested loop. On return, this loop goes on after the lines the
        // dialog used.
        const std::string& line = m_lines[m_next++];
        std::size_t pos = 0;
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        if (pos == line.size() || line[pos] == '#')
            continue;
        m_out << "> " << line << "\n";
        Execute(line);
        // A nested dialog has already been taken off the stack here, so the test is about the
        // dialog this loop serves. At the top level the stack is empty and the loop runs to the
        // last line.
        if (!m_dialogs.empty() && InnermostDialogEnded())
            return;
    }
}

void CUiScript::Fail(const std::string& reason)
{
    m_out << "error: " << reason << "\n";
    ++m_errors;
}

void CUiScript::Execute(const std::string& line)
{
    std::size_t pos = 0;
    const std::string name = NextWord(line, pos);
    // rest keeps the blank after the name, because blanks can belong to TEXT. Commands without
    // arguments are matched only when rest is blank; "ok 1" falls through to the "takes no
    // arguments" message further down.
    const std::string rest = line.substr(pos);
    if (name == "show")
        Show(rest);
    else if (name == "destroy")
        Destroy(rest);
    else if (name == "store" && OnlyBlanksFrom(rest, 0))
        Store();
    else if (name == "tab")
        Tab(rest);
    else if (name == "dump" && OnlyBlanksFrom(rest, 0))
        Dump();
    else if (name == "ok" && OnlyBlanksFrom(rest, 0))
        EndDialogWith(IDOK);
    else if (name == "cancel" && OnlyBlanksFrom(rest, 0))
        EndDialogWith(IDCANCEL);
    else if (name == "click" || name == "type" || name == "set" || name == "select" || name == "focus" ||
             name == "dblclick")
        OnControl(name, rest);
    else if (name == "store" || name == "dump" || name == "ok" || name == "cancel")
        Fail("\"" + name + "\" takes no arguments");
    else
        Fail("unknown command \"" + name + "\"");
}

void CUiScript::BeginCapture()
{
    // Text still buffered in m_out is UTF-8 and must leave before standard output is redirected,
    // or it could be captured and converted as code page 932.
    m_out.flush();
    m_capture.emplace();
}

void CUiScript::EndCapture()
{
    // Destroying the transcoder is what converts and writes out the captured text.
    m_capture.reset();
}

INT_PTR CUiScript::DriveDialog(CWnd& dialog)
{
    // What the plug-in wrote up to here goes out before the dialog's commands.
    const bool captured = m_capture.has_value();
    EndCapture();
    // While the dialog is on the stack, CurrentWindow gives its window instead of the active form,
    // and show, destroy and store are refused.
    m_dialogs.push_back(&dialog);
    RunLines();
    INT_PTR result = IDCANCEL;
    // IDCANCEL stands unless a CDialog was ended by the script's commands; then its own modal
    // result is passed on.
    if (InnermostDialogEnded()) {
        if (const CDialog* modal = dynamic_cast<const CDialog*>(&dialog))
            result = modal->OrvGetModalResult();
    } else {
        CString text;
        dialog.GetWindowText(text);
        Fail("the script ended with the dialog \"" + OrvEscapeDumpText(OrvCp932ToUtf8(text.GetString())) +
             "\" open; it is cancelled");
    }
    m_dialogs.pop_back();
    // The dialog was opened in the middle of a captured command. The capture is resumed for the
    // rest of that command, whose own EndCapture closes it.
    if (captured)
        BeginCapture();
    return result;
}

bool CUiScript::InnermostDialogEnded() const
{
    if (m_dialogs.empty())
        return false;
    const CWnd* dialog = m_dialogs.back();
    // A CDialog is asked for its modal state; a window of another class counts as ended once its
    // handle is no longer a window.
    if (const CDialog* modal = dynamic_cast<const CDialog*>(dialog))
        return modal->OrvIsModalEnded() != FALSE;
    return !::IsWindow(dialog->GetSafeHwnd());
}

HWND CUiScript::CurrentWindow() const
{
    if (!m_dialogs.empty())
        return m_dialogs.back()->GetSafeHwnd();
    CView* view = m_host.Frame().GetActiveView();
    return view ? view->GetSafeHwnd() : nullptr;
}

std::string CUiScript::CurrentWindowName() const
{
    return m_dialogs.empty() ? "the shown form" : "the dialog";
}

void CUiScript::Show(const std::string& argument)
{
    OnForm("show", argument,
           [this](int index, HWND) { m_host.Api()->HandleMessage(HostCommand::ShowForm, index, nullptr); });
}

void CUiScript::Destroy(const std::string& argument)
{
    // Only the window is destroyed here; no command goes through the API table.
    OnForm("destroy", argument, [](int, HWND window) { ::DestroyWindow(window); });
}

void CUiScript::OnForm(const char* command, const std::string& argument,
                       const std::function<void(int index, HWND window)>& act)
{
    std::vector<int> numbers;
    if (!ParseNumbers(argument, numbers, 1)) {
        Fail(std::string("expected \"") + command + " N\"");
        return;
    }
    if (!m_dialogs.empty()) {
        Fail("a dialog is open");
        return;
    }
    PluginApiTable& api = *m_host.Api();
    const int index = numbers[0];
    // The reason is kept until the capture has ended, since Fail writes to m_out, which may be
    // standard output itself.
    std::string failure;
    BeginCapture();
    FormInfo info;
    std::vector<char> name;
    // The checks run from left to right, so the plug-in is asked about a form only when the index
    // is in range: with 7 forms, 6 is asked for and 7 gives "no form 7".
    if (index < 0 || index >= FormCount(api) || !FormInfoAt(api, index, info, name))
        failure = "no form " + std::to_string(index);
    else if (!info.window || !::IsWindow(info.window))
        failure = "form " + std::to_string(index) + " has no window";
    else
        act(index, info.window);
    EndCapture();
    if (!failure.empty())
        Fail(failure);
}

void CUiScript::Store()
{
    if (!m_dialogs.empty()) {
        Fail("a dialog is open");
        return;
    }
    BeginCapture();
    const int stored = m_host.Api()->HandleMessage(HostCommand::StoreCurrentForm, 0, nullptr);
    EndCapture();
    if (!stored)
        Fail("the shown form did not store its values");
}

void CUiScript::Tab(const std::string& argument)
{
    std::vector<int> numbers;
    if (!ParseNumbers(argument, numbers, 1)) {
        Fail("expected \"tab N\"");
        return;
    }
    const HWND window = CurrentWindow();
    if (!window) {
        Fail("no form is shown");
        return;
    }
    const HWND sheet = OrvFindPropertySheet(window);
    if (!sheet) {
        Fail(CurrentWindowName() + " has no property sheet");
        return;
    }
    BeginCapture();
    const OrvUserResult result = OrvUserSelectTab(sheet, numbers[0]);
    EndCapture();
    if (result == OrvUserResult::NoSuchItem || result == OrvUserResult::WrongKind)
        Fail("no tab " + std::to_string(numbers[0]));
}

void CUiScript::Dump()
{
    const HWND window = CurrentWindow();
    if (!window) {
        Fail("no form is shown");
        return;
    }
    BeginCapture();
    // Building the dump is captured, as it may make the plug-in write; the dump text itself is
    // printed after the capture.
    const std::string dump = m_dialogs.empty() ? OrvDumpControls(window) : OrvDumpDialog(window);
    EndCapture();
    m_out << dump;
}

void CUiScript::EndDialogWith(int button)
{
    if (m_dialogs.empty()) {
        Fail("no dialog is open");
        return;
    }
    // "ok" and "cancel" are clicks on the button with that ID, so the dialog's own handler runs.
    // If the handler keeps the dialog open, the following commands still go to it.
    const HWND control = OrvFindControl(m_dialogs.back()->GetSafeHwnd(), button);
    if (!control) {
        Fail("the dialog has no button " + std::to_string(button));
        return;
    }
    BeginCapture();
    const OrvUserResult result = OrvUserClick(control);
    EndCapture();
    if (result == OrvUserResult::WrongKind)
        Fail("control " + std::to_string(button) + " of the dialog is not a button");
}

void CUiScript::OnControl(const std::string& name, const std::string& rest)
{
    const bool withText = name == "type" || name == "set";
    const bool withNumber = name == "select" || name == "dblclick";
    const char* usage = name == "type"       ? "type ID TEXT"
                        : name == "set"      ? "set ID TEXT"
                        : name == "select"   ? "select ID N"
                        : name == "dblclick" ? "dblclick ID ROW"
                        : name == "focus"    ? "focus ID"
                                             : "click ID";
    std::size_t pos = 0;
    int id = 0;
    std::vector<int> numbers;
    std::string text;
    bool parsed = ParseHostInteger(NextWord(rest, pos), id);
    if (parsed && withText) {
        // TEXT begins after the one blank that ends ID.
        if (pos < rest.size())
            text = OrvUtf8ToCp932(rest.substr(pos + 1));
    } else if (parsed) {
        // Commands without a number ask for zero numbers, so "click 5 6" is refused.
        parsed = ParseNumbers(rest.substr(pos), numbers, withNumber ? 1 : 0);
    }
    if (!parsed) {
        Fail(std::string("expected \"") + usage + "\"");
        return;
    }
    const HWND window = CurrentWindow();
    if (!window) {
        Fail("no form is shown");
        return;
    }
    const HWND control = OrvFindControl(window, id);
    if (!control) {
        Fail("no control " + std::to_string(id));
        return;
    }

    // A click or double click may open a dialog; the call then returns only after that dialog has
    // ended, with the script lines in between already run.
    BeginCapture();
    OrvUserResult result;
    if (name == "click")
        result = OrvUserClick(control);
    else if (name == "type")
        result = OrvUserType(control, text);
    else if (name == "set")
        result = OrvUserSetText(control, text);
    else if (name == "select")
        result = OrvUserSelectItem(control, numbers[0]);
    else if (name == "dblclick")
        result = OrvUserDoubleClickRow(control, numbers[0]);
    else
        result = OrvUserFocus(control);
    EndCapture();

    const std::string which = std::to_string(id);
    if (result == OrvUserResult::WrongKind) {
        const char* kind = name == "click"      ? "a button"
                           : name == "select"   ? "a combo box"
                           : name == "dblclick" ? "a list"
                                                : "an edit";
        Fail("control " + which + " is not " + kind);
    } else if (result == OrvUserResult::NoSuchItem) {
        Fail(name == "select" ? "no item " + std::to_string(numbers[0]) + " in combo box " + which
                              : "no row " + std::to_string(numbers[0]) + " in list " + which);
    }
}
