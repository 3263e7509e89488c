// Version information read from a module file's version section, without
// loading the module.
#include <elf.h>
#include <strings.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "platform/win32/Files.h"
#include "platform/win32/Module.h"
#include "platform/win32/VersionBlock.h"
#include "platform/win32/Win32.h"

namespace {

// Larger sections are not version blocks.
constexpr std::uint64_t kMaxBlock = 1 << 20;

// Clearing first lets a read work after an earlier one ran into the end of the file, since seekg
// fails while failbit is set. A short read sets eofbit and failbit, so true means that all size
// bytes arrived.
bool ReadAt(std::ifstream& file, std::uint64_t offset, void* target, std::size_t size) {
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(static_cast<char*>(target), static_cast<std::streamsize>(size));
    return file.good();
}

// The contents of the version section; false (error set) when the file
// cannot be read, is no 64-bit ELF file or has no valid version section.
bool ReadVersionSection(LPCSTR fileName, std::vector<unsigned char>* out) {
    std::ifstream file;
    if (fileName == nullptr || !OrvOpenInput(file, fileName, std::ios::in | std::ios::binary)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    file.seekg(0, std::ios::end);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(file.tellg());
    // Set ahead of the checks so that each plain return false below already carries this error;
    // only the success path replaces it.
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    Elf64_Ehdr header{};
    // The entry size must match because the section table is read straight into an array of
    // Elf64_Shdr.
    if (!ReadAt(file, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shoff == 0)
        return false;
    Elf64_Shdr first{};
    if (!ReadAt(file, header.e_shoff, &first, sizeof first)) return false;
    // ELF extended numbering: when the count or the name-table index does not fit the 16-bit
    // header field, the real value is in section 0, in sh_size or sh_link.
    const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    const std::uint64_t namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;
    // The offset is compared first so that the subtraction cannot wrap, and dividing avoids
    // overflow in count * sizeof. With 1000 bytes left after e_shoff, at most 15 headers of 64
    // bytes pass. This also bounds the allocation below.
    if (count == 0 || namesIndex >= count || header.e_shoff > fileSize ||
        count > (fileSize - header.e_shoff) / sizeof(Elf64_Shdr))
        return false;
    std::vector<Elf64_Shdr> sections(static_cast<std::size_t>(count));
    if (!ReadAt(file, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) return false;
    const Elf64_Shdr& names = sections[static_cast<std::size_t>(namesIndex)];
    if (names.sh_offset > fileSize || names.sh_size > fileSize - names.sh_offset || names.sh_size > kMaxBlock)
        return false;
    // The extra zero byte ends the last name even if the table itself lacks a final NUL, so strcmp
    // stays inside the buffer.
    std::vector<char> nameTable(static_cast<std::size_t>(names.sh_size) + 1, '\0');
    if (!ReadAt(file, names.sh_offset, nameTable.data(), static_cast<std::size_t>(names.sh_size))) return false;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_name >= names.sh_size || std::strcmp(&nameTable[section.sh_name], ORV_VERSION_SECTION) != 0)
            continue;
        // The first section with the wanted name decides; a bad one ends the search. SHT_NOBITS
        // sections occupy no bytes in the file, so there is nothing to read.
        if (section.sh_type == SHT_NOBITS || section.sh_offset > fileSize ||
            section.sh_size > fileSize - section.sh_offset || section.sh_size > kMaxBlock)
            return false;
        out->resize(static_cast<std::size_t>(section.sh_size));
        if (!ReadAt(file, section.sh_offset, out->data(), out->size())) return false;
        // The stated size may be smaller than the section, in which case the tail is dropped, but
        // a larger one is rejected.
        const std::size_t size = orv::VersionBlockSize(out->data(), out->size());
        if (size == 0 || size > out->size()) return false;
        out->resize(size);
        SetLastError(ERROR_SUCCESS);
        return true;
    }
    return false;
}

// The next NUL-terminated text at *at within [data, end); null when none.
const char* NextText(const unsigned char* data, std::size_t end, std::size_t* at) {
    if (*at >= end) return nullptr;
    const void* nul = std::memchr(data + *at, '\0', end - *at);
    if (nul == nullptr) return nullptr;
    // Points into the caller's buffer without copying. The position then moves past the NUL, so
    // consecutive calls walk the block text by text.
    const char* text = reinterpret_cast<const char*>(data + *at);
    *at = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - data) + 1;
    return text;
}

} // namespace

extern "C" {

// Answers the buffer size GetFileVersionInfoA needs for a full copy, header included, or 0 with
// the last error set.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle) {
    if (handle != nullptr) *handle = 0;
    std::vector<unsigned char> block;
    if (!ReadVersionSection(fileName, &block)) return 0;
    return static_cast<DWORD>(block.size());
}

BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD size, LPVOID data) {
    // The full 12-byte header must fit, because a cut copy has its size field rewritten and
    // VerQueryValueA reads it.
    if (data == nullptr || size < orv::kVersionHeaderSize) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::vector<unsigned char> block;
    if (!ReadVersionSection(fileName, &block)) return FALSE;
    const std::size_t n = std::min<std::size_t>(size, block.size());
    std::memcpy(data, block.data(), n);
    if (n < block.size()) {
        // A cut copy states its own size, so that queries stay within it.
        unsigned char* bytes = static_cast<unsigned char*>(data);
        // Bytes 8 to 11 hold the size, lowest byte first: 300 is stored as 2C 01 00 00.
        for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<unsigned char>((n >> (8 * i)) & 0xFF);
    }
    return TRUE;
}

// On success the value points into block, so it lives only as long as that buffer. On failure
// neither value nor length is written.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* value, PUINT length) {
    if (block == nullptr || subBlock == nullptr || value == nullptr) return FALSE;
    const unsigned char* data = static_cast<const unsigned char*>(block);
    // No buffer length is passed in, so block must have at least 12 readable bytes, and the
    // header's own size field limits the search.
    const std::size_t end = orv::VersionBlockSize(data, orv::kVersionHeaderSize);
    if (end == 0) return FALSE;

    // "\StringFileInfo\<block>\<key>"
    const char prefix[] = "\\StringFileInfo\\";
    if (strncasecmp(subBlock, prefix, sizeof prefix - 1) != 0) return FALSE;
    const char* blockName = subBlock + sizeof prefix - 1;
    // The first backslash after the prefix splits the rest: "\StringFileInfo\abcd\Name" gives
    // block "abcd" and key "Name".
    const char* slash = std::strchr(blockName, '\\');
    if (slash == nullptr || slash[1] == '\0') return FALSE;
    const std::string wantedBlock(blockName, slash);
    const char* wantedKey = slash + 1;

    std::size_t at = orv::kVersionHeaderSize;
    const char* name = NextText(data, end, &at);
    if (name == nullptr || strcasecmp(name, wantedBlock.c_str()) != 0) return FALSE;
    for (;;) {
        const char* key = NextText(data, end, &at);
        // The empty key marks the end of the list; null means that a cut block ended first.
        if (key == nullptr || key[0] == '\0') return FALSE;
        // Read before the key is compared, so that a mismatch still moves past the value to the
        // next key.
        const char* text = NextText(data, end, &at);
        if (text == nullptr) return FALSE;
        if (strcasecmp(key, wantedKey) == 0) {
            *value = const_cast<char*>(text);
            // The length counts the NUL, so "1.0" gives 4, but an empty value gives 0.
            if (length != nullptr) *length = text[0] == '\0' ? 0 : static_cast<UINT>(std::strlen(text) + 1);
            return TRUE;
        }
    }
}

} // extern "C"
