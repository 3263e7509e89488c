/*
 * Reads a port's pins as children and finds them again by key. The count restarts at each Read.
 */
#include "model/wemel/WemelSfs.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CWemelSfs::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    pinCount = 0;
    for (const auto& child : node) {
        if (child.first == "Pin") {
            ++pinCount;
            ReadAndAddChild(std::make_unique<CWemelPin>(), child.second);
        } else {
            ReadFactoryChild(child.first, child.second);
        }
    }
}

CWemelPin* FindPinByKey(const std::string& key, const CVRTWemelElement* category)
{
    if (category == nullptr)
        return nullptr;
    // The cast gives null both for a missing child and for one that is not a pin.
    return dynamic_cast<CWemelPin*>(category->FindChild(key));
}

CWemelPin* FindPin(const CVRTWemelElement* category, int index)
{
    // The index is written without padding: 7 gives "CFG_P_7".
    return FindPinByKey("CFG_P_" + std::to_string(index), category);
}

} // namespace WEMEL
