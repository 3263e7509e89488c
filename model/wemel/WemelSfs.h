// One pin port: its pins keyed "CFG_P_%d".
#pragma once

#include "model/wemel/VRTWemelCategory.h"
#include "model/wemel/WemelPin.h"

#include <string>

namespace WEMEL {

class CWemelSfs : public CVRTWemelCategory {
public:
    // "name"; every "Pin" child becomes a CWemelPin and is counted, also
    // one dropped as a duplicate; other children through the factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;

    int pinCount = 0;
};

// The pin "CFG_P_<index>" of category, or null when absent, not a pin, or
// category is null.
CWemelPin* FindPin(const CVRTWemelElement* category, int index);
// The pin of that key in category, or null.
CWemelPin* FindPinByKey(const std::string& key, const CVRTWemelElement* category);

} // namespace WEMEL
