#include "model/kernel/KernelValues.h"

#include "util/Numbers.h"

namespace Kernel {

using boost::property_tree::ptree;

int ReadKernelInteger(const ptree& value, int fallback)
{
    return value.get_value<int>(fallback);
}

bool ReadKernelBoolean(const ptree& value)
{
    return value.get_value<bool>(false);
}

std::uint32_t ReadKernelPattern(const ptree& value)
{
    return ParseUnsignedNumberText(value.data());
}

} // namespace Kernel
