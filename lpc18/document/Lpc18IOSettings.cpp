/*
 * Reads a chip's pin description into an element tree, answers lookups in it and packs a pin
 * type's default options into bits. Read comes first, since the lookups search the children it
 * creates. CreateElement makes the pin-port objects that the FindSfs methods later cast to, while
 * other tags go to the shared factory. GetDefaultPinMode is a free function that works on an
 * element such as FindPinMode returns.
 */
#include "lpc18/document/Lpc18IOSettings.h"

#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/WemelFactory.h"

#include <cstdio>

using boost::property_tree::ptree;
using WEMEL::CVRTWemelElement;
using WEMEL::CWemelSfs;

namespace {

// A failed cast and a null element both give null, so callers cannot tell a missing element from
// one of another kind.
CWemelSfs* AsSfs(CVRTWemelElement* element)
{
    return dynamic_cast<CWemelSfs*>(element);
}

std::unique_ptr<CVRTWemelElement> CreateElement(const std::string& tag, const ptree&)
{
    if (tag == "SFS")
        return std::make_unique<CWemelSfs>();
    return WEMEL::CreateWemelElement(tag);
}

} // namespace

CLpc18IOSettings::CLpc18IOSettings() = default;
CLpc18IOSettings::~CLpc18IOSettings() = default;

void CLpc18IOSettings::Read(const ptree& node, CVRTWemelElement* parent)
{
    ReadDescriptionRoot(node, *this, parent, CreateElement);
}

CVRTWemelElement* CLpc18IOSettings::FindPinMode(const std::string& type) const
{
    const CVRTWemelElement* pinMode = FindChild("PinMode");
    return pinMode ? pinMode->FindChild(type) : nullptr;
}

CVRTWemelElement* CLpc18IOSettings::FindGpio() const
{
    return FindChild("GPIO");
}

CWemelSfs* CLpc18IOSettings::FindSfsPort(int port) const
{
    char name[32];
    std::snprintf(name, sizeof name, "SFSP%X", static_cast<unsigned>(port));
    // The hexadecimal digit is upper case: port 10 is looked up as SFSPA.
    return AsSfs(FindChild(name));
}

CWemelSfs* CLpc18IOSettings::FindSfsUsb() const
{
    return AsSfs(FindChild("SFSUSB"));
}

CWemelSfs* CLpc18IOSettings::FindSfsClk() const
{
    return AsSfs(FindChild("SFSCLK"));
}

CWemelSfs* CLpc18IOSettings::FindSfsI2c() const
{
    return AsSfs(FindChild("SFSI2C0"));
}

// Resistor 2, EHS 1, EZI checked, ZIF unchecked and EHD 1 give 0x02 + 0x04 + 0x08 + 0x10 + 0x20 =
// 0x3E.
std::uint8_t GetDefaultPinMode(const CVRTWemelElement* pinMode)
{
    unsigned v = 0;
    int value = 0;
    bool checked = false;
    if (TakeComboBox(WEMEL::FindDescriptor(pinMode, "CFG_PIN_RESISTOR", "IDC_CMB_RESISTOR"), value))
        v = (v & ~0x03u) | (static_cast<unsigned>(value) & 0x03u);
    if (TakeComboBox(WEMEL::FindDescriptor(pinMode, "CFG_PIN_EHS", "IDC_CMB_EHS"), value))
        v = (v & ~0x04u) | ((static_cast<unsigned>(value) & 0x01u) << 2);
    if (TakeCheckBox(WEMEL::FindDescriptor(pinMode, "CFG_PIN_EZI", "IDC_CHK_EZI"), checked))
        v = (v & ~0x08u) | (checked ? 0x08u : 0u);
    // This bit is inverted: unchecked sets 0x10, checked clears it.
    if (TakeCheckBox(WEMEL::FindDescriptor(pinMode, "CFG_PIN_ZIF", "IDC_CHK_ZIF"), checked))
        v = (v & ~0x10u) | (checked ? 0u : 0x10u);
    if (TakeComboBox(WEMEL::FindDescriptor(pinMode, "CFG_PIN_EHD", "IDC_CMB_EHD"), value))
        v = (v & ~0x60u) | ((static_cast<unsigned>(value) & 0x03u) << 5);
    return static_cast<std::uint8_t>(v);
}
