/*
 * Stores the pairs in one map; Add goes through the virtual Insert, so an override of Insert also
 * decides what Add stores.
 */
#include "model/wemel/VRTWemelUIContainer.h"

namespace WEMEL {

CVRTWemelUIContainer::~CVRTWemelUIContainer() = default;

void CVRTWemelUIContainer::Clear()
{
    values.clear();
}

bool CVRTWemelUIContainer::Add(const std::string& name, std::uint32_t value)
{
    return Insert(Map::value_type(name, value));
}

bool CVRTWemelUIContainer::Insert(const Map::value_type& pair)
{
    return values.insert(pair).second;
}

} // namespace WEMEL
