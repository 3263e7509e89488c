/*
 * Turns a tag into a new element by walking a table of tag and maker pairs and calling the maker
 * of the first match. The caller owns the result, which still has its default values until its
 * Read is called.
 */
#include "model/wemel/WemelFactory.h"

#include "model/wemel/VRTWemelCategory.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelOther.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/VRTWemelRange.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "model/wemel/VRTWemelTextBox.h"

namespace WEMEL {

namespace {

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(const std::string& text, const char* tag)
{
    size_t i = 0;
    for (; tag[i] != '\0'; ++i) {
        // The text ended before the tag: "Spin" against "SpinBox" stops here at i = 4.
        if (i == text.size())
            return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        char t = tag[i];
        if (t >= 'A' && t <= 'Z')
            t = static_cast<char>(t - 'A' + 'a');
        if (c != t)
            return false;
    }
    // The tag ended first, so leftover text means no match: "Ranges" against "Range" leaves i at 5
    // of 6.
    return i == text.size();
}

// Gives the maker of each class the same signature, so one function pointer type fits the whole
// table.
template <typename T>
std::unique_ptr<CVRTWemelElement> Make()
{
    return std::make_unique<T>();
}

struct FactoryEntry {
    const char* tag;
    std::unique_ptr<CVRTWemelElement> (*make)();
};

// Category and SubCategory make the same class, so the element itself does not tell which tag made
// it.
const FactoryEntry kFactory[] = {
    {"Category", &Make<CVRTWemelCategory>},
    {"SubCategory", &Make<CVRTWemelCategory>},
    {"Parameter", &Make<CVRTWemelParameter>},
    {"SpinBox", &Make<CVRTWemelSpinBox>},
    {"TextBox", &Make<CVRTWemelTextBox>},
    {"RadioButton", &Make<CVRTWemelRadioButton>},
    {"CheckBox", &Make<CVRTWemelCheckBox>},
    {"ComboBox", &Make<CVRTWemelComboBox>},
    {"Other", &Make<CVRTWemelOther>},
    {"Range", &Make<CVRTWemelRange>},
};

} // namespace

std::unique_ptr<CVRTWemelElement> CreateWemelElement(const std::string& tag)
{
    try {
        for (const FactoryEntry& entry : kFactory) {
            if (EqualsIgnoringCase(tag, entry.tag))
                return entry.make();
        }
    } catch (...) {
    }
    return nullptr;
}

} // namespace WEMEL
