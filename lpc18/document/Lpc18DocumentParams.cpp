// Parameter queries: the group handlers, forwarding to the host.
#include "lpc18/document/Lpc18Document.h"

int CLpc18Document::GetParam(const char* /*name*/, int /*type*/, int /*index*/, int /*mode*/,
                             std::intptr_t /*value*/, CVRTpApp* /*sender*/)
{
    return 0;
}

int CLpc18Document::HandleRequest(ParamRequestEx* /*request*/)
{
    return 0;
}

int CLpc18Document::GetCoreParam(const char*, int, int, int, std::intptr_t)
{
    return 0;
}

int CLpc18Document::GetClockParam(const char*, int, int, int, std::intptr_t)
{
    return 0;
}

int CLpc18Document::GetUartParam(const char*, int, int, int, std::intptr_t)
{
    return 0;
}

int CLpc18Document::GetPinParam(const char*, int, int, int, std::intptr_t)
{
    return 0;
}

int CLpc18Document::GetGpioParam(const char*, int, int, int, std::intptr_t)
{
    return 0;
}

int CLpc18Document::GetEtherParam(const char*, int, int, int, std::intptr_t)
{
    return 0;
}

int CLpc18Document::GetDspLogParam(const char*, int, int, int, std::intptr_t)
{
    return 0;
}

int CLpc18Document::HandlePeriphRequest(ParamRequestEx* /*request*/, const char* /*subName*/)
{
    return 0;
}

int CLpc18Document::HandleNetStackRequest(ParamRequestEx* /*request*/, const char* /*subName*/)
{
    return 0;
}
