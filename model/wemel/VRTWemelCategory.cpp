/*
 * Loads a named container by handing each child node to the factory loop, where the first element
 * of a name wins.
 */
#include "model/wemel/VRTWemelCategory.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelCategory::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node)
        ReadFactoryChild(child.first, child.second);
}

} // namespace WEMEL
