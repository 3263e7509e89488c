#include "framework/LogToHost.h"

#include "framework/ORVTrlCpuLPC18.h"

#include <iostream>

void LogToHost(const LogRecord* record)
{
    if (!record || !thePlugin)
        return;
    thePlugin->SendHostMessage(HostMessage::LogLine, 0, reinterpret_cast<LPARAM>(record));
    std::cout << (record->text ? record->text : "") << std::endl;
}
