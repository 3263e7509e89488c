// Parameter elements: a CFG_* name with a text value or control descriptors.
#pragma once

#include "model/wemel/VRTWemelElement.h"

namespace WEMEL {

class CVRTWemelParameter : public CVRTWemelElement {
public:
    CVRTWemelParameter* AsParameter() override { return this; }
    // "symbol" and "alias"; the node's text as data when the node has no
    // child element, else the children through the factory.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }
    virtual const std::string& GetAlias() const { return alias; }

    std::string name;
    std::string alias;
};

} // namespace WEMEL
