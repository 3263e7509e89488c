#include "model/wemel/VRTWemelComboBox.h"

#include "model/wemel/WemelAttributes.h"
#include "util/Cp932.h"
#include "util/Numbers.h"

namespace WEMEL {

void CVRTWemelComboBox::Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent)
{
    this->parent = parent;
    name = ReadTextAttribute(node, "name", "ComboBox1");
    enable = ReadFlagAttribute(node, "enable", "true");
    selectedindex = ReadIntegerAttribute(node, "selectedindex", 0);

    items.clear();
    for (const auto& child : node) {
        if (child.first != "Item")
            continue;
        Item item;
        item.text = Utf8ToCp932(ReadTextAttribute(child.second, "text", ""));
        item.data = ReadTextAttribute(child.second, "data", "0");
        items.push_back(std::move(item));
    }
    placeholder = items.empty();
    if (placeholder)
        items.push_back(Item{"", "0"});
}

std::size_t CVRTWemelComboBox::FindItemByData(int value) const
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Compares numbers, not texts: with data 0, 2, 2 a search for 2 gives 1, and a search for
        // 5 gives 3, the size.
        if (ParseItemData(items[i]) == value)
            return i;
    }
    return items.size();
}

} // namespace WEMEL

int ParseItemData(const WEMEL::CVRTWemelComboBoxItem& item)
{
    return static_cast<int>(ParseNumberText(item.data));
}
