/*
 * Turns Windows-style paths into system paths and carries out file operations on them with POSIX
 * and standard library calls. Each operation converts its path on entry, so the backslash form
 * does not reach the system. The run-time style functions report failure as -1 with the reason in
 * errno, while the Win32 style attribute query uses SetLastError. Replacing a file safely takes
 * two steps in order: write and close the new file with OrvCloseSynced, then move it into place
 * with OrvReplaceFile.
 */
#include "platform/win32/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

std::string SystemPathFromWin(const char* winPath) {
    if (winPath == nullptr) return std::string();
    std::string path(winPath);
    std::string out;
    std::size_t i = 0;
    // Only an ASCII letter before the colon counts as a drive, so "1:\x" stays relative and
    // becomes "1:/x".
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (drive) {
        out = "/";
        i = 2;
        while (i < path.size() && (path[i] == '\\' || path[i] == '/')) ++i;  // "Z:\x" -> "/x"
    }
    // The root slash is already written and the separators after the colon skipped, so
    // "Z:\\\\tmp", "Z:/tmp" and "Z:tmp" all give "/tmp", and "Z:" alone gives "/".
    for (; i < path.size(); ++i) out += path[i] == '\\' ? '/' : path[i];
    return out;
}

std::string WinPathFromSystem(const char* systemPath) {
    if (systemPath == nullptr) return std::string();
    // The drive letter is not kept through a round trip: "D:\a" becomes "/a" and comes back as
    // "Z:\a".
    std::string out = systemPath[0] == '/' ? "Z:" : "";
    for (const char* p = systemPath; *p != '\0'; ++p) out += *p == '/' ? '\\' : *p;
    return out;
}

std::FILE* OrvOpenFile(const char* winPath, const char* mode) {
    if (winPath == nullptr || mode == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    return std::fopen(SystemPathFromWin(winPath).c_str(), mode);
}

bool OrvOpenInput(std::ifstream& stream, const char* winPath, std::ios_base::openmode mode) {
    if (winPath == nullptr) return false;
    stream.open(SystemPathFromWin(winPath), mode);
    return stream.is_open();
}

bool OrvOpenOutput(std::ofstream& stream, const char* winPath, std::ios_base::openmode mode) {
    if (winPath == nullptr) return false;
    stream.open(SystemPathFromWin(winPath), mode);
    return stream.is_open();
}

// A null path gives false, because _access answers -1 for it.
bool OrvFileExists(const char* winPath) { return _access(winPath, 0) == 0; }

int OrvCloseSynced(std::FILE* file) {
    if (file == nullptr) {
        errno = EINVAL;
        return -1;
    }
    int failure = 0;
    // The order matters: fflush moves the stream's own buffer to the system, and only then can
    // fsync send it to the device. If the flush fails, fsync is skipped and errno still belongs to
    // the flush.
    if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) failure = errno;
    // Runs even after a failure, so the stream is released. Its error counts only if nothing
    // failed earlier.
    if (std::fclose(file) != 0 && failure == 0) failure = errno;
    if (failure == 0) return 0;
    errno = failure;
    return -1;
}

// The permission bits are set before the rename, so the file never appears under the target name
// with the wrong ones. With no regular file at target, source keeps its own bits. A rename cannot
// cross file systems; that case ends in -1.
int OrvReplaceFile(const char* sourceWinPath, const char* targetWinPath) {
    if (sourceWinPath == nullptr || targetWinPath == nullptr) {
        errno = EINVAL;
        return -1;
    }
    const std::string source = SystemPathFromWin(sourceWinPath);
    const std::string target = SystemPathFromWin(targetWinPath);
    struct stat previous {};
    mode_t sourceMode = 0;
    bool restoreMode = false;
    if (::stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) {
        struct stat current {};
        if (::stat(source.c_str(), &current) != 0) return -1;
        // Remembered so that a failed rename can be undone. 07777 keeps the permission, set-id and
        // sticky bits and drops the file type.
        sourceMode = current.st_mode & 07777;
        if (::chmod(source.c_str(), previous.st_mode & 07777) != 0) return -1;
        restoreMode = true;
    }
    if (::rename(source.c_str(), target.c_str()) == 0) return 0;
    // Saved first because the chmod that restores the old bits may overwrite errno.
    const int failure = errno;
    if (restoreMode) ::chmod(source.c_str(), sourceMode);
    errno = failure;
    return -1;
}

int OrvRemoveFile(const char* winPath) {
    if (winPath == nullptr) {
        errno = EINVAL;
        return -1;
    }
    return ::unlink(SystemPathFromWin(winPath).c_str()) == 0 ? 0 : -1;
}

int _stat64(const char* winPath, struct __stat64* buffer) {
    if (winPath == nullptr || buffer == nullptr) {
        errno = EINVAL;
        return -1;
    }
    struct stat st {};
    if (::stat(SystemPathFromWin(winPath).c_str(), &st) != 0) return -1;
    buffer->st_dev = static_cast<unsigned int>(st.st_dev);
    // The record's fields are narrower than the system's: only the low 16 bits of the inode number
    // are kept, so 65537 reads as 1. Do not identify files by it.
    buffer->st_ino = static_cast<unsigned short>(st.st_ino);
    buffer->st_mode = static_cast<unsigned short>(st.st_mode);
    buffer->st_nlink = static_cast<short>(st.st_nlink);
    buffer->st_uid = static_cast<short>(st.st_uid);
    buffer->st_gid = static_cast<short>(st.st_gid);
    buffer->st_rdev = static_cast<unsigned int>(st.st_rdev);
    buffer->st_size = static_cast<std::int64_t>(st.st_size);
    buffer->st_atim.tv_sec = static_cast<std::int64_t>(st.st_atim.tv_sec);
    buffer->st_mtim.tv_sec = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    buffer->st_ctim.tv_sec = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    return 0;
}

int _utime64(const char* winPath, struct __utimbuf64* times) {
    if (winPath == nullptr) {
        errno = EINVAL;
        return -1;
    }
    struct timespec stamps[2];
    if (times == nullptr) {
        stamps[0].tv_sec = stamps[1].tv_sec = 0;
        // UTIME_NOW in the nanosecond field makes the system take the current time and ignore
        // tv_sec.
        stamps[0].tv_nsec = stamps[1].tv_nsec = UTIME_NOW;
    } else {
        stamps[0].tv_sec = static_cast<time_t>(times->actime);
        stamps[1].tv_sec = static_cast<time_t>(times->modtime);
        stamps[0].tv_nsec = stamps[1].tv_nsec = 0;
    }
    return ::utimensat(AT_FDCWD, SystemPathFromWin(winPath).c_str(), stamps, 0) == 0 ? 0 : -1;
}

int _access(const char* winPath, int mode) {
    if (winPath == nullptr) {
        errno = EINVAL;
        return -1;
    }
    // F_OK is zero, so mode 0 tests existence alone and mode 6 asks for writing and reading
    // together. Other bits of mode are ignored.
    int how = F_OK;
    if ((mode & 2) != 0) how |= W_OK;
    if ((mode & 4) != 0) how |= R_OK;
    return ::access(SystemPathFromWin(winPath).c_str(), how) == 0 ? 0 : -1;
}

extern "C" {

DWORD GetFileAttributesA(LPCSTR fileName) {
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string path = SystemPathFromWin(fileName);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Only ENOENT becomes "file not found"; every other failure, such as a denied folder, is
        // reported as "path not found".
        SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (::access(path.c_str(), W_OK) != 0) attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL stands alone, for when no other attribute applies. A writable file
    // gives 0x80, a folder without write access 0x11.
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    std::vector<char> cwd(4096);
    if (::getcwd(cwd.data(), cwd.size()) == nullptr) return 0;
    const std::string winPath = WinPathFromSystem(cwd.data());
    // Too small a buffer gets the size needed with the final null; success gets the length without
    // it. For "Z:\tmp", size 6 answers 7 and writes nothing, while size 7 answers 6.
    if (buffer == nullptr || winPath.size() >= size) return static_cast<DWORD>(winPath.size() + 1);
    std::memcpy(buffer, winPath.c_str(), winPath.size() + 1);
    return static_cast<DWORD>(winPath.size());
}

} // extern "C"
