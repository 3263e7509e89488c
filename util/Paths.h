// Path and file helpers on backslash paths.
//
// The path functions are pure string operations: the only separator is "\",
// and they know nothing of the platform. The module and file functions reach
// the system through the platform layer, which converts paths at its boundary.
#pragma once

#include "platform/win32/Win32.h"

#include <iterator>
#include <string>
#include <vector>

// Instance handle of the plug-in module, kept by the module's attach hook.
// Null until the module is attached; tests may set it directly.
extern HINSTANCE g_hPluginInstance;

// The non-empty components between backslashes, in order.
std::vector<std::string> SplitPath(const std::string& path);

// The components of [first, last) joined with "\"; "" for an empty range.
template <class Iterator>
std::string JoinPath(Iterator first, Iterator last)
{
    std::string result;
    for (Iterator it = first; it != last; ++it) {
        if (it != first)
            result += '\\';
        result += *it;
    }
    return result;
}

inline std::string JoinPath(const std::vector<std::string>& components)
{
    return JoinPath(components.begin(), components.end());
}

// All components but the last, joined with "\", with one leading "\" when the
// path begins with a backslash.
std::string GetParentPath(const std::string& path);

// The text after the last backslash; the whole path when there is none; ""
// when the path ends with a backslash.
std::string GetFileName(const std::string& path);

// The text after the last "." of the file name; "" when the file name has no
// ".", or when its last "." is its first or its last character.
std::string GetExtension(const std::string& path);

// The text before the last "." of the whole path (folders included); the path
// unchanged when it has no ".", or when that "." is its first or last
// character.
std::string RemoveExtension(const std::string& path);

// Full file path of a module; "" when it cannot be obtained.
std::string GetModuleFilePath(HMODULE module);

// The module's file path up to, not including, its last backslash (the whole
// path when there is none); "" when the path cannot be obtained.
std::string GetModuleDirectory(HMODULE module);

// Full file path of the plug-in module (g_hPluginInstance); "" when it cannot
// be obtained.
std::string GetPluginFilePath();

// GetModuleDirectory of the plug-in module.
std::string GetPluginFolder();

// Copies every byte of source to destination (created, or truncated when it
// exists). Answers false with a text in *error when the source cannot be
// opened (the destination is then left alone), the destination cannot be
// created, or reading or writing fails; *error is left unchanged on success.
bool CopyBinaryFile(const std::string& source, const std::string& destination,
                    std::string* error);

// Gives destination the access and modification times of source. False when
// either file's times cannot be read or set.
bool CopyFileTimes(const std::string& destination, const std::string& source);
