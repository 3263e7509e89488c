/*
 * Turns a chip node into plain members that the caller reads directly. Read walks the children
 * once and picks by tag; it makes no tree elements, so FindChild finds nothing read here. Repeated
 * tags differ: memory regions and file lists take the last one, targets and linkers pile up, and
 * peripheral counts keep the first. Call Clear before Read when old content must go.
 */
#include "model/wemel/VRTWemelChip.h"

#include "model/wemel/WemelAttributes.h"

namespace WEMEL {

using boost::property_tree::ptree;

namespace {

CVRTWemelChip::Target ReadTarget(const ptree& node)
{
    CVRTWemelChip::Target target;
    target.name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node) {
        if (child.first == "init-project") {
            target.initProject = child.second.data();
        } else if (child.first == "CopyFiles") {
            // Emptied first, so of several CopyFiles nodes the last one supplies the list.
            target.copyFiles.clear();
            ReadFileList(target.copyFiles, child.second);
        }
    }
    return target;
}

} // namespace

void ReadLocationSize(std::uint32_t& location, std::uint32_t& size, const ptree& node)
{
    location = ReadUnsignedNumericAttribute(node, "location", "0");
    size = ReadUnsignedNumericAttribute(node, "size", "0");
}

void CVRTWemelChip::Read(const ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "");
    for (const auto& child : node) {
        const std::string& tag = child.first;
        if (tag == "peripheral") {
            const auto attributes = child.second.find("<xmlattr>");
            if (attributes == child.second.not_found())
                continue;
            // emplace leaves an existing key alone: after SetDefaults, a uart count of 4 in the
            // node still leaves 8. Text that is not an integer counts as 0.
            for (const auto& attribute : attributes->second)
                peripherals.emplace(attribute.first, attribute.second.get_value<int>(0));
        } else if (tag == "flash") {
            // A later flash node overwrites both values, with 0 for an attribute it lacks.
            ReadLocationSize(flashLocation, flashSize, child.second);
        } else if (tag == "sram") {
            ReadLocationSize(sramLocation, sramSize, child.second);
        } else if (tag == "CopyFiles") {
            CopyFiles.clear();
            ReadFileList(CopyFiles, child.second);
        } else if (tag == "ScriptFiles") {
            ScriptFiles.clear();
            ReadFileList(ScriptFiles, child.second);
        } else if (tag == "target") {
            targets.push_back(ReadTarget(child.second));
        } else if (tag == "port") {
            port = child.second.data();
        } else if (tag == "linker") {
            CVRTWemelLinker linker;
            linker.Read(child.second, this);
            linkers.push_back(linker);
        }
    }
}

void CVRTWemelChip::Clear()
{
    peripherals.clear();
    flashLocation = 0;
    flashSize = 0;
    sramLocation = 0;
    sramSize = 0;
    CopyFiles.clear();
    ScriptFiles.clear();
    targets.clear();
    port.clear();
    linkers.clear();
    CVRTWemelOther::Clear();
}

void CVRTWemelChip::SetDefaults()
{
    peripherals["pin"] = 120;
    peripherals["uart"] = 8;
    flashLocation = 0;
    // 0x80000 bytes are 512 KiB and 0x8000 bytes are 32 KiB, so the default SRAM covers 0x20000000
    // to 0x20007FFF.
    flashSize = 0x80000;
    sramLocation = 0x20000000;
    sramSize = 0x8000;
}

CVRTWemelChip::Target CVRTWemelChip::GetTarget(const std::string& name) const
{
    for (const Target& target : targets) {
        if (target.name == name)
            return target;
    }
    // A miss shows only in the empty initProject and copyFiles, which a listed target may have
    // too.
    Target target;
    target.name = name;
    return target;
}

} // namespace WEMEL
