// A fixture for the UART, Ethernet and dispatch-trace forms: the example
// project's application object with the host double as its frame, one form
// registered through the form manager, the person's actions through the
// platform's user simulation, and the kernel objects the host receives.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "model/kernel/VRTKernelObjBase.h"
#include "platform/headless/UserSimulation.h"
#include "platform/win32/Text.h"
#include "tests/lpc18/ExampleProject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class PeripheralFormTest : public ExampleProjectTest {
protected:
    void TearDown() override
    {
        m_app.GetFormManager().DestroyAllForms();
        ExampleProjectTest::TearDown();
    }

    // Registers a form of viewClass for channel index, as BuildForms does
    // (its first load runs here), and shows it, so that a person reaches
    // its controls. The host's records start empty afterwards.
    template <class View>
    View* AddForm(CRuntimeClass* viewClass, int index)
    {
        GUI::CVRTpFormManager& manager = m_app.GetFormManager();
        manager.SetFrameWnd(&m_frame);
        FormContext context{m_document, index};
        View* view = dynamic_cast<View*>(manager.AddForm(&context, "form", viewClass, 2, 2));
        EXPECT_NE(view, nullptr);
        m_view = view;
        m_formIndex = static_cast<unsigned>(manager.GetEntries().size() - 1);
        Show();
        m_frame.ClearRecords();
        return view;
    }

    // The host shows the form again (its initial update runs again).
    void Show() { m_app.GetFormManager().ShowForm(m_formIndex); }

    HWND Item(int id) const
    {
        CWnd* item = m_view ? m_view->GetDlgItem(id) : nullptr;
        EXPECT_NE(item, nullptr) << "control " << id;
        return item ? item->GetSafeHwnd() : nullptr;
    }
    std::string Text(int id) const
    {
        char buffer[512] = {};
        GetWindowTextA(Item(id), buffer, sizeof buffer);
        return OrvCp932ToUtf8(buffer);
    }
    bool Checked(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Visible(int id) const { return IsWindowVisible(Item(id)) != FALSE; }
    std::pair<int, int> Range(int id) const
    {
        int lower = -1, upper = -1;
        SendMessageA(Item(id), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
        return {lower, upper};
    }
    int Selection(int id) const { return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)); }
    // The items of combo id, in UTF-8.
    std::vector<std::string> Items(int id) const
    {
        std::vector<std::string> items;
        const int count = static_cast<int>(SendMessageA(Item(id), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char buffer[256] = {};
            SendMessageA(Item(id), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
            items.push_back(OrvCp932ToUtf8(buffer));
        }
        return items;
    }

    // What a person does; each expects the control to take the action.
    void Click(int id) { EXPECT_EQ(OrvUserClick(Item(id)), OrvUserResult::Done) << "click " << id; }
    void Type(int id, const std::string& text)
    {
        EXPECT_EQ(OrvUserType(Item(id), OrvUtf8ToCp932(text)), OrvUserResult::Done) << "type " << id;
    }
    void Paste(int id, const std::string& text)
    {
        EXPECT_EQ(OrvUserSetText(Item(id), OrvUtf8ToCp932(text)), OrvUserResult::Done) << "paste " << id;
    }
    void Pick(int id, int item) { EXPECT_EQ(OrvUserSelectItem(Item(id), item), OrvUserResult::Done) << "pick " << id; }
    void Focus(int id) { EXPECT_EQ(OrvUserFocus(Item(id)), OrvUserResult::Done) << "focus " << id; }

    // The announcements since the last call, one text each:
    // "add|remove <kind> <name>" with " external" when externaluse is set.
    std::vector<std::string> TakeEvents()
    {
        std::vector<std::string> events;
        for (const HostKernelEvent& event : m_frame.KernelEvents()) {
            std::string text = (event.added ? "add " : "remove ") + std::to_string(event.kind);
            if (event.copy)
                text += " " + event.copy->name + (event.copy->externaluse ? " external" : "");
            events.push_back(text);
        }
        m_frame.ClearRecords();
        return events;
    }

    CWnd* m_view = nullptr;
    unsigned m_formIndex = 0;
};
