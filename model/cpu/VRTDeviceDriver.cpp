/*
 * Gathers the init text, the operations and the two file lists of a driver from the children of a
 * description node. Read and Copy both replace the whole content, so an object can be reused.
 */
#include "model/cpu/VRTDeviceDriver.h"

#include "model/wemel/WemelAttributes.h"

namespace CPU {

CVRTDeviceDriver::~CVRTDeviceDriver() = default;

void CVRTDeviceDriver::Clear()
{
    init.clear();
    scriptFiles.clear();
    copyFiles.clear();
    operations.clear();
}

void CVRTDeviceDriver::Read(const boost::property_tree::ptree& node)
{
    // The lists below only grow, so without this a second Read would add to the entries of the
    // first.
    Clear();
    for (const auto& child : node) {
        if (child.first == "init")
            init = child.second.data();
        else if (child.first == "operation")
            operations.push_back(child.second.data());
        else if (child.first == "ScriptFiles")
            WEMEL::ReadFileList(scriptFiles, child.second);
        else if (child.first == "CopyFiles")
            WEMEL::ReadFileList(copyFiles, child.second);
    }
}

void CVRTDeviceDriver::Copy(const CVRTDeviceDriver& other)
{
    init = other.init;
    scriptFiles = other.scriptFiles;
    copyFiles = other.copyFiles;
    operations = other.operations;
}

} // namespace CPU
