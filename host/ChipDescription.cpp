#include "host/ChipDescription.h"

#include "framework/DeviceInfo.h"
#include "framework/PathMacros.h"
#include "framework/XmlFile.h"
#include "platform/win32/Files.h"
#include "util/Paths.h"
#include "util/XmlReader.h"

#include <boost/property_tree/xml_parser.hpp>
#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// A Windows path as the command line writes it.
std::string Shown(const std::string& winPath)
{
    return SystemPathFromWin(winPath.c_str());
}

std::string NoDescription(const std::string& chip, const std::string& why)
{
    return "no description for chip \"" + chip + "\": " + why;
}

} // namespace

std::string FindChipDescription(const HostConfig& config, const std::string& chip, std::string& reason)
{
    if (config.pluginFile.empty()) {
        reason = NoDescription(chip, "no plug-in description file given (--plugin-file)");
        return std::string();
    }
    const std::string pluginFile = ExpandPathMacros(config.pluginFile, config.orvRoot, config.cfgDir);
    TiXmlDocument plugin;
    std::string error;
    if (!LoadXmlDocument(plugin, pluginFile, error)) {
        reason = NoDescription(chip, "cannot read plug-in description file " + Shown(pluginFile));
        return std::string();
    }
    // The last ChipFile child of the root element counts, as in the plug-in.
    std::string chipFile;
    if (const TiXmlElement* root = plugin.RootElement()) {
        for (const TiXmlElement* child = root->FirstChildElement("ChipFile"); child;
             child = child->NextSiblingElement("ChipFile")) {
            const char* text = child->GetText();
            chipFile = ExpandPathMacros(text ? text : "", config.orvRoot, config.cfgDir);
        }
    }
    if (chipFile.empty()) {
        reason = NoDescription(chip, "plug-in description file " + Shown(pluginFile) +
                                         " names no chip description file");
        return std::string();
    }

    // A reading that fails part-way keeps the chips read before, as the
    // plug-in's list does.
    DeviceInfo chips;
    const bool read = ReadDeviceInfo(error, chipFile.c_str(), &chips);
    const auto listed = chips.FindChip(chip);
    if (listed == chips.chips.end()) {
        reason = NoDescription(chip, (read ? "not listed in chip description file " : "cannot read chip description file ") +
                                         Shown(chipFile));
        return std::string();
    }
    const std::string description = GetParentPath(chipFile) + "\\" + listed->wemel_file;

    // Read as the plug-in reads it. A text the parser reads as nothing (one
    // in UTF-16 ends at its first zero byte) loads without a word from the
    // plug-in, and describes nothing.
    std::ifstream in(Shown(description), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::property_tree::ptree tree;
    bool parsed = in.is_open() && !in.bad() && FindExcessXmlNesting(text) == std::string::npos;
    if (parsed) {
        try {
            std::istringstream stream(text);
            boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::no_comments |
                                                             boost::property_tree::xml_parser::trim_whitespace);
        } catch (const boost::property_tree::ptree_error&) {
            parsed = false;
        }
    }
    if (!parsed) {
        reason = NoDescription(chip, "cannot read description file " + Shown(description));
        return std::string();
    }
    if (tree.empty()) {
        reason = NoDescription(chip, "description file " + Shown(description) + " holds no element");
        return std::string();
    }
    return description;
}
