// The Ethernet controller category: its kernel objects and driver.
#pragma once

#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTEventFlag.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTMailbox.h"
#include "model/kernel/VRTSemaphore.h"
#include "model/kernel/VRTTask.h"
#include "model/wemel/VRTWemelCategory.h"

#include <vector>

namespace WEMEL {

class CVRTWemelEther : public CVRTWemelCategory {
public:
    // "name"; the tags "Driver", "Isr", "Task", "EventFlag", "Mailbox",
    // "Semaphore" (each kernel-object tag appends one object), other children
    // through the factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // Empties the five lists, clears the driver, then the base Clear.
    void Clear() override;

    std::vector<Kernel::Tersa::CVRTIsr> isrs;
    std::vector<Kernel::Tersa::CVRTTask> tasks;
    std::vector<Kernel::Tersa::CVRTEventFlag> eventFlags;
    std::vector<Kernel::Tersa::CVRTMailbox> mailboxes;
    std::vector<Kernel::Tersa::CVRTSemaphore> semaphores;
    CPU::CVRTDeviceDriver driver;
};

} // namespace WEMEL
