// UART channel categories and the category of their common driver.
#pragma once

#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTSemaphore.h"
#include "model/wemel/VRTWemelCategory.h"

#include <vector>

namespace WEMEL {

// One UART channel.
class CVRTWemelUart : public CVRTWemelCategory {
public:
    // "name"; the tags "Semaphore" and "Isr" append one object each, other
    // children through the factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // Empties both lists, then the base Clear.
    void Clear() override;

    std::vector<Kernel::Tersa::CVRTIsr> isrs;
    std::vector<Kernel::Tersa::CVRTSemaphore> semaphores;
};

// The driver common to all UART channels.
class CVRTWemelUartCommon : public CVRTWemelCategory {
public:
    // "name"; every "Driver" child is read into the driver (the last one
    // wins); all other children are ignored.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // Clears the driver, then the base Clear.
    void Clear() override;

    CPU::CVRTDeviceDriver driver;
};

} // namespace WEMEL
