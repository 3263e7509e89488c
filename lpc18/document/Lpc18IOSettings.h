// The pin description of the chip, read from its port file.
#pragma once

#include "model/wemel/VRTWemelSettings.h"
#include "model/wemel/WemelSfs.h"

#include <cstdint>
#include <string>

class CLpc18IOSettings : public WEMEL::CVRTWemelSettings {
public:
    CLpc18IOSettings();
    ~CLpc18IOSettings() override;

    // The children of "Configurations": an "SFS" tag makes a pin port, any
    // other tag goes through the factory. Without "Configurations" nothing
    // is read. Never throws.
    void Read(const boost::property_tree::ptree& node, WEMEL::CVRTWemelElement* parent) override;

    // The child called type of "PinMode"; null when either is absent.
    WEMEL::CVRTWemelElement* FindPinMode(const std::string& type) const;
    // The element "GPIO" of whatever kind, or null.
    WEMEL::CVRTWemelElement* FindGpio() const;
    // "SFSP%X" of port (SFSP0..SFSPF), when it is a pin port; else null.
    WEMEL::CWemelSfs* FindSfsPort(int port) const;
    // "SFSUSB", "SFSCLK" and "SFSI2C0", when they are pin ports; else null.
    WEMEL::CWemelSfs* FindSfsUsb() const;
    WEMEL::CWemelSfs* FindSfsClk() const;
    WEMEL::CWemelSfs* FindSfsI2c() const;
};

// The default electrical options of a pin type as a 7-bit value (resistors
// bits 0-1, slew rate 2, input buffer 3, glitch filter off 4, drive strength
// 5-6), to be placed in bits 3-9 of the pin word. Options the pin-mode
// element does not describe leave their bits 0; a null element gives 0.
std::uint8_t GetDefaultPinMode(const WEMEL::CVRTWemelElement* pinMode);
