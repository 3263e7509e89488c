/*
 * Fills check-box and radio-button descriptors through one shared template; the two Read methods
 * differ only in the fallback name and data they pass to it.
 */
#include "model/wemel/VRTWemelCheckBox.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

namespace {

// Check boxes and radio buttons share their format but for two defaults.
template <typename Button>
void ReadButton(Button& button, const boost::property_tree::ptree& node,
                CVRTWemelElement* parent, const char* defaultName, const char* defaultData)
{
    button.parent = parent;
    // The two classes have no common base with name, enable, text and check, hence the template.
    button.name = ReadTextAttribute(node, "name", defaultName);
    button.enable = ReadFlagAttribute(node, "enable", "true");
    button.text = ReadTextAttribute(node, "text", "");
    button.check = ReadFlagAttribute(node, "checked", "false");
    button.data = ReadTextAttribute(node, "data", defaultData);
}

} // namespace

void CVRTWemelCheckBox::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    ReadButton(*this, node, parent, "CheckBox1", "0");
}

void CVRTWemelRadioButton::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    // Unnamed radio buttons all become Radio1, so under one parent AddChild keeps just the first
    // of them.
    ReadButton(*this, node, parent, "Radio1", "");
}

} // namespace WEMEL
