// A chip description markup file loaded into the chip settings with its port,
// Ethernet and dispatch-trace descriptions, for the examples' chip; the
// default getters and the project values' defaults then read the result.
// The first input byte picks the file of the example set that the rest of
// the input replaces.
#include "fuzz/FuzzDescriptionSet.h"
#include "fuzz/FuzzInput.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"

#include <fstream>

namespace {

const char* const kFiles[] = {"LPC18xx.wemel", "LPC18xx_Port.wemel", "Ethernet.wemel", "DispatchTrace.wemel"};

void Restore(const fuzz::DescriptionSet& set, const std::string& name)
{
    std::ifstream original(std::string(ORV_EXAMPLE_DESCRIPTIONS) + "/" + name, std::ios::binary);
    std::ofstream(set.SystemPath(name), std::ios::binary) << original.rdbuf();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::DescriptionSet set;
    static const bool silenced = (fuzz::SilenceMessageBoxes(), fuzz::SelectExampleChip(), true);
    (void)silenced;
    if (size == 0)
        return 0;
    const std::string file = kFiles[data[0] % 4];
    {
        std::ofstream out(set.SystemPath(file), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    CLpc18Settings settings;
    const std::string chipPath = set.WinPath(kFiles[0]);
    if (settings.Load(chipPath))
        LoadSubDescriptions(chipPath, settings);
    settings.GetCoreDefaults();
    settings.GetClockDefaults();
    for (int i = 0; i < 3; ++i) {
        settings.GetUartDefaults(i);
        settings.GetEtherDefaults(i);
        settings.GetUartIsrs(i);
        settings.GetUartSemaphores(i);
    }
    settings.GetDspLogDefaults(2);
    settings.GetUartCommonDriver();
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    Restore(set, file);
    return 0;
}
