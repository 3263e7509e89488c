#include "lpc18/document/Lpc18Configs.h"

#include "lpc18/document/Lpc18ProjectFile.h"

CLpc18Configs::CLpc18Configs(CLpc18Settings* settings) : settings(settings), vlan(false)
{
}

CLpc18Configs::~CLpc18Configs() = default;

bool CLpc18Configs::Load(const char* path, const int* /*versions*/)
{
    return LoadProjectCpuSection(*this, path);
}

bool CLpc18Configs::Save(const char* path, const int* versions)
{
    return SaveProjectCpuSection(*this, path, versions);
}

bool CLpc18Configs::SaveXml(const char* path, const int* versions)
{
    return SaveProjectCpuSection(*this, path, versions);
}

void CLpc18Configs::Reset()
{
}

void CLpc18Configs::ApplyDescription(CLpc18Settings* settings)
{
    this->settings = settings;
}

void CLpc18Configs::ApplyPinDefaults(CLpc18Settings* /*settings*/)
{
}
