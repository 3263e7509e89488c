/*
 * Gives the generic element an empty Read, which subclasses such as CVRTWemelChip override.
 */
#include "model/wemel/VRTWemelOther.h"

namespace WEMEL {

void CVRTWemelOther::Read(const boost::property_tree::ptree&, CVRTWemelElement*)
{
}

} // namespace WEMEL
