/*
 * Reads the trace node by sorting each child by tag: the driver, a routine for the list, or an
 * element for the factory. Read empties nothing beforehand, so routines from an earlier Read stay
 * until Clear.
 */
#include "model/wemel/WemelDspLog.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CWemelDspLog::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node) {
        if (child.first == "Driver")
            driver.Read(child.second);
        else if (child.first == "NonKnlIsr")
            Kernel::ReadKernelObject(nonKnlIsrs, child.second);
        else
            ReadFactoryChild(child.first, child.second);
    }
}

void CWemelDspLog::Clear()
{
    nonKnlIsrs.clear();
    driver.Clear();
    CVRTWemelCategory::Clear();
}

} // namespace WEMEL
