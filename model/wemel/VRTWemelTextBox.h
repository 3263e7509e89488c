// Text-box descriptor.
#pragma once

#include "model/wemel/VRTWemelElement.h"

namespace WEMEL {

// Holds the starting state of a text box; AsTextBox returns the object itself, so code holding
// only a base pointer reaches these fields without a cast.
class CVRTWemelTextBox : public CVRTWemelElement {
public:
    CVRTWemelTextBox* AsTextBox() override { return this; }
    // "name", "enable", "text".
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }

    std::string name = "TextBox1";
    bool enable = true;
    std::string text;
};

} // namespace WEMEL
