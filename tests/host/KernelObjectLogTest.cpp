#include "host/HostFrame.h"
#include "host/KernelObjectLog.h"

#include "framework/PluginApi.h"
#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTSemaphore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every announcement reaches the record as it arrives, in order, read from
// the object as it was during the call.
TEST(KernelObjectLogTest, OneLinePerAnnouncementInOrder)
{
    CHostFrame frame;
    ASSERT_TRUE(frame.CreateFrame());
    std::vector<std::string> lines;
    frame.onKernelEvent = [&](const HostKernelEvent& event) { lines.push_back(KernelObjectLogLine(event)); };
    const auto send = [&](UINT message, WPARAM kind, const void* object) {
        ::SendMessageA(frame.GetSafeHwnd(), message, kind, reinterpret_cast<LPARAM>(object));
    };

    Kernel::Tersa::CVRTIsr isr;
    isr.name = "SYSTICK";
    isr.externaluse = true;
    send(HostMessage::AddKernelObject, KernelObjIsr, &isr);
    Kernel::Tersa::CVRTSemaphore semaphore;
    semaphore.name = "a\"b\\c";
    send(HostMessage::RemoveKernelObject, KernelObjSemaphore, &semaphore);
    isr.externaluse = false;
    send(HostMessage::RemoveKernelObject, KernelObjIsr, &isr);
    // A kind the host does not know: nothing is read from the object.
    send(HostMessage::AddKernelObject, 7, &isr);

    EXPECT_EQ(lines, (std::vector<std::string>{
                         "add 14 name=\"SYSTICK\" externaluse=1",
                         "remove 1 name=\"a\\\"b\\\\c\" externaluse=0",
                         "remove 14 name=\"SYSTICK\" externaluse=0",
                         "add 7 name=\"\" externaluse=0",
                     }));
}

} // namespace
