// The Shift_JIS literal loader on a large script, and a script's parameter
// queries, each beside a floor: the stock parser on the same text, and an
// empty Lua loop calling a trivial C function.
#include "BenchRatios.h"

#include "script/ScriptDocument.h"
#include "script/ScriptFileLoader.h"
#include "script/SjisLiterals.h"
#include "script/VRTScriptEngine.h"
#include "testsupport/StubDocument.h"

#include <lua.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The example scripts, each wrapped in a function so that the copies form
// one valid chunk, repeated to about 2 MB.
const std::string& LargeScript()
{
    // The lambda runs once, on the first call; later calls return the same string, so both
    // benchmarks work from identical text.
    static const std::string script = [] {
        std::string one;
        for (const auto& entry : std::filesystem::directory_iterator(ORV_BENCH_EXAMPLES "/gen")) {
            // Binary mode keeps the Shift_JIS bytes and line ends exactly as they are in the file.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The newline before "end" matters: without it, a script finishing in a line comment
            // would swallow the keyword. The function wrapper also keeps a closing return
            // statement legal, since that must be the last statement of its block.
            one += "local function f()\n" + text.str() + "\nend\n";
        }
        std::string all;
        // The do block ends the scope of each copy's local functions, so they do not add up to
        // Lua's limit on active locals in one function. The text stops growing at the first whole
        // copy that reaches 2000000 bytes, so it can be longer by up to one copy.
        while (all.size() < 2000000)
            all += "do\n" + one + "end\n";
        return all;
    }();
    return script;
}

// Owns a bare Lua state and closes it when the benchmark function returns. No libraries are
// opened, which is enough because the chunks are compiled and never run. It must not be copied, or
// the state would be closed twice.
struct State {
    State() : L(luaL_newstate()) {}
    ~State() { lua_close(L); }
    lua_State* L;
};

void BM_ScriptLoader(benchmark::State& state)
{
    const std::string& script = LargeScript();
    State lua;
    for (auto _ : state) {
        // The leading "=" makes Lua use the rest of the name as it stands in error messages.
        if (LoadScriptBuffer(lua.L, script.data(), script.size(), "=large") != 0)
            state.SkipWithError(lua_tostring(lua.L, -1));
        // Drops the compiled chunk, or the error message, so the stack stays level and the chunk
        // can be collected.
        lua_settop(lua.L, 0);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}
BENCHMARK(BM_ScriptLoader)->Unit(benchmark::kMillisecond);

// Floor: the stock parser on the text it is handed after the rewrite.
void BM_StockParserFloor(benchmark::State& state)
{
    // Rewritten once, outside the timing, so the gap between the two benchmarks is the cost of the
    // rewrite. Bytes per second here count the rewritten length, while BM_ScriptLoader counts the
    // original, so compare the two by ratio.
    const std::string rewritten = RewriteSjisLiterals(LargeScript());
    State lua;
    for (auto _ : state) {
        if (luaL_loadbuffer(lua.L, rewritten.data(), rewritten.size(), "=large") != 0)
            state.SkipWithError(lua_tostring(lua.L, -1));
        lua_settop(lua.L, 0);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rewritten.size()));
}
BENCHMARK(BM_StockParserFloor)->Unit(benchmark::kMillisecond);

// Answers every query at once, as a document's table lookup would.
class AnsweringDocument : public StubDocument {
public:
    int GetParam(const char*, int type, int, int, std::intptr_t value, CVRTpApp*) override
    {
        if (type == 0)
            *reinterpret_cast<int*>(value) = 1800;
        else
            std::strcpy(reinterpret_cast<char*>(value), "LPC1857-EVB");
        return 1;
    }
};

// Each pass of the Lua loop makes one call, so this is both the pass count and the item count.
constexpr int kCallsPerRun = 100000;

void RunLoop(benchmark::State& state, const char* body)
{
    // The document, the scope and the engine are destroyed in reverse order, so the engine goes
    // first and the document outlives everything that refers to it.
    AnsweringDocument document;
    CScriptParamScope scope(ScriptQueriesOf(document));
    CVRTScriptEngine engine;
    engine.Open();
    lua_State* L = engine.GetLuaState();
    lua_pushcfunction(L, [](lua_State*) { return 0; });
    lua_setglobal(L, "trivial");
    const std::string chunk = std::string("for i = 1, ") + std::to_string(kCallsPerRun) + " do " + body + " end";
    luaL_loadstring(L, chunk.c_str());
    const int function = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, function);
        // No results are requested, so a successful call leaves the stack as it was; a failed one
        // leaves its message on top for lua_tostring.
        if (lua_pcall(L, 0, 0, 0) != 0)
            state.SkipWithError(lua_tostring(L, -1));
    }
    state.SetItemsProcessed(state.iterations() * kCallsPerRun);
}

void BM_LuaIntegerQueries(benchmark::State& state) { RunLoop(state, "VRTGetParamInteger('CFG_CPUID', 0)"); }
BENCHMARK(BM_LuaIntegerQueries)->Unit(benchmark::kMillisecond);

void BM_LuaStringQueries(benchmark::State& state) { RunLoop(state, "VRTGetParamString('CFG_CPU_TARGET', 0)"); }
BENCHMARK(BM_LuaStringQueries)->Unit(benchmark::kMillisecond);

// Serves as the floor of both query benchmarks, though its arguments are those of the integer
// query.
void BM_LuaTrivialCallFloor(benchmark::State& state) { RunLoop(state, "trivial('CFG_CPUID', 0)"); }
BENCHMARK(BM_LuaTrivialCallFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_ScriptLoader", "BM_StockParserFloor"},
                          {"BM_LuaIntegerQueries", "BM_LuaTrivialCallFloor"},
                          {"BM_LuaStringQueries", "BM_LuaTrivialCallFloor"}});
}
