/*
 * Swaps MFC's current resource handle for the life of a guard and finds the satellite module by
 * name. Nested guards must end innermost first, since each one puts back the handle it found.
 */
#include "framework/ModuleResource.h"

#include "framework/PluginModule.h"
#include "util/Paths.h"

CVRTpStaticModuleResource::CVRTpStaticModuleResource() : m_hSaved(AfxGetResourceHandle())
{
    AfxSetResourceHandle(PluginExtensionModule.hResource);
}

CVRTpStaticModuleResource::~CVRTpStaticModuleResource()
{
    AfxSetResourceHandle(m_hSaved);
}

CVRTpModuleResource::CVRTpModuleResource() : m_hSaved(AfxGetResourceHandle())
{
    AfxSetResourceHandle(PluginExtensionModule.hResource);
}

CVRTpModuleResource::~CVRTpModuleResource()
{
    Restore();
}

void CVRTpModuleResource::Restore()
{
    // Null marks the handle as restored, so the destructor leaves alone any handle set after an
    // early Restore.
    if (m_hSaved) {
        AfxSetResourceHandle(m_hSaved);
        m_hSaved = nullptr;
    }
}

HINSTANCE LoadSatelliteResources(LANGID language)
{
    const std::string modulePath = GetModuleFilePath(g_hPluginInstance);
    const std::string folder = GetParentPath(modulePath);
    const std::string stem = RemoveExtension(GetFileName(modulePath));
    CString file;
    // Language 1033 beside C:\Orv\Cpu.dll gives C:\Orv\Cpu.1033.dll.
    file.Format("%s\\%s.%d.dll", folder.c_str(), stem.c_str(), static_cast<int>(language));
    return AfxLoadLibrary(file);
}
