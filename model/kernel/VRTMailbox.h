// A mailbox of the kernel configuration.
#pragma once

#include "model/kernel/VRTKernelObjBase.h"

namespace Kernel {
namespace Tersa {

class CVRTMailbox : public CVRTKernelObjBase {
public:
    CVRTMailbox();
    CVRTMailbox(const CVRTMailbox& other);
    CVRTMailbox& operator=(const CVRTMailbox& other);
    ~CVRTMailbox() override;

    void Reset() override;
    // Base attributes, the id "CFG_MBXID", then the CFG_* children.
    bool Read(const boost::property_tree::ptree& node) override;
    virtual void Copy(const CVRTMailbox& other);

    std::string id;
    int mbxatr; // bits 0-1
    int reserved1; // set from no key; 0 after Reset
    int reserved2; // set from no key; 0 after Reset
};

} // namespace Tersa
} // namespace Kernel
