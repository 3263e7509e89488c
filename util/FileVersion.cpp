/*
 * Loads a module's version resource into memory and copies five strings out of it. Read starts
 * with an empty result and returns it early when a step fails, while QueryString leaves its target
 * untouched when a key is missing, so a failure shows only as empty strings.
 */
#include "util/FileVersion.h"

#include "platform/win32/Win32.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Language of the string block that is read: Japanese, with the Unicode code
// page (04b0).
constexpr unsigned kVersionLanguage = 1041;

void QueryString(const std::vector<char>& block, const char* key, std::string* value)
{
    char subBlock[64];
    // 1041 is 0411 in hexadecimal, so "ProductName" is looked up as
    // \StringFileInfo\041104b0\ProductName.
    std::snprintf(subBlock, sizeof subBlock, "\\StringFileInfo\\%04X04b0\\%s", kVersionLanguage, key);
    LPVOID text = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), subBlock, &text, &length) || !text || length == 0)
        return;
    // The length counts the terminator; never read past it.
    const char* chars = static_cast<const char*>(text);
    *value = std::string(chars, strnlen(chars, length));
}

} // namespace

CKVXFileVersion CKVXFileVersion::Read(const char* moduleFilePath)
{
    CKVXFileVersion version;
    if (!moduleFilePath)
        return version;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(moduleFilePath, &handle);
    if (size == 0)
        return version;
    std::vector<char> block;
    try {
        // The size comes from the file, so a failed allocation is treated like missing version
        // information.
        block.resize(size);
    } catch (const std::bad_alloc&) {
        return version;
    }
    if (!GetFileVersionInfoA(moduleFilePath, handle, size, block.data()))
        return version;
    QueryString(block, "ProductName", &version.ProductName);
    QueryString(block, "FileVersion", &version.FileVersion);
    QueryString(block, "SpecialBuild", &version.SpecialBuild);
    QueryString(block, "LegalCopyright", &version.LegalCopyright);
    QueryString(block, "FileDescription", &version.FileDescription);
    return version;
}
