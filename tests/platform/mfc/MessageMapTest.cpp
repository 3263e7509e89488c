/*
 * Sends commands, notifications and a user message to a window whose handlers are spread over the
 * message maps of a base and a derived class, and checks which handler ran. Handlers append a
 * phrase to the shared vector calls, so a test can compare names, ids and order in one step. The
 * table test clears the vector between rows, as entries otherwise pile up. The last test bypasses
 * the window and asks OnCmdMsg directly.
 */
#include "platform/mfc/Afx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BaseTarget : public CWnd {
public:
    std::vector<std::string> calls;

    void OnBaseClicked() { calls.push_back("base clicked"); }
    void OnBaseChange() { calls.push_back("base change"); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CWnd)
    ON_BN_CLICKED(10, &BaseTarget::OnBaseClicked)
    ON_EN_CHANGE(11, &BaseTarget::OnBaseChange)
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
public:
    void OnChange() { calls.push_back("derived change"); }
    void OnKillFocus() { calls.push_back("kill focus"); }
    void OnSetFocus() { calls.push_back("set focus"); }
    void OnSelChange() { calls.push_back("sel change"); }
    void OnUpdate() { calls.push_back("update"); }
    // One entry serves a whole range of ids, so the id is passed in to tell the rows apart.
    void OnRow(UINT id) { calls.push_back("row " + std::to_string(id)); }
    void OnCommand30() { calls.push_back("command"); }
    void OnCommandRange(UINT id) { calls.push_back("command " + std::to_string(id)); }
    void OnDblClk(NMHDR* header, LRESULT* result)
    {
        // A handler for a single notification id is not passed the id, so it is taken from the
        // header; the range handler below gets it as an argument.
        calls.push_back("dblclk " + std::to_string(header->idFrom));
        *result = 7;
    }
    void OnSelChanging(UINT id, NMHDR*, LRESULT* result)
    {
        calls.push_back("selchanging " + std::to_string(id));
        *result = TRUE;
    }
    LRESULT OnUserMessage(WPARAM wParam, LPARAM lParam)
    {
        calls.push_back("user");
        // The return value is the answer to SendMessage: 3 and 4 give 7.
        return static_cast<LRESULT>(wParam) + lParam;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

// This map is searched before BaseTarget's, so id 11 reaches OnChange although both maps list it.
// Ranges include both ends: 20 and 29 match, 19 does not. A code is part of the match too, which
// is why id 12 can have two entries.
BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
    ON_EN_CHANGE(11, &DerivedTarget::OnChange)
    ON_BN_CLICKED(15, &BaseTarget::OnBaseClicked)
    ON_EN_KILLFOCUS(12, &DerivedTarget::OnKillFocus)
    ON_EN_SETFOCUS(12, &DerivedTarget::OnSetFocus)
    ON_CBN_SELCHANGE(13, &DerivedTarget::OnSelChange)
    ON_CONTROL(EN_UPDATE, 14, &DerivedTarget::OnUpdate)
    ON_COMMAND(30, &DerivedTarget::OnCommand30)
    ON_CONTROL_RANGE(BN_CLICKED, 20, 29, &DerivedTarget::OnRow)
    ON_COMMAND_RANGE(40, 42, &DerivedTarget::OnCommandRange)
    ON_NOTIFY(NM_DBLCLK, 50, &DerivedTarget::OnDblClk)
    ON_NOTIFY_RANGE(TCN_SELCHANGING, 60, 61, &DerivedTarget::OnSelChanging)
    ON_MESSAGE(WM_USER + 5, &DerivedTarget::OnUserMessage)
END_MESSAGE_MAP()

const RECT kRect{0, 0, 10, 10};

struct CommandCase {
    UINT id;
    UINT code;
    const char* call;  // "" when nothing handles it
};

class MessageMap : public ::testing::Test {
protected:
    // SendMessage needs a real window, so the target is created for each test.
    void SetUp() override { ASSERT_TRUE(m_target.CreateEx(0, nullptr, "target", WS_OVERLAPPED, kRect, nullptr, 0)); }

    DerivedTarget m_target;
};

TEST_F(MessageMap, CommandsFindTheirEntryInTheClassMapThenTheBaseMaps)
{
    const CommandCase cases[] = {
        {10, BN_CLICKED, "base clicked"},       // only the base map has it
        {11, EN_CHANGE, "derived change"},      // the derived map comes first
        {15, BN_CLICKED, "base clicked"},       // a base member in the derived map
        {12, EN_KILLFOCUS, "kill focus"},
        {12, EN_SETFOCUS, "set focus"},
        {13, CBN_SELCHANGE, "sel change"},
        {14, EN_UPDATE, "update"},
        {30, BN_CLICKED, "command"},            // ON_COMMAND is code 0 (BN_CLICKED)
        {20, BN_CLICKED, "row 20"},
        {29, BN_CLICKED, "row 29"},
        {41, BN_CLICKED, "command 41"},
        {19, BN_CLICKED, ""},
        {31, BN_CLICKED, ""},
        {43, BN_CLICKED, ""},
        {20, EN_CHANGE, ""},                    // right id, other code
        {10, EN_CHANGE, ""},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.code));
        m_target.calls.clear();
        // The id goes in the low word and the notification code in the high word. The zero lParam
        // names no control window, so the entry is found by id and code alone.
        const LRESULT answer = m_target.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, c.code), 0);
        if (c.call[0] == '\0') {
            EXPECT_TRUE(m_target.calls.empty());
            EXPECT_EQ(answer, 0);
        } else {
            // Comparing the whole list also fails if a second handler runs for the same command,
            // for instance the base entry for 11 after the derived one.
            EXPECT_EQ(m_target.calls, std::vector<std::string>{c.call});
        }
    }
}

TEST_F(MessageMap, NotificationsAndMessagesAnswerWhatTheHandlerSets)
{
    // The header holds sender, id and code. The id is repeated in wParam when the message is sent,
    // and the handler's *result of 7 comes back as the answer.
    NMHDR dblclk{nullptr, 50, NM_DBLCLK};
    EXPECT_EQ(m_target.SendMessage(WM_NOTIFY, 50, reinterpret_cast<LPARAM>(&dblclk)), 7);
    NMHDR selchanging{nullptr, 61, TCN_SELCHANGING};
    EXPECT_EQ(m_target.SendMessage(WM_NOTIFY, 61, reinterpret_cast<LPARAM>(&selchanging)), TRUE);
    // 62 lies one past the range 60 to 61, so no handler runs and the answer is 0.
    NMHDR other{nullptr, 62, TCN_SELCHANGING};
    EXPECT_EQ(m_target.SendMessage(WM_NOTIFY, 62, reinterpret_cast<LPARAM>(&other)), 0);
    NMHDR wrongCode{nullptr, 50, NM_CLICK};
    EXPECT_EQ(m_target.SendMessage(WM_NOTIFY, 50, reinterpret_cast<LPARAM>(&wrongCode)), 0);
    EXPECT_EQ(m_target.SendMessage(WM_USER + 5, 3, 4), 7);
    // Other messages go on to the default procedure.
    m_target.SetWindowText("kept");
    CString text;
    m_target.GetWindowText(text);
    EXPECT_EQ(text, "kept");
    // The unmatched id and the unmatched code leave no entry, and neither do the text messages.
    EXPECT_EQ(m_target.calls, (std::vector<std::string>{"dblclk 50", "selchanging 61", "user"}));
}

TEST_F(MessageMap, HandlerInfoOnlyAsksWhetherAHandlerExists)
{
    int info = 0;
    // With a handler info pointer the call only reports whether an entry exists and runs nothing.
    // The call below passes null there and does run the handler.
    EXPECT_TRUE(m_target.OnCmdMsg(10, BN_CLICKED, nullptr, &info));
    EXPECT_FALSE(m_target.OnCmdMsg(19, BN_CLICKED, nullptr, &info));
    EXPECT_TRUE(m_target.calls.empty());
    // A command routed without a window (the host's form commands).
    DerivedTarget windowless;
    // 25 falls in the range 20 to 29. Routing reads only the maps, so an object that never had a
    // window can handle it.
    EXPECT_TRUE(windowless.OnCmdMsg(25, BN_CLICKED, nullptr, nullptr));
    EXPECT_EQ(windowless.calls, std::vector<std::string>{"row 25"});
}

} // namespace
