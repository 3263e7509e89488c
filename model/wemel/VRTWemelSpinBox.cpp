/*
 * Reads a spin box and its acceleration steps, with a fallback for each missing attribute.
 */
#include "model/wemel/VRTWemelSpinBox.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelSpinBox::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "SpinBox1");
    enable = ReadFlagAttribute(node, "enable", "true");
    lower = ReadIntegerAttribute(node, "lower", 0);
    upper = ReadIntegerAttribute(node, "upper", 100);
    pos = ReadIntegerAttribute(node, "pos", 0);
    base = ReadIntegerAttribute(node, "base", 10);

    accelerators.clear();
    for (const auto& child : node) {
        if (child.first != "Accel")
            continue;
        // Each attribute falls back alone: an Accel with only inc 5 gives 1000 and 5. The cast
        // wraps negative values, so -1 becomes 4294967295.
        accelerators.push_back(
            Accel{static_cast<std::uint32_t>(ReadIntegerAttribute(child.second, "sec", 1000)),
                  static_cast<std::uint32_t>(ReadIntegerAttribute(child.second, "inc", 1))});
    }
    // With this entry in place, code that uses the list can take the first step without testing
    // for empty.
    if (accelerators.empty())
        accelerators.push_back(Accel{1000, 1});
}

} // namespace WEMEL
