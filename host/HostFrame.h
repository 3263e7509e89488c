// The host double's frame window: receives every HostMessage of the plug-in,
// records it and answers requests to other plug-ins from configured values.
#pragma once

#include "platform/mfc/Afx.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kernel { class CVRTKernelObjBase; }

// One log line as sent (text in code page 932).
struct HostLogLine {
    int severity;
    std::string text;
};

// One kernel-object announcement. copy is the host's own copy of the object
// (null for a kind the host does not know).
struct HostKernelEvent {
    bool added;
    unsigned kind;
    std::shared_ptr<const Kernel::CVRTKernelObjBase> copy;
};

// One parameter request sent to the host (RequestParameter or
// ForwardRequest).
struct HostParamRequest {
    UINT message;
    unsigned pluginKind;      // wParam
    std::string name;
    std::string subName;      // ForwardRequest only
    int type;
    int index;
    int mode;
    std::intptr_t setValue;   // the value of a set request
    bool answered;
};

class CHostFrame : public CFrameWnd {
public:
    CHostFrame();
    ~CHostFrame() override;

    // Creates the frame window; false when the platform refused.
    bool CreateFrame();

    // Values the host answers get requests of plug-in kind pluginKind with.
    void SetIntParam(unsigned pluginKind, const std::string& name, int value);
    void SetStringParam(unsigned pluginKind, const std::string& name, const std::string& value);

    // Called for every log line as it arrives.
    std::function<void(const HostLogLine&)> onLogLine;
    // Called for every kernel-object announcement as it arrives.
    std::function<void(const HostKernelEvent&)> onKernelEvent;

    const std::vector<HostLogLine>& LogLines() const { return m_logLines; }
    const std::vector<HostKernelEvent>& KernelEvents() const { return m_kernelEvents; }
    const std::vector<HostParamRequest>& ParamRequests() const { return m_paramRequests; }
    // The objects of a kind the host holds now, one per kernel id (objname,
    // else name), in the order first added: an add of an object already held
    // replaces the held copy (the plug-in announces an object again on every
    // load of its form), a remove drops it.
    std::vector<std::shared_ptr<const Kernel::CVRTKernelObjBase>> HeldObjects(unsigned kind) const;
    int ErrorLineCount() const;
    void ClearRecords();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnLogLine(LPARAM lParam);
    LRESULT OnKernelObject(bool added, WPARAM kind, LPARAM lParam);
    LRESULT OnRequestParameter(WPARAM pluginKind, LPARAM lParam);
    LRESULT OnForwardRequest(WPARAM pluginKind, LPARAM lParam);

    typedef std::pair<unsigned, std::string> ParamKey;
    std::map<ParamKey, int> m_intParams;
    std::map<ParamKey, std::string> m_stringParams;

    std::vector<HostLogLine> m_logLines;
    std::vector<HostKernelEvent> m_kernelEvents;
    std::vector<HostParamRequest> m_paramRequests;
};
