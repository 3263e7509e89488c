// Makes description elements from their tags.
#pragma once

#include "model/wemel/VRTWemelElement.h"

#include <memory>
#include <string>

namespace WEMEL {

// A fresh element of the class that tag names, compared without regard to
// letter case in the order Category, SubCategory, Parameter, SpinBox,
// TextBox, RadioButton, CheckBox, ComboBox, Other, Range; null for any other
// tag (the attribute set included) and when the element cannot be made.
std::unique_ptr<CVRTWemelElement> CreateWemelElement(const std::string& tag);

} // namespace WEMEL
