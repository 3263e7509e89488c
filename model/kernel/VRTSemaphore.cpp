/*
 * Keeps the values of a semaphore and loads them from a description node. Reset sets the starting
 * values, Read lays the node's content over them, and Copy duplicates the result, base part
 * included. ReadKernelObject relies on this when it fills a fresh object and appends a copy of it
 * to a list.
 */
#include "model/kernel/VRTSemaphore.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace Kernel {
namespace Tersa {

CVRTSemaphore::CVRTSemaphore()
{
    CVRTSemaphore::Reset();
}

CVRTSemaphore::CVRTSemaphore(const CVRTSemaphore& other) : CVRTKernelObjBase()
{
    CVRTSemaphore::Copy(other);
}

CVRTSemaphore& CVRTSemaphore::operator=(const CVRTSemaphore& other)
{
    Copy(other);
    return *this;
}

CVRTSemaphore::~CVRTSemaphore() = default;

void CVRTSemaphore::Reset()
{
    CVRTKernelObjBase::Reset();
    id = "ID_SEM";
    isemcnt = 0;
    maxsem = 255;
    sematr = 0;
}

bool CVRTSemaphore::Read(const boost::property_tree::ptree& node)
{
    CVRTKernelObjBase::Read(node);
    // Read as an attribute and assigned even when absent, unlike the counts below, which change
    // only if their child exists.
    id = WEMEL::ReadTextAttribute(node, "CFG_SEMID", "ID_SEM");
    for (const auto& child : node) {
        // Each fallback equals the Reset default, so unreadable text has the same effect as a
        // missing child on a fresh object: 0 for isemcnt, 255 for maxsem, 0 for sematr.
        if (child.first == "CFG_ISEMCNT")
            isemcnt = ReadKernelInteger(child.second, 0);
        else if (child.first == "CFG_MAXSEM")
            maxsem = ReadKernelInteger(child.second, 255);
        else if (child.first == "CFG_SEMATR")
            sematr = ReadKernelInteger(child.second, 0);
    }
    return true;
}

void CVRTSemaphore::Copy(const CVRTSemaphore& other)
{
    CopyBase(other);
    id = other.id;
    isemcnt = other.isemcnt;
    maxsem = other.maxsem;
    sematr = other.sematr;
}

} // namespace Tersa
} // namespace Kernel
