/*
 * Reads and resets the address ranges that belong to one build target.
 */
#include "model/wemel/VRTWemelLinker.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

CVRTWemelLinker::~CVRTWemelLinker() = default;

void CVRTWemelLinker::Read(const boost::property_tree::ptree& node, CVRTWemelChip*)
{
    // Read overwrites all five members, so it needs no Clear before it. The addresses are stored
    // as read, without a check that a start lies below its end.
    target = ReadTextAttribute(node, "target", "");
    code_start = ReadUnsignedNumericAttribute(node, "code_start", "0");
    code_end = ReadUnsignedNumericAttribute(node, "code_end", "0");
    data_start = ReadUnsignedNumericAttribute(node, "data_start", "0");
    data_end = ReadUnsignedNumericAttribute(node, "data_end", "0");
}

void CVRTWemelLinker::Clear()
{
    target.clear();
    code_start = 0;
    code_end = 0;
    data_start = 0;
    data_end = 0;
}

} // namespace WEMEL
