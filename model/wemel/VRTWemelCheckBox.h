// Check-box and radio-button descriptors.
#pragma once

#include "model/wemel/VRTWemelElement.h"

namespace WEMEL {

class CVRTWemelCheckBox : public CVRTWemelElement {
public:
    CVRTWemelCheckBox* AsCheckBox() override { return this; }
    // "name", "enable", "text", "checked", "data" (default "0").
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }

    std::string name = "CheckBox1";
    bool enable = true;
    std::string text;
    bool check = false;
};

class CVRTWemelRadioButton : public CVRTWemelElement {
public:
    CVRTWemelRadioButton* AsRadioButton() override { return this; }
    // "name", "enable", "text", "checked", "data" (default empty).
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }

    std::string name = "Radio1";
    bool enable = true;
    std::string text;
    bool check = false;
};

} // namespace WEMEL
