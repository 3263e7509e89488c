#include "lpc18/document/Lpc18Document.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/ClockArithmetic.h"
#include "platform/win32/Files.h"
#include "util/Paths.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr LANGID kBuiltInLanguage = 1041;

// Where the style sheet of the user-interface language is: the plain file
// for the built-in language, "<stem>.<language>.<ext>" beside it otherwise.
std::string StyleSheetSource(const std::string& styleSheet, LANGID language)
{
    const std::string name = GetFileName(styleSheet);
    const std::string folder = GetParentPath(styleSheet);
    const std::string stem = RemoveExtension(name);
    const std::string extension = GetExtension(name);
    std::string file = language == kBuiltInLanguage ? stem : stem + "." + std::to_string(language);
    if (!extension.empty())
        file += "." + extension;
    return folder + "\\" + file;
}

// Windows file names compare without regard to letter case.
bool SameFileName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

CLpc18Document::CLpc18Document() : m_configs(&m_settings)
{
}

CLpc18Document::~CLpc18Document()
{
    DestroyMemUsageList();
}

CVRTConfigs* CLpc18Document::GetConfigs()
{
    return &m_configs;
}

WEMEL::CVRTWemelSettings* CLpc18Document::GetSettings()
{
    return &m_settings;
}

void CLpc18Document::ReservedOp1()
{
}

void CLpc18Document::Reset()
{
    m_settings.Clear();
    AdvanceDescriptionGeneration();
    m_configs.Reset();
    DestroyMemUsageList();
    m_strPath.clear();
    m_bModified = false;
}

// The computed frequencies are not stored in the project file; they are
// computed here so that validation, answers and generation see the tree of
// the loaded values without a clock form having been shown.
bool CLpc18Document::Open(const char* path)
{
    const bool loaded = path && m_configs.Load(path, nullptr);
    ComputeClockTree(m_configs.clock);
    if (!loaded)
        return false;
    m_bModified = false;
    m_strPath = path;
    return true;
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

bool CLpc18Document::LoadDescription(const char* path)
{
    // Even a failed load may have changed the tree.
    AdvanceDescriptionGeneration();
    if (!path || !m_settings.Load(path))
        return false;
    LoadSubDescriptions(path, m_settings);
    m_configs.ApplyDescription(&m_settings);
    ComputeClockTree(m_configs.clock);
    m_bModified = false;
    return true;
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

bool CLpc18Document::SaveProjectFile(const char* path)
{
    if (!m_configs.Save(path, nullptr))
        return false;
    m_bModified = false;
    m_strPath = path;
    return true;
}

bool CLpc18Document::SaveXml(const char* path)
{
    if (!m_configs.SaveXml(path, nullptr))
        return false;
    if (!thePlugin)
        return false;

    const std::string styleSheet = thePlugin->GetPluginFile().m_strStyleSheet;
    const std::string source = StyleSheetSource(styleSheet, thePlugin->m_wLanguage);
    // The style sheet keeps its plain name next to the project, also when a
    // language variant was copied.
    const std::string folder = GetParentPath(path);
    const std::string name = GetFileName(styleSheet);
    const std::string destination = folder.empty() ? name : folder + "\\" + name;

    // A project saved beside the style sheet itself already has it.
    if (SameFileName(source, destination))
        return OrvFileExists(source.c_str());
    if (!CopyBinaryFile(source, destination, nullptr))
        return false;
    return CopyFileTimes(destination, source);
}

void CLpc18Document::DestroyMemUsageList()
{
    m_memUsage.items.clear();
    m_memUsage.items.shrink_to_fit();
}
