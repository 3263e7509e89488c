// The record of --objects: every kernel-object announcement the host
// receives, in order, one line each.
#pragma once

#include "host/HostFrame.h"

#include <string>

// "add <kind> name="<name>" externaluse=<0|1>" for an addition, "remove ..."
// for a removal; kind in decimal, the name with '"' and '\' escaped by a
// backslash. An object of a kind the host does not know gives an empty name
// and externaluse=0.
std::string KernelObjectLogLine(const HostKernelEvent& event);
