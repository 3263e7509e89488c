// An event flag of the kernel configuration.
#pragma once

#include "model/kernel/VRTKernelObjBase.h"

#include <cstdint>

namespace Kernel {
namespace Tersa {

class CVRTEventFlag : public CVRTKernelObjBase {
public:
    CVRTEventFlag();
    CVRTEventFlag(const CVRTEventFlag& other);
    CVRTEventFlag& operator=(const CVRTEventFlag& other);
    ~CVRTEventFlag() override;

    void Reset() override;
    // Base attributes, the id "CFG_FLGID", then the CFG_* children.
    bool Read(const boost::property_tree::ptree& node) override;
    virtual void Copy(const CVRTEventFlag& other);

    std::string id;
    int flgatr; // bits 0-2
    std::uint32_t iflgptn;
};

} // namespace Tersa
} // namespace Kernel
