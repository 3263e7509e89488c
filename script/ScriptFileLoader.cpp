/*
 * Turns files, standard input and memory buffers into Lua functions on the stack. A Windows path
 * is first mapped to a system path, the file is read whole, its first line is adjusted, and the
 * result goes to the buffer loader. That one sends source text through the literal rewriter and
 * precompiled code straight to lua_load.
 */
#include "script/ScriptFileLoader.h"

#include "script/SjisLiterals.h"

#include <lua.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The system path of a Windows path: a drive and colon, or a leading
// backslash, become the root; every other backslash becomes "/".
std::string SystemPathFromWinPath(const char* path)
{
    std::string p(path);
    bool absolute = false;
    if (p.size() >= 2 && p[1] == ':'
        && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        p.erase(0, 2);
        absolute = true;
    }
    for (char& c : p) {
        if (c == '\\')
            c = '/';
    }
    // A drive path without a separator is also taken from the root: "D:x.lua" gives "/x.lua", and
    // "D:" alone gives "/".
    if (absolute && (p.empty() || p[0] != '/'))
        p.insert(p.begin(), '/');
    return p;
}

// Standard input belongs to the process, so it stays open after a load.
struct FileCloser {
    void operator()(std::FILE* f) const
    {
        if (f != stdin)
            std::fclose(f);
    }
};

// The error number comes in as an argument, so it is taken before any Lua call here could change
// errno.
int FileError(lua_State* L, const char* what, const char* name, int error)
{
    lua_pushfstring(L, "cannot %s %s: %s", what, name, std::strerror(error));
    return LUA_ERRFILE;
}

struct ChunkReader {
    const char* data;
    std::size_t size;
};

// Hands the whole buffer to lua_load as one piece. Setting the size to 0 makes the next call
// return null, which ends the chunk; an empty buffer ends it at once.
const char* ReadChunk(lua_State*, void* ud, std::size_t* size)
{
    auto* reader = static_cast<ChunkReader*>(ud);
    if (reader->size == 0)
        return nullptr;
    *size = reader->size;
    reader->size = 0;
    return reader->data;
}

int LoadRaw(lua_State* L, const char* data, std::size_t size, const char* chunkName)
{
    ChunkReader reader{data, size};
    return lua_load(L, ReadChunk, &reader, chunkName);
}

} // namespace

int LoadScriptBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName)
{
    if (size > 0 && data[0] == LUA_SIGNATURE[0])
        return LoadRaw(L, data, size, chunkName);
    // The rewritten text must stay alive until lua_load returns, because the reader only points
    // into it.
    const std::string chunk = RewriteSjisLiterals(std::string(data, size));
    return LoadRaw(L, chunk.data(), chunk.size(), chunkName);
}

int LoadScriptSystemFile(lua_State* L, const char* systemPath, const char* shownName)
{
    std::unique_ptr<std::FILE, FileCloser> file(systemPath ? std::fopen(systemPath, "rb") : stdin);
    if (!systemPath)
        shownName = "stdin";
    if (!file)
        return FileError(L, "open", shownName, errno);

    std::string data;
    char buffer[8192];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        data.append(buffer, n);
    // fread returns 0 both at the end of the file and on failure; only ferror tells them apart, so
    // a partly read file is not loaded.
    if (std::ferror(file.get()))
        return FileError(L, "read", shownName, errno);

    // A first line starting with "#" is dropped; its line break stays, so
    // line numbers are those of the file.
    std::size_t start = 0;
    bool extraLine = false;
    if (!data.empty() && data[0] == '#') {
        extraLine = true;
        const std::size_t eol = data.find('\n');
        start = eol == std::string::npos ? data.size() : eol + 1;
    }
    std::string chunk;
    if (systemPath && start < data.size() && data[start] == LUA_SIGNATURE[0])
        chunk = data.substr(data.find(LUA_SIGNATURE[0]));
    else
        chunk = (extraLine ? "\n" : "") + data.substr(start);

    const std::string chunkName = systemPath ? std::string("@") + shownName : std::string("=stdin");
    return LoadScriptBuffer(L, chunk.data(), chunk.size(), chunkName.c_str());
}

int LoadScriptFile(lua_State* L, const char* path)
{
    return LoadScriptSystemFile(L, SystemPathFromWinPath(path).c_str(), path);
}
