#include "host/KernelObjectLog.h"

#include "model/kernel/VRTKernelObjBase.h"

namespace {

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

std::string KernelObjectLogLine(const HostKernelEvent& event)
{
    const std::string name = event.copy ? event.copy->name : std::string();
    const bool externalUse = event.copy && event.copy->externaluse;
    return std::string(event.added ? "add " : "remove ") + std::to_string(event.kind) + " name=\"" +
           Escaped(name) + "\" externaluse=" + (externalUse ? "1" : "0");
}
