// Combo-box descriptor with its item list.
#pragma once

#include "model/wemel/VRTWemelElement.h"

#include <vector>

namespace WEMEL {

// One combo-box item: its label in code page 932 and its value as numeric
// text.
struct CVRTWemelComboBoxItem {
    std::string text;
    std::string data;
};

class CVRTWemelComboBox : public CVRTWemelElement {
public:
    using Item = CVRTWemelComboBoxItem;

    CVRTWemelComboBox* AsComboBox() override { return this; }
    // "name", "enable", "selectedindex", then the "Item" children (text
    // converted from UTF-8 to code page 932). The list is renewed on every
    // read and never left empty: without items it holds one empty item of
    // data "0", the placeholder.
    void Read(const boost::property_tree::ptree& node, CVRTWemelElement* parent) override;
    const std::string& GetName() const override { return name; }
    // Position of the first item whose data reads (ParseItemData) as value;
    // items.size() when no item does.
    std::size_t FindItemByData(int value) const;

    std::string name = "ComboBox1";
    bool enable = true;
    int selectedindex = 0;
    std::vector<Item> items;
    // The description listed no item: items holds the placeholder only.
    bool placeholder = false;
};

} // namespace WEMEL

// The data text of a combo-box item by the numeric-text rule (util/Numbers.h).
int ParseItemData(const WEMEL::CVRTWemelComboBoxItem& item);
