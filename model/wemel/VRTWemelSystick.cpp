/*
 * Reads the Systick element into one isr and one driver, and passes other children to the factory.
 */
#include "model/wemel/VRTWemelSystick.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelSystick::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node) {
        // A repeated Isr or Driver node is read into the same member again; there is no list.
        if (child.first == "Isr")
            isr.Read(child.second);
        else if (child.first == "Driver")
            driver.Read(child.second);
        else
            ReadFactoryChild(child.first, child.second);
    }
}

void CVRTWemelSystick::Clear()
{
    // Both are members, not tree children, so the base Clear would leave them filled.
    isr.Reset();
    driver.Clear();
    CVRTWemelOther::Clear();
}

} // namespace WEMEL
