// Base of the kernel objects that descriptions declare and the host receives.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace Kernel {

// The host reads announced objects in place: the members stand in this
// order behind the virtual-table pointer.
class CVRTKernelObjBase {
public:
    virtual ~CVRTKernelObjBase();
    // Base members to their defaults: both state flags 1, externaluse 0,
    // empty name and objname.
    virtual void Reset();
    // Puts name, externaluse ("true" or "false") and objname as attributes
    // of node.
    virtual void Write(boost::property_tree::ptree& node) const;
    // Reads the base attributes "name", "externaluse" and "objname"; absent
    // or unreadable values give the defaults. Always true.
    virtual bool Read(const boost::property_tree::ptree& node);
    // True when the children "net_use", "devuse" and "system_use" of node are
    // all 0 as integers (missing or unreadable counts as 0).
    virtual bool IsUserObject(const boost::property_tree::ptree& node) const;
    // Copies the state flags, externaluse, name and objname.
    virtual void CopyBase(const CVRTKernelObjBase& other);

    bool stateFlag1;
    bool stateFlag2;
    bool externaluse;
    std::string name;
    std::string objname;

protected:
    CVRTKernelObjBase();
    CVRTKernelObjBase(const CVRTKernelObjBase& other);
    CVRTKernelObjBase& operator=(const CVRTKernelObjBase& other);
};

} // namespace Kernel
