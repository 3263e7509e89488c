/*
 * Keeps the values of an interrupt service routine and loads them from the children of a
 * description node. Reset supplies the defaults at construction; Read replaces those for which a
 * child exists, and Copy carries the full set to another object.
 */
#include "model/kernel/VRTIsr.h"

#include "model/kernel/KernelValues.h"

namespace Kernel {
namespace Tersa {

CVRTIsr::CVRTIsr()
{
    CVRTIsr::Reset();
}

CVRTIsr::CVRTIsr(const CVRTIsr& other) : CVRTKernelObjBase()
{
    CVRTIsr::Copy(other);
}

CVRTIsr& CVRTIsr::operator=(const CVRTIsr& other)
{
    Copy(other);
    return *this;
}

CVRTIsr::~CVRTIsr() = default;

void CVRTIsr::Reset()
{
    CVRTKernelObjBase::Reset();
    isr = "isr_func";
    isratr = 0;
    userAtr = 0;
    exinf.clear();
    intno = 16;
}

bool CVRTIsr::Read(const boost::property_tree::ptree& node)
{
    // This sets the base attributes only. The fields below are not reset, so on a reused object a
    // missing child leaves the earlier value standing.
    CVRTKernelObjBase::Read(node);
    for (const auto& child : node) {
        const std::string& key = child.first;
        // Children are handled in node order, so of two with the same tag the later one counts. An
        // empty CFG_ISR child replaces the default routine name with empty text.
        if (key == "CFG_ISR")
            isr = child.second.data();
        else if (key == "CFG_ISRATR")
            isratr = ReadKernelInteger(child.second, 0);
        else if (key == "CFG_ISRATR_USR")
            userAtr = ReadKernelInteger(child.second, 0);
        else if (key == "CFG_ISREXINF")
            exinf = child.second.data();
        else if (key == "CFG_ISRINTNO")
            intno = ReadKernelInteger(child.second, 16);
    }
    return true;
}

void CVRTIsr::Copy(const CVRTIsr& other)
{
    CopyBase(other);
    isr = other.isr;
    isratr = other.isratr;
    userAtr = other.userAtr;
    exinf = other.exinf;
    intno = other.intno;
}

} // namespace Tersa
} // namespace Kernel
