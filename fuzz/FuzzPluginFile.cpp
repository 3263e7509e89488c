// The plug-in description file reader.
#include "framework/PluginFile.h"
#include "fuzz/FuzzInput.h"

// Loads the input into a new plug-in file object on each call and ignores the result; the input
// file and message hook persist between calls.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::InputFile input(".xml");
    static const bool silenced = (fuzz::SilenceMessageBoxes(), true);
    (void)silenced;
    CVRTpPluginFileCpu file;
    std::string error;
    file.Load(input.Write(data, size).c_str(), error);
    return 0;
}
