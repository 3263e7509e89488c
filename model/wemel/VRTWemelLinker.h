// The linker memory map of one build target.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>

namespace WEMEL {

class CVRTWemelChip;

class CVRTWemelLinker {
public:
    virtual ~CVRTWemelLinker();
    // "target" as text, the four addresses as numeric text (default 0).
    virtual void Read(const boost::property_tree::ptree& node, CVRTWemelChip* chip);
    virtual void Clear();

    std::string target;
    std::uint32_t code_start = 0;
    std::uint32_t code_end = 0;
    std::uint32_t data_start = 0;
    std::uint32_t data_end = 0;
};

} // namespace WEMEL
