/*
 * Converts element text for the Read methods of the kernel objects.
 */
#include "model/kernel/KernelValues.h"

#include "util/Numbers.h"

#include <string>

namespace Kernel {

using boost::property_tree::ptree;

int ReadKernelInteger(const ptree& value, int fallback)
{
    return value.get_value<int>(fallback);
}

bool ReadKernelBoolean(const ptree& value)
{
    const std::string& text = value.data();
    const char* const blanks = " \t\n\v\f\r";
    const std::string::size_type first = text.find_first_not_of(blanks);
    // Blank or empty text ends here, as substr would throw on a start of npos.
    if (first == std::string::npos)
        return false;
    const std::string word = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // The comparison is case-sensitive: " 1 " is trimmed to "1" and gives true, while "True" gives
    // false.
    return word == "true" || word == "1";
}

std::uint32_t ReadKernelPattern(const ptree& value)
{
    return ParseUnsignedNumberText(value.data());
}

} // namespace Kernel
