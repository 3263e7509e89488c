// The SysTick timer of the core: its interrupt routine and driver.
#pragma once

#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTIsr.h"
#include "model/wemel/VRTWemelOther.h"

namespace WEMEL {

class CVRTWemelSystick : public CVRTWemelOther {
public:
    // "name"; every "Isr" child is read into the one ISR, every "Driver"
    // child into the driver (the last one wins); other children through the
    // factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // Resets the ISR, clears the driver, then the base Clear.
    void Clear() override;

    Kernel::Tersa::CVRTIsr isr;
    CPU::CVRTDeviceDriver driver;
};

} // namespace WEMEL
