// Text makers shared by the hostile-input tables.
#pragma once

#include <cstddef>
#include <string>

namespace hostile {

inline std::string Repeat(const std::string& text, std::size_t count)
{
    std::string result;
    result.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        result += text;
    return result;
}

// 4 KiB of bytes of every value, in no order.
inline std::string BinaryBytes()
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 7919) & 0xFF);
    return bytes;
}

} // namespace hostile
