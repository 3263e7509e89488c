// Kernel objects of the drivers, network buffers and memory usage.
#include "lpc18/document/Lpc18Document.h"

void CLpc18Document::UpdateMemUsage()
{
}

void CLpc18Document::RegisterUartObjects(int /*index*/, bool /*add*/)
{
}

void CLpc18Document::RegisterEtherObjects(int /*channel*/, bool /*add*/)
{
}

void CLpc18Document::RegisterDspLogTimer(int /*timer*/, bool /*use*/)
{
}

std::intptr_t CLpc18Document::UpdateNetBufCount()
{
    return 0;
}
