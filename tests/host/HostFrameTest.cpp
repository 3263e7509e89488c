/*
 * Checks the host window that plug-ins reach by window messages: it answers parameter requests,
 * records log lines and holds copies of the kernel objects announced to it. The tests play the
 * plug-in, sending a message with a record's address and then reading what the frame has kept.
 * Each test starts with a newly created frame, so counts and positions in its records begin at
 * zero.
 */
#include "host/HostFrame.h"

#include "framework/PluginApi.h"
#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTSemaphore.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class HostFrameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateFrame()); }

    LRESULT Send(UINT message, WPARAM wParam, const void* record)
    {
        // SendMessage returns only after the message is handled, so callers may pass the address
        // of a local record.
        return ::SendMessageA(m_frame.GetSafeHwnd(), message, wParam, reinterpret_cast<LPARAM>(record));
    }

    CHostFrame m_frame;
};

TEST_F(HostFrameTest, AnswersConfiguredParametersAndLeavesOthersUntouched)
{
    // A parameter belongs to one plug-in kind; the same name asked for by another kind goes
    // unanswered.
    m_frame.SetIntParam(PluginKernel, "CFG_KNLMSKLVL", 3);
    m_frame.SetStringParam(PluginNetStack, "CFG_NAME", std::string(400, 'n'));

    int value = -1;
    // When reading, the fifth field holds the address that receives the answer.
    ParamRequest get{"CFG_KNLMSKLVL", 0, 0, 0, reinterpret_cast<std::intptr_t>(&value), nullptr};
    EXPECT_EQ(Send(HostMessage::RequestParameter, PluginKernel, &get), 1);
    EXPECT_EQ(value, 3);

    // Reset, so that a request without an answer can be seen to leave the variable alone.
    value = -1;
    EXPECT_EQ(Send(HostMessage::RequestParameter, PluginNetStack, &get), 0);   // other plug-in
    EXPECT_EQ(value, -1);
    ParamRequest unknown{"CFG_PYLO_AVAILABLE", 0, 0, 0, reinterpret_cast<std::intptr_t>(&value), nullptr};
    EXPECT_EQ(Send(HostMessage::RequestParameter, PluginNetStack, &unknown), 0);
    EXPECT_EQ(value, -1);

    char buffer[300];
    // Filled with a marker, so that the bytes the host did not write can be recognised.
    std::memset(buffer, 'x', sizeof buffer);
    ParamRequest text{"CFG_NAME", 1, 0, 0, reinterpret_cast<std::intptr_t>(buffer), nullptr};
    EXPECT_EQ(Send(HostMessage::RequestParameter, PluginNetStack, &text), 1);
    // The 400 characters are cut to 255 plus the terminator at index 255, so index 256 keeps its
    // marker. A text buffer therefore needs room for 256 bytes.
    EXPECT_EQ(std::strlen(buffer), 255u);
    EXPECT_EQ(buffer[256], 'x');

    // With mode 1 in the fourth field the request sets a value, and the fifth field is the number
    // 12 itself, not an address. It is answered although the parameter was never configured.
    ParamRequest set{"CFG_PYLO_NETBUF_CNT_ADD", 0, 0, 1, 12, nullptr};
    EXPECT_EQ(Send(HostMessage::RequestParameter, PluginNetStack, &set), 1);

    const auto& requests = m_frame.ParamRequests();
    // Unanswered requests are recorded as well, so the set request is the fifth entry.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].name, "CFG_KNLMSKLVL");
    EXPECT_EQ(requests[0].pluginKind, static_cast<unsigned>(PluginKernel));
    EXPECT_TRUE(requests[0].answered);
    EXPECT_FALSE(requests[1].answered);
    EXPECT_EQ(requests[4].mode, 1);
    EXPECT_EQ(requests[4].setValue, 12);
}

TEST_F(HostFrameTest, RecordsLogLinesAndKernelObjectCopies)
{
    std::vector<std::string> seen;
    // The callback runs for each line as it arrives, in addition to the stored list.
    m_frame.onLogLine = [&](const HostLogLine& line) { seen.push_back(line.text); };
    const LogRecord info{LogInformation, 0, 4, "info"};
    const LogRecord error{LogError, 0, 3, "bad"};
    Send(HostMessage::LogLine, 0, &info);
    Send(HostMessage::LogLine, 0, &error);
    ASSERT_EQ(m_frame.LogLines().size(), 2u);
    EXPECT_EQ(m_frame.LogLines()[1].severity, LogError);
    EXPECT_EQ(m_frame.ErrorLineCount(), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"info", "bad"}));

    {
        // The objects live only for the call; the host keeps copies.
        Kernel::Tersa::CVRTSemaphore tx;
        tx.name = "tx";
        Kernel::Tersa::CVRTSemaphore rx;
        rx.name = "rx";
        Kernel::Tersa::CVRTIsr isr;
        isr.name = "isr";
        Send(HostMessage::AddKernelObject, KernelObjSemaphore, &tx);
        Send(HostMessage::AddKernelObject, KernelObjSemaphore, &rx);
        Send(HostMessage::AddKernelObject, KernelObjIsr, &isr);
        // Removing "tx" must leave "rx", which is of the same kind.
        Send(HostMessage::RemoveKernelObject, KernelObjSemaphore, &tx);
    }
    // Three adds and one remove, in the order they were sent.
    ASSERT_EQ(m_frame.KernelEvents().size(), 4u);
    EXPECT_FALSE(m_frame.KernelEvents()[3].added);
    const auto semaphores = m_frame.HeldObjects(KernelObjSemaphore);
    ASSERT_EQ(semaphores.size(), 1u);
    EXPECT_EQ(semaphores[0]->name, "rx");
    ASSERT_EQ(m_frame.HeldObjects(KernelObjIsr).size(), 1u);
    EXPECT_EQ(m_frame.HeldObjects(KernelObjIsr)[0]->name, "isr");

    m_frame.ClearRecords();
    EXPECT_TRUE(m_frame.LogLines().empty());
    EXPECT_TRUE(m_frame.KernelEvents().empty());
}

// The core form announces SysTick on every load: the host holds the routine
// once, as last announced, and a remove after several adds drops it.
TEST_F(HostFrameTest, HoldsAnObjectAnnouncedAgainOnce)
{
    Kernel::Tersa::CVRTIsr isr;
    isr.name = "SYSTICK";
    isr.intno = 15;
    Send(HostMessage::AddKernelObject, KernelObjIsr, &isr);
    // Changing the local object does not reach the host's copy; the second announcement does.
    isr.intno = 16;
    Send(HostMessage::AddKernelObject, KernelObjIsr, &isr);
    auto held = m_frame.HeldObjects(KernelObjIsr);
    ASSERT_EQ(held.size(), 1u);
    // The cast relies on the kind: what is held under KernelObjIsr was announced as a CVRTIsr.
    EXPECT_EQ(static_cast<const Kernel::Tersa::CVRTIsr&>(*held[0]).intno, 16);

    Send(HostMessage::RemoveKernelObject, KernelObjIsr, &isr);
    EXPECT_TRUE(m_frame.HeldObjects(KernelObjIsr).empty());
    // The event list keeps both adds and the remove, although the object was held only once.
    EXPECT_EQ(m_frame.KernelEvents().size(), 3u);
}

// Objects are known by their kernel id: the UART channels' semaphores share
// the names "tx" and "rx", and withdrawing one channel keeps the others'.
TEST_F(HostFrameTest, HoldsObjectsByTheirKernelId)
{
    Kernel::Tersa::CVRTSemaphore uart0;
    uart0.name = "tx";
    uart0.objname = "ID_SEM_UART0_TX";
    // A copy, so the two semaphores differ in objname alone and a match by name would confuse
    // them.
    Kernel::Tersa::CVRTSemaphore uart1 = uart0;
    uart1.objname = "ID_SEM_UART1_TX";
    Send(HostMessage::AddKernelObject, KernelObjSemaphore, &uart0);
    Send(HostMessage::AddKernelObject, KernelObjSemaphore, &uart1);
    Send(HostMessage::RemoveKernelObject, KernelObjSemaphore, &uart0);
    const auto held = m_frame.HeldObjects(KernelObjSemaphore);
    ASSERT_EQ(held.size(), 1u);
    // Only the channel that was withdrawn is gone, even though both are named "tx".
    EXPECT_EQ(held[0]->objname, "ID_SEM_UART1_TX");
}

} // namespace
