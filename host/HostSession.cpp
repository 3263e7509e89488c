#include "host/HostSession.h"

#include "host/StdoutTranscoder.h"
#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTEventFlag.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTMailbox.h"
#include "model/kernel/VRTNonKnlIsr.h"
#include "model/kernel/VRTSemaphore.h"
#include "model/kernel/VRTTask.h"
#include "platform/win32/Files.h"
#include "platform/win32/Image.h"
#include "platform/win32/Text.h"

#include <boost/property_tree/xml_parser.hpp>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <vector>

namespace {

// The plug-in's answer buffer for a text parameter: 255 characters and the
// terminator, with room to spare.
constexpr std::size_t kTextAnswerBuffer = 512;

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

std::string Utf8(const char* text)
{
    return text ? OrvCp932ToUtf8(text) : std::string();
}

const char* YesNo(bool value)
{
    return value ? "true" : "false";
}

// The members of a held kernel object after its name, as the host reads them.
void WriteMembers(std::ostream& out, const Kernel::CVRTKernelObjBase& object)
{
    using namespace Kernel::Tersa;
    out << " objname=" << object.objname << " externaluse=" << YesNo(object.externaluse);
    if (const auto* task = dynamic_cast<const CVRTTask*>(&object)) {
        out << " id=" << task->id << " task=" << task->task << " itskpri=" << task->itskpri
            << " exinf=" << task->exinf << " atr=" << (task->atrBit0 | task->atrBits12)
            << " useratr=" << task->userAtr << " stksz=" << task->stackSize << " sstkid=" << task->sstkId
            << " usesstk=" << YesNo(task->useSstk) << " usepriv=" << YesNo(task->usePriv)
            << " privsec=" << task->privSec;
    } else if (const auto* semaphore = dynamic_cast<const CVRTSemaphore*>(&object)) {
        out << " id=" << semaphore->id << " isemcnt=" << semaphore->isemcnt << " maxsem=" << semaphore->maxsem
            << " sematr=" << semaphore->sematr;
    } else if (const auto* flag = dynamic_cast<const CVRTEventFlag*>(&object)) {
        out << " id=" << flag->id << " flgatr=" << flag->flgatr << " iflgptn=" << flag->iflgptn;
    } else if (const auto* mailbox = dynamic_cast<const CVRTMailbox*>(&object)) {
        out << " id=" << mailbox->id << " mbxatr=" << mailbox->mbxatr;
    } else if (const auto* isr = dynamic_cast<const CVRTIsr*>(&object)) {
        out << " isr=" << isr->isr << " isratr=" << isr->isratr << " useratr=" << isr->userAtr
            << " exinf=" << isr->exinf << " intno=" << isr->intno;
    } else if (const auto* nkisr = dynamic_cast<const CVRTNonKnlIsr*>(&object)) {
        out << " nkisr=" << nkisr->nkisr << " nkisratr=" << nkisr->nkisratr << " exinf=" << nkisr->exinf
            << " intno=" << nkisr->intno;
    }
}

void WriteImage(std::ostream& out, const char* label, bool found, const OrvImageInfo& image)
{
    out << label;
    if (found)
        out << image.width << " x " << image.height << ", " << image.bitsPerPixel << " bits per pixel\n";
    else
        out << "none\n";
}

} // namespace

std::string HostWinPath(const std::string& systemPath)
{
    if (systemPath.empty())
        return systemPath;
    const std::string absolute = systemPath[0] == '/' ? systemPath : CurrentFolder() + "/" + systemPath;
    return WinPathFromSystem(absolute.c_str());
}

bool IsReadableFile(const std::string& systemPath)
{
    struct stat status;
    return ::stat(systemPath.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(systemPath.c_str(), R_OK) == 0;
}

bool IsFolder(const std::string& systemPath)
{
    struct stat status;
    return ::stat(systemPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

CHostSession::CHostSession(COrvHost& host, std::ostream& out) : m_host(host), m_api(*host.Api()), m_out(out)
{
}

CHostSession::Status CHostSession::Run(const HostAction& action, std::string& error)
{
    const std::string& name = action.name;
    if (name == "info")
        Info();
    else if (name == "new")
        return NewProject(action.argument, error);
    else if (name == "open")
        return OpenProject(action.argument, error);
    else if (name == "reset")
        ResetProject();
    else if (name == "save")
        return SaveProject(action.argument, error);
    else if (name == "generate")
        return Generate(action.argument, error);
    else if (name == "validate")
        return Validate();
    else if (name == "get")
        GetParam(action.argument);
    else if (name == "kernel-objects")
        KernelObjects();
    else if (name == "memusage")
        MemUsage();
    else {
        error = "unknown action " + name;
        return Unusable;
    }
    return Ok;
}

std::string CHostSession::DisplayName()
{
    PluginInfo info{};
    m_api.GetInfo(&info);
    return Utf8(info.displayName);
}

void CHostSession::Info()
{
    PluginInfo info{};
    int version = 0, iconId = 0, bitmapId = 0;
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;
    {
        CStdoutTranscoder transcoder;
        m_api.GetInfo(&info);
        version = m_api.GetInterfaceVersion();
        iconId = m_api.GetIconId();
        bitmapId = m_api.GetBitmapId();
        icon = m_api.LoadIcon();
        bitmap = m_api.LoadBitmap();
    }
    m_out << "PluginInfo\n";
    m_out << "  display name:      " << Utf8(info.displayName) << "\n";
    m_out << "  product name:      " << Utf8(info.productName) << "\n";
    m_out << "  file version:      " << Utf8(info.fileVersion) << "\n";
    m_out << "  file description:  " << Utf8(info.fileDescription) << "\n";
    m_out << "  legal notice:      " << Utf8(info.legalNotice) << "\n";
    m_out << "  identifier:        " << Utf8(info.guid) << "\n";
    m_out << "API answers\n";
    m_out << "  GetInterfaceVersion: " << version << "\n";
    m_out << "  GetIconId:           " << iconId << "\n";
    m_out << "  GetBitmapId:         " << bitmapId << "\n";
    OrvImageInfo image;
    WriteImage(m_out, "  LoadIcon:            ", icon && OrvGetIconImage(icon, &image), image);
    image = OrvImageInfo();
    WriteImage(m_out, "  LoadBitmap:          ", bitmap && OrvGetBitmapImage(bitmap, &image), image);
    m_out.flush();
    if (icon)
        ::DestroyIcon(icon);
    if (bitmap)
        ::DeleteObject(bitmap);
}

void CHostSession::KeepHostPart(const std::string& path)
{
    namespace pt = boost::property_tree;
    m_hostPart.clear();
    std::ifstream in(path, std::ios::binary);
    pt::ptree file;
    try {
        pt::read_xml(in, file, pt::xml_parser::trim_whitespace);
    } catch (const pt::ptree_error&) {
        return;
    }
    const auto root = file.find("OrvProject");
    if (root == file.not_found())
        return;
    pt::ptree& project = m_hostPart.add_child("OrvProject", pt::ptree());
    for (const auto& child : root->second) {
        if (child.first != "CPU")
            project.push_back(child);
    }
}

bool CHostSession::WriteHostPart(const std::string& path)
{
    namespace pt = boost::property_tree;
    pt::ptree file = m_hostPart;
    if (file.empty())
        file.add_child("OrvProject", pt::ptree());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    try {
        pt::write_xml(out, file, pt::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    } catch (const pt::ptree_error&) {
        return false;
    }
    return static_cast<bool>(out.flush());
}

CHostSession::Status CHostSession::NewProject(const std::string& path, std::string& error)
{
    if (!path.empty() && !IsReadableFile(path)) {
        error = "cannot read project file " + path;
        return Unusable;
    }
    m_hostPart.clear();
    if (!path.empty())
        KeepHostPart(path);
    const std::string project = HostWinPath(path);
    {
        CStdoutTranscoder transcoder;
        m_api.NewProject(path.empty() ? nullptr : project.c_str());
    }
    m_out << "new project: " << DisplayName();
    if (!path.empty())
        m_out << " (values of " << path << ")";
    m_out << std::endl;
    return Ok;
}

CHostSession::Status CHostSession::OpenProject(const std::string& path, std::string& error)
{
    if (!IsReadableFile(path)) {
        error = "cannot read project file " + path;
        return Unusable;
    }
    KeepHostPart(path);
    {
        CStdoutTranscoder transcoder;
        m_api.OpenProject(HostWinPath(path).c_str());
    }
    m_out << "opened " << path << ": " << DisplayName() << std::endl;
    return Ok;
}

void CHostSession::ResetProject()
{
    {
        CStdoutTranscoder transcoder;
        m_api.ResetProject(0);
    }
    m_out << "reset: " << DisplayName() << std::endl;
}

CHostSession::Status CHostSession::SaveProject(const std::string& path, std::string& error)
{
    if (!WriteHostPart(path)) {
        error = "cannot write project file " + path;
        return Unusable;
    }
    int saved;
    {
        CStdoutTranscoder transcoder;
        saved = m_api.SaveProject(HostWinPath(path).c_str());
    }
    if (saved != 1) {
        error = "the plug-in did not save " + path;
        return Unusable;
    }
    m_out << "saved " << path << std::endl;
    return Ok;
}

CHostSession::Status CHostSession::Generate(const std::string& folder, std::string& error)
{
    if (!IsFolder(folder)) {
        error = "no output folder " + folder;
        return Unusable;
    }
    const int errorsBefore = m_host.Frame().ErrorLineCount();
    {
        CStdoutTranscoder transcoder;
        m_api.Generate(HostWinPath(folder).c_str());
    }
    const int errors = m_host.Frame().ErrorLineCount() - errorsBefore;
    m_out << "generated into " << folder << ": " << errors << (errors == 1 ? " error" : " errors") << std::endl;
    return Ok;
}

CHostSession::Status CHostSession::Validate()
{
    const int errorsBefore = m_host.Frame().ErrorLineCount();
    bool valid;
    {
        CStdoutTranscoder transcoder;
        valid = m_api.Validate();
    }
    const int errors = m_host.Frame().ErrorLineCount() - errorsBefore;
    if (valid)
        m_out << "validate: no errors" << std::endl;
    else
        m_out << "validate: " << errors << (errors == 1 ? " error" : " errors") << std::endl;
    return valid ? Ok : FoundErrors;
}

void CHostSession::GetParam(const std::string& asked)
{
    ParamQuery query;
    if (!ParseParamQuery(asked, query)) {
        m_out << asked << " not answered" << std::endl;
        return;
    }
    int number = 0;
    std::vector<char> text(kTextAnswerBuffer, '\0');
    const std::intptr_t value = query.text ? reinterpret_cast<std::intptr_t>(text.data())
                                           : reinterpret_cast<std::intptr_t>(&number);
    ParamRequest request{query.name.c_str(), query.text ? 1 : 0, query.index, 0, value, nullptr};
    int answered;
    {
        CStdoutTranscoder transcoder;
        answered = m_api.HandleMessage(HostCommand::GetParam, PluginCpu, &request);
    }
    if (!answered) {
        m_out << asked << " not answered" << std::endl;
        return;
    }
    text.back() = '\0';
    m_out << asked << " = ";
    if (query.text)
        m_out << Utf8(text.data());
    else
        m_out << number;
    m_out << std::endl;
}

void CHostSession::KernelObjects()
{
    struct Kind {
        unsigned code;
        const char* name;
    };
    const Kind kinds[] = {
        {KernelObjTask, "task"},
        {KernelObjSemaphore, "semaphore"},
        {KernelObjEventFlag, "event flag"},
        {KernelObjMailbox, "mailbox"},
        {KernelObjIsr, "interrupt service routine"},
        {KernelObjNonKnlIsr, "non-kernel interrupt routine"},
    };
    m_out << "kernel objects\n";
    for (const Kind& kind : kinds) {
        const auto held = m_host.Frame().HeldObjects(kind.code);
        m_out << "  " << kind.name << " (kind " << kind.code << "): " << held.size() << "\n";
        for (const auto& object : held) {
            m_out << "    " << object->name;
            WriteMembers(m_out, *object);
            m_out << "\n";
        }
    }
    m_out.flush();
}

void CHostSession::MemUsage()
{
    std::vector<std::pair<std::string, int>> items;
    {
        CStdoutTranscoder transcoder;
        int count = 0;
        m_api.HandleMessage(HostCommand::GetMemUsageCount, 0, &count);
        for (int i = 0; i < count; ++i) {
            MemUsageInfo item{nullptr, 0};
            if (m_api.HandleMessage(HostCommand::GetMemUsageItem, i, &item))
                items.emplace_back(item.name ? item.name : "", item.size);
        }
    }
    m_out << "memory usage: " << items.size() << (items.size() == 1 ? " item" : " items") << "\n";
    for (const auto& item : items)
        m_out << "  " << OrvCp932ToUtf8(item.first) << ": " << item.second << " bytes\n";
    m_out.flush();
}
