#include "lpc18/views/PageClockSupport.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/views/DescriptorControls.h"
#include "model/wemel/VRTWemelCategory.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/VRTWemelRange.h"
#include "model/wemel/VRTWemelSettings.h"
#include "model/wemel/VRTWemelSpinBox.h"

#include <cstdint>
#include <limits>

namespace ClockPage {

namespace {

CVRTpDocument* CurrentDocument()
{
    return thePlugin ? thePlugin->m_pDocument.get() : nullptr;
}

// Does not test the category: a null from FindClockCategory goes straight to FindDescriptor.
WEMEL::CVRTWemelElement* DescriptorOf(const std::string& parameter, const std::string& control)
{
    return WEMEL::FindDescriptor(FindClockCategory(), parameter, control);
}

CString TrimmedText(const CWnd& edit)
{
    CString text;
    edit.GetWindowText(text);
    text.Trim();
    return text;
}

// An optional sign (when signed) and the decimal digits at the start of
// text; false when no digit follows or the number does not fit [low, high].
bool ReadNumber(const CString& text, bool allowSign, std::int64_t low, std::int64_t high, std::int64_t& value)
{
    const std::string digits = text.str();
    std::size_t i = 0;
    bool negative = false;
    if (allowSign && i < digits.size() && (digits[i] == '+' || digits[i] == '-')) {
        negative = digits[i] == '-';
        ++i;
    }
    const std::size_t first = i;
    std::int64_t magnitude = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (digits[i] - '0');
        // Stops before the 64-bit product can overflow on long input. The limit is high + 1
        // because a negative int reaches one further than a positive one: "-2147483648" has
        // magnitude 2147483648 and must pass here, while "+2147483648" is turned down by the range
        // test at the end.
        if (magnitude > high + 1)
            return false;
    }
    // A lone sign or text that starts with a letter ends here. Text after the digits is ignored,
    // so "12 MHz" reads as 12.
    if (i == first)
        return false;
    // Value is assigned before the range test, so it may hold an out-of-range number when the
    // result is false.
    value = negative ? -magnitude : magnitude;
    return value >= low && value <= high;
}

} // namespace

WEMEL::CVRTWemelCategory* FindClockCategory()
{
    CVRTpDocument* document = CurrentDocument();
    WEMEL::CVRTWemelSettings* settings = document ? document->GetSettings() : nullptr;
    WEMEL::CVRTWemelElement* clock = settings ? settings->FindChild("Clock") : nullptr;
    return clock ? clock->AsCategory() : nullptr;
}

ClockRecord* CurrentClock()
{
    CVRTpDocument* document = CurrentDocument();
    // The cast gives null when the project values are of another kind than CLpc18Configs.
    CLpc18Configs* configs = document ? dynamic_cast<CLpc18Configs*>(document->GetConfigs()) : nullptr;
    return configs ? &configs->clock : nullptr;
}

WEMEL::CVRTWemelCheckBox* CheckBoxOf(const std::string& parameter, const std::string& control)
{
    WEMEL::CVRTWemelElement* descriptor = DescriptorOf(parameter, control);
    return descriptor ? descriptor->AsCheckBox() : nullptr;
}

WEMEL::CVRTWemelComboBox* ComboBoxOf(const std::string& parameter, const std::string& control)
{
    WEMEL::CVRTWemelElement* descriptor = DescriptorOf(parameter, control);
    return descriptor ? descriptor->AsComboBox() : nullptr;
}

WEMEL::CVRTWemelSpinBox* SpinBoxOf(const std::string& parameter, const std::string& control)
{
    WEMEL::CVRTWemelElement* descriptor = DescriptorOf(parameter, control);
    return descriptor ? descriptor->AsSpinBox() : nullptr;
}

WEMEL::CVRTWemelRange* RangeOf(const std::string& name)
{
    WEMEL::CVRTWemelCategory* clock = FindClockCategory();
    WEMEL::CVRTWemelElement* element = clock ? clock->FindChild(name) : nullptr;
    return element ? element->AsRange() : nullptr;
}

WEMEL::CVRTWemelParameter* ParameterOf(const std::string& name)
{
    WEMEL::CVRTWemelCategory* clock = FindClockCategory();
    WEMEL::CVRTWemelElement* element = clock ? clock->FindChild(name) : nullptr;
    return element ? element->AsParameter() : nullptr;
}

std::uint32_t ReadUnsigned(const CWnd& edit)
{
    std::int64_t value = 0;
    // No sign is accepted, so "-5" reads as 0. A typed 0 gives the same result as unreadable text;
    // IsEmpty tells a blank edit apart.
    if (!ReadNumber(TrimmedText(edit), false, 0, std::numeric_limits<std::uint32_t>::max(), value))
        return 0;
    return static_cast<std::uint32_t>(value);
}

int ReadSigned(const CWnd& edit)
{
    std::int64_t value = 0;
    if (!ReadNumber(TrimmedText(edit), true, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                    value))
        return 0;
    return static_cast<int>(value);
}

bool IsEmpty(const CWnd& edit)
{
    return TrimmedText(edit).IsEmpty();
}

void WriteUnsigned(CWnd& edit, std::uint32_t value)
{
    CString text;
    text.Format("%u", value);
    edit.SetWindowText(text);
}

void ShowFrequency(CWnd& field, std::uint64_t hz)
{
    CString text;
    // The 64-bit format must match the argument's width; "%u" would take only 32 bits of it.
    text.Format("%I64u", hz);
    field.SetWindowText(text);
}

int ChosenValue(const CComboBox& combo, const WEMEL::CVRTWemelComboBox* descriptor, int current)
{
    int value = current;
    return descriptor && SelectedItemValue(combo, *descriptor, value) ? value : current;
}

void SelectValue(CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, int value)
{
    const std::size_t item = descriptor.FindItemByData(value);
    // An index at or past the end means no match. A match is used directly as the list position,
    // so the combo must hold the items in the descriptor's order.
    if (item < descriptor.items.size())
        combo.SetCurSel(static_cast<int>(item));
}

} // namespace ClockPage
