// The Ethernet description, read from "Ethernet.wemel".
#pragma once

#include "lpc18/document/EtherRecord.h"
#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTEventFlag.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTMailbox.h"
#include "model/kernel/VRTTask.h"
#include "model/wemel/VRTWemelEther.h"
#include "model/wemel/VRTWemelSettings.h"

#include <vector>

class CEtherSettings : public WEMEL::CVRTWemelSettings {
public:
    CEtherSettings();
    ~CEtherSettings() override;

    // The children of "Configurations": a "Category" whose name begins with
    // "Ethernet" makes an Ethernet channel element, everything else goes
    // through the factory. Without "Configurations" nothing is read. Never
    // throws.
    void Read(const boost::property_tree::ptree& node, WEMEL::CVRTWemelElement* parent) override;

    // The Ethernet channel element "Ethernet%d", or null when absent or of
    // another class.
    WEMEL::CVRTWemelEther* FindEther(int channel) const;

    // The constructor defaults of EtherRecord named "Ethernet%d", with the
    // fields the channel's element describes.
    EtherRecord GetEtherDefaults(int channel) const;
    // Copies of the channel's driver and kernel objects; empty when the
    // channel has no element.
    CPU::CVRTDeviceDriver GetEtherDriver(int channel) const;
    std::vector<Kernel::Tersa::CVRTIsr> GetEtherIsrs(int channel) const;
    std::vector<Kernel::Tersa::CVRTTask> GetEtherTasks(int channel) const;
    std::vector<Kernel::Tersa::CVRTEventFlag> GetEtherEventFlags(int channel) const;
    std::vector<Kernel::Tersa::CVRTMailbox> GetEtherMailboxes(int channel) const;
};
