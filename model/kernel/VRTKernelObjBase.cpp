/*
 * Holds the values common to the kernel objects and moves them to and from the attributes of a
 * tree node. Derived classes call Reset, Read and CopyBase from here before they handle their own
 * fields. The two state flags are reset and copied, but neither written nor read.
 */
#include "model/kernel/VRTKernelObjBase.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace Kernel {

using boost::property_tree::ptree;

CVRTKernelObjBase::CVRTKernelObjBase()
{
    CVRTKernelObjBase::Reset();
}

CVRTKernelObjBase::CVRTKernelObjBase(const CVRTKernelObjBase& other)
{
    CVRTKernelObjBase::CopyBase(other);
}

CVRTKernelObjBase& CVRTKernelObjBase::operator=(const CVRTKernelObjBase& other)
{
    CVRTKernelObjBase::CopyBase(other);
    return *this;
}

CVRTKernelObjBase::~CVRTKernelObjBase() = default;

void CVRTKernelObjBase::Reset()
{
    stateFlag1 = true;
    stateFlag2 = true;
    externaluse = false;
    name.clear();
    objname.clear();
}

void CVRTKernelObjBase::Write(ptree& node) const
{
    // put replaces an attribute that already exists, so writing twice to one node leaves no
    // duplicates.
    node.put("<xmlattr>.name", name);
    // The words match what ReadKernelBoolean accepts, so the flag survives a write followed by a
    // read.
    node.put("<xmlattr>.externaluse", externaluse ? "true" : "false");
    node.put("<xmlattr>.objname", objname);
}

bool CVRTKernelObjBase::Read(const ptree& node)
{
    name = WEMEL::ReadTextAttribute(node, "name", "");
    const ptree* flag = WEMEL::FindAttribute(node, "externaluse");
    // The null test comes first because a missing attribute has no text to convert; it gives
    // false.
    externaluse = flag != nullptr && ReadKernelBoolean(*flag);
    objname = WEMEL::ReadTextAttribute(node, "objname", "");
    return true;
}

bool CVRTKernelObjBase::IsUserObject(const ptree& node) const
{
    // Looks at child elements, not attributes. One non-zero value is enough for false: a node with
    // devuse 1 and neither of the others is not a user object.
    return node.get<int>("net_use", 0) == 0 && node.get<int>("devuse", 0) == 0 &&
           node.get<int>("system_use", 0) == 0;
}

void CVRTKernelObjBase::CopyBase(const CVRTKernelObjBase& other)
{
    stateFlag1 = other.stateFlag1;
    stateFlag2 = other.stateFlag2;
    externaluse = other.externaluse;
    name = other.name;
    objname = other.objname;
}

} // namespace Kernel
