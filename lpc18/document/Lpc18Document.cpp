#include "lpc18/document/Lpc18Document.h"

#include "util/Paths.h"

// The description (CLpc18Settings), the project values (CLpc18Configs), the
// project file, parameter answers, validation, generation and kernel-object
// registration are built on this skeleton: until then the operations answer
// as for an empty project.

CLpc18Document::CLpc18Document() = default;

CLpc18Document::~CLpc18Document()
{
    DestroyMemUsageList();
}

CVRTConfigs* CLpc18Document::GetConfigs()
{
    return nullptr;
}

WEMEL::CVRTWemelSettings* CLpc18Document::GetSettings()
{
    return nullptr;
}

void CLpc18Document::ReservedOp1()
{
}

void CLpc18Document::Reset()
{
    DestroyMemUsageList();
    m_strPath.clear();
    m_bModified = false;
}

bool CLpc18Document::Open(const char* /*path*/)
{
    return false;
}

bool CLpc18Document::Save(const char* path)
{
    const std::string extension = GetExtension(path ? path : "");
    if (extension == "tqp")
        return SaveProjectFile(path);
    if (extension == "xml")
        return SaveXml(path);
    return false;
}

bool CLpc18Document::LoadDescription(const char* /*path*/)
{
    return false;
}

int CLpc18Document::ReservedOp2(std::intptr_t /*value*/, LogCallback /*log*/)
{
    return 0;
}

bool CLpc18Document::ReservedOp3(std::intptr_t /*value*/, LogCallback /*log*/)
{
    return false;
}

int CLpc18Document::ReservedOp4(std::intptr_t /*a*/, std::intptr_t /*b*/, LogCallback /*log*/)
{
    return 0;
}

bool CLpc18Document::SaveProjectFile(const char* /*path*/)
{
    return false;
}

bool CLpc18Document::SaveXml(const char* /*path*/)
{
    return false;
}

void CLpc18Document::DestroyMemUsageList()
{
    m_memUsage.items.clear();
    m_memUsage.items.shrink_to_fit();
}
