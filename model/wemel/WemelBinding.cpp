#include "model/wemel/WemelBinding.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The edit's text as the validators read it: trimmed, without leading
// zeros, "0" when longer than 10 characters.
std::string PreparedText(CWnd& edit)
{
    CString text;
    edit.GetWindowText(text);
    text.Trim();
    std::string prepared = text.str();
    prepared.erase(0, std::min(prepared.find_first_not_of('0'), prepared.size()));
    if (prepared.size() > 10)
        prepared = "0";
    return prepared;
}

// An optional sign and the decimal digits up to the first non-digit, as a
// sign and a magnitude. False when no digit follows the sign. The text is at
// most 10 characters long, so the magnitude never overflows.
bool ReadDecimal(const std::string& text, bool& negative, std::int64_t& magnitude)
{
    std::size_t i = 0;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = magnitude * 10 + (text[i] - '0');
    return i > firstDigit;
}

// The step of the edit checks: the inc of the first accelerator; 0 when
// there is none.
std::int64_t StepOf(const WEMEL::CVRTWemelSpinBox& descriptor)
{
    return descriptor.accelerators.empty() ? 0 : descriptor.accelerators.front().inc;
}

// value rounded up to the nearest multiple of step; when that lies above
// high (the top of the value's 32-bit type), the multiple below. A step of 0
// leaves value.
std::int64_t ApplyStep(std::int64_t value, std::int64_t step, std::int64_t high)
{
    if (step == 0)
        return value;
    const std::int64_t remainder = value % step;     // sign of value
    if (remainder == 0)
        return value;
    const std::int64_t up = remainder > 0 ? value + step - remainder : value - remainder;
    return up <= high ? up : up - step;
}

bool IsLive(CWnd* edit)
{
    return edit && edit->GetSafeHwnd() && ::IsWindow(edit->GetSafeHwnd());
}

} // namespace

void ApplyCheckBox(CWnd& button, const WEMEL::CVRTWemelCheckBox& descriptor)
{
    button.EnableWindow(descriptor.enable ? TRUE : FALSE);
    button.SendMessage(BM_SETCHECK, descriptor.check ? 1 : 0, 0);
}

void ApplyComboBox(CWnd& combo, const WEMEL::CVRTWemelComboBox& descriptor)
{
    combo.EnableWindow(descriptor.enable ? TRUE : FALSE);
    combo.SendMessage(CB_RESETCONTENT, 0, 0);
    for (const auto& item : descriptor.items)
        combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
    if (combo.SendMessage(CB_GETCOUNT, 0, 0) > 0)
        combo.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(descriptor.selectedindex), 0);
}

void ApplySpinBox(CWnd& spin, const WEMEL::CVRTWemelSpinBox& descriptor, CWnd& buddy)
{
    std::vector<UDACCEL> accelerators;
    accelerators.reserve(descriptor.accelerators.size());
    for (const auto& accel : descriptor.accelerators)
        accelerators.push_back(UDACCEL{accel.sec, accel.inc});

    spin.SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(descriptor.lower), static_cast<LPARAM>(descriptor.upper));
    spin.SendMessage(UDM_SETACCEL, accelerators.size(), reinterpret_cast<LPARAM>(accelerators.data()));
    spin.SendMessage(UDM_SETBASE, static_cast<WPARAM>(descriptor.base), 0);
    spin.SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(descriptor.pos));
    spin.EnableWindow(descriptor.enable ? TRUE : FALSE);

    CString text;
    text.Format("%lu", static_cast<unsigned long>(static_cast<std::uint32_t>(descriptor.pos)));
    buddy.SetWindowText(text);
    buddy.SendMessage(EM_LIMITTEXT, 10, 0);
    buddy.EnableWindow(descriptor.enable ? TRUE : FALSE);
}

void ValidateSignedEdit(CWnd* edit, const WEMEL::CVRTWemelSpinBox& descriptor)
{
    if (!IsLive(edit))
        return;
    bool negative = false;
    std::int64_t magnitude = 0;
    std::int64_t value = 0;
    if (ReadDecimal(PreparedText(*edit), negative, magnitude)) {
        value = negative ? -magnitude : magnitude;
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            value = 0;
    }
    const std::int64_t lower = descriptor.lower;
    const std::int64_t upper = descriptor.upper;
    if (value < lower)
        value = lower;
    else if (value > upper)
        value = upper;
    value = ApplyStep(value, StepOf(descriptor), std::numeric_limits<std::int32_t>::max());

    CString text;
    text.Format("%ld", static_cast<long>(value));
    edit->SetWindowText(text);
}

void ValidateUnsignedEdit(CWnd* edit, const WEMEL::CVRTWemelSpinBox& descriptor)
{
    if (!IsLive(edit))
        return;
    constexpr std::int64_t kModulus = std::int64_t(1) << 32;
    bool negative = false;
    std::int64_t magnitude = 0;
    std::int64_t value = 0;
    if (ReadDecimal(PreparedText(*edit), negative, magnitude) && magnitude < kModulus)
        value = negative && magnitude != 0 ? kModulus - magnitude : magnitude;
    const std::int64_t lower = static_cast<std::uint32_t>(descriptor.lower);
    const std::int64_t upper = static_cast<std::uint32_t>(descriptor.upper);
    if (value < lower)
        value = lower;
    else if (value > upper)
        value = upper;
    value = ApplyStep(value, StepOf(descriptor), std::numeric_limits<std::uint32_t>::max());

    CString text;
    text.Format("%lu", static_cast<unsigned long>(value));
    edit->SetWindowText(text);
}

void ShowRangeUpper(const WEMEL::CVRTWemelRange& range, CWnd& window)
{
    CString text;
    text.Format("%ld", static_cast<long>(range.upper));
    window.SetWindowText(text);
}
