/*
 * Fills the Cortex-M core values with built-in defaults, copies them between objects and reads
 * single exception entries from a project file. The default constructor ends in Reset, while the
 * copy constructor and assignment both end in Copy. A new field therefore needs a line in Reset
 * and one in Copy, or it stays unset in a new object and is lost in a copy.
 */
#include "model/cpu/VRTCpuCortexM.h"

#include "model/wemel/WemelAttributes.h"

namespace CPU {
namespace Tersa {

CVRTCpuCortexM::Exception::Exception(int no, const std::string& type, const std::string& hdr,
                                     const std::string& defaultHdr)
    : no(no), type(type), hdr(hdr), defaultHdr(defaultHdr)
{
}

CVRTCpuCortexM::Exception::~Exception() = default;

CVRTCpuCortexM::CVRTCpuCortexM()
{
    systickDriver.Clear();
    CVRTCpuCortexM::Reset();
}

CVRTCpuCortexM::CVRTCpuCortexM(const CVRTCpuCortexM& other) : CVRTCpuCore()
{
    systickDriver.Clear();
    // The base was default-constructed, so the name arrives only through the CopyBase call inside
    // Copy.
    CVRTCpuCortexM::Copy(other);
}

CVRTCpuCortexM& CVRTCpuCortexM::operator=(const CVRTCpuCortexM& other)
{
    Copy(other);
    return *this;
}

CVRTCpuCortexM::~CVRTCpuCortexM() = default;

void CVRTCpuCortexM::Reset()
{
    preemptionBits = 8;
    // Emptied first because the entries are appended: a second Reset again leaves six exceptions,
    // not twelve.
    exceptions.clear();
    exceptions.emplace_back(2, "NMI", "", "except_nmi");
    exceptions.emplace_back(3, "Hard fault", "", "except_hard_fault");
    exceptions.emplace_back(4, "Memory management fault", "", "except_memory_management");
    exceptions.emplace_back(5, "Bus fault", "", "except_bus_fault");
    exceptions.emplace_back(6, "Usage fault", "", "except_usage_fault");
    exceptions.emplace_back(12, "Debug monitor", "", "except_debug_monitor");
    systickUse = true;
    systickLevel = 255;
    systickIsr.Reset();
    systickDriver.Clear();
    sleepMode = false;
    intNoMax = 255;
}

void CVRTCpuCortexM::Copy(const CVRTCpuCortexM& other)
{
    CopyBase(other);
    preemptionBits = other.preemptionBits;
    exceptions = other.exceptions;
    systickUse = other.systickUse;
    systickLevel = other.systickLevel;
    // When an object is copied onto itself, the two member objects are left alone; the plain
    // assignments around them then just rewrite equal values.
    if (&other != this) {
        systickIsr.Copy(other.systickIsr);
        systickDriver.Copy(other.systickDriver);
    }
    sleepMode = other.sleepMode;
    intNoMax = other.intNoMax;
}

// Overwrites all four fields, so nothing of the exception's earlier content survives, even where
// the node lacks an attribute.
void ReadCoreException(const boost::property_tree::ptree& node,
                       CVRTCpuCortexM::Exception& exception)
{
    exception.no = WEMEL::ReadIntegerAttribute(node, "no", 0);
    exception.type = WEMEL::ReadTextAttribute(node, "type", "");
    exception.hdr = WEMEL::ReadTextAttribute(node, "hdr", "");
    exception.defaultHdr = WEMEL::ReadTextAttribute(node, "default", "");
}

} // namespace Tersa
} // namespace CPU
