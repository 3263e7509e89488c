/*
 * Carries out the plug-in's side of the API: it starts and finishes the module, runs the project
 * roads, builds the forms and answers the host's messages. Start stores the chip selection and
 * reads the description record and the device information, which the later calls depend on. Each
 * road then resets the document, loads the description of the selected chip and rebuilds the forms
 * from the resulting settings; opening a project first takes the chip selection from the file.
 * HandleMessage serves the host from the form manager and the document, while saving, generating
 * and validating are passed on to the document.
 */
#include "lpc18/app/ORVTrlCpuLPC18.h"

#include "framework/LogToHost.h"
#include "framework/ModuleResource.h"
#include "framework/PluginModule.h"
#include "framework/gui/VRTpFormView.h"
#include "lpc18/document/Lpc18Document.h"
#include "lpc18/document/Lpc18ProjectFile.h"
#include "lpc18/views/Cm3CoreView.h"
#include "lpc18/views/ClockView.h"
#include "lpc18/views/DspLogView.h"
#include "lpc18/views/EtherView.h"
#include "lpc18/views/GPIOView.h"
#include "lpc18/views/PinCfgView.h"
#include "lpc18/views/UartView.h"
#include "resources/ResourceIds.h"
#include "util/Paths.h"
#include "util/XmlReader.h"

#include <cstring>

namespace {

// For this language Start looks for no satellite library.
constexpr LANGID kBuiltInLanguage = 1041;
constexpr int kInterfaceVersion = 110;
// CopyBounded writes at most 254 characters and a terminator for this count, so the buffer behind
// FormInfo::name must hold at least 255 bytes.
constexpr int kFormNameBuffer = 255;

// The view class of each kind of form; a kind without an entry has no view
// yet and is not registered.
struct FormView {
    FormKind kind;
    CRuntimeClass* viewClass;
};
// The order here does not matter for the host; the order of the forms is that of the add calls in
// BuildForms.
const FormView kFormViews[] = {
    {FormKind::Core, RUNTIME_CLASS(CCm3CoreView)},
    {FormKind::Clock, RUNTIME_CLASS(CClockView)},
    {FormKind::PinConfig, RUNTIME_CLASS(CPinCfgView)},
    {FormKind::Gpio, RUNTIME_CLASS(CGPIOView)},
    {FormKind::Uart, RUNTIME_CLASS(CUartView)},
    {FormKind::Ether, RUNTIME_CLASS(CEtherView)},
    {FormKind::DspLog, RUNTIME_CLASS(CDspLogView)},
};

CRuntimeClass* ViewClassOf(FormKind kind)
{
    for (const FormView& entry : kFormViews) {
        if (entry.kind == kind)
            return entry.viewClass;
    }
    return nullptr;
}

std::string Text(const char* text)
{
    // A std::string must not be built from a null pointer, so a missing text becomes an empty one.
    return text ? text : "";
}

// Copies at most count - 1 characters of source and a terminator into
// buffer; nothing when count is not positive.
void CopyBounded(char* buffer, const char* source, int count)
{
    if (!buffer || count <= 0)
        return;
    // With count 5, "Clock0" is cut to min(6, 4) = 4 characters, "Cloc", and the terminator takes
    // the fifth byte. source must not be null.
    const std::size_t length = std::min<std::size_t>(std::strlen(source), static_cast<std::size_t>(count - 1));
    std::memcpy(buffer, source, length);
    buffer[length] = '\0';
}

} // namespace

CORVTrlCpuLPC18::CORVTrlCpuLPC18()
{
    m_pDocument = std::make_unique<CLpc18Document>();
    m_pPluginFile = std::make_unique<CVRTpPluginFileCpu>();
    // A destroyed view leaves the forms of the last build too.
    m_formManager.SetRemovalHandler([this](CWnd* view) {
        // The entry stays in the list and only its pointer is cleared, so no pointer to a
        // destroyed view is left behind.
        for (FormSpec& form : m_builtForms) {
            if (form.view == view)
                form.view = nullptr;
        }
    });
}

CORVTrlCpuLPC18::~CORVTrlCpuLPC18()
{
    // The handler works on m_builtForms through this object, so it is taken off before the members
    // go and a view destroyed later cannot call it.
    m_formManager.SetRemovalHandler(nullptr);
    // The document and the description record go first, then the members.
    m_pDocument.reset();
    m_pPluginFile.reset();
}

std::string CORVTrlCpuLPC18::MakeDisplayName(const std::string& chip, const std::string& target)
{
    // Chip "A" with target "-" is shown as "A", and with target "T" as "A(T)".
    return target == "-" ? chip : chip + "(" + target + ")";
}

int CORVTrlCpuLPC18::Start(const HostStartInfo* host, const ChipSelection* chip, const char* pluginFile)
{
    // A null record leaves the values of an earlier start as they were.
    if (host) {
        m_wLanguage = host->language;
        m_pMainWnd = host->frame;
        m_strOrvRoot = Text(host->orvRoot);
        m_strCfgDir = Text(host->cfgDir);
    }
    if (chip) {
        m_strVendor = Text(chip->vendor);
        m_strChip = Text(chip->chip);
        m_strTarget = Text(chip->target);
    }
    m_strDisplayName = MakeDisplayName(m_strChip, m_strTarget);

    if (m_wLanguage != kBuiltInLanguage) {
        // A satellite of an earlier start is kept when none loads now, and
        // given back when a new one replaces it.
        if (HINSTANCE satellite = LoadSatelliteResources(m_wLanguage)) {
            if (m_hSatellite)
                AfxFreeLibrary(m_hSatellite);
            m_hSatellite = satellite;
        }
    }
    // CDynLinkLibrary copies the handles out of PluginExtensionModule when it is constructed, so
    // the satellite has to be entered before that.
    if (m_hSatellite) {
        PluginExtensionModule.hModule = m_hSatellite;
        PluginExtensionModule.hResource = m_hSatellite;
    }
    new CDynLinkLibrary(PluginExtensionModule); // owned by the module state

    m_version = CKVXFileVersion::Read(GetPluginFilePath().c_str());
    // These pointers refer to the text inside m_version and m_strDisplayName. Whenever one of
    // those strings changes, its pointer has to be taken again, as OpenProject does for the
    // display name.
    m_pszDisplayName = m_strDisplayName.c_str();
    m_pszProductName = m_version.ProductName.c_str();
    m_pszFileVersion = m_version.FileVersion.c_str();
    m_pszFileDescription = m_version.FileDescription.c_str();
    m_pszLegalNotice = m_version.LegalCopyright.c_str();

    std::string error;
    // A description record that cannot be loaded is shown to the user with its path and the
    // reason; the start goes on.
    if (!m_pPluginFile->Load(pluginFile, error)) {
        CVRTpModuleResource resource;
        CString format;
        format.LoadString(IDS_FILE_ERROR);
        resource.Restore();
        CString message;
        message.Format(format, m_pPluginFile->m_strPath.c_str(), error.c_str());
        AfxMessageBox(message, MB_ICONEXCLAMATION);
    }

    std::string chipError;
    // The path of the chip file comes from the description record, so this must follow its
    // loading. m_deviceInfo is what the chip lookups of the roads search.
    ReadDeviceInfo(chipError, GetPluginFile().m_strChipFile.c_str(), &m_deviceInfo);
    return 0;
}

void CORVTrlCpuLPC18::Finish()
{
    // The forms go first, while the satellite is still loaded. The handles are then set back to
    // the plug-in's own module before the library is freed, so they do not refer to an unloaded
    // one.
    m_formManager.DestroyAllForms();
    if (m_hSatellite) {
        PluginExtensionModule.hModule = g_hPluginInstance;
        PluginExtensionModule.hResource = g_hPluginInstance;
        AfxFreeLibrary(m_hSatellite);
        m_hSatellite = nullptr;
    }
}

int CORVTrlCpuLPC18::GetInterfaceVersion()
{
    return kInterfaceVersion;
}

void CORVTrlCpuLPC18::GetInfo(PluginInfo* info)
{
    if (!info)
        return;
    info->displayName = m_pszDisplayName;
    info->productName = m_pszProductName;
    info->fileVersion = m_pszFileVersion;
    info->fileDescription = m_pszFileDescription;
    info->legalNotice = m_pszLegalNotice;
    info->guid = PluginGuid;
}

int CORVTrlCpuLPC18::GetIconId()
{
    return IDI_PLUGIN;
}

int CORVTrlCpuLPC18::GetBitmapId()
{
    return IDB_FORM_IMAGES;
}

HICON CORVTrlCpuLPC18::LoadIcon()
{
    CVRTpStaticModuleResource resource;
    // The icon comes from the plug-in's own module, not the satellite, in the small icon size of
    // the system. It is loaded without LR_SHARED, so the receiver has to release it with
    // DestroyIcon.
    return static_cast<HICON>(::LoadImageA(g_hPluginInstance, MAKEINTRESOURCE(IDI_PLUGIN), IMAGE_ICON,
                                           ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON),
                                           LR_DEFAULTCOLOR));
}

HBITMAP CORVTrlCpuLPC18::LoadBitmap()
{
    CVRTpStaticModuleResource resource;
    // The receiver owns the bitmap and has to release it with DeleteObject.
    return ::LoadBitmapA(g_hPluginInstance, MAKEINTRESOURCE(IDB_FORM_IMAGES));
}

int CORVTrlCpuLPC18::HandleMessage(unsigned kind, int index, void* data)
{
    // What index and data mean depends on kind: index may be a plug-in number, a buffer size or a
    // form position. An unknown kind is answered with 0.
    switch (kind) {
    case HostCommand::GetParam: {
        const ParamRequest* request = static_cast<const ParamRequest*>(data);
        // index names the plug-in the request is meant for; a request for another one is refused.
        if (index != PluginCpu || !request)
            return 0;
        return m_pDocument->GetParam(request->name, request->type, request->index, request->mode,
                                     request->value, request->sender);
    }
    case HostCommand::GetInitialProject: {
        std::string initProject;
        FindInitialProject(initProject);
        // The text decides, not the answer of FindInitialProject, which is true even when nothing
        // was found.
        if (initProject.empty())
            return 0;
        const std::string path = GetPluginFolder() + "\\" + initProject;
        // index is the size of the host's buffer. One byte more than needed is held back: size 10
        // gives count 9, that is at most 8 characters and a terminator. With size 0 or 1 nothing
        // is copied, and the answer still tells that a project exists.
        if (index > 1)
            CopyBounded(static_cast<char*>(data), path.c_str(), index - 1);
        return 1;
    }
    case HostCommand::RouteFormCommand: {
        CWnd* view = m_formManager.GetForm(static_cast<unsigned>(index));
        const FormCommand* command = static_cast<const FormCommand*>(data);
        if (!view || index < 0 || !command)
            return 0;
        // The view's message map decides; the answer is nonzero when a handler took the command.
        return view->OnCmdMsg(command->id, command->code, command->extra, command->handlerInfo);
    }
    case HostCommand::GetFormCount:
        if (data)
            *static_cast<int*>(data) = static_cast<int>(m_formManager.GetEntries().size());
        return 1;
    case HostCommand::GetFormInfo: {
        FormInfo* info = static_cast<FormInfo*>(data);
        const auto& forms = m_formManager.GetEntries();
        if (index < 0 || static_cast<std::size_t>(index) >= forms.size() || !info)
            return 0;
        const FormEntry& entry = forms[static_cast<std::size_t>(index)];
        // An entry without a view is still answered, with a null window.
        info->window = entry.view ? entry.view->GetSafeHwnd() : nullptr;
        CopyBounded(info->name, entry.name, kFormNameBuffer);
        info->image = entry.image;
        info->selectedImage = entry.selectedImage;
        info->reserved = entry.reserved;
        return 1;
    }
    case HostCommand::ShowForm:
        if (index >= 0)
            m_formManager.ShowForm(static_cast<unsigned>(index));
        return 1;
    case HostCommand::GetMemUsageCount: {
        CLpc18Document* document = dynamic_cast<CLpc18Document*>(m_pDocument.get());
        int count = 0;
        if (document) {
            // The list is brought up to date only here. GetMemUsageItem reads it as it stands, so
            // the host has to ask for the count first.
            document->UpdateMemUsage();
            count = static_cast<int>(document->GetMemUsageList().items.size());
        }
        if (data)
            *static_cast<int*>(data) = count;
        return 1;
    }
    case HostCommand::GetMemUsageItem: {
        const CLpc18Document* document = dynamic_cast<const CLpc18Document*>(m_pDocument.get());
        MemUsageInfo* info = static_cast<MemUsageInfo*>(data);
        if (!document || !info || index < 0)
            return 0;
        const auto& items = document->GetMemUsageList().items;
        if (static_cast<std::size_t>(index) >= items.size())
            return 0;
        // The name is not copied but points into the document's list, so it should be used before
        // the count is asked for again.
        info->name = items[static_cast<std::size_t>(index)].name.c_str();
        info->size = items[static_cast<std::size_t>(index)].size;
        return 1;
    }
    case HostCommand::StoreCurrentForm: {
        CWnd* view = m_formManager.GetCurrentForm();
        // A form whose window is gone or disabled stores nothing; the ui script reports the 0 as
        // an error.
        if (!view || !::IsWindow(view->GetSafeHwnd()) || !::IsWindowEnabled(view->GetSafeHwnd()))
            return 0;
        // A form last loaded on an earlier road holds that road's values
        // and lists; it stores into no other project.
        GUI::CVRTpFormView* form = dynamic_cast<GUI::CVRTpFormView*>(view);
        if (!form || !form->IsLoadedOnCurrentDescription())
            return 0;
        form->StoreToConfigs();
        return 1;
    }
    default:
        return 0;
    }
}

void CORVTrlCpuLPC18::ReservedEntry7(std::intptr_t /*value*/)
{
}

int CORVTrlCpuLPC18::NewProject(const char* path)
{
    // The order matters: the description is loaded for the current chip before the file is opened,
    // and the forms come last because their number is read from the settings.
    m_pDocument->Reset();
    LoadCurrentDescription();
    if (path)
        m_pDocument->Open(path);
    BuildForms();
    return 0;
}

int CORVTrlCpuLPC18::OpenProject(const char* path)
{
    m_pDocument->Reset();
    // If the file cannot be read, the earlier chip selection stays and its description is loaded
    // instead.
    ReadProjectChip(m_strVendor, m_strChip, path, m_strTarget);
    m_strDisplayName = MakeDisplayName(m_strChip, m_strTarget);
    // The string was just assigned anew, so the pointer taken in Start may no longer be valid.
    m_pszDisplayName = m_strDisplayName.c_str();
    LoadCurrentDescription();
    m_pDocument->Open(path ? path : "");
    BuildForms();
    return 0;
}

int CORVTrlCpuLPC18::ResetProject(std::intptr_t /*unused*/)
{
    m_pDocument->Reset();
    LoadCurrentDescription();
    BuildForms();
    return 0;
}

int CORVTrlCpuLPC18::SaveProject(const char* path)
{
    // Here 1 means success, unlike the project roads, which answer 0 in every case.
    return m_pDocument->Save(path ? path : "") ? 1 : 0;
}

int CORVTrlCpuLPC18::Generate(const char* outputDir)
{
    // The answer below is 0 whatever happens; what the document has to report goes to the host
    // through LogToHost.
    m_pDocument->Generate(outputDir, LogToHost);
    return 0;
}

int CORVTrlCpuLPC18::ReservedEntry13(std::intptr_t value)
{
    m_pDocument->ReservedOp2(value, LogToHost);
    return 0;
}

bool CORVTrlCpuLPC18::Validate()
{
    return m_pDocument->Validate(LogToHost);
}

bool CORVTrlCpuLPC18::ReservedEntry15(std::intptr_t value)
{
    return m_pDocument->ReservedOp3(value, LogToHost);
}

int CORVTrlCpuLPC18::ReservedEntry16(std::intptr_t a, std::intptr_t b)
{
    if (CLpc18Document* document = dynamic_cast<CLpc18Document*>(m_pDocument.get()))
        document->ReservedOp4(a, b, LogToHost);
    return 0;
}

void CORVTrlCpuLPC18::LoadCurrentDescription()
{
    const auto chip = m_deviceInfo.FindChip(m_strChip);
    // For an unknown chip nothing is loaded and the document stays as Reset left it; the road
    // still goes on to build the forms.
    if (chip == m_deviceInfo.chips.end())
        return;
    // The description file is looked for next to the chip file: "C:\x\chips.xml" and "a.xml" give
    // "C:\x\a.xml".
    const std::string path = GetParentPath(GetPluginFile().m_strChipFile) + "\\" + chip->wemel_file;
    m_pDocument->LoadDescription(path.c_str());
}

void CORVTrlCpuLPC18::ReadProjectChip(std::string& vendor, std::string& chip, const char* path,
                                      std::string& target)
{
    CKVXXmlReader reader(path ? path : "");
    std::string error;
    // All three values stay untouched when the file cannot be read; otherwise they are replaced
    // together, so that they come from the same project.
    if (!reader.Read(&error))
        return;
    const ProjectChipIdentity identity = ReadProjectChipIdentity(reader);
    vendor = identity.vendor;
    chip = identity.name;
    target = identity.target;
}

bool CORVTrlCpuLPC18::FindInitialProject(std::string& out) const
{
    const auto chip = m_deviceInfo.FindChip(m_strChip);
    // out is left alone when the chip or its target is unknown, so the caller should pass an empty
    // string and test it.
    if (chip == m_deviceInfo.chips.end())
        return true;
    const auto target = chip->FindTarget(m_strTarget);
    if (target != chip->targets.end())
        out = target->initProject;
    return true;
}

std::string CORVTrlCpuLPC18::GetCurrentCoreName() const
{
    return m_deviceInfo.FindChip(m_strChip) != m_deviceInfo.chips.end() ? m_deviceInfo.core : std::string();
}

bool CORVTrlCpuLPC18::BuildForms()
{
    m_formManager.SetFrameWnd(dynamic_cast<CFrameWnd*>(m_pMainWnd));
    // If the settings are of another type, the pointer is null and the counts become 0; the four
    // fixed forms are added all the same.
    const CLpc18Settings* settings = dynamic_cast<const CLpc18Settings*>(m_pDocument->GetSettings());
    auto count = [settings](const char* name) { return settings ? settings->GetPeriphCount(name) : 0; };
    const int uartCount = settings ? settings->GetChannelCount("uart") : 0;
    const int etherCount = settings ? settings->GetChannelCount("ether") : 0;
    const bool netStack = IsNetStackAvailable();

    CVRTpStaticModuleResource resource;
    m_builtForms.clear();
    auto add = [this](FormKind kind, int index, UINT nameId, int image, bool numbered) {
        CString text;
        text.LoadString(nameId);
        FormSpec form{kind, index, text, image, image};
        // Numbers start at 0, so the first channel of a form named "X" becomes "X0".
        if (numbered)
            form.name.Format("%s%d", static_cast<const char*>(text), index);
        // A kind without a view class is still recorded in m_builtForms, but the form manager gets
        // no entry for it.
        if (CRuntimeClass* viewClass = ViewClassOf(kind)) {
            // The view keeps what it needs of the context in AttachContext.
            FormContext context{m_pDocument.get(), index};
            form.view = m_formManager.AddForm(&context, form.name, viewClass, form.image, form.selectedImage);
        }
        m_builtForms.push_back(form);
    };
    try {
        // The order of these calls is the order of the forms in m_builtForms. With two UART
        // channels their forms come after the four fixed ones, at positions 4 and 5.
        add(FormKind::Core, 0, IDS_FORM_CORE, 0, false);
        add(FormKind::Clock, 0, IDS_FORM_CLOCK, 1, false);
        add(FormKind::PinConfig, 0, IDS_FORM_PINCFG, 3, false);
        add(FormKind::Gpio, 0, IDS_FORM_GPIO, 3, false);
        for (int i = 0; i < uartCount; ++i)
            add(FormKind::Uart, i, IDS_FORM_UART, 2, true);
        // Ethernet channels get forms only if the network stack plug-in has answered that it is
        // available.
        if (netStack) {
            for (int i = 0; i < etherCount; ++i)
                add(FormKind::Ether, i, IDS_FORM_ETHER, 5, true);
        }
        if (count("tmr") > 0)
            add(FormKind::DspLog, 0, IDS_FORM_DSPLOG, 8, false);
    } catch (CException* exception) {
        // MFC exceptions are caught by pointer and have to be released with Delete. Forms added
        // before the failure stay.
        exception->ReportError();
        exception->Delete();
        return false;
    }
    return true;
}

bool CORVTrlCpuLPC18::IsNetStackAvailable()
{
    int answer = 0;
    // The address of answer travels as an integer in the request, and the receiver writes the
    // result through it. Both variables live on this stack frame, so the reply has to be written
    // before SendHostMessage returns.
    ParamRequest request{"CFG_PYLO_AVAILABLE", 0, 0, 0, reinterpret_cast<std::intptr_t>(&answer), nullptr};
    SendHostMessage(HostMessage::RequestParameter, PluginNetStack, reinterpret_cast<LPARAM>(&request));
    // Without a reply answer keeps its 0, which counts as not available; only exactly 1 is a yes.
    return answer == 1;
}
