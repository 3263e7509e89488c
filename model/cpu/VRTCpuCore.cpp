/*
 * Supplies the copy step that derived core models call for the one value they share, the name.
 */
#include "model/cpu/VRTCpuCore.h"

namespace CPU {

CVRTCpuCore::~CVRTCpuCore() = default;

void CVRTCpuCore::CopyBase(const CVRTCpuCore& other)
{
    name = other.name;
}

} // namespace CPU
