// The readers of the chip's description files, one file per input: the first
// input byte picks the file of the example set that the rest replaces, and
// only that file is read, so an input costs what it holds.
// - A chip description markup file is read into new chip settings, its
//   further files loaded from beside it, where there are none: the names it
//   gives are looked up and nothing more is read.
// - A port, Ethernet or dispatch-trace file is read into the settings of the
//   examples' chip, loaded once, and emptied again after the input.
// The default getters, the drivers and kernel objects of the description and
// the project values' defaults then read the result.
#include "fuzz/FuzzDescriptionSet.h"
#include "fuzz/FuzzInput.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"

#include <string>

namespace {

enum File { kChip, kPort, kEthernet, kDispatchTrace, kFileCount };

void ReadDescription(CLpc18Settings& settings)
{
    settings.GetCoreDefaults();
    settings.GetClockDefaults();
    settings.GetUartCommonDriver();
    for (int i = 0; i < 3; ++i) {
        settings.GetUartDefaults(i);
        settings.GetUartIsrs(i);
        settings.GetUartSemaphores(i);
        settings.GetEtherDefaults(i);
        settings.etherSettings.GetEtherDriver(i);
        settings.etherSettings.GetEtherIsrs(i);
        settings.etherSettings.GetEtherTasks(i);
        settings.etherSettings.GetEtherEventFlags(i);
        settings.etherSettings.GetEtherMailboxes(i);
    }
    settings.GetDspLogDefaults(2);
    settings.dspLogSettings.GetDspLogDriver();
    settings.dspLogSettings.GetDspLogIsrs();
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
}

// The examples' chip description without its further files.
CLpc18Settings& ExampleChip()
{
    static CLpc18Settings* const settings = [] {
        auto* loaded = new CLpc18Settings;
        const std::string path = std::string(ORV_EXAMPLE_DESCRIPTIONS) + "/LPC18xx.wemel";
        loaded->Load(WinPathFromSystem(path.c_str()));
        return loaded;
    }();
    return *settings;
}

WEMEL::CVRTWemelSettings& FurtherFile(CLpc18Settings& settings, int file)
{
    if (file == kPort)
        return settings.ioSettings;
    if (file == kEthernet)
        return settings.etherSettings;
    return settings.dspLogSettings;
}

void Empty(WEMEL::CVRTWemelSettings& description)
{
    description.Clear();
    description.name.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::InputFile input(".wemel");
    static const bool ready = (fuzz::SilenceMessageBoxes(), fuzz::SelectExampleChip(), true);
    (void)ready;
    if (size == 0)
        return 0;
    const int file = data[0] % kFileCount;
    const std::string path = input.Write(data + 1, size - 1);
    if (file == kChip) {
        CLpc18Settings settings;
        if (settings.Load(path))
            LoadSubDescriptions(path, settings);
        ReadDescription(settings);
        return 0;
    }
    CLpc18Settings& settings = ExampleChip();
    WEMEL::CVRTWemelSettings& description = FurtherFile(settings, file);
    Empty(description);
    description.Load(path);
    ReadDescription(settings);
    Empty(description);
    return 0;
}
