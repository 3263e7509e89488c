/*
 * Reads the core category and gives its Systick child a class of its own, since a plain Other
 * element reads nothing from its node.
 */
#include "model/wemel/VRTWemelCortexM.h"

#include "model/wemel/VRTWemelSystick.h"
#include "model/wemel/WemelAttributes.h"
#include "model/wemel/WemelFactory.h"

namespace WEMEL {

void CVRTWemelCortexM::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    CoreName = ReadTextAttribute(node, "CoreName", "");
    CoreID = ReadIntegerAttribute(node, "CoreID", 0);
    Dir = ReadTextAttribute(node, "Dir", "");
    for (const auto& child : node) {
        // A second Systick is still read, but AddChild then drops it because the name is taken.
        if (child.first == "Other" && ReadTextAttribute(child.second, "name", "") == "Systick")
            ReadAndAddChild(std::make_unique<CVRTWemelSystick>(), child.second);
        else
            ReadFactoryChild(child.first, child.second);
    }
}

void CVRTWemelCortexM::Clear()
{
    // uiContainer is a member outside the children map, so the base Clear would not reach it.
    uiContainer.Clear();
    CVRTWemelCategory::Clear();
}

} // namespace WEMEL
