// The dispatch-trace category: one non-kernel routine per timer and the
// driver.
#pragma once

#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTNonKnlIsr.h"
#include "model/wemel/VRTWemelCategory.h"

#include <vector>

namespace WEMEL {

class CWemelDspLog : public CVRTWemelCategory {
public:
    // "name"; "Driver" (the last one wins), "NonKnlIsr" appends one routine,
    // other children through the factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // Empties the list, clears the driver, then the base Clear.
    void Clear() override;

    std::vector<Kernel::Tersa::CVRTNonKnlIsr> nonKnlIsrs;
    CPU::CVRTDeviceDriver driver;
};

} // namespace WEMEL
