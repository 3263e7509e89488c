// Range descriptor: a lower and an upper bound.
#pragma once

#include "model/wemel/VRTWemelElement.h"

namespace WEMEL {

class CVRTWemelRange : public CVRTWemelElement {
public:
    CVRTWemelRange* AsRange() override { return this; }
    // "name", "lower", "upper".
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }

    std::string name;
    int lower = 0;
    int upper = 0;
};

} // namespace WEMEL
