// A map from name to a 32-bit value, first value of a name kept.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace WEMEL {

class CVRTWemelUIContainer {
public:
    using Map = std::map<std::string, std::uint32_t>;

    virtual ~CVRTWemelUIContainer();
    virtual void Clear();
    virtual bool Add(const std::string& name, std::uint32_t value);
    // Keeps the first value of a name: false for a later one.
    virtual bool Insert(const Map::value_type& pair);

    Map values;
};

} // namespace WEMEL
