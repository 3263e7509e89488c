/*
 * Turns one kernel-object event into one line of text, guarding each read of the object's copy
 * because the event may carry none.
 */
#include "host/KernelObjectLog.h"

#include "model/kernel/VRTKernelObjBase.h"
#include "platform/headless/ControlDump.h"

std::string KernelObjectLogLine(const HostKernelEvent& event)
{
    const std::string name = event.copy ? event.copy->name : std::string();
    const bool externalUse = event.copy && event.copy->externaluse;
    return std::string(event.added ? "add " : "remove ") + std::to_string(event.kind) + " name=\"" +
           OrvEscapeDumpText(name) + "\" externaluse=" + (externalUse ? "1" : "0");
}
