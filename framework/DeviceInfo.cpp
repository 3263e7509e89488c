/*
 * Reads a device description from XML with TinyXML into a tree of device, chips and targets, and
 * looks up chips and targets in it by exact name. ReadDeviceInfo loads the file, copies the root's
 * attributes, then builds each chip complete with its targets before adding it to the list. The
 * lookups return iterators into those vectors, so they are valid only until the vectors change.
 * Each chip also keeps a pointer back to the DeviceInfo it was read into.
 */
#include "framework/DeviceInfo.h"

#include "framework/XmlFile.h"

#include <tinyxml.h>

#include <algorithm>
#include <exception>

namespace {

// A missing attribute leaves the member as it was, which avoids building a string from a null
// pointer.
void CopyAttribute(const TiXmlElement& element, const char* name, std::string& member)
{
    if (const char* value = element.Attribute(name))
        member = value;
}

} // namespace

// Returns targets.end() when nothing matches, so compare before dereferencing; of two equal names
// the first wins.
ChipInfo::TargetIterator ChipInfo::FindTarget(const std::string& targetName) const
{
    return std::find_if(targets.begin(), targets.end(),
                        [&](const TargetInfo& target) { return target.name == targetName; });
}

DeviceInfo::ChipIterator DeviceInfo::FindChip(const std::string& chipName) const
{
    return std::find_if(chips.begin(), chips.end(),
                        [&](const ChipInfo& chip) { return chip.name == chipName; });
}

bool ReadDeviceInfo(std::string& error, const char* path, DeviceInfo* out)
{
    const std::string file = path ? path : "";
    TiXmlDocument doc;
    if (!LoadXmlDocument(doc, file, error))
        return false;
    // With a null out the call only checks that the file loads.
    if (!out)
        return true;
    out->chips.clear();
    try {
        const TiXmlElement* root = doc.RootElement();
        // A document without a root element counts as success with no chips.
        if (!root)
            return true;
        CopyAttribute(*root, "vendor", out->vendor);
        CopyAttribute(*root, "family", out->family);
        CopyAttribute(*root, "core", out->core);
        for (const TiXmlElement* chipElement = root->FirstChildElement("chip"); chipElement;
             chipElement = chipElement->NextSiblingElement("chip")) {
            ChipInfo chip;
            // The address of the caller's object, so the DeviceInfo must stay where it is: chips
            // in a copy would still point to the original.
            chip.owner = out;
            CopyAttribute(*chipElement, "name", chip.name);
            CopyAttribute(*chipElement, "wemel_file", chip.wemel_file);
            if (const TiXmlElement* description = chipElement->FirstChildElement("description")) {
                // GetText returns null when the element is empty or does not begin with text; the
                // description then stays empty.
                if (const char* text = description->GetText())
                    chip.description = text;
            }
            if (const TiXmlElement* targets = chipElement->FirstChildElement("targets")) {
                for (const TiXmlElement* targetElement = targets->FirstChildElement("target"); targetElement;
                     targetElement = targetElement->NextSiblingElement("target")) {
                    TargetInfo target;
                    CopyAttribute(*targetElement, "name", target.name);
                    CopyAttribute(*targetElement, "init-project", target.initProject);
                    chip.targets.push_back(target);
                }
            }
            // Stores a copy, so the chip has to be complete, targets included, by this point.
            out->chips.push_back(chip);
        }
        return true;
    } catch (const std::exception&) {
        // Chips added before the exception remain in out, so its content is not to be used after a
        // false result.
        error = XmlErrorText(doc, file);
        return false;
    }
}
