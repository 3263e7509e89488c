// A semaphore of the kernel configuration.
#pragma once

#include "model/kernel/VRTKernelObjBase.h"

namespace Kernel {
namespace Tersa {

class CVRTSemaphore : public CVRTKernelObjBase {
public:
    CVRTSemaphore();
    CVRTSemaphore(const CVRTSemaphore& other);
    CVRTSemaphore& operator=(const CVRTSemaphore& other);
    ~CVRTSemaphore() override;

    void Reset() override;
    // Base attributes, the id "CFG_SEMID", then the CFG_* children.
    bool Read(const boost::property_tree::ptree& node) override;
    virtual void Copy(const CVRTSemaphore& other);

    std::string id;
    int isemcnt;
    int maxsem;
    int sematr;
};

} // namespace Tersa
} // namespace Kernel
