/*
 * Keeps the values of an interrupt routine that runs outside the kernel and loads them from
 * CFG_NKISR children of a description node. Its fields have their own tags and defaults, while
 * name, objname and the flags come from the shared base. Constructors and assignment rely on Reset
 * and Copy.
 */
#include "model/kernel/VRTNonKnlIsr.h"

#include "model/kernel/KernelValues.h"

namespace Kernel {
namespace Tersa {

CVRTNonKnlIsr::CVRTNonKnlIsr()
{
    CVRTNonKnlIsr::Reset();
}

CVRTNonKnlIsr::CVRTNonKnlIsr(const CVRTNonKnlIsr& other) : CVRTKernelObjBase()
{
    CVRTNonKnlIsr::Copy(other);
}

CVRTNonKnlIsr& CVRTNonKnlIsr::operator=(const CVRTNonKnlIsr& other)
{
    Copy(other);
    return *this;
}

CVRTNonKnlIsr::~CVRTNonKnlIsr() = default;

void CVRTNonKnlIsr::Reset()
{
    CVRTKernelObjBase::Reset();
    nkisr = "nkisr_func";
    nkisratr = 0;
    exinf.clear();
    // The same number is the fallback in Read, so a missing child on a fresh object and an
    // unreadable one both end at 16.
    intno = 16;
}

bool CVRTNonKnlIsr::Read(const boost::property_tree::ptree& node)
{
    CVRTKernelObjBase::Read(node);
    for (const auto& child : node) {
        const std::string& key = child.first;
        // Text values are taken as they stand, without trimming; the two numbers go through
        // ReadKernelInteger. Children with other tags are skipped.
        if (key == "CFG_NKISR")
            nkisr = child.second.data();
        else if (key == "CFG_NKISRATR")
            nkisratr = ReadKernelInteger(child.second, 0);
        else if (key == "CFG_NKISREXINF")
            exinf = child.second.data();
        else if (key == "CFG_NKISRINTNO")
            intno = ReadKernelInteger(child.second, 16);
    }
    return true;
}

void CVRTNonKnlIsr::Copy(const CVRTNonKnlIsr& other)
{
    CopyBase(other);
    nkisr = other.nkisr;
    nkisratr = other.nkisratr;
    exinf = other.exinf;
    intno = other.intno;
}

} // namespace Tersa
} // namespace Kernel
