/*
 * Keeps the values of an event flag and loads them from a description node. Construction passes
 * through Reset, and Read then overwrites only what it finds among the children, so the defaults
 * of a fresh object stand for missing ones. Copying runs through Copy, which takes the base values
 * along.
 */
#include "model/kernel/VRTEventFlag.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace Kernel {
namespace Tersa {

CVRTEventFlag::CVRTEventFlag()
{
    CVRTEventFlag::Reset();
}

CVRTEventFlag::CVRTEventFlag(const CVRTEventFlag& other) : CVRTKernelObjBase()
{
    CVRTEventFlag::Copy(other);
}

CVRTEventFlag& CVRTEventFlag::operator=(const CVRTEventFlag& other)
{
    Copy(other);
    return *this;
}

CVRTEventFlag::~CVRTEventFlag() = default;

void CVRTEventFlag::Reset()
{
    CVRTKernelObjBase::Reset();
    id = "ID_FLG";
    flgatr = 0;
    iflgptn = 0;
}

bool CVRTEventFlag::Read(const boost::property_tree::ptree& node)
{
    CVRTKernelObjBase::Read(node);
    // The id is an attribute, not a child, and is always assigned: without it an earlier id gives
    // way to the default.
    id = WEMEL::ReadTextAttribute(node, "CFG_FLGID", "ID_FLG");
    for (const auto& child : node) {
        // The mask keeps the three low bits: 9 is stored as 1.
        if (child.first == "CFG_FLGATR")
            flgatr = ReadKernelInteger(child.second, 0) & 7;
        else if (child.first == "CFG_IFLGPTN")
            iflgptn = ReadKernelPattern(child.second);
    }
    return true;
}

void CVRTEventFlag::Copy(const CVRTEventFlag& other)
{
    CopyBase(other);
    id = other.id;
    flgatr = other.flgatr;
    iflgptn = other.iflgptn;
}

} // namespace Tersa
} // namespace Kernel
