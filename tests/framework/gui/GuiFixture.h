// Template ids of tests/framework/gui/fixtures/gui.rc and the record of
// calls that the test forms, pages and dialogs write.
#pragma once

#include <string>
#include <vector>

namespace guitest {

constexpr unsigned kFormTemplate = 300;     // a form with an edit and a check box
constexpr unsigned kPageATemplate = 301;    // page "A": an edit and a check box
constexpr unsigned kPageBTemplate = 302;    // page "B": an edit
constexpr unsigned kDialogTemplate = 303;   // a modal dialog: an edit, OK and Cancel
constexpr unsigned kMissingTemplate = 399;

constexpr int kEditId = 1001;
constexpr int kCheckId = 1002;

// Calls in the order they happened, as "<object> <what>".
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

} // namespace guitest
