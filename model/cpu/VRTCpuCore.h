// Base of the core models.
#pragma once

#include <string>

namespace CPU {

class CVRTCpuCore {
public:
    CVRTCpuCore() = default;
    CVRTCpuCore(const CVRTCpuCore& other) = default;
    CVRTCpuCore& operator=(const CVRTCpuCore& other) = default;
    virtual ~CVRTCpuCore();

    // Takes the name of other.
    virtual void CopyBase(const CVRTCpuCore& other);

    std::string name;
};

} // namespace CPU
