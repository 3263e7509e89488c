// Kernel objects of the drivers, network buffers and memory usage.
#include "lpc18/document/Lpc18Document.h"

#include "framework/ModuleResource.h"
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "model/kernel/KernelObjKind.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam)
{
    return thePlugin ? thePlugin->SendHostMessage(message, wParam, lParam) : 0;
}

// Announces (add) or withdraws one object; the host copies what it keeps.
template <class Object>
void SendKernelObject(Object& object, KernelObjKind kind, bool add)
{
    SendToHost(add ? HostMessage::AddKernelObject : HostMessage::RemoveKernelObject, static_cast<WPARAM>(kind),
               reinterpret_cast<LPARAM>(&object));
}

// Every object of the list, each marked as used from outside the kernel
// configuration before its message.
template <class Object>
void SendExternalObjects(std::vector<Object> objects, KernelObjKind kind, bool add)
{
    for (Object& object : objects) {
        object.externaluse = true;
        SendKernelObject(object, kind, add);
    }
}

} // namespace

void CLpc18Document::RegisterUartObjects(int index, bool add)
{
    SendExternalObjects(m_settings.GetUartSemaphores(index), KernelObjSemaphore, add);
    SendExternalObjects(m_settings.GetUartIsrs(index), KernelObjIsr, add);
}

void CLpc18Document::RegisterEtherObjects(int channel, bool add)
{
    const CEtherSettings& ether = m_settings.etherSettings;
    SendExternalObjects(ether.GetEtherIsrs(channel), KernelObjIsr, add);
    SendExternalObjects(ether.GetEtherTasks(channel), KernelObjTask, add);
    SendExternalObjects(ether.GetEtherEventFlags(channel), KernelObjEventFlag, add);
    SendExternalObjects(ether.GetEtherMailboxes(channel), KernelObjMailbox, add);
}

void CLpc18Document::RegisterDspLogTimer(int timer, bool use)
{
    char name[32];
    std::snprintf(name, sizeof name, "TIM%d", timer);

    // The host holds at most the routine of the selected timer.
    std::vector<Kernel::Tersa::CVRTNonKnlIsr> routines = m_settings.dspLogSettings.GetDspLogIsrs();
    for (Kernel::Tersa::CVRTNonKnlIsr& routine : routines)
        SendKernelObject(routine, KernelObjNonKnlIsr, false);
    if (!use)
        return;
    for (Kernel::Tersa::CVRTNonKnlIsr& routine : routines) {
        if (routine.name == name) {
            routine.externaluse = true;
            SendKernelObject(routine, KernelObjNonKnlIsr, true);
            return;
        }
    }
}

std::intptr_t CLpc18Document::UpdateNetBufCount()
{
    // Summed wide and held to the range of an int: the counts come from the
    // project file.
    long long total = 0;
    for (const EtherRecord& ether : m_configs.ethers) {
        if (ether.use)
            total += ether.rxBuffers;
    }
    const int sum = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
    ParamRequest request{"CFG_PYLO_NETBUF_CNT_ADD", 0, 0, 1, sum, nullptr};
    return SendToHost(HostMessage::RequestParameter, PluginNetStack, reinterpret_cast<LPARAM>(&request));
}

void CLpc18Document::UpdateMemUsage()
{
    int size = 0;
    if (m_configs.dspLog.use) {
        const CDspLogSettings& dspLog = m_settings.dspLogSettings;
        // Computed wide and held to the range of the item's size.
        const long long bytes = static_cast<long long>(dspLog.GetParamValue("CFG_OBJSZ_LOG_CORE")) +
                                static_cast<long long>(dspLog.GetParamValue("CFG_OBJSZ_LOG_UNIT")) *
                                    m_configs.dspLog.bufferCount;
        size = static_cast<int>(std::clamp<long long>(bytes, INT_MIN, INT_MAX));
    }

    CString name;
    {
        CVRTpStaticModuleResource resource;
        name.LoadString(IDS_DSPLOG_MEMORY);
    }

    for (CVRTMemUsageList::Item& item : m_memUsage.items) {
        if (item.name == static_cast<const char*>(name)) {
            item.size = size;
            return;
        }
    }
    m_memUsage.items.emplace_back(static_cast<const char*>(name), size);
}
