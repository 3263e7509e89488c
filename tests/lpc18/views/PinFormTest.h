// A fixture for the pin configuration and GPIO forms: the example project's
// application object with the host double as its frame, one form registered
// through the form manager and shown, and a person's actions on the form
// and on the active page of its sheet through the platform's user
// simulation.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "platform/headless/ControlDump.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/UserSimulation.h"
#include "platform/win32/Text.h"
#include "tests/lpc18/ExampleProject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class PinFormTest : public ExampleProjectTest {
protected:
    void TearDown() override
    {
        OrvSetDialogDriver(nullptr);
        m_app.GetFormManager().DestroyAllForms();
        ExampleProjectTest::TearDown();
    }

    template <class View>
    View* AddForm(CRuntimeClass* viewClass)
    {
        GUI::CVRTpFormManager& manager = m_app.GetFormManager();
        manager.SetFrameWnd(&m_frame);
        FormContext context{m_document, 0};
        View* view = dynamic_cast<View*>(manager.AddForm(&context, "form", viewClass, 3, 3));
        EXPECT_NE(view, nullptr);
        m_view = view;
        m_formIndex = static_cast<unsigned>(manager.GetEntries().size() - 1);
        Show();
        return view;
    }

    // The host shows the form again (its initial update runs again).
    void Show() { m_app.GetFormManager().ShowForm(m_formIndex); }

    HWND Sheet() const { return OrvFindPropertySheet(m_view->GetSafeHwnd()); }
    // The person picks tab index of the form's sheet.
    void Tab(int index)
    {
        EXPECT_EQ(OrvUserSelectTab(Sheet(), index), OrvUserResult::Done) << "tab " << index;
    }
    std::vector<std::string> TabTitles() const
    {
        std::vector<std::string> titles;
        const HWND tabs = GetDlgItem(Sheet(), AFX_IDC_TAB_CONTROL);
        const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char buffer[64] = {};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = buffer;
            item.cchTextMax = sizeof buffer;
            SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            titles.push_back(OrvCp932ToUtf8(buffer));
        }
        return titles;
    }

    // A control of the form or of its sheet's active page.
    HWND Item(int id) const
    {
        const HWND item = OrvFindControl(m_view->GetSafeHwnd(), id);
        EXPECT_NE(item, nullptr) << "control " << id;
        return item;
    }
    static std::string TextOf(HWND window)
    {
        char buffer[512] = {};
        GetWindowTextA(window, buffer, sizeof buffer);
        return OrvCp932ToUtf8(buffer);
    }
    std::string Text(int id) const { return TextOf(Item(id)); }
    bool Checked(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    // The control's own visible state, as a dump shows it.
    bool Visible(int id) const { return (GetWindowLongPtrA(Item(id), GWL_STYLE) & WS_VISIBLE) != 0; }
    int Selection(int id) const { return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)); }
    int Count(int id) const { return static_cast<int>(SendMessageA(Item(id), CB_GETCOUNT, 0, 0)); }

    void Click(int id) { EXPECT_EQ(OrvUserClick(Item(id)), OrvUserResult::Done) << "click " << id; }
    void Pick(int id, int item) { EXPECT_EQ(OrvUserSelectItem(Item(id), item), OrvUserResult::Done) << "pick " << id; }

    // The host's store request for the shown form.
    void Store() { dynamic_cast<GUI::CVRTpFormView&>(*m_view).StoreToConfigs(); }

    CWnd* m_view = nullptr;
    unsigned m_formIndex = 0;
};

// Installs a modal-dialog driver for the lifetime of the object.
class DialogDriverScope {
public:
    explicit DialogDriverScope(OrvDialogDriver driver) : m_previous(OrvSetDialogDriver(std::move(driver))) {}
    ~DialogDriverScope() { OrvSetDialogDriver(m_previous); }
    DialogDriverScope(const DialogDriverScope&) = delete;
    DialogDriverScope& operator=(const DialogDriverScope&) = delete;

private:
    OrvDialogDriver m_previous;
};
