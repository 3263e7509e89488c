/*
 * Reads a parameter either as a text value or as a holder of control descriptors.
 */
#include "model/wemel/VRTWemelParameter.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelParameter::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "symbol", "");
    alias = ReadTextAttribute(node, "alias", "");

    // Boost keeps the attributes as an extra child, which must not count here: a node with only a
    // symbol and the text 5 gets data 5.
    bool hasChildElement = false;
    for (const auto& child : node) {
        if (child.first != "<xmlattr>") {
            hasChildElement = true;
            break;
        }
    }
    if (!hasChildElement) {
        data = node.data();
        return;
    }
    for (const auto& child : node)
        ReadFactoryChild(child.first, child.second);
}

} // namespace WEMEL
