// The abstract project document the application object, the views and the
// script engine work through.
#pragma once

#include <cstdint>
#include <string>

#include "script/ScriptDocument.h"

struct LogRecord;
struct ParamRequestEx;
class CVRTpApp;
class CVRTConfigs;
namespace WEMEL { class CVRTWemelSettings; }

// Receives one log line; the record is valid during the call only.
typedef void (*LogCallback)(const LogRecord* record);

class CVRTpDocument {
public:
    CVRTpDocument() = default;
    virtual ~CVRTpDocument() = default;

    virtual CVRTConfigs* GetConfigs() = 0;
    virtual WEMEL::CVRTWemelSettings* GetSettings() = 0;
    virtual void ReservedOp1() = 0;
    virtual void Reset() = 0;
    virtual bool Open(const char* path) = 0;
    virtual bool Save(const char* path) = 0;
    virtual bool LoadDescription(const char* path) = 0;
    virtual int Generate(const char* outputDir, LogCallback log) = 0;
    virtual int ReservedOp2(std::intptr_t value, LogCallback log) = 0;
    virtual bool ReservedOp3(std::intptr_t value, LogCallback log) = 0;
    virtual bool Validate(LogCallback log) = 0;
    // Non-zero when answered; a get writes its answer through value.
    virtual int GetParam(const char* name, int type, int index, int mode,
                         std::intptr_t value, CVRTpApp* sender) = 0;
    virtual int HandleRequest(ParamRequestEx* request) = 0;

    // Advances every time the description is rebuilt (emptied or loaded
    // again). A form compares it with the one it last applied: controls
    // filled from an earlier description are filled again.
    unsigned GetDescriptionGeneration() const { return m_nDescriptionGeneration; }

    bool m_bModified = false;
    std::string m_strPath;

protected:
    // A document calls it whenever it empties or loads its description.
    void AdvanceDescriptionGeneration() { ++m_nDescriptionGeneration; }

private:
    unsigned m_nDescriptionGeneration = 0;
};

// The document as the scripts' query target: gets without a sender.
inline ScriptParamQuery ScriptQueriesOf(CVRTpDocument& document)
{
    return [&document](const char* name, int type, int index, std::intptr_t value) {
        return document.GetParam(name, type, index, 0, value, nullptr);
    };
}
