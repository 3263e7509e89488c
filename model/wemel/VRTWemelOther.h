// The generic "Other" element.
#pragma once

#include "model/wemel/VRTWemelElement.h"

namespace WEMEL {

class CVRTWemelOther : public CVRTWemelElement {
public:
    CVRTWemelOther* AsOther() override { return this; }
    // Reads nothing, not even the parent: a plain "Other" keeps its empty
    // name. Subclasses read themselves.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }

    std::string name;
};

} // namespace WEMEL
