// The project document of the LPC18 plug-in.
#pragma once

#include "framework/VRTpDocument.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"
#include "lpc18/document/MemUsageList.h"

#include <cstdint>
#include <string>
#include <vector>

class CLpc18Document : public CVRTpDocument {
public:
    CLpc18Document();
    ~CLpc18Document() override;

    CLpc18Document(const CLpc18Document&) = delete;
    CLpc18Document& operator=(const CLpc18Document&) = delete;

    // ---- the document interface
    CVRTConfigs* GetConfigs() override;
    WEMEL::CVRTWemelSettings* GetSettings() override;
    void ReservedOp1() override;
    void Reset() override;
    bool Open(const char* path) override;
    // By the extension: exactly "tqp" saves the project file, exactly "xml"
    // also copies the style sheet; anything else answers false.
    bool Save(const char* path) override;
    bool LoadDescription(const char* path) override;
    int Generate(const char* outputDir, LogCallback log) override;
    int ReservedOp2(std::intptr_t value, LogCallback log) override;
    bool ReservedOp3(std::intptr_t value, LogCallback log) override;
    bool Validate(LogCallback log) override;
    int GetParam(const char* name, int type, int index, int mode, std::intptr_t value,
                 CVRTpApp* sender) override;
    int HandleRequest(ParamRequestEx* request) override;

    // ---- added by the LPC18 document
    virtual int ReservedOp4(std::intptr_t a, std::intptr_t b, LogCallback log);
    // Parameter groups: 1 when the name is theirs and the answer was written.
    virtual int GetCoreParam(const char* name, int type, int index, int mode, std::intptr_t value);
    virtual int GetClockParam(const char* name, int type, int index, int mode, std::intptr_t value);
    virtual int GetUartParam(const char* name, int type, int index, int mode, std::intptr_t value);
    virtual int GetPinParam(const char* name, int type, int index, int mode, std::intptr_t value);
    virtual int GetGpioParam(const char* name, int type, int index, int mode, std::intptr_t value);
    virtual int GetEtherParam(const char* name, int type, int index, int mode, std::intptr_t value);
    virtual int GetDspLogParam(const char* name, int type, int index, int mode, std::intptr_t value);
    virtual int HandlePeriphRequest(ParamRequestEx* request, const char* subName);
    virtual int HandleNetStackRequest(ParamRequestEx* request, const char* subName);
    // Generation: runs the scripts of list in one script engine, or copies
    // the files of list into outputDir when they are newer there; one log
    // line per file, and an error line after a failure. True when no entry
    // failed.
    bool RunScriptFiles(LogCallback log, const std::vector<std::string>& list, const char* outputDir);
    bool CopyListedFiles(LogCallback log, const std::vector<std::string>& list, const char* outputDir);
    // Copies source to destination with its times unless the destination's
    // modification time is not earlier; false with the source path in error
    // when the source cannot be read, or with the copy's error text.
    static bool CopyIfNewer(const char* source, const char* destination, std::string& error);
    // Recomputes the memory-usage list read by the host.
    virtual void UpdateMemUsage();
    virtual bool SaveProjectFile(const char* path);
    virtual bool SaveXml(const char* path);

    // Appends the clock-tree messages of Validate to messages.
    void ValidateClock(std::vector<std::string>& messages);

    // Kernel objects of the drivers, announced to or withdrawn from the host.
    void RegisterUartObjects(int index, bool add);
    void RegisterEtherObjects(int channel, bool add);
    void RegisterDspLogTimer(int timer, bool use);
    // Sends the network buffers of the used Ethernet channels; the host's result.
    std::intptr_t UpdateNetBufCount();

    const CVRTMemUsageList& GetMemUsageList() const { return m_memUsage; }
    CLpc18Settings& Settings() { return m_settings; }
    CLpc18Configs& Configs() { return m_configs; }

private:
    // Destroys every item and gives back the storage; the list is empty.
    void DestroyMemUsageList();

    // Destroyed in reverse order: values, description, memory-usage items.
    CVRTMemUsageList m_memUsage;
    CLpc18Settings m_settings;
    CLpc18Configs m_configs;
};

// True only when both are set and the same host link: a request this
// plug-in forwarded has come back to it.
bool IsOwnRequest(const CVRTpApp* sender, const CVRTpApp* own);
