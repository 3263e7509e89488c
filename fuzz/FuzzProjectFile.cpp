// A project file read into the project values after the example description
// is loaded, then written back.
#include "fuzz/FuzzDescriptionSet.h"
#include "fuzz/FuzzInput.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"

// Loads the example description once and builds new project values over those shared settings for
// each input. Input that loads is saved back to the same path, which the next call overwrites.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::DescriptionSet set;
    static const fuzz::InputFile input(".tqp");
    // Has to run before the settings are loaded below, because the description is read for the
    // selected chip.
    static const bool silenced = (fuzz::SilenceMessageBoxes(), fuzz::SelectExampleChip(), true);
    (void)silenced;
    static CLpc18Settings* settings = [] {
        auto* loaded = new CLpc18Settings;
        const std::string chipPath = set.WinPath("LPC18xx.wemel");
        if (loaded->Load(chipPath))
            LoadSubDescriptions(chipPath, *loaded);
        return loaded;
    }();

    CLpc18Configs configs(settings);
    configs.ApplyDescription(settings);
    const std::string path = input.Write(data, size);
    if (configs.Load(path.c_str(), nullptr))
        configs.Save(path.c_str(), nullptr);
    return 0;
}
