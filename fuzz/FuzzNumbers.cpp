// The number rules and the attribute rules. The input is split at its first
// zero byte: the part before is an attribute or combo value, the part after
// (if any) the fallback text.
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelAttributes.h"
#include "util/Numbers.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string value = input.substr(0, split);
    const std::string fallback = split == std::string::npos ? std::string() : input.substr(split + 1);

    IsHexNumber(value.c_str());
    ParseNumberText(value);
    ParseUnsignedNumberText(value);
    WEMEL::CVRTWemelComboBoxItem item;
    item.text = value;
    item.data = value;
    ParseItemData(item);

    boost::property_tree::ptree node;
    node.put("<xmlattr>.v", value);
    const std::string fallbackText = fallback.substr(0, fallback.find('\0'));
    WEMEL::ReadTextAttribute(node, "v", fallbackText.c_str());
    WEMEL::ReadFlagAttribute(node, "v", fallbackText.c_str());
    WEMEL::ReadIntegerAttribute(node, "v", 7);
    WEMEL::ReadUnsignedNumericAttribute(node, "v", fallbackText.c_str());
    WEMEL::ReadUnsignedNumericAttribute(node, "absent", fallbackText.c_str());
    return 0;
}
