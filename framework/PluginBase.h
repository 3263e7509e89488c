// The plug-in as the host sees it: the operations the API table reaches.
#pragma once

#include "framework/PluginApi.h"

#include <cstdint>

class CVRTpCpuPlugin;

class CVRTpPluginBase {
public:
    virtual ~CVRTpPluginBase() = default;

    // Kind queries, one per plug-in kind bit (1, 2, 4, 8, 16, 32): the object
    // as that kind of plug-in, or null. No caller in this module.
    virtual CVRTpPluginBase* AsKernelPlugin() { return nullptr; }
    virtual CVRTpCpuPlugin* AsCpuPlugin() { return nullptr; }
    virtual CVRTpPluginBase* AsNetStackPlugin() { return nullptr; }
    virtual CVRTpPluginBase* AsKind8Plugin() { return nullptr; }
    virtual CVRTpPluginBase* AsKind16Plugin() { return nullptr; }
    virtual CVRTpPluginBase* AsKind32Plugin() { return nullptr; }

    virtual int Start(const HostStartInfo* host, const ChipSelection* chip, const char* pluginFile) = 0;
    virtual void Finish() = 0;
    virtual int GetInterfaceVersion() = 0;
    virtual void GetInfo(PluginInfo* info) = 0;
    virtual int GetIconId() = 0;
    virtual int GetBitmapId() = 0;
    virtual HICON LoadIcon() = 0;
    virtual HBITMAP LoadBitmap() = 0;
    virtual int HandleMessage(unsigned kind, int index, void* data) = 0;
    virtual void ReservedEntry7(std::intptr_t value) = 0;
    virtual int NewProject(const char* path) = 0;
    virtual int OpenProject(const char* path) = 0;
    virtual int ResetProject(std::intptr_t unused) = 0;
    virtual int SaveProject(const char* path) = 0;
    virtual int Generate(const char* outputDir) = 0;
    virtual int ReservedEntry13(std::intptr_t value) = 0;
    virtual bool Validate() = 0;
    virtual bool ReservedEntry15(std::intptr_t value) = 0;
    virtual int ReservedEntry16(std::intptr_t a, std::intptr_t b) = 0;
};

// The base of every CPU plug-in.
class CVRTpCpuPlugin : public CVRTpPluginBase {
public:
    CVRTpCpuPlugin* AsCpuPlugin() override { return this; }
};
