// The chip part of a chip description: peripheral counts, memory map,
// generation lists, build targets, pin-port file and linker maps.
#pragma once

#include "model/wemel/VRTWemelLinker.h"
#include "model/wemel/VRTWemelOther.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace WEMEL {

class CVRTWemelChip : public CVRTWemelOther {
public:
    // One build target.
    struct Target {
        std::string name;
        std::string initProject;
        std::vector<std::string> copyFiles;
    };

    // Reads a "chip" node without emptying first (targets and linkers are
    // appended, peripheral entries only added). Has no element children.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    // Empties every own member but the name, then the base Clear.
    void Clear() override;

    // The built-in values for a chip the description does not describe:
    // peripherals "pin" 120 and "uart" 8, flash 0/0x80000, SRAM
    // 0x20000000/0x8000. Lists, targets, port and linkers stay.
    void SetDefaults();
    // A copy of the first target of exactly that name, or a target holding
    // only the name.
    Target GetTarget(const std::string& name) const;

    std::map<std::string, int> peripherals;
    std::uint32_t flashLocation = 0;
    std::uint32_t flashSize = 0;
    std::uint32_t sramLocation = 0;
    std::uint32_t sramSize = 0;
    std::vector<std::string> CopyFiles;
    std::vector<std::string> ScriptFiles;
    std::vector<Target> targets;
    std::string port;
    std::vector<CVRTWemelLinker> linkers;
};

// The "location" and "size" attributes of node as numeric text (default 0).
void ReadLocationSize(std::uint32_t& location, std::uint32_t& size,
                      const boost::property_tree::ptree& node);

} // namespace WEMEL
