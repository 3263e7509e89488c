/*
 * Receives the plug-in's window messages, keeps a record of them and answers get requests from
 * values configured beforehand. WindowProc picks the handler by message code, and the handler
 * reads the structure behind lParam and stores its own copies, because the records outlive the
 * message. Log lines and kernel-object announcements also go to an optional callback once they are
 * stored. HeldObjects and ErrorLineCount work out their results from the records on each call, so
 * ClearRecords resets them too, while the configured answers stay.
 */
#include "host/HostFrame.h"

#include "framework/PluginApi.h"
#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTEventFlag.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTMailbox.h"
#include "model/kernel/VRTNonKnlIsr.h"
#include "model/kernel/VRTSemaphore.h"
#include "model/kernel/VRTTask.h"

#include <algorithm>
#include <cstring>

namespace {

// Answers of string requests fit the plug-in's buffer of 256 bytes.
constexpr std::size_t kStringAnswerBuffer = 256;

// The cast is unchecked, so object must really point to a T. The shared pointer keeps T's own
// deleter behind the base type, and the copy is a full T that a later dynamic_cast can recognise.
template <class T>
std::shared_ptr<const Kernel::CVRTKernelObjBase> CopyAs(const void* object)
{
    return std::make_shared<T>(*static_cast<const T*>(object));
}

// The host's own copy of an announced object, by its kind.
std::shared_ptr<const Kernel::CVRTKernelObjBase> CopyKernelObject(unsigned kind, const void* object)
{
    // An announcement without an object is still recorded by OnKernelObject, with an empty copy
    // that HeldObjects skips.
    if (!object)
        return nullptr;
    using namespace Kernel::Tersa;
    switch (kind) {
    case KernelObjTask:
        return CopyAs<CVRTTask>(object);
    case KernelObjSemaphore:
        return CopyAs<CVRTSemaphore>(object);
    case KernelObjEventFlag:
        return CopyAs<CVRTEventFlag>(object);
    case KernelObjMailbox:
        return CopyAs<CVRTMailbox>(object);
    case KernelObjIsr:
        return CopyAs<CVRTIsr>(object);
    case KernelObjNonKnlIsr:
        return CopyAs<CVRTNonKnlIsr>(object);
    default:
        return nullptr;
    }
}

} // namespace

CHostFrame::CHostFrame() = default;

CHostFrame::~CHostFrame()
{
    // The handle is null when CreateFrame was not called or failed, and then there is no window to
    // destroy.
    if (m_hWnd)
        DestroyWindow();
}

bool CHostFrame::CreateFrame()
{
    return Create(nullptr, "orvhost") != FALSE;
}

void CHostFrame::SetIntParam(unsigned pluginKind, const std::string& name, int value)
{
    // The key joins kind and name, so two plug-ins can have different values under one name;
    // setting the same pair again replaces the value. Integers and strings live in separate maps,
    // and the type of a request decides which one is searched.
    m_intParams[ParamKey(pluginKind, name)] = value;
}

void CHostFrame::SetStringParam(unsigned pluginKind, const std::string& name, const std::string& value)
{
    m_stringParams[ParamKey(pluginKind, name)] = value;
}

LRESULT CHostFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case HostMessage::LogLine:
        return OnLogLine(lParam);
    case HostMessage::AddKernelObject:
        return OnKernelObject(true, wParam, lParam);
    case HostMessage::RemoveKernelObject:
        return OnKernelObject(false, wParam, lParam);
    case HostMessage::RequestParameter:
        return OnRequestParameter(wParam, lParam);
    case HostMessage::ForwardRequest:
        return OnForwardRequest(wParam, lParam);
    default:
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT CHostFrame::OnLogLine(LPARAM lParam)
{
    const LogRecord* record = reinterpret_cast<const LogRecord*>(lParam);
    if (!record)
        return 0;
    // The text is copied into a string, with null becoming empty, so the stored line does not
    // depend on the sender's record.
    HostLogLine line{record->severity, record->text ? record->text : ""};
    m_logLines.push_back(line);
    if (onLogLine)
        onLogLine(line);
    return 1;
}

LRESULT CHostFrame::OnKernelObject(bool added, WPARAM kind, LPARAM lParam)
{
    const unsigned objectKind = static_cast<unsigned>(kind);
    // An announcement of an unknown kind is recorded as well, so KernelEvents shows it even though
    // it has no copy.
    m_kernelEvents.push_back(
        HostKernelEvent{added, objectKind, CopyKernelObject(objectKind, reinterpret_cast<const void*>(lParam))});
    // The callback gets a reference into m_kernelEvents, which is valid only until that vector
    // grows or is cleared.
    if (onKernelEvent)
        onKernelEvent(m_kernelEvents.back());
    return 1;
}

LRESULT CHostFrame::OnRequestParameter(WPARAM pluginKind, LPARAM lParam)
{
    const ParamRequest* request = reinterpret_cast<const ParamRequest*>(lParam);
    if (!request)
        return 0;
    const unsigned kind = static_cast<unsigned>(pluginKind);
    const std::string name = request->name ? request->name : "";
    HostParamRequest record{HostMessage::RequestParameter, kind, name, std::string(), request->type,
                            request->index, request->mode, 0, false};
    // Mode 1 is a set request, where value is the number itself. In other modes value is the
    // address the answer is written to, so it must not be kept as a number. A set is recorded and
    // confirmed but does not change the configured answers.
    if (request->mode == 1) {
        record.setValue = request->value;
        record.answered = true;
    } else if (request->value) {
        const ParamKey key(kind, name);
        if (request->type == 0) {
            // Without a configured value the caller's variable stays untouched and the request
            // counts as unanswered.
            const auto it = m_intParams.find(key);
            if (it != m_intParams.end()) {
                *reinterpret_cast<int*>(request->value) = it->second;
                record.answered = true;
            }
        } else if (request->type == 1) {
            const auto it = m_stringParams.find(key);
            if (it != m_stringParams.end()) {
                char* buffer = reinterpret_cast<char*>(request->value);
                // One byte is kept for the terminator: a value of 300 bytes is cut to 255, and the
                // zero goes to index 255, the last of the buffer.
                const std::size_t length = std::min(it->second.size(), kStringAnswerBuffer - 1);
                std::memcpy(buffer, it->second.data(), length);
                buffer[length] = '\0';
                record.answered = true;
            }
        }
    }
    // Unanswered requests are recorded too, with answered false.
    m_paramRequests.push_back(record);
    return record.answered ? 1 : 0;
}

LRESULT CHostFrame::OnForwardRequest(WPARAM pluginKind, LPARAM lParam)
{
    const ParamRequestEx* request = reinterpret_cast<const ParamRequestEx*>(lParam);
    if (!request)
        return 0;
    // Forwarded requests are only recorded, never answered. The value is kept for mode 1 alone and
    // is 0 otherwise.
    m_paramRequests.push_back(HostParamRequest{HostMessage::ForwardRequest, static_cast<unsigned>(pluginKind),
                                               request->name ? request->name : "",
                                               request->subName ? request->subName : "", request->type,
                                               request->index, request->mode,
                                               request->mode == 1 ? request->value : 0, false});
    return 0;
}

// Replays the recorded events in order. For add A, add B, add A again, remove B, the result is the
// newer copy of A alone, still in A's first place.
std::vector<std::shared_ptr<const Kernel::CVRTKernelObjBase>> CHostFrame::HeldObjects(unsigned kind) const
{
    std::vector<std::shared_ptr<const Kernel::CVRTKernelObjBase>> held;
    for (const HostKernelEvent& event : m_kernelEvents) {
        // An event without a copy has no name to match, so it can neither add nor remove anything.
        if (event.kind != kind || !event.copy)
            continue;
        // An object is known by its kernel id (objname), else by its name:
        // the semaphores of different UARTs share their names.
        const auto key = [](const Kernel::CVRTKernelObjBase& object) -> const std::string& {
            return object.objname.empty() ? object.name : object.objname;
        };
        const auto it = std::find_if(held.begin(), held.end(), [&](const auto& object) {
            return key(*object) == key(*event.copy);
        });
        if (event.added && it != held.end())
            *it = event.copy;
        else if (event.added)
            held.push_back(event.copy);
        else if (it != held.end())
            held.erase(it);
    }
    return held;
}

int CHostFrame::ErrorLineCount() const
{
    // Counts since the last ClearRecords. A caller that wants the errors of one operation takes
    // the difference between two calls.
    return static_cast<int>(std::count_if(m_logLines.begin(), m_logLines.end(),
                                          [](const HostLogLine& line) { return line.severity == LogError; }));
}

void CHostFrame::ClearRecords()
{
    m_logLines.clear();
    m_kernelEvents.clear();
    m_paramRequests.clear();
}
