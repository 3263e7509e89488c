// Category and SubCategory elements: named containers of elements.
#pragma once

#include "model/wemel/VRTWemelElement.h"

namespace WEMEL {

class CVRTWemelCategory : public CVRTWemelElement {
public:
    CVRTWemelCategory* AsCategory() override { return this; }
    // The container read loop: "name", then every child through the factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }

    std::string name;
};

} // namespace WEMEL
