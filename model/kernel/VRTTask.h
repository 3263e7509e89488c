// A task of the kernel configuration.
#pragma once

#include "model/kernel/VRTKernelObjBase.h"

namespace Kernel {
namespace Tersa {

class CVRTTask : public CVRTKernelObjBase {
public:
    CVRTTask();
    CVRTTask(const CVRTTask& other);
    CVRTTask& operator=(const CVRTTask& other);
    ~CVRTTask() override;

    void Reset() override;
    // Base attributes, the id "CFG_TSKID", then the CFG_* children.
    bool Read(const boost::property_tree::ptree& node) override;
    virtual void Copy(const CVRTTask& other);

    std::string id;
    std::string task;
    int itskpri;
    std::string exinf;
    int atrBit0;   // CFG_TSKATR bit 0: 0 or 1
    int atrBits12; // CFG_TSKATR bits 1 and 2 in place: 0, 2, 4 or 6
    int userAtr;
    int stackSize;
    std::string sstkId;
    bool useSstk;
    bool usePriv;
    std::string privSec;
};

} // namespace Tersa
} // namespace Kernel
