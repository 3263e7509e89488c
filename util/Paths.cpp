/*
 * Cuts backslash paths into parts, locates modules, and copies or replaces files through the
 * platform layer. A replacement runs in a fixed order: Create opens a new file beside the target,
 * the caller writes to Stream, and Commit closes it and puts it in the target's place. The path
 * and flags record how far this got, and the destructor uses them to remove a file that was not
 * committed. CopyBinaryFile relies on that for its early returns.
 */
#include "util/Paths.h"

#include "platform/win32/Files.h"

#include <boost/tokenizer.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <utility>

HINSTANCE g_hPluginInstance = nullptr;

std::vector<std::string> SplitPath(const std::string& path)
{
    // char_separator drops empty tokens, so leading, repeated and trailing
    // backslashes give no component.
    boost::char_separator<char> separator("\\");
    boost::tokenizer<boost::char_separator<char>> tokens(path, separator);
    return std::vector<std::string>(tokens.begin(), tokens.end());
}

std::string GetParentPath(const std::string& path)
{
    // SplitPath loses the leading backslash, so it is put back here: "\a\b" gives "\a", and
    // "C:\a\b" gives "C:\a".
    std::string result = (!path.empty() && path[0] == '\\') ? "\\" : "";
    const std::vector<std::string> components = SplitPath(path);
    // Without this check an empty path, or one of backslashes only, would step before the
    // beginning of an empty vector.
    if (!components.empty())
        result += JoinPath(components.begin(), components.end() - 1);
    return result;
}

std::string GetFileName(const std::string& path)
{
    const std::string::size_type slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetExtension(const std::string& path)
{
    const std::string name = GetFileName(path);
    const std::string::size_type dot = name.rfind('.');
    // "x.tar.gz" gives "gz", while ".profile" and "name." give an empty text.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        return std::string();
    return name.substr(dot + 1);
}

std::string RemoveExtension(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == path.size())
        return path;
    return path.substr(0, dot);
}

namespace {

// The module's file name through a buffer of the given size; "" when it
// cannot be obtained or does not fit (a cut path names another file).
std::string ModuleFileName(HMODULE module, DWORD bufferSize)
{
    std::vector<char> buffer(bufferSize, '\0');
    const DWORD length = GetModuleFileNameA(module, buffer.data(), bufferSize);
    // A result as large as the buffer means that the path was cut.
    if (length == 0 || length >= bufferSize)
        return std::string();
    return std::string(buffer.data(), length);
}

std::string DirectoryOf(const std::string& filePath)
{
    const std::string::size_type slash = filePath.rfind('\\');
    return slash == std::string::npos ? filePath : filePath.substr(0, slash);
}

} // namespace

std::string GetModuleFilePath(HMODULE module)
{
    return ModuleFileName(module, 1024);
}

std::string GetModuleDirectory(HMODULE module)
{
    return DirectoryOf(GetModuleFilePath(module));
}

std::string GetPluginFilePath()
{
    return ModuleFileName(g_hPluginInstance, MAX_PATH);
}

std::string GetPluginFolder()
{
    return GetModuleDirectory(g_hPluginInstance);
}

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The result is always false, so a failing step can return this call directly; a null error
// pointer only loses the text.
bool CopyFailed(std::string* error, const std::string& what, const std::string& path, int err)
{
    if (error)
        *error = what + " \"" + path + "\": " + std::strerror(err);
    return false;
}

} // namespace

CReplacementFile::CReplacementFile(std::string target) : m_target(std::move(target))
{
}

CReplacementFile::~CReplacementFile()
{
    if (m_file)
        std::fclose(m_file);
    // An empty path means that nothing was created. After a commit the new file is the target
    // itself, so there is nothing left to remove.
    if (!m_path.empty() && !m_committed)
        OrvRemoveFile(m_path.c_str());
}

bool CReplacementFile::Create()
{
    // One object makes one file; a second one would overwrite the path by which the first is
    // removed.
    if (!m_path.empty()) {
        errno = EEXIST;
        return false;
    }
    struct __stat64 status;
    // A target whose status cannot be read is taken as absent, and creation goes on.
    if (_stat64(m_target.c_str(), &status) == 0) {
        if ((status.st_mode & S_IFMT) == S_IFDIR) {
            errno = EISDIR;
            return false;
        }
        // A file its owner protected from writing stays protected, although
        // the folder would let it be replaced.
        if (_access(m_target.c_str(), 2) != 0)
            return false;
    }

    // In the target's folder, so that the replacement is a rename within one
    // file system; a drive-relative target ("Z:x") keeps its drive.
    const std::string::size_type slash = m_target.find_last_of("\\/");
    // "C:\d\f.txt" gives "C:\d\", "Z:x" gives "Z:", and a bare "f.txt" leaves the folder empty, so
    // the new name is relative as well.
    std::string folder;
    if (slash != std::string::npos)
        folder = m_target.substr(0, slash + 1);
    else if (m_target.size() >= 2 && m_target[1] == ':')
        folder = m_target.substr(0, 2);
    const std::string extension = GetExtension(m_target);

    static std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".~orv%08x", static_cast<unsigned int>(generator()));
        const std::string path = folder + name + (extension.empty() ? "" : "." + extension);
        // "x": created here or not at all, never an existing file reused.
        if (std::FILE* file = OrvOpenFile(path.c_str(), "wbx")) {
            m_file = file;
            m_path = path;
            return true;
        }
        // Only a name already in use is worth another attempt; another error ends the search with
        // its errno kept for the caller.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool CReplacementFile::Close()
{
    if (!m_file) {
        // Closing again after a successful close succeeds, which lets Commit follow an explicit
        // Close. A failed close or a missing Create is an error.
        if (m_failed || m_path.empty()) {
            errno = EBADF;
            return false;
        }
        return true;
    }
    std::FILE* file = m_file;
    // Cleared before the close, so that the destructor does not close the stream a second time,
    // whatever the result.
    m_file = nullptr;
    if (OrvCloseSynced(file) != 0) {
        // Remembered so that a later Commit cannot put incompletely written data in the target's
        // place.
        m_failed = true;
        return false;
    }
    return true;
}

bool CReplacementFile::Commit()
{
    if (!Close())
        return false;
    // If this fails, the committed flag stays false and the destructor removes the new file.
    if (OrvReplaceFile(m_path.c_str(), m_target.c_str()) != 0)
        return false;
    m_committed = true;
    return true;
}

bool CopyBinaryFile(const std::string& source, const std::string& destination, std::string* error)
{
    // The source is opened first, so a missing source creates nothing beside the destination.
    FilePtr in(OrvOpenFile(source.c_str(), "rb"));
    if (!in)
        return CopyFailed(error, "cannot open", source, errno);
    CReplacementFile out(destination);
    if (!out.Create())
        return CopyFailed(error, "cannot create", destination, errno);
    char buffer[65536];
    std::size_t count;
    // A count of zero means either the end of the file or a read error; the check after the loop
    // tells them apart before anything is committed.
    while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        if (std::fwrite(buffer, 1, count, out.Stream()) != count)
            return CopyFailed(error, "cannot write", destination, errno);
    }
    // A folder opens as a source here and fails at its first read.
    if (std::ferror(in.get()))
        return CopyFailed(error, "cannot read", source, errno);
    if (!out.Commit())
        return CopyFailed(error, "cannot write", destination, errno);
    return true;
}

bool CopyFileTimes(const std::string& destination, const std::string& source)
{
    struct __stat64 status;
    // The source is read first; when that fails, the destination keeps its times.
    if (_stat64(source.c_str(), &status) != 0)
        return false;
    struct __utimbuf64 times;
    times.actime = status.st_atime;
    times.modtime = status.st_mtime;
    return _utime64(destination.c_str(), &times) == 0;
}
