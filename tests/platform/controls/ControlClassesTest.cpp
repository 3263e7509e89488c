#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class ControlClasses : public ControlTest {};

// Each built-in class by a name in another letter case, with a message
// only that control answers.
TEST_F(ControlClasses, ExistByNameWithoutRegistration)
{
    const struct {
        const char* name;
        UINT message;
        LRESULT answer;
    } classes[] = {
        {"EDIT", EM_GETLIMITTEXT, 30000},
        {"button", BM_GETCHECK, BST_UNCHECKED},
        {"combobox", CB_GETCURSEL, CB_ERR},
        {"STATIC", WM_GETDLGCODE, DLGC_STATIC},
        {"MSCTLS_UPDOWN32", UDM_GETBASE, 10},
        {"syslistview32", LVM_GETSELECTIONMARK, -1},
        {"sysheader32", HDM_GETITEMCOUNT, 0},
        {"systabcontrol32", TCM_GETCURSEL, -1},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.name);
        const HWND control = Make(c.name, 0, 900);
        EXPECT_EQ(SendMessageA(control, c.message, 0, 0), c.answer);
        DestroyWindow(control);
    }
    // A plain window answers none of them.
    const HWND plain = Make("NoSuchClass", 0, 901);
    EXPECT_EQ(SendMessageA(plain, UDM_GETBASE, 0, 0), 0);
}

} // namespace
