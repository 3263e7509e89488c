#include "lpc18/views/DescriptorControls.h"

#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelElement.h"
#include "model/wemel/VRTWemelSpinBox.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

WEMEL::CVRTWemelCheckBox* CheckDescriptor(const WEMEL::CVRTWemelElement* element, const std::string& parameter,
                                          const std::string& control)
{
    WEMEL::CVRTWemelElement* descriptor = WEMEL::FindDescriptor(element, parameter, control);
    return descriptor ? descriptor->AsCheckBox() : nullptr;
}

WEMEL::CVRTWemelComboBox* ComboDescriptor(const WEMEL::CVRTWemelElement* element, const std::string& parameter,
                                          const std::string& control)
{
    WEMEL::CVRTWemelElement* descriptor = WEMEL::FindDescriptor(element, parameter, control);
    return descriptor ? descriptor->AsComboBox() : nullptr;
}

WEMEL::CVRTWemelSpinBox* SpinDescriptor(const WEMEL::CVRTWemelElement* element, const std::string& parameter,
                                        const std::string& control)
{
    WEMEL::CVRTWemelElement* descriptor = WEMEL::FindDescriptor(element, parameter, control);
    return descriptor ? descriptor->AsSpinBox() : nullptr;
}

bool OffersChoice(const WEMEL::CVRTWemelComboBox* descriptor)
{
    return descriptor && !descriptor->placeholder;
}

bool SelectedItemValue(const CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, int& value)
{
    const int selection = combo.GetCurSel();
    if (!OffersChoice(&descriptor) || selection < 0 || static_cast<std::size_t>(selection) >= descriptor.items.size())
        return false;
    value = ParseItemData(descriptor.items[static_cast<std::size_t>(selection)]);
    return true;
}

void SelectDescriptorItem(CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, std::size_t item)
{
    const std::string& text = descriptor.items[item].text;
    // A negative count, the control's error result, is treated as an empty box.
    if (item < static_cast<std::size_t>(std::max(combo.GetCount(), 0))) {
        CString entry;
        combo.GetLBText(static_cast<int>(item), entry);
        if (entry.str() == text) {
            combo.SetCurSel(static_cast<int>(item));
            return;
        }
    }
    // Searches from the top; if nothing matches, the current selection stays.
    combo.SelectString(-1, text.c_str());
}

int ReadSignedDecimal(const CWnd& edit)
{
    CString text;
    edit.GetWindowText(text);
    text.Trim();
    const char* begin = text.GetString();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    // Nothing was consumed, so the text is empty or has no leading number. "-12x" does not end
    // here and gives -12.
    if (end == begin)
        return 0;
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
