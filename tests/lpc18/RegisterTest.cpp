// Kernel-object registration, the network-buffer count and the memory-usage
// list, as the host double receives them.
#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTKernelObjBase.h"
#include "platform/win32/Text.h"
#include "tests/lpc18/ExampleProject.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Adds to the example project a reader that fetches the memory-usage list through host messages,
// so tests compare what the host would receive and not the document's own list.
class RegisterTest : public ExampleProjectTest {
protected:
    // The memory-usage list as the host reads it: count first, then items.
    std::vector<std::pair<std::string, int>> HostMemUsage()
    {
        // Starting at -1 means a handler that reports success without writing the count yields an
        // empty list, which fails the caller's comparison.
        int count = -1;
        EXPECT_EQ(m_app.HandleMessage(HostCommand::GetMemUsageCount, 0, &count), 1);
        std::vector<std::pair<std::string, int>> items;
        for (int i = 0; i < count; ++i) {
            // The null name and -1 reveal fields the handler left unwritten; the null is replaced
            // by a marker below because a std::string cannot be built from it.
            MemUsageInfo info{nullptr, -1};
            EXPECT_EQ(m_app.HandleMessage(HostCommand::GetMemUsageItem, i, &info), 1);
            items.emplace_back(info.name ? OrvCp932ToUtf8(info.name) : "<null>", info.size);
        }
        // Valid indexes end at count - 1, so asking for count itself must return 0 and leave the
        // caller's structure as it was.
        MemUsageInfo past{"unchanged", 7};
        EXPECT_EQ(m_app.HandleMessage(HostCommand::GetMemUsageItem, count, &past), 0);
        EXPECT_STREQ(past.name, "unchanged");
        return items;
    }
};

TEST_F(RegisterTest, UartSemaphoresThenRoutineAllMarkedExternal)
{
    m_document->RegisterUartObjects(1, true);
    EXPECT_EQ(TakeEvents(), (std::vector<KernelEvent>{{true, KernelObjSemaphore, "tx", true},
                                                {true, KernelObjSemaphore, "rx", true},
                                                {true, KernelObjIsr, "UART1", true}}));
    // Removal repeats the order of registration instead of reversing it, and the last flag stays
    // true; only the first flag, added, changes.
    m_document->RegisterUartObjects(1, false);
    EXPECT_EQ(TakeEvents(), (std::vector<KernelEvent>{{false, KernelObjSemaphore, "tx", true},
                                                {false, KernelObjSemaphore, "rx", true},
                                                {false, KernelObjIsr, "UART1", true}}));
}

TEST_F(RegisterTest, ChannelsWithoutDescriptionSendNothing)
{
    // Covers a negative index as well as positive ones; for each, both calls must return without
    // sending an event.
    for (int index : {-1, 4, 12}) {
        m_document->RegisterUartObjects(index, true);
        m_document->RegisterEtherObjects(index, true);
    }
    m_document->RegisterEtherObjects(1, false);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(RegisterTest, EtherRoutinesTasksFlagsMailboxesInThatOrder)
{
    m_document->RegisterEtherObjects(0, true);
    const std::vector<KernelEvent> added{{true, KernelObjIsr, "ETHER0", true},
                                   {true, KernelObjTask, "rx", true},
                                   {true, KernelObjTask, "phy", true},
                                   {true, KernelObjEventFlag, "event", true},
                                   {true, KernelObjMailbox, "rx", true}};
    EXPECT_EQ(TakeEvents(), added);

    // Only the added flag may differ from the registration events, so the expected list is derived
    // from them and keeps order, names and external marks.
    m_document->RegisterEtherObjects(0, false);
    std::vector<KernelEvent> removed = added;
    for (KernelEvent& event : removed)
        event.added = false;
    EXPECT_EQ(TakeEvents(), removed);
}

TEST_F(RegisterTest, DspLogTimerWithdrawsEveryRoutineAndAddsTheSelectedOne)
{
    // All four routines are withdrawn whichever was selected before, and these events carry false
    // in the last flag, unlike the UART and Ethernet removals.
    const std::vector<KernelEvent> withdrawn{{false, KernelObjNonKnlIsr, "TIM0", false},
                                       {false, KernelObjNonKnlIsr, "TIM1", false},
                                       {false, KernelObjNonKnlIsr, "TIM2", false},
                                       {false, KernelObjNonKnlIsr, "TIM3", false}};
    std::vector<KernelEvent> expected = withdrawn;
    expected.push_back({true, KernelObjNonKnlIsr, "TIM3", true});
    m_document->RegisterDspLogTimer(3, true);
    EXPECT_EQ(TakeEvents(), expected);

    // Selecting 1 and then 2 without a removal in between must leave one held object: the second
    // call withdraws TIM1 before it adds TIM2.
    m_document->RegisterDspLogTimer(1, true);
    m_document->RegisterDspLogTimer(2, true);
    ASSERT_EQ(m_frame.HeldObjects(KernelObjNonKnlIsr).size(), 1u);
    EXPECT_EQ(m_frame.HeldObjects(KernelObjNonKnlIsr)[0]->name, "TIM2");
    // Drops the events of the two selections above, which would otherwise precede the withdrawals
    // compared next.
    m_frame.ClearRecords();

    m_document->RegisterDspLogTimer(3, false);
    EXPECT_EQ(TakeEvents(), withdrawn);
    // A timer without a routine of its name: everything withdrawn, none added.
    m_document->RegisterDspLogTimer(7, true);
    EXPECT_EQ(TakeEvents(), withdrawn);
}

TEST_F(RegisterTest, NetBufCountSumsTheReceiveBuffersOfUsedChannels)
{
    Configs().ethers.assign(3, EtherRecord());
    Configs().ethers[0].use = true;
    Configs().ethers[0].rxBuffers = 4;
    Configs().ethers[1].use = true;
    Configs().ethers[1].rxBuffers = 8;
    // This channel keeps its default use flag, so its 16 buffers stay out of the sum: 4 + 8 = 12.
    Configs().ethers[2].rxBuffers = 16;
    EXPECT_EQ(m_document->UpdateNetBufCount(), 1);

    // With no channels a request still goes out, carrying 0, so the 12 sent earlier does not
    // remain in force at the host.
    Configs().ethers.clear();
    m_document->UpdateNetBufCount();

    // Counts from a project file past the range of the sum are held to it.
    Configs().ethers.assign(2, EtherRecord());
    for (EtherRecord& ether : Configs().ethers) {
        ether.use = true;
        // Two such channels add up to 4294967294, which an int cannot hold; the request must carry
        // INT_MAX rather than a wrapped value. The INT_MIN pair below checks the lower end the
        // same way.
        ether.rxBuffers = INT_MAX;
    }
    m_document->UpdateNetBufCount();
    for (EtherRecord& ether : Configs().ethers)
        ether.rxBuffers = INT_MIN;
    m_document->UpdateNetBufCount();

    const std::vector<HostParamRequest>& requests = m_frame.ParamRequests();
    // One request is expected per update call. ASSERT ends the test on a mismatch, so the fixed
    // indexes below cannot run past the vector.
    ASSERT_EQ(requests.size(), 4u);
    for (const HostParamRequest& request : requests) {
        EXPECT_EQ(request.message, static_cast<UINT>(HostMessage::RequestParameter));
        EXPECT_EQ(request.pluginKind, static_cast<unsigned>(PluginNetStack));
        EXPECT_EQ(request.name, "CFG_PYLO_NETBUF_CNT_ADD");
        EXPECT_EQ(request.type, 0);
        EXPECT_EQ(request.index, 0);
        EXPECT_EQ(request.mode, 1);
    }
    EXPECT_EQ(requests[0].setValue, 12);
    EXPECT_EQ(requests[1].setValue, 0);
    EXPECT_EQ(requests[2].setValue, INT_MAX);
    EXPECT_EQ(requests[3].setValue, INT_MIN);
}

TEST_F(RegisterTest, MemUsageHoldsOneTraceItemUpdatedInPlace)
{
    const std::string name = "トレース機能";
    // The example trace: 64 bytes of control block and 16 per record.
    Configs().dspLog.use = true;
    Configs().dspLog.bufferCount = 10;
    // 64 + 16 * 10 = 224. UpdateMemUsage() is not called here, so the edited settings must be
    // picked up while the host's messages are answered.
    EXPECT_EQ(HostMemUsage(), (std::vector<std::pair<std::string, int>>{{name, 224}}));

    // A size beyond the item's range is held at its largest value.
    Configs().dspLog.bufferCount = INT_MAX;
    EXPECT_EQ(HostMemUsage(), (std::vector<std::pair<std::string, int>>{{name, INT_MAX}}));

    // Switching the trace off keeps the item and sets its size to 0; the list becomes empty only
    // through Reset().
    Configs().dspLog.use = false;
    EXPECT_EQ(HostMemUsage(), (std::vector<std::pair<std::string, int>>{{name, 0}}));

    m_document->Reset();
    // Read directly from the document, since a host query could bring the item back.
    EXPECT_TRUE(m_document->GetMemUsageList().items.empty());
}

TEST_F(RegisterTest, MemUsageWithoutTraceDescriptionCountsZero)
{
    m_document->Reset();   // the dispatch-trace description is emptied
    Configs().dspLog.use = true;
    Configs().dspLog.bufferCount = 100;
    // Reset() left the list empty, so this call has to create the item. With no sizes in the
    // description, even 100 records come to 0.
    m_document->UpdateMemUsage();
    ASSERT_EQ(m_document->GetMemUsageList().items.size(), 1u);
    EXPECT_EQ(m_document->GetMemUsageList().items[0].size, 0);
}

} // namespace
