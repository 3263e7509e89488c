/*
 * Finds attributes under the "<xmlattr>" child, where Boost's XML parser puts them, and converts
 * their text. The flag and unsigned readers build on the text reader, so their fallback is parsed
 * just like a written value.
 */
#include "model/wemel/WemelAttributes.h"

#include "util/Numbers.h"

namespace WEMEL {

using boost::property_tree::ptree;

const ptree* FindAttribute(const ptree& node, const char* name)
{
    const auto attributes = node.find("<xmlattr>");
    if (attributes == node.not_found())
        return nullptr;
    // The result is compared with not_found() of the tree that was searched; iterators of two
    // different trees must not be compared.
    const auto value = attributes->second.find(name);
    return value == attributes->second.not_found() ? nullptr : &value->second;
}

std::string ReadTextAttribute(const ptree& node, const char* name, const char* fallback)
{
    const ptree* value = FindAttribute(node, name);
    return value != nullptr ? value->data() : std::string(fallback);
}

bool ReadFlagAttribute(const ptree& node, const char* name, const char* fallback)
{
    // A present "TRUE", "1" or empty value gives false, even when the fallback is "true".
    return ReadTextAttribute(node, name, fallback) == "true";
}

int ReadIntegerAttribute(const ptree& node, const char* name, int fallback)
{
    const ptree* value = FindAttribute(node, name);
    // get_value returns the fallback when the text does not convert, so "12x" gives the fallback,
    // not 12.
    return value != nullptr ? value->get_value<int>(fallback) : fallback;
}

std::uint32_t ReadUnsignedNumericAttribute(const ptree& node, const char* name,
                                           const char* fallback)
{
    return ParseUnsignedNumberText(ReadTextAttribute(node, name, fallback));
}

void ReadFileList(std::vector<std::string>& list, const ptree& node)
{
    for (const auto& child : node) {
        if (child.first == "file")
            list.push_back(child.second.data());
    }
}

} // namespace WEMEL
