// The chip description file: the chips the plug-in supports, their
// description markup files and their targets with initial projects.
#pragma once

#include <string>
#include <vector>

struct DeviceInfo;

// One target element.
struct TargetInfo {
    std::string name;
    std::string initProject;   // relative to the plug-in module's folder
};

// One chip element.
struct ChipInfo {
    typedef std::vector<TargetInfo>::const_iterator TargetIterator;

    // The first target whose name equals name exactly, or targets.end().
    TargetIterator FindTarget(const std::string& name) const;

    DeviceInfo* owner = nullptr;
    std::string name;
    std::string wemel_file;    // relative to the chip description file's folder
    std::string description;
    std::vector<TargetInfo> targets;
};

// The chip list. Chips point back at their list, so it is neither copied nor
// moved.
struct DeviceInfo {
    typedef std::vector<ChipInfo>::const_iterator ChipIterator;

    DeviceInfo() = default;
    DeviceInfo(const DeviceInfo&) = delete;
    DeviceInfo& operator=(const DeviceInfo&) = delete;

    // The first chip whose name equals name exactly, or chips.end().
    ChipIterator FindChip(const std::string& name) const;

    std::vector<ChipInfo> chips;
    std::string vendor;
    std::string family;
    std::string core;
};

// Reads the chip description file at path (used as given) into out. On an
// open or parse failure answers false with the error text and leaves out
// unchanged; otherwise replaces the chips, and the root attributes present.
bool ReadDeviceInfo(std::string& error, const char* path, DeviceInfo* out);
