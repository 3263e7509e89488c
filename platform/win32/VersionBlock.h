// The version block the resource compiler places in a module file (section
// ORV_VERSION_SECTION) and the version-information calls read:
//   "ORVVER1\0", total size (32-bit little endian, header included),
//   the string block's hex name, NUL, then key NUL value NUL pairs, and one
//   more NUL (an empty key) at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orv {

constexpr char kVersionMagic[8] = {'O', 'R', 'V', 'V', 'E', 'R', '1', '\0'};
constexpr std::size_t kVersionHeaderSize = 12;

inline std::string EncodeVersionBlock(const std::string& block,
                                      const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string body = block + '\0';
    for (const auto& entry : entries) body += entry.first + '\0' + entry.second + '\0';
    body += '\0';
    const std::uint32_t size = static_cast<std::uint32_t>(kVersionHeaderSize + body.size());
    std::string out(kVersionMagic, sizeof kVersionMagic);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((size >> (8 * i)) & 0xFF);
    return out + body;
}

// The size the header states, or 0 when data does not start with a header.
inline std::size_t VersionBlockSize(const unsigned char* data, std::size_t available) {
    if (data == nullptr || available < kVersionHeaderSize) return 0;
    for (std::size_t i = 0; i < sizeof kVersionMagic; ++i) {
        if (data[i] != static_cast<unsigned char>(kVersionMagic[i])) return 0;
    }
    std::uint32_t size = 0;
    for (int i = 3; i >= 0; --i) size = size << 8 | data[8 + i];
    return size >= kVersionHeaderSize ? size : 0;
}

} // namespace orv
