// What the forms share in tying their controls to the description's
// descriptors and reading their edits.
#pragma once

#include "platform/controls/CComboBox.h"
#include "platform/mfc/CWnd.h"

#include <cstddef>
#include <string>

namespace WEMEL {
class CVRTWemelCheckBox;
class CVRTWemelComboBox;
class CVRTWemelElement;
class CVRTWemelSpinBox;
}

// FindDescriptor(element, parameter, control) as the kind named; null when
// element is null, or the parameter or descriptor is missing or of another
// kind.
WEMEL::CVRTWemelCheckBox* CheckDescriptor(const WEMEL::CVRTWemelElement* element, const std::string& parameter,
                                          const std::string& control);
WEMEL::CVRTWemelComboBox* ComboDescriptor(const WEMEL::CVRTWemelElement* element, const std::string& parameter,
                                          const std::string& control);
WEMEL::CVRTWemelSpinBox* SpinDescriptor(const WEMEL::CVRTWemelElement* element, const std::string& parameter,
                                        const std::string& control);

// The descriptor offers a choice: it exists and the description listed its
// items (a list without items holds a blank placeholder only). A combo box
// that offers none stores nothing: its value stays as the project has it.
bool OffersChoice(const WEMEL::CVRTWemelComboBox* descriptor);

// The value of the descriptor item at the combo box's selection; false when
// the descriptor offers no choice, nothing is selected or the selection lies
// outside the item list.
bool SelectedItemValue(const CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, int& value);

// Selects the entry of the descriptor's item at position item (below the
// number of items). The combo box holds the descriptor's items in order, so
// that entry is taken by its position; only when the box holds other
// entries there is the item's text looked for.
void SelectDescriptorItem(CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, std::size_t item);

// The number an edit holds: its text trimmed, read as a signed decimal
// number up to the first character that cannot continue it; 0 when the text
// does not begin with a number, held to the int range beyond it.
int ReadSignedDecimal(const CWnd& edit);
