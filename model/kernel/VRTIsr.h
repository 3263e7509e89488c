// An interrupt service routine of the kernel configuration.
#pragma once

#include "model/kernel/VRTKernelObjBase.h"

namespace Kernel {
namespace Tersa {

class CVRTIsr : public CVRTKernelObjBase {
public:
    CVRTIsr();
    CVRTIsr(const CVRTIsr& other);
    CVRTIsr& operator=(const CVRTIsr& other);
    ~CVRTIsr() override;

    void Reset() override;
    // Base attributes, then the CFG_* children.
    bool Read(const boost::property_tree::ptree& node) override;
    virtual void Copy(const CVRTIsr& other);

    std::string isr;
    int isratr;
    int userAtr;
    std::string exinf;
    int intno;
};

} // namespace Tersa
} // namespace Kernel
