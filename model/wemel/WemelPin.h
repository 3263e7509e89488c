// One pin of a pin port.
#pragma once

#include "model/wemel/VRTWemelParameter.h"

#include <cstdint>

namespace WEMEL {

class CWemelPin : public CVRTWemelParameter {
public:
    // The parameter's Read ("symbol" is the "CFG_P_%d" key), then "offset"
    // (numeric text, default 0) and "type".
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;

    std::uint32_t offset = 0; // of the pin's function-select register
    std::string type;         // key of the pin-mode element of its modes
};

} // namespace WEMEL
