#include "lpc18/document/Lpc18IOSettings.h"

CLpc18IOSettings::CLpc18IOSettings() = default;
CLpc18IOSettings::~CLpc18IOSettings() = default;

void CLpc18IOSettings::Read(const boost::property_tree::ptree&, WEMEL::CVRTWemelElement* parent)
{
    this->parent = parent;
}

WEMEL::CVRTWemelElement* CLpc18IOSettings::FindPinMode(const std::string&) const { return nullptr; }
WEMEL::CVRTWemelElement* CLpc18IOSettings::FindGpio() const { return nullptr; }
WEMEL::CWemelSfs* CLpc18IOSettings::FindSfsPort(int) const { return nullptr; }
WEMEL::CWemelSfs* CLpc18IOSettings::FindSfsUsb() const { return nullptr; }
WEMEL::CWemelSfs* CLpc18IOSettings::FindSfsClk() const { return nullptr; }
WEMEL::CWemelSfs* CLpc18IOSettings::FindSfsI2c() const { return nullptr; }

std::uint8_t GetDefaultPinMode(const WEMEL::CVRTWemelElement*) { return 0; }
