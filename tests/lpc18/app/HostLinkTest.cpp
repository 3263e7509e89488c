/*
 * Tests the traffic between host and plug-in in both directions. Towards the plug-in,
 * HandleMessage carries a command number, an index and a pointer to a record or buffer, and the
 * tests check both the answer and what was written through the pointer. Towards the host, log
 * lines and parameter requests go as window messages to the frame in m_pMainWnd, which a recording
 * frame stands in for. The fixture sets thePlugin to its application for the length of each test.
 */
#include "framework/LogToHost.h"
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Document.h"
#include "tests/util/TempFolder.h"
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

// A document that counts the parameter queries it receives.
class CountingDocument : public CLpc18Document {
public:
    int GetParam(const char* name, int, int, int, std::intptr_t value, CVRTpApp*) override
    {
        ++calls;
        // A null name is stored as empty text, because building a std::string from a null pointer
        // is undefined.
        lastName = name ? name : "";
        *reinterpret_cast<int*>(value) = 42;
        return 7;
    }
    int calls = 0;
    std::string lastName;
};

// A frame window that records every message.
class RecordingFrame : public CFrameWnd {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        std::string text;
    };
    std::vector<Message> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Just the log lines are kept. Creation and other messages go on to the base class, so the
        // size of the list is the number of lines sent.
        if (message == HostMessage::LogLine) {
            const LogRecord* record = reinterpret_cast<const LogRecord*>(lParam);
            // The text is taken by the record's length, not up to a terminator, and copied here
            // because the record belongs to the sender.
            messages.push_back({message, wParam, std::string(record->text, record->length)});
            return 1;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class HostLinkTest : public ::testing::Test {
protected:
    void SetUp() override { thePlugin = &m_app; }
    void TearDown() override { thePlugin = nullptr; }

    // Starts with a chip list of one chip with the target "board", whose
    // init-project is initProject.
    void StartWithChip(const std::string& initProject, const char* target = "board")
    {
        // The list offers a target with a project and a target "empty" without one. A test can
        // pass a third name to get a target that is not listed.
        const std::string chips = m_folder.Write(
            "chips.xml", "<chips core=\"Cortex-M3\"><chip name=\"LPC1857\"><targets>"
                         "<target name=\"board\" init-project=\"" + initProject + "\"/>"
                         "<target name=\"empty\"/>"
                         "</targets></chip></chips>");
        // The description names the chip list by its full path, so the list has to be written
        // first.
        const std::string plugin = m_folder.Write("plugin.xml", "<p><ChipFile>" + chips + "</ChipFile></p>");
        const HostStartInfo host{nullptr, 1041, "", ""};
        const ChipSelection chip{"NXP", "LPC1857", target};
        ASSERT_EQ(m_app.Start(&host, &chip, plugin.c_str()), 0);
    }

    CORVTrlCpuLPC18 m_app;
    TempFolder m_folder;
};

TEST_F(HostLinkTest, GetParamReachesTheDocumentOnlyForTheCpuPlugin)
{
    auto document = std::make_unique<CountingDocument>();
    CountingDocument& counting = *document;
    m_app.m_pDocument = std::move(document);

    int answer = -1;
    // The request carries the address of the answer as an integer. The document writes its result
    // there and returns a separate status.
    ParamRequest request{"CFG_X", 0, 3, 0, reinterpret_cast<std::intptr_t>(&answer), nullptr};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetParam, PluginKernel, &request), 0);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetParam, PluginNetStack, &request), 0);
    EXPECT_EQ(counting.calls, 0);
    EXPECT_EQ(answer, -1);

    // The two results differ on purpose: 7 is the document's return value passed on by
    // HandleMessage, and 42 is the value written through the request.
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetParam, PluginCpu, &request), 7);
    EXPECT_EQ(counting.calls, 1);
    EXPECT_EQ(counting.lastName, "CFG_X");
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetParam, PluginCpu, nullptr), 0);
}

TEST_F(HostLinkTest, InitialProjectCopyIsBoundedByTheHostsCount)
{
    StartWithChip("init\\board.tqp");
    // The relative path in the chip list is completed with the plug-in's folder, not with the
    // folder of the list.
    const std::string path = GetPluginFolder() + "\\init\\board.tqp";
    // Long enough that a count of 10 really cuts the path.
    ASSERT_GE(path.size(), 20u);

    struct Case {
        int index;
        std::size_t copied;   // characters before the terminator; npos: nothing written
    };
    // A count n copies at most n - 2 characters and then a terminator. So 10 gives 8 characters, 2
    // gives an empty string, and 1, 0 or -5 write nothing. The whole path first fits at its size +
    // 2, and at size + 1 its last character is lost.
    const Case cases[] = {
        {10, 8}, {2, 0}, {1, std::string::npos}, {0, std::string::npos}, {-5, std::string::npos},
        {static_cast<int>(path.size()) + 1, path.size() - 1}, {static_cast<int>(path.size()) + 2, path.size()},
        {1000, path.size()},
    };
    for (const Case& c : cases) {
        // Larger than the largest count used, so the 'x' filling behind the copy can be inspected.
        std::vector<char> buffer(1100, 'x');
        // The answer is 1 for each count, even when nothing was written. It says that a project
        // was found, not that it was copied.
        EXPECT_EQ(m_app.HandleMessage(HostCommand::GetInitialProject, c.index, buffer.data()), 1) << c.index;
        if (c.copied == std::string::npos) {
            EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(buffer.size(), 'x')) << c.index;
            continue;
        }
        EXPECT_EQ(std::string(buffer.data()), path.substr(0, c.copied)) << c.index;
        // The terminator sits at index copied, so the next byte is the first that must be
        // untouched. For a count of 10 that is buffer[9].
        EXPECT_EQ(buffer[c.copied + 1], 'x') << c.index;
    }
}

TEST_F(HostLinkTest, InitialProjectIsZeroWhenNotFound)
{
    StartWithChip("init\\board.tqp", "other");
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetInitialProject, sizeof buffer, buffer), 0);
    EXPECT_EQ(buffer[0], 'x');

    // This starts the same application again, and the new target has to replace the earlier one.
    // The target is listed this time but has no init-project, which gives the same answer as an
    // unknown target.
    StartWithChip("init\\board.tqp", "empty");
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetInitialProject, sizeof buffer, buffer), 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST_F(HostLinkTest, FormAndMemoryCommandsAnswerForEmptyLists)
{
    int count = -1;
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetFormCount, 0, &count), 1);
    EXPECT_EQ(count, 0);

    // The values are arbitrary marks that show whether the record was written. The name pointer is
    // null, so a refused index must not lead to a copy through it.
    FormInfo info{reinterpret_cast<HWND>(1), nullptr, 5, 6, 7};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetFormInfo, 0, &info), 0);
    EXPECT_EQ(info.image, 5);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetFormInfo, -1, &info), 0);

    FormCommand command{1, 0, nullptr, nullptr};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::RouteFormCommand, 0, &command), 0);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::ShowForm, 3, nullptr), 1);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::StoreCurrentForm, 0, nullptr), 0);

    // The document always lists its dispatch-trace item, of size 0 while
    // the trace is off; an index past the list leaves the record alone.
    count = -1;
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetMemUsageCount, 0, &count), 1);
    EXPECT_EQ(count, 1);
    MemUsageInfo item{"unchanged", 9};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetMemUsageItem, 1, &item), 0);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetMemUsageItem, -1, &item), 0);
    EXPECT_STREQ(item.name, "unchanged");
    EXPECT_EQ(item.size, 9);
    // The name must change and the size drop from 9 to 0, which shows that both fields are filled
    // in even for an empty item.
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetMemUsageItem, 0, &item), 1);
    EXPECT_STRNE(item.name, "unchanged");
    EXPECT_EQ(item.size, 0);

    EXPECT_EQ(m_app.HandleMessage(0x8100, 0, &count), 0);
    EXPECT_EQ(m_app.HandleMessage(0, 0, nullptr), 0);
}

TEST_F(HostLinkTest, LogToHostSendsOneLineAndWritesItToStandardOutput)
{
    RecordingFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "host"));
    m_app.m_pMainWnd = &frame;

    std::ostringstream captured;
    // Standard output is diverted for one call and restored before the first assertion. A failing
    // ASSERT leaves the function, and std::cout would otherwise keep pointing at a destroyed
    // buffer.
    std::streambuf* previous = std::cout.rdbuf(captured.rdbuf());
    // The 5 is the length of "error", which the receiving frame relies on.
    const LogRecord record{LogError, 0, 5, "error"};
    LogToHost(&record);
    std::cout.rdbuf(previous);

    ASSERT_EQ(frame.messages.size(), 1u);
    EXPECT_EQ(frame.messages[0].message, static_cast<UINT>(HostMessage::LogLine));
    EXPECT_EQ(frame.messages[0].wParam, 0u);
    EXPECT_EQ(frame.messages[0].text, "error");
    // The line break is added for standard output alone. The text sent to the frame has none.
    EXPECT_EQ(captured.str(), "error\n");
    // The frame is local and goes away before the fixture's application does, so the pointer must
    // not outlive it.
    m_app.m_pMainWnd = nullptr;
}

TEST_F(HostLinkTest, MessagesWithoutHostFrameAnswerZero)
{
    int value = 5;
    ParamRequest request{"CFG_KNLMSKLVL", 0, 0, 0, reinterpret_cast<std::intptr_t>(&value), nullptr};
    EXPECT_EQ(m_app.SendHostMessage(HostMessage::RequestParameter, PluginKernel, reinterpret_cast<LPARAM>(&request)), 0);
    // Without a frame the caller's variable keeps its value, so a value set beforehand serves as
    // the default.
    EXPECT_EQ(value, 5);
}

} // namespace
