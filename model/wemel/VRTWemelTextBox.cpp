/*
 * Fills a text box from its node's attributes alone: child nodes are not looked at, and an absent
 * attribute takes its default.
 */
#include "model/wemel/VRTWemelTextBox.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelTextBox::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "TextBox1");
    enable = ReadFlagAttribute(node, "enable", "true");
    text = ReadTextAttribute(node, "text", "");
}

} // namespace WEMEL
