/*
 * Runs the actions of the command line against the plug-in's API and prints their results. Run
 * picks the method by the action's name; new, open and reset share RunRoad, which looks up the
 * chip's description, makes the call and turns message boxes and the state of the project file
 * into one error. Two things last from action to action: the selected chip, and the part of the
 * last project read that lies outside its CPU section, which save writes back before the plug-in
 * saves into the same file. Where a CStdoutTranscoder surrounds a plug-in call, it ends before the
 * result is printed.
 */
#include "host/HostSession.h"

#include "host/ChipDescription.h"
#include "host/HostPartText.h"
#include "host/StdoutTranscoder.h"
#include "host/UiScript.h"
#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTEventFlag.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTMailbox.h"
#include "model/kernel/VRTNonKnlIsr.h"
#include "model/kernel/VRTSemaphore.h"
#include "model/kernel/VRTTask.h"
#include "platform/headless/Hooks.h"
#include "platform/win32/Files.h"
#include "platform/win32/Image.h"
#include "platform/win32/Text.h"
#include "util/XmlReader.h"

#include <boost/property_tree/xml_parser.hpp>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

// The plug-in's answer buffer for a text parameter: 255 characters and the
// terminator, with room to spare.
constexpr std::size_t kTextAnswerBuffer = 512;

// When the folder cannot be determined, "." keeps the paths built on it relative instead of making
// them start at the root.
std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// Null becomes an empty text, so a PluginInfo field that the plug-in left at its zero value prints
// as nothing.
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
    // The concrete class chooses the members; an object of another class ends after the common
    // ones.
    if (const auto* task = dynamic_cast<const CVRTTask*>(&object)) {
        // The attribute is held in two parts and shown as one number: parts 1 and 2 print as
        // atr=3.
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

// Records the text of every message box shown while it lives and passes the
// box on to the hook installed before it.
class CMessageBoxWatch {
public:
    // The hook captures this, so the watch must stay at its address while installed, which is why
    // it cannot be copied. The vector belongs to the caller and must outlive the watch.
    explicit CMessageBoxWatch(std::vector<std::string>& texts) : m_texts(texts)
    {
        m_previous = OrvSetMessageBoxHook([this](const OrvMessageBoxCall& call) {
            // Recorded before the box is passed on, so the text is kept whatever the earlier hook
            // does with it.
            m_texts.push_back(call.text);
            if (m_previous)
                return m_previous(call);
            // What the platform does without a hook.
            std::cerr << call.text << std::endl;
            // The answer the plug-in gets when there was no earlier hook.
            return IDOK;
        });
    }
    // Puts back the hook found at construction. Nested watches therefore have to end in reverse
    // order, as scopes do.
    ~CMessageBoxWatch() { OrvSetMessageBoxHook(m_previous); }
    CMessageBoxWatch(const CMessageBoxWatch&) = delete;
    CMessageBoxWatch& operator=(const CMessageBoxWatch&) = delete;

private:
    std::vector<std::string>& m_texts;
    OrvMessageBoxHook m_previous;
};

// The file an error box of the plug-in's XML readers names ("XMLException
// Error at file \"<file>\", line ..."); "" for any other box.
std::string FileOfReaderError(const std::string& text)
{
    static const std::string prefix = "XMLException Error at file \"";
    if (text.compare(0, prefix.size(), prefix) != 0)
        return std::string();
    const std::string::size_type end = text.find("\", line ", prefix.size());
    return end == std::string::npos ? std::string() : text.substr(prefix.size(), end - prefix.size());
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

// The test for a regular file is needed because access alone also grants reading on a folder.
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

// The API is dereferenced here, so the host must already have one. The configured chip is only the
// starting selection; OpenProject replaces it.
CHostSession::CHostSession(COrvHost& host, std::ostream& out)
    : m_host(host), m_api(*host.Api()), m_out(out), m_chip(host.Config().chip)
{
}

// Branches that cannot fail fall through to the final Ok; the others return their own status. A
// "get" without an answer is among the former: it is printed, not reported as an error.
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
        return ResetProject(error);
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
    else if (name == "forms")
        ListHostForms(m_host, m_out);
    else if (name == "ui") {
        // A script that cannot be loaded sets error and runs nothing. Once loaded, a result other
        // than 0 from its run becomes CommandsFailed, without an error text from here.
        CUiScript script(m_host, m_out);
        if (!script.Load(action.argument, error))
            return Unusable;
        return script.Run() == 0 ? Ok : CommandsFailed;
    }
    else {
        error = "unknown action " + name;
        return Unusable;
    }
    return Ok;
}

// Asked anew for each message, so it shows the name the plug-in gives after the action and not one
// remembered from before.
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
        // The answers are collected in this scope and printed after it, so the session's own UTF-8
        // text is written once the transcoder is gone.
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
    // WriteImage takes the image by reference, so it sees the size filled in by the query in the
    // argument before it, in whatever order the arguments are evaluated. A null handle skips the
    // query and prints "none".
    WriteImage(m_out, "  LoadIcon:            ", icon && OrvGetIconImage(icon, &image), image);
    // Cleared so that nothing of the icon's data remains for the bitmap.
    image = OrvImageInfo();
    WriteImage(m_out, "  LoadBitmap:          ", bitmap && OrvGetBitmapImage(bitmap, &image), image);
    m_out.flush();
    // The session releases both handles, and only after their images have been measured.
    if (icon)
        ::DestroyIcon(icon);
    if (bitmap)
        ::DeleteObject(bitmap);
}

// Reads the project once for two purposes: its chip name and the part the host must keep.
// Unreadable leaves chip untouched, while NoProject sets it to an empty text. In both cases the
// kept part is empty.
CHostSession::ProjectRead CHostSession::KeepHostPart(const std::string& path, std::string& chip)
{
    namespace pt = boost::property_tree;
    // Cleared before anything can fail, so that a later save never writes the host part of an
    // earlier project.
    m_hostPart.clear();
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The parser recurses once per level: deeper text is refused where the
    // plug-in's readers refuse it.
    if (in.bad() || FindExcessXmlNesting(text) != std::string::npos)
        return ProjectRead::Unreadable;
    std::istringstream stream(text);
    pt::ptree file;
    try {
        // Trimming drops the indentation of the file, which would otherwise be kept as text and
        // written again beside the new indentation on save. Comments are not filtered out, so
        // those inside the host's part survive.
        pt::read_xml(stream, file, pt::xml_parser::trim_whitespace);
    } catch (const pt::ptree_error&) {
        return ProjectRead::Unreadable;
    }
    // The property tree keeps attributes under "<xmlattr>", so this is the name attribute of the
    // chip element. A missing one gives an empty text instead of an exception.
    chip = file.get<std::string>("OrvProject.CPU.chip.<xmlattr>.name", "");
    const auto root = file.find("OrvProject");
    if (root == file.not_found())
        return ProjectRead::NoProject;
    pt::ptree& project = m_hostPart.add_child("OrvProject", pt::ptree());
    // Copies the root's children in order, repeated names included. The root's attributes are such
    // a child too and are kept with them; only CPU is left out, as the plug-in's part.
    for (const auto& child : root->second) {
        if (child.first != "CPU")
            project.push_back(child);
    }
    // The plug-in declares the saved file UTF-8.
    ConvertTextsToUtf8(m_hostPart, DeclaredXmlEncoding(text));
    return ProjectRead::Read;
}

bool CHostSession::WriteHostPart(CReplacementFile& file)
{
    namespace pt = boost::property_tree;
    pt::ptree tree = m_hostPart;
    // After a new project without a file there is no kept part; the file still gets an OrvProject
    // root.
    if (tree.empty())
        tree.add_child("OrvProject", pt::ptree());
    std::ostringstream text;
    try {
        pt::write_xml(text, tree, pt::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    } catch (const pt::ptree_error&) {
        // SaveProject words its message from errno, which the property tree's exception does not
        // set.
        errno = EINVAL;
        return false;
    }
    const std::string bytes = text.str();
    // Closes the stream only after a complete write. Closing is part of the success, since
    // buffered bytes may fail to reach the disk only then, and the plug-in opens the file by its
    // path next.
    return std::fwrite(bytes.data(), 1, bytes.size(), file.Stream()) == bytes.size() && file.Close();
}

// The calling method passes the plug-in call as road, the project file or an empty path, and what
// KeepHostPart made of that file. Several things may have gone wrong at once; the order of the
// tests below decides which one is reported: project file named by a reader, no project in it, no
// chip description, other unreadable file.
CHostSession::Status CHostSession::RunRoad(const std::function<void()>& road, const std::string& projectPath,
                                           ProjectRead read, std::string& error)
{
    std::string reason;
    // Uses m_chip, so OpenProject has to set the selection first. A failed lookup does not stop
    // the call; it is reported further down, after the causes that lie in the project file.
    const std::string description = FindChipDescription(m_host.Config(), m_chip, reason);
    std::vector<std::string> boxes;
    {
        // Ends with this block, so only boxes shown during the call are judged.
        CMessageBoxWatch watch(boxes);
        CStdoutTranscoder transcoder;
        road();
    }
    const std::string project = projectPath.empty() ? std::string() : HostWinPath(projectPath);
    std::vector<std::string> unread;
    for (const std::string& box : boxes) {
        const std::string file = FileOfReaderError(box);
        // Compares the exact text, which works because the plug-in was given the path in the same
        // HostWinPath form. This cause wins at once, even over files noted from earlier boxes.
        if (!project.empty() && file == project) {
            error = "the plug-in cannot read project file " + projectPath;
            return Unusable;
        }
        if (!file.empty())
            unread.push_back(file);
    }
    // The plug-in keeps its defaults for such a file; a later save would put
    // a project in its place.
    if (!project.empty() && read == ProjectRead::NoProject) {
        error = "no project in " + projectPath;
        return Unusable;
    }
    // Tested after the project file: opening a file without a project leaves an empty chip, and
    // the failed lookup for it would hide the real cause.
    if (description.empty()) {
        error = reason;
        return Unusable;
    }
    // The description itself was found, but a reader complained about some other file. The first
    // one is named, back in its system form.
    if (!unread.empty()) {
        const std::string& file = unread.front();
        error = "incomplete description for chip \"" + m_chip + "\": the plug-in cannot read " +
                SystemPathFromWin(file.c_str());
        return Unusable;
    }
    return Ok;
}

CHostSession::Status CHostSession::NewProject(const std::string& path, std::string& error)
{
    if (!path.empty() && !IsReadableFile(path)) {
        error = "cannot read project file " + path;
        return Unusable;
    }
    m_hostPart.clear();
    std::string projectChip;
    // The chip named in the file is read but not used: a new project keeps the current selection
    // and takes only values from the file. Without a path there is nothing to read, and Read keeps
    // RunRoad from reporting a missing project.
    const ProjectRead read = path.empty() ? ProjectRead::Read : KeepHostPart(path, projectChip);
    const std::string project = HostWinPath(path);
    // Null, not an empty text, tells the plug-in that there is no file to take values from.
    const Status status =
        RunRoad([&] { m_api.NewProject(path.empty() ? nullptr : project.c_str()); }, path, read, error);
    if (status != Ok)
        return status;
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
    // The project's chip becomes the selection, as the plug-in takes it.
    std::string projectChip;
    const ProjectRead read = KeepHostPart(path, projectChip);
    // An unreadable file names no chip, so the earlier selection stays. Otherwise the selection
    // changes before the plug-in is called and remains changed even if the action then fails.
    if (read != ProjectRead::Unreadable)
        m_chip = projectChip;
    const Status status = RunRoad([&] { m_api.OpenProject(HostWinPath(path).c_str()); }, path, read, error);
    if (status != Ok)
        return status;
    m_out << "opened " << path << ": " << DisplayName() << std::endl;
    return Ok;
}

CHostSession::Status CHostSession::ResetProject(std::string& error)
{
    // The empty path switches off both project-file tests in RunRoad. The kept host part is not
    // touched, so a save after a reset still writes it.
    const Status status = RunRoad([&] { m_api.ResetProject(0); }, std::string(), ProjectRead::Read, error);
    if (status != Ok)
        return status;
    m_out << "reset: " << DisplayName() << std::endl;
    return Ok;
}

CHostSession::Status CHostSession::SaveProject(const std::string& path, std::string& error)
{
    // Both parts go to a new file beside the project, which takes the
    // project's place only when both were written: a failure or a refusal
    // leaves the file on disk as it was.
    CReplacementFile file(HostWinPath(path));
    // The steps run in this order and stop at the first failure, so errno still belongs to the
    // step that failed when the message is built.
    if (!file.Create() || !WriteHostPart(file)) {
        error = "cannot write project file " + path + ": " + std::strerror(errno);
        return Unusable;
    }
    int saved;
    {
        CStdoutTranscoder transcoder;
        // The plug-in gets the path of the new file, already holding the host's part, and not the
        // path the user gave. Any answer but 1 returns before Commit.
        saved = m_api.SaveProject(file.Path().c_str());
    }
    if (saved != 1) {
        error = "the plug-in did not save " + path;
        return Unusable;
    }
    if (!file.Commit()) {
        error = "cannot write project file " + path + ": " + std::strerror(errno);
        return Unusable;
    }
    m_out << "saved " << path << std::endl;
    return Ok;
}

// The folder must exist beforehand; it is not created here.
CHostSession::Status CHostSession::Generate(const std::string& folder, std::string& error)
{
    if (!IsFolder(folder)) {
        error = "no output folder " + folder;
        return Unusable;
    }
    // The frame's count covers the whole session, so only the difference belongs to this action: 3
    // lines before and 5 after make 2 errors.
    const int errorsBefore = m_host.Frame().ErrorLineCount();
    {
        CStdoutTranscoder transcoder;
        m_api.Generate(HostWinPath(folder).c_str());
    }
    const int errors = m_host.Frame().ErrorLineCount() - errorsBefore;
    m_out << "generated into " << folder << ": " << errors << (errors == 1 ? " error" : " errors") << std::endl;
    return errors > 0 ? FoundErrors : Ok;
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
    // The plug-in's verdict decides the status; the number of error lines serves only the printed
    // message.
    return valid ? Ok : FoundErrors;
}

// Run has a request whose form ParseHostOptions accepted, but the parse is repeated here to get
// its parts, and a malformed one counts as not answered.
void CHostSession::GetParam(const std::string& asked)
{
    ParamQuery query;
    if (!ParseParamQuery(asked, query)) {
        m_out << asked << " not answered" << std::endl;
        return;
    }
    int number = 0;
    std::vector<char> text(kTextAnswerBuffer, '\0');
    // The request carries the address of the place for the answer as an integer: the text buffer
    // for ":s", otherwise the int. Both are locals that live past the call, and the flag in the
    // request tells the plug-in which one it got.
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
    // Ends the text inside the buffer even if the answer filled it to the last byte.
    text.back() = '\0';
    m_out << asked << " = ";
    if (query.text)
        m_out << Utf8(text.data());
    else
        m_out << number;
    m_out << std::endl;
}

// Prints what the frame holds now, not the history of announcements, so an object added and later
// removed does not appear.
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
    // A kind without objects still gets its line, with the count 0.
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

// Asks for the count first and then for the items by index from 0.
void CHostSession::MemUsage()
{
    std::vector<std::pair<std::string, int>> items;
    {
        CStdoutTranscoder transcoder;
        int count = 0;
        m_api.HandleMessage(HostCommand::GetMemUsageCount, 0, &count);
        for (int i = 0; i < count; ++i) {
            MemUsageInfo item{nullptr, 0};
            // An index the plug-in does not answer is skipped, so the printed number counts the
            // items received and may be lower than the count announced. The name is copied into
            // the list at once, and a null one becomes empty.
            if (m_api.HandleMessage(HostCommand::GetMemUsageItem, i, &item))
                items.emplace_back(item.name ? item.name : "", item.size);
        }
    }
    m_out << "memory usage: " << items.size() << (items.size() == 1 ? " item" : " items") << "\n";
    for (const auto& item : items)
        m_out << "  " << OrvCp932ToUtf8(item.first) << ": " << item.second << " bytes\n";
    m_out.flush();
}
