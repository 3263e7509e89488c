// The chip description file reader.
#include "framework/DeviceInfo.h"
#include "fuzz/FuzzInput.h"

// Writes the input to a file and reads it as a chip list; after a successful read it looks up each
// chip by its own name, so the lookups run on parsed names too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::InputFile input(".xml");
    static const bool silenced = (fuzz::SilenceMessageBoxes(), true);
    (void)silenced;
    DeviceInfo devices;
    std::string error;
    const std::string path = input.Write(data, size);
    if (ReadDeviceInfo(error, path.c_str(), &devices)) {
        for (const ChipInfo& chip : devices.chips) {
            devices.FindChip(chip.name);
            chip.FindTarget(chip.name);
        }
    }
    return 0;
}
