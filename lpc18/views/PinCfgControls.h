// How the pin configuration and GPIO pages and the pin detail dialog tie
// their controls to the descriptors of the IO description.
#pragma once

#include "lpc18/views/DescriptorControls.h"
#include "platform/controls/CComboBox.h"
#include "platform/mfc/CPropertySheet.h"

#include <string>

namespace WEMEL {
class CVRTWemelCheckBox;
class CVRTWemelComboBox;
class CVRTWemelElement;
class CVRTWemelSettings;
}
class CLpc18Configs;
class CLpc18IOSettings;
class CLpc18Settings;

namespace PinCfg {

// Shows the first item of descriptor that carries value, else the first
// item. The combo box holds the descriptor's items in their order, so the
// item is selected by its position: two items whose texts begin alike
// cannot be mistaken for one another.
void SelectItemByValue(CComboBox& combo, const WEMEL::CVRTWemelComboBox& descriptor, int value);

// The project values and the description of the plug-in's document; null
// without a plug-in or document.
CLpc18Configs* CurrentConfigs();
CLpc18Settings* CurrentSettings();
// The IO description of the current description, or null.
CLpc18IOSettings* CurrentIOSettings();

// Creates sheet as a visible child of view over the placeholder static
// IDC_ST_SHEET, its left edge 7 pixels further left, same size, Z order and
// activation unchanged. FALSE when the sheet cannot be created.
BOOL PlaceSheet(CWnd& view, CPropertySheet& sheet);
// The title of tab index of the sheet's tab control.
void SetTabTitle(CPropertySheet& sheet, int index, const CString& title);

} // namespace PinCfg
