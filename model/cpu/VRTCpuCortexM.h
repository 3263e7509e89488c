// The Cortex-M core part of the project values.
#pragma once

#include "model/cpu/VRTCpuCore.h"
#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTIsr.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace CPU {
namespace Tersa {

class CVRTCpuCortexM : public CVRTCpuCore {
public:
    // One system exception and its handlers.
    class Exception {
    public:
        Exception() = default;
        Exception(int no, const std::string& type, const std::string& hdr,
                  const std::string& defaultHdr);
        Exception(const Exception& other) = default;
        Exception& operator=(const Exception& other) = default;
        virtual ~Exception();

        int no = 0;
        std::string type;
        std::string hdr;        // the user's handler; empty: defaultHdr is used
        std::string defaultHdr; // project-file attribute "default"
    };

    // The core defaults (see Reset).
    CVRTCpuCortexM();
    CVRTCpuCortexM(const CVRTCpuCortexM& other);
    CVRTCpuCortexM& operator=(const CVRTCpuCortexM& other);
    ~CVRTCpuCortexM() override;

    // The built-in core defaults, the six default exceptions among them.
    // The name stays.
    virtual void Reset();
    // Takes every value of other; copying an object onto itself changes
    // nothing.
    virtual void Copy(const CVRTCpuCortexM& other);

    int preemptionBits;
    std::vector<Exception> exceptions;
    bool systickUse;
    int systickLevel;
    Kernel::Tersa::CVRTIsr systickIsr;
    CVRTDeviceDriver systickDriver;
    bool sleepMode;
    int intNoMax;
};

// Fills exception from a project file's Exception node: "no" as a decimal
// integer (0 when absent or unreadable), "type", "hdr" and "default" as texts
// (empty when absent).
void ReadCoreException(const boost::property_tree::ptree& node,
                       CVRTCpuCortexM::Exception& exception);

} // namespace Tersa
} // namespace CPU
