// Value rules of the kernel-object elements of a description file.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <vector>

namespace Kernel {

// A decimal integer with an optional sign and white space around it; any
// other text gives fallback.
int ReadKernelInteger(const boost::property_tree::ptree& value, int fallback);
// "true", "false", "1" or "0" with white space around it; anything else is
// false.
bool ReadKernelBoolean(const boost::property_tree::ptree& value);
// "0x" hexadecimal or decimal numeric text into unsigned 32 bits.
std::uint32_t ReadKernelPattern(const boost::property_tree::ptree& value);

// Reads a fresh object of class T from node and appends it to list.
template <typename T>
void ReadKernelObject(std::vector<T>& list, const boost::property_tree::ptree& node)
{
    T object;
    object.Read(node);
    list.push_back(object);
}

} // namespace Kernel
