#include "util/Paths.h"

#include "platform/win32/Files.h"

#include <boost/tokenizer.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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
    std::string result = (!path.empty() && path[0] == '\\') ? "\\" : "";
    const std::vector<std::string> components = SplitPath(path);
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

bool CopyFailed(std::string* error, const std::string& what, const std::string& path, int err)
{
    if (error)
        *error = what + " \"" + path + "\": " + std::strerror(err);
    return false;
}

} // namespace

bool CopyBinaryFile(const std::string& source, const std::string& destination, std::string* error)
{
    // The source is opened and its first block read before the destination
    // is created, so that a source that cannot be read (missing, or a folder,
    // which fopen opens here) leaves an existing destination as it was.
    FilePtr in(OrvOpenFile(source.c_str(), "rb"));
    if (!in)
        return CopyFailed(error, "cannot open", source, errno);
    char buffer[65536];
    std::size_t count = std::fread(buffer, 1, sizeof buffer, in.get());
    if (std::ferror(in.get()))
        return CopyFailed(error, "cannot read", source, errno);
    FilePtr out(OrvOpenFile(destination.c_str(), "wb"));
    if (!out)
        return CopyFailed(error, "cannot create", destination, errno);

    for (; count > 0; count = std::fread(buffer, 1, sizeof buffer, in.get())) {
        if (std::fwrite(buffer, 1, count, out.get()) != count)
            return CopyFailed(error, "cannot write", destination, errno);
    }
    if (std::ferror(in.get()))
        return CopyFailed(error, "cannot read", source, errno);
    // Buffered data reaches the file only here; a failing close is a failed copy.
    if (std::fclose(out.release()) != 0)
        return CopyFailed(error, "cannot write", destination, errno);
    return true;
}

bool CopyFileTimes(const std::string& destination, const std::string& source)
{
    struct __stat64 status;
    if (_stat64(source.c_str(), &status) != 0)
        return false;
    struct __utimbuf64 times;
    times.actime = status.st_atime;
    times.modtime = status.st_mtime;
    return _utime64(destination.c_str(), &times) == 0;
}
