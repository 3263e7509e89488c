// What a description says about one device driver.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace CPU {

class CVRTDeviceDriver {
public:
    CVRTDeviceDriver() = default;
    CVRTDeviceDriver(const CVRTDeviceDriver& other) = default;
    CVRTDeviceDriver& operator=(const CVRTDeviceDriver& other) = default;
    virtual ~CVRTDeviceDriver();

    // Empties init and the three lists.
    virtual void Clear();
    // Clear, then the children of a "Driver" node: "init" (the last one
    // counts), "operation" appended, the "file" children of every
    // "ScriptFiles" and "CopyFiles" appended; other tags ignored.
    virtual void Read(const boost::property_tree::ptree& node);
    virtual void Copy(const CVRTDeviceDriver& other);

    std::string init;
    std::vector<std::string> scriptFiles;
    std::vector<std::string> copyFiles;
    std::vector<std::string> operations;
};

} // namespace CPU
