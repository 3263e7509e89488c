// Where the plug-in finds the description of the selected chip, looked up in
// the plug-in's files with the plug-in's readers: the chip description file
// that the plug-in description names (ChipFile, path macros expanded with
// the host's folders), the chip's entry in it, and the chip's description
// markup file beside it.
#pragma once

#include "host/OrvHost.h"

#include <string>

// The Windows path of the description markup file of chip for a plug-in
// started with config. "" with a one-line reason naming the chip and the
// file when the plug-in can load none: no plug-in description file, one
// that cannot be read or names no chip description file, a chip description
// file that cannot be read or does not list the chip, a description markup
// file that cannot be read or holds no element.
std::string FindChipDescription(const HostConfig& config, const std::string& chip, std::string& reason);
