// Path and file helpers on backslash paths.
//
// The path functions are pure string operations: the only separator is "\",
// and they know nothing of the platform. The module and file functions reach
// the system through the platform layer, which converts paths at its boundary.
#pragma once

#include "platform/win32/Win32.h"

#include <cstdio>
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

// A new file in the folder of a target file that takes the target's place
// only once it is completely written, so that the target is always either
// the old file or the whole new one. Until Commit succeeds the target is
// untouched; a new file that was not committed is removed with the object.
class CReplacementFile {
public:
    // target: the path of the file to replace (it need not exist).
    explicit CReplacementFile(std::string target);
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // Creates the new file for binary writing under a fresh name in the
    // target's folder; the name keeps the target's extension (GetExtension).
    // False (errno set) when it cannot be created, or when the target is a
    // folder or a file that may not be written.
    bool Create();
    // The stream of the new file between Create and Close, else null.
    std::FILE* Stream() const { return m_file; }
    // Flushes the stream, hands the data to the device and closes it; the
    // new file stays for Commit. False (errno set) when any step failed.
    bool Close();
    // Close when still open, then the new file replaces the target. False
    // (errno set) when a step failed or failed before; the target is then
    // as it was.
    bool Commit();
    // Path of the new file; "" before Create.
    const std::string& Path() const { return m_path; }

private:
    std::string m_target;
    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_failed = false;
    bool m_committed = false;
};

// Copies every byte of source to destination. The destination is replaced
// whole or not at all: after a failure it is as it was, or absent when it
// was absent. Answers false with a text in *error when the source cannot be
// opened or read, or the destination cannot be created or written; *error
// is left unchanged on success.
bool CopyBinaryFile(const std::string& source, const std::string& destination,
                    std::string* error);

// Gives destination the access and modification times of source. False when
// either file's times cannot be read or set.
bool CopyFileTimes(const std::string& destination, const std::string& source);
