// What the clock pages share: the "Clock" category of the current
// description, the clock part of the project values, descriptor lookups and
// the number conventions of their edits, combo boxes and frequency fields.
#pragma once

#include "platform/controls/CComboBox.h"
#include "platform/mfc/CWnd.h"

#include <cstdint>
#include <string>

struct ClockRecord;
namespace WEMEL {
class CVRTWemelCategory;
class CVRTWemelCheckBox;
class CVRTWemelComboBox;
class CVRTWemelParameter;
class CVRTWemelRange;
class CVRTWemelSpinBox;
}

namespace ClockPage {

// The "Clock" category directly under the current description's root; null
// without a plug-in, document or such category. Looked up on every use: the
// forms outlive the descriptions that project roads rebuild.
WEMEL::CVRTWemelCategory* FindClockCategory();
// The ClockRecord of the document's project values; null without them.
ClockRecord* CurrentClock();

// The descriptor control under the category's parameter, as the kind
// named; null when any of them is missing or of another kind.
WEMEL::CVRTWemelCheckBox* CheckBoxOf(const std::string& parameter, const std::string& control);
WEMEL::CVRTWemelComboBox* ComboBoxOf(const std::string& parameter, const std::string& control);
WEMEL::CVRTWemelSpinBox* SpinBoxOf(const std::string& parameter, const std::string& control);
// A direct child of the category as a range or a parameter element.
WEMEL::CVRTWemelRange* RangeOf(const std::string& name);
WEMEL::CVRTWemelParameter* ParameterOf(const std::string& name);

// The edit's text, trimmed, read as the unsigned 32-bit decimal number at
// its start; 0 when there is none or it does not fit 32 bits.
std::uint32_t ReadUnsigned(const CWnd& edit);
// The same as a signed 32-bit number (an optional sign first); 0 when there
// is none or it does not fit.
int ReadSigned(const CWnd& edit);
// The edit's text, trimmed, is empty.
bool IsEmpty(const CWnd& edit);
void WriteUnsigned(CWnd& edit, std::uint32_t value);
// A frequency field: the value in Hz as unsigned decimal.
void ShowFrequency(CWnd& field, std::uint64_t hz);

// A source or choice as the page computes and stores it: the selected
// item's value; current (the record's value) when the combo box offers no
// choice (OffersChoice) or nothing valid is selected.
int ChosenValue(const CComboBox& combo, const WEMEL::CVRTWemelComboBox* descriptor, int current);
// Selects the first item that carries value, by its position (item texts
// that begin alike cannot be mistaken for one another); the selection stays
// when no item carries it.
void SelectValue(CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, int value);

} // namespace ClockPage
