// The core category of a chip description.
#pragma once

#include "model/wemel/VRTWemelCategory.h"
#include "model/wemel/VRTWemelUIContainer.h"

namespace WEMEL {

class CVRTWemelCortexM : public CVRTWemelCategory {
public:
    // "name", "CoreName", "CoreID", "Dir"; a child tagged exactly "Other"
    // whose "name" is exactly "Systick" becomes a CVRTWemelSystick, every
    // other child goes through the factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // Empties the UI container, then the base Clear; the core's attributes
    // stay.
    void Clear() override;

    std::string CoreName;
    int CoreID = 0;
    std::string Dir;
    CVRTWemelUIContainer uiContainer;
};

} // namespace WEMEL
