// The dispatch-trace description, read from "DispatchTrace.wemel".
#pragma once

#include "lpc18/document/DspLogRecord.h"
#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTNonKnlIsr.h"
#include "model/wemel/VRTWemelSettings.h"
#include "model/wemel/WemelDspLog.h"

#include <string>
#include <vector>

class CDspLogSettings : public WEMEL::CVRTWemelSettings {
public:
    CDspLogSettings();
    ~CDspLogSettings() override;

    // The children of "Configurations": a "Category" whose name begins with
    // "DSPLOG" makes a dispatch-trace element, everything else goes through
    // the factory. Without "Configurations" nothing is read. Never throws.
    void Read(const boost::property_tree::ptree& node, WEMEL::CVRTWemelElement* parent) override;

    // The element "DSPLOG", or null when absent or of another class.
    WEMEL::CWemelDspLog* FindDspLog() const;

    // The reset values of DspLogRecord with timerCount, named "DSPLOG", with
    // the fields the "DSPLOG" element describes.
    DspLogRecord GetDspLogDefaults(int timerCount) const;
    // Copies of the driver and the non-kernel routines of "DSPLOG"; empty
    // when it is absent.
    CPU::CVRTDeviceDriver GetDspLogDriver() const;
    std::vector<Kernel::Tersa::CVRTNonKnlIsr> GetDspLogIsrs() const;
    // The number written as the text of the child name of "DSPLOG" ("0x"
    // hexadecimal or decimal); 0 when absent or when it has children.
    int GetParamValue(const std::string& name) const;
};
