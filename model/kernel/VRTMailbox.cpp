/*
 * Keeps the values of a mailbox and loads them from a description node. A new object gets its
 * defaults from Reset, after which Read changes the base attributes, the id and, if its child is
 * present, mbxatr. Copy transfers everything, the reserved fields included.
 */
#include "model/kernel/VRTMailbox.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace Kernel {
namespace Tersa {

CVRTMailbox::CVRTMailbox()
{
    CVRTMailbox::Reset();
}

CVRTMailbox::CVRTMailbox(const CVRTMailbox& other) : CVRTKernelObjBase()
{
    CVRTMailbox::Copy(other);
}

CVRTMailbox& CVRTMailbox::operator=(const CVRTMailbox& other)
{
    Copy(other);
    return *this;
}

CVRTMailbox::~CVRTMailbox() = default;

void CVRTMailbox::Reset()
{
    CVRTKernelObjBase::Reset();
    id = "ID_MBX";
    mbxatr = 0;
    reserved1 = 0;
    reserved2 = 0;
}

bool CVRTMailbox::Read(const boost::property_tree::ptree& node)
{
    CVRTKernelObjBase::Read(node);
    id = WEMEL::ReadTextAttribute(node, "CFG_MBXID", "ID_MBX");
    for (const auto& child : node) {
        // Bits above the lowest two are dropped: 6 is stored as 2. Unreadable text gives 0.
        if (child.first == "CFG_MBXATR")
            mbxatr = ReadKernelInteger(child.second, 0) & 3;
    }
    return true;
}

void CVRTMailbox::Copy(const CVRTMailbox& other)
{
    CopyBase(other);
    id = other.id;
    mbxatr = other.mbxatr;
    // Read never touches the reserved fields, so a copy gets them from here alone.
    reserved1 = other.reserved1;
    reserved2 = other.reserved2;
}

} // namespace Tersa
} // namespace Kernel
