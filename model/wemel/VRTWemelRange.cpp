/*
 * Reads a range descriptor; a missing bound becomes 0, and lower is not compared with upper.
 */
#include "model/wemel/VRTWemelRange.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CVRTWemelRange::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    lower = ReadIntegerAttribute(node, "lower", 0);
    upper = ReadIntegerAttribute(node, "upper", 0);
}

} // namespace WEMEL
