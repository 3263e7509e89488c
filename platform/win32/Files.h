// Files on Windows paths, converted at the system boundary only.
//
// Conversion: a drive letter and colon become the root ("Z:\tmp\x" ->
// "/tmp/x", any drive letter alike), a leading backslash without a drive
// starts at the root too ("\tmp" -> "/tmp"), every other backslash becomes
// "/", and anything else stays relative to the current folder. Paths from
// the system get the Z: form ("/tmp/x" -> "Z:\tmp\x"; relative paths only
// have their separators turned).
#pragma once

#include <sys/stat.h>  // st_atime and friends are macros of this header

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/win32/Win32.h"

ORV_PLATFORM_API std::string SystemPathFromWin(const char* winPath);
ORV_PLATFORM_API std::string WinPathFromSystem(const char* systemPath);

// fopen on a Windows path; null (errno set) when it cannot be opened.
ORV_PLATFORM_API std::FILE* OrvOpenFile(const char* winPath, const char* mode);
// Opens stream on a Windows path; answers stream.is_open().
ORV_PLATFORM_API bool OrvOpenInput(std::ifstream& stream, const char* winPath,
                                   std::ios_base::openmode mode = std::ios_base::in);
ORV_PLATFORM_API bool OrvOpenOutput(std::ofstream& stream, const char* winPath,
                                    std::ios_base::openmode mode = std::ios_base::out);
// True when something (file or folder) exists at the path.
ORV_PLATFORM_API bool OrvFileExists(const char* winPath);

// Flushes the stream, hands its data to the device (fsync) and closes it;
// the stream is closed in every case. 0 when every step succeeded, else -1
// (errno set by the first failure).
ORV_PLATFORM_API int OrvCloseSynced(std::FILE* file);
// Puts the file at source in the place of target in one step (rename): a
// reader sees the old target or the new one, never a mix. An existing
// target's permission bits pass to source first. 0 on success, -1 (errno
// set) otherwise; on failure both files are as they were.
ORV_PLATFORM_API int OrvReplaceFile(const char* sourceWinPath, const char* targetWinPath);
// Removes a file. 0 on success, -1 (errno set) otherwise.
ORV_PLATFORM_API int OrvRemoveFile(const char* winPath);

// File status with 64-bit times in seconds since 1970 (run-time library
// shape). The times are read as st.st_atime, st.st_mtime and st.st_ctime,
// which the system header defines as st_atim.tv_sec and so on.
struct OrvTime64 {
    std::int64_t tv_sec;
};
struct __stat64 {
    unsigned int st_dev;
    unsigned short st_ino;
    unsigned short st_mode;   // _S_IFDIR / _S_IFREG as S_IFDIR / S_IFREG
    short st_nlink;
    short st_uid;
    short st_gid;
    unsigned int st_rdev;
    std::int64_t st_size;
    OrvTime64 st_atim;
    OrvTime64 st_mtim;
    OrvTime64 st_ctim;
};
// 0 on success, -1 (errno set) when the path cannot be read.
ORV_PLATFORM_API int _stat64(const char* winPath, struct __stat64* buffer);

struct __utimbuf64 {
    std::int64_t actime;
    std::int64_t modtime;
};
// Sets access and modification time (whole seconds); null times = now.
// 0 on success, -1 (errno set) otherwise.
ORV_PLATFORM_API int _utime64(const char* winPath, struct __utimbuf64* times);

// mode: 0 exists, 2 writable, 4 readable, 6 both. 0 when allowed, else -1.
ORV_PLATFORM_API int _access(const char* winPath, int mode);
