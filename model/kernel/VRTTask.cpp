/*
 * Keeps the values of a task and loads them from a description node. Reset gives a complete
 * default task, and Read replaces the parts that the node names, splitting the attribute number
 * into two fields on the way. Copying and assignment go through Copy, so a new field belongs in
 * Reset, Read and Copy alike.
 */
#include "model/kernel/VRTTask.h"

#include "model/kernel/KernelValues.h"
#include "model/wemel/WemelAttributes.h"

namespace Kernel {
namespace Tersa {

CVRTTask::CVRTTask()
{
    CVRTTask::Reset();
}

CVRTTask::CVRTTask(const CVRTTask& other) : CVRTKernelObjBase()
{
    // The base part was built with defaults; Copy brings over its values too, through CopyBase.
    CVRTTask::Copy(other);
}

CVRTTask& CVRTTask::operator=(const CVRTTask& other)
{
    Copy(other);
    return *this;
}

CVRTTask::~CVRTTask() = default;

void CVRTTask::Reset()
{
    CVRTKernelObjBase::Reset();
    id = "ID_TASK";
    task = "Task";
    itskpri = 1;
    exinf.clear();
    atrBit0 = 0;
    // Together with atrBit0 this equals an attribute number of 2, the fallback that Read uses for
    // CFG_TSKATR.
    atrBits12 = 2;
    userAtr = 0;
    stackSize = 256;
    sstkId.clear();
    useSstk = false;
    usePriv = false;
    privSec = "PRIVSEC_TASK";
}

bool CVRTTask::Read(const boost::property_tree::ptree& node)
{
    // Only the base part and the id are assigned in every case. Task fields without a child keep
    // what they had, which on a fresh object is the Reset default.
    CVRTKernelObjBase::Read(node);
    id = WEMEL::ReadTextAttribute(node, "CFG_TSKID", "ID_TASK");
    for (const auto& child : node) {
        const std::string& key = child.first;
        const auto& value = child.second;
        if (key == "CFG_TASK") {
            task = value.data();
        } else if (key == "CFG_ITSKPRI") {
            itskpri = ReadKernelInteger(value, 1);
        } else if (key == "CFG_TSKEXINF") {
            exinf = value.data();
        } else if (key == "CFG_TSKATR") {
            const int atr = ReadKernelInteger(value, 2);
            // Splits one number into two fields without shifting: 7 gives atrBit0 1 and atrBits12
            // 6, and 3 gives 1 and 2. Adding the fields restores the low three bits; higher bits
            // are dropped.
            atrBit0 = atr & 1;
            atrBits12 = atr & 6;
        } else if (key == "CFG_TSKATR_USR") {
            userAtr = ReadKernelInteger(value, 0);
        } else if (key == "CFG_STKSZ") {
            stackSize = ReadKernelInteger(value, 256);
        } else if (key == "CFG_SSTKID") {
            sstkId = value.data();
        } else if (key == "CFG_USESSTK") {
            // An element that is present but unreadable or empty sets the flag to false, whatever
            // it was before.
            useSstk = ReadKernelBoolean(value);
        } else if (key == "CFG_TSK_USEPRIV") {
            usePriv = ReadKernelBoolean(value);
        } else if (key == "CFG_TSK_PRIVSEC") {
            privSec = value.data();
        }
    }
    return true;
}

void CVRTTask::Copy(const CVRTTask& other)
{
    CopyBase(other);
    id = other.id;
    task = other.task;
    itskpri = other.itskpri;
    exinf = other.exinf;
    atrBit0 = other.atrBit0;
    atrBits12 = other.atrBits12;
    userAtr = other.userAtr;
    stackSize = other.stackSize;
    sstkId = other.sstkId;
    useSstk = other.useSstk;
    usePriv = other.usePriv;
    privSec = other.privSec;
}

} // namespace Tersa
} // namespace Kernel
