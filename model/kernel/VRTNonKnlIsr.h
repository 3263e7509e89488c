// A non-kernel interrupt routine (outside the kernel's interrupt handling).
#pragma once

#include "model/kernel/VRTKernelObjBase.h"

namespace Kernel {
namespace Tersa {

class CVRTNonKnlIsr : public CVRTKernelObjBase {
public:
    CVRTNonKnlIsr();
    CVRTNonKnlIsr(const CVRTNonKnlIsr& other);
    CVRTNonKnlIsr& operator=(const CVRTNonKnlIsr& other);
    ~CVRTNonKnlIsr() override;

    void Reset() override;
    // Base attributes, then the CFG_* children.
    bool Read(const boost::property_tree::ptree& node) override;
    virtual void Copy(const CVRTNonKnlIsr& other);

    std::string nkisr;
    int nkisratr;
    std::string exinf;
    int intno;
};

} // namespace Tersa
} // namespace Kernel
