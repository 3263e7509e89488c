/*
 * Extends the parameter's Read with two attributes; an absent offset is parsed from "0", an absent
 * type becomes empty text.
 */
#include "model/wemel/WemelPin.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

void CWemelPin::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    CVRTWemelParameter::Read(node, parent);
    offset = ReadUnsignedNumericAttribute(node, "offset", "0");
    type = ReadTextAttribute(node, "type", "");
}

} // namespace WEMEL
