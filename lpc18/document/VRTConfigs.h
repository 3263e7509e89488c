// The abstract project values that the document owns and the views edit.
#pragma once

class CVRTConfigs {
public:
    CVRTConfigs() = default;
    CVRTConfigs(const CVRTConfigs&) = default;
    CVRTConfigs& operator=(const CVRTConfigs&) = default;
    virtual ~CVRTConfigs() = default;

    // Reads the values from the project file at path; versions is ignored
    // (callers pass null). True when the file held a CPU section and it was
    // read.
    virtual bool Load(const char* path, const int* versions) = 0;
    // Appends the values as a new CPU section to the project file at path
    // and writes the file back. versions is null or {file version, plug-in
    // version}. True when the file was written.
    virtual bool Save(const char* path, const int* versions) = 0;
    // The same file format as Save.
    virtual bool SaveXml(const char* path, const int* versions) = 0;
    // The built-in defaults (what survives a reset is the concrete class's).
    virtual void Reset() = 0;
};
