// The application object: the plug-in seen by the host (CVRTpCpuPlugin) and
// the host link seen by the rest of the plug-in (CVRTpApp).
#pragma once

#include "framework/DeviceInfo.h"
#include "framework/PluginBase.h"
#include "framework/VRTpApp.h"
#include "framework/gui/VRTpFormManager.h"
#include "util/FileVersion.h"

#include <string>
#include <vector>

// The views of the form list.
enum class FormKind { Core, Clock, PinConfig, Gpio, Uart, Ether, DspLog };

// One form of a BuildForms run, as it is given to the form manager.
struct FormSpec {
    FormKind kind;
    int index;            // FormContext index: the channel of UART and Ethernet forms, else 0
    CString name;         // from the string table; UART and Ethernet names carry the channel
    int image;
    int selectedImage;
    CWnd* view = nullptr; // the registered view; null when the kind has no view, creation failed
                          // or the view has been destroyed
};

class CORVTrlCpuLPC18 : public CVRTpCpuPlugin, public CVRTpApp {
public:
    // Creates the document and the plug-in description record.
    CORVTrlCpuLPC18();
    // Deletes the document and the description record; forgets the form
    // entries without destroying windows (Finish does that).
    ~CORVTrlCpuLPC18() override;

    // Keeps the host link and the chip selection, loads the satellite
    // resources for a language other than 1041, reads the version strings,
    // the plug-in description file (message 6004 when that fails) and the
    // chip description file (silently). Answers 0.
    int Start(const HostStartInfo* host, const ChipSelection* chip, const char* pluginFile) override;
    // Destroys the form windows and gives back the satellite module. The
    // object itself is deleted by its owner afterwards.
    void Finish() override;

    int GetInterfaceVersion() override;
    void GetInfo(PluginInfo* info) override;
    int GetIconId() override;
    int GetBitmapId() override;
    HICON LoadIcon() override;
    HBITMAP LoadBitmap() override;
    int HandleMessage(unsigned kind, int index, void* data) override;
    void ReservedEntry7(std::intptr_t value) override;
    int NewProject(const char* path) override;
    int OpenProject(const char* path) override;
    int ResetProject(std::intptr_t unused) override;
    int SaveProject(const char* path) override;
    int Generate(const char* outputDir) override;
    int ReservedEntry13(std::intptr_t value) override;
    bool Validate() override;
    bool ReservedEntry15(std::intptr_t value) override;
    int ReservedEntry16(std::intptr_t a, std::intptr_t b) override;

    // Loads the selected chip's description markup file into the document;
    // nothing when the chip is not listed.
    void LoadCurrentDescription();
    // Vendor, chip and target of the first CPU section of a project file;
    // the outputs keep their values when the file cannot be parsed.
    void ReadProjectChip(std::string& vendor, std::string& chip, const char* path, std::string& target);
    // The init-project of the selected chip and target; out unchanged when
    // either is not listed. Answers true.
    bool FindInitialProject(std::string& out) const;
    // The chip list's core when the selected chip is listed, else "".
    std::string GetCurrentCoreName() const;
    // Adds the forms of the current description, hidden, in the fixed order
    // core, clock, pin configuration, GPIO, one per UART, one per Ethernet
    // channel when the network stack is available, dispatch trace when the
    // chip counts timers; a form whose kind has no view, or whose view
    // cannot be created, is skipped. Forms of an earlier build stay.
    bool BuildForms();
    // The forms of the last BuildForms, in order, registered or not.
    const std::vector<FormSpec>& GetBuiltForms() const { return m_builtForms; }
    // Asks the network-stack plug-in for CFG_PYLO_AVAILABLE; true only for
    // the answer 1.
    bool IsNetStackAvailable();

    // The display name rule: chip, or chip + "(" + target + ")" unless the
    // target is exactly "-".
    static std::string MakeDisplayName(const std::string& chip, const std::string& target);

    const DeviceInfo& GetDeviceInfo() const { return m_deviceInfo; }
    CVRTpPluginFileCpu& GetPluginFile() { return static_cast<CVRTpPluginFileCpu&>(*m_pPluginFile); }
    GUI::CVRTpFormManager& GetFormManager() { return m_formManager; }
    const std::string& GetVendor() const { return m_strVendor; }
    const std::string& GetChipName() const { return m_strChip; }
    const std::string& GetTargetName() const { return m_strTarget; }
    HINSTANCE GetSatellite() const { return m_hSatellite; }

private:
    HINSTANCE m_hSatellite = nullptr;
    GUI::CVRTpFormManager m_formManager;
    const char* m_pszDisplayName = "";
    const char* m_pszProductName = "";
    const char* m_pszFileVersion = "";
    const char* m_pszFileDescription = "";
    const char* m_pszLegalNotice = "";
    CKVXFileVersion m_version;
    std::string m_strVendor;
    std::string m_strChip;
    std::string m_strTarget;
    std::string m_strDisplayName;
    DeviceInfo m_deviceInfo;
    std::vector<FormSpec> m_builtForms;
};

// The single application object while the plug-in is started, else null.
extern CORVTrlCpuLPC18* thePlugin;

// The plug-in's fixed identifier, the last field of PluginInfo.
extern const CString PluginGuid;
