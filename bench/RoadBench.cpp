// The project road on the example set, in process: description load, open,
// save, validate, generate and parameter queries, beside floors measured in
// the same run (read_xml of the same files; an empty Lua loop calling a
// trivial C function).
#include "BenchRatios.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PluginModule.h"
#include "host/HostFrame.h"
#include "lpc18/document/Lpc18Document.h"
#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"
#include "script/ScriptDocument.h"
#include "script/VRTScriptEngine.h"
#include "util/Paths.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <lua.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = ORV_BENCH_EXAMPLES;
const fs::path kDescriptions = kExamples / "cfg" / "Tersa" / "LPC18";

std::string Win(const fs::path& path) { return WinPathFromSystem(path.string().c_str()); }

void NoLog(const LogRecord*) {}

// The application started on the examples' plug-in description with the
// LPC1857 and its EVB target; a plug-in folder of its own in a temporary
// folder, removed at exit.
class Road {
public:
    Road()
    {
        std::string pattern = (fs::temp_directory_path() / "orv-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why it gets the mutable data();
        // afterwards the string holds the name of the folder it made.
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_dir = pattern;
        fs::create_directories(m_dir / "plugin");
        fs::create_directories(m_dir / "out");
        fs::copy_file(ORV_BENCH_PLUGIN, m_dir / "plugin" / "OrvTrlCpuLPC18.so");
        // A link instead of a copy: remove_all in the destructor deletes the link itself and does
        // not follow it into the examples.
        fs::create_directory_symlink(kExamples / "gen", m_dir / "plugin" / "gen");
        // The module is loaded from the copy, and its handle goes into the plug-in globals before
        // m_app.Start runs.
        m_module = LoadLibraryA(Win(m_dir / "plugin" / "OrvTrlCpuLPC18.so").c_str());
        g_hPluginInstance = m_module;
        PluginExtensionModule.hModule = m_module;
        PluginExtensionModule.hResource = m_module;

        m_frame.CreateFrame();
        const std::string root = Win(kExamples / "orv");
        const std::string cfg = Win(kExamples / "cfg");
        const std::string pluginFile = Win(kExamples / "OrvTrlCpuLPC18.xml");
        // The struct borrows the c_str() pointers of root and cfg, so both strings must stay alive
        // across Start.
        const HostStartInfo host{&m_frame, 1041, root.c_str(), cfg.c_str()};
        const ChipSelection chip{"NXP", "LPC1857", "LPC1857-EVB"};
        // Set before Start, so that code reaching the application through the global finds it
        // during start-up.
        thePlugin = &m_app;
        m_app.Start(&host, &chip, pluginFile.c_str());
        // Leaves the sample project loaded, so a benchmark that uses the document straight away
        // has something to work on.
        Open();
    }
    // The body runs before the members are destroyed, so thePlugin is already null while m_app and
    // m_frame go away. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~Road()
    {
        thePlugin = nullptr;
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    // The cast is unchecked: it relies on m_app holding a CLpc18Document, and on Start having run.
    CLpc18Document& Document() { return static_cast<CLpc18Document&>(*m_app.m_pDocument); }
    // The reset comes first so that each repeat loads into a reset document, not on top of the
    // previous load.
    void LoadDescription()
    {
        Document().Reset();
        m_app.LoadCurrentDescription();
    }
    // Opening includes the whole description load, so BM_Open contains the work of
    // BM_DescriptionLoad, and its floor reads the description files as well as the project.
    void Open()
    {
        LoadDescription();
        Document().Open(Sample().c_str());
    }
    static std::string Sample() { return Win(kExamples / "projects" / "sample.tqp"); }
    const fs::path& Folder() const { return m_dir; }
    CHostFrame& Frame() { return m_frame; }

private:
    fs::path m_dir;
    HINSTANCE m_module = nullptr;
    CHostFrame m_frame;
    CORVTrlCpuLPC18 m_app;
};

// Built on the first call, by whichever benchmark asks first, and before that benchmark's timing
// loop. All benchmarks share this one object, so those that need the sample project call Open()
// themselves instead of relying on what ran before.
Road& TheRoad()
{
    static Road road;
    return road;
}

// Parses from disk on each call, so file reading is part of the floor. DoNotOptimize keeps the
// otherwise unused tree from being optimised away.
void ReadXml(const fs::path& path)
{
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(path.string(), tree,
                                   boost::property_tree::xml_parser::no_comments |
                                       boost::property_tree::xml_parser::trim_whitespace);
    benchmark::DoNotOptimize(tree);
}

// What the floors take as the input of LoadDescription. Nothing here compares the list with the
// files the application really loads, so it has to be kept in step by hand. It must also stay
// below kDescriptions, because namespace-scope objects in one source file are initialised in order
// of definition.
const fs::path kDescriptionFiles[] = {kDescriptions / "LPC18xx.wemel", kDescriptions / "LPC18xx_Port.wemel",
                                      kDescriptions / "Ethernet.wemel", kDescriptions / "DispatchTrace.wemel"};

void BM_DescriptionLoad(benchmark::State& state)
{
    Road& road = TheRoad();
    for (auto _ : state)
        road.LoadDescription();
}
BENCHMARK(BM_DescriptionLoad)->Unit(benchmark::kMillisecond);

void BM_ReadXmlDescriptionsFloor(benchmark::State& state)
{
    for (auto _ : state)
        for (const fs::path& file : kDescriptionFiles)
            ReadXml(file);
}
BENCHMARK(BM_ReadXmlDescriptionsFloor)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state)
{
    Road& road = TheRoad();
    for (auto _ : state)
        road.Open();
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_ReadXmlOpenFloor(benchmark::State& state)
{
    for (auto _ : state) {
        for (const fs::path& file : kDescriptionFiles)
            ReadXml(file);
        ReadXml(kExamples / "projects" / "sample.tqp");
    }
}
BENCHMARK(BM_ReadXmlOpenFloor)->Unit(benchmark::kMillisecond);

// Every save appends a CPU section: each one starts from a fresh copy of the
// sample project, made outside the timing.
void BM_Save(benchmark::State& state)
{
    Road& road = TheRoad();
    // BM_DescriptionLoad leaves a document with no project opened after its reset, and a
    // command-line filter can change which benchmarks run, so the project is opened again here.
    road.Open();
    const fs::path target = road.Folder() / "saved.tqp";
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(kExamples / "projects" / "sample.tqp", target, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        // SkipWithError marks the run as failed; RatioReporter then stores no time for it, and the
        // pair gets no ratio row.
        if (!road.Document().Save(Win(target).c_str()))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_ReadXmlSaveFloor(benchmark::State& state)
{
    for (auto _ : state)
        ReadXml(kExamples / "projects" / "sample.tqp");
}
BENCHMARK(BM_ReadXmlSaveFloor)->Unit(benchmark::kMillisecond);

void BM_Validate(benchmark::State& state)
{
    Road& road = TheRoad();
    road.Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(road.Document().Validate(NoLog));
}
// The unit affects the printed table only. The ratio divides accumulated time by iterations for
// both runs, so a step shown in microseconds can be set against a floor shown in milliseconds.
BENCHMARK(BM_Validate)->Unit(benchmark::kMicrosecond);

void BM_Generate(benchmark::State& state)
{
    Road& road = TheRoad();
    road.Open();
    // Made once outside the loop, so the path conversion is not timed; each iteration generates
    // into this same folder.
    const std::string out = Win(road.Folder() / "out");
    for (auto _ : state)
        road.Document().Generate(out.c_str(), NoLog);
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

// Counts single queries, not loop passes: each pass makes two, so 10000 / 2 = 5000 passes give
// 10000 items. Keep it even, or the item count will be one too high.
constexpr int kQueries = 10000;

void BM_CppQueries(benchmark::State& state)
{
    Road& road = TheRoad();
    road.Open();
    CLpc18Document& document = road.Document();
    char text[256];
    for (auto _ : state) {
        for (int i = 0; i < kQueries / 2; ++i) {
            int value = 0;
            // The fourth-from-last meaning of the call lies in its second argument: here 0 goes
            // with the address of an int, and the next call passes 1 with a char buffer. The
            // address travels as an integer, so the compiler cannot check that the two agree.
            document.GetParam("CFG_LPC18_UART_INTLVL", 0, 2, 0, reinterpret_cast<std::intptr_t>(&value), nullptr);
            document.GetParam("CFG_CPU_TARGET", 1, 0, 0, reinterpret_cast<std::intptr_t>(text), nullptr);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_CppQueries)->Unit(benchmark::kMillisecond);

// Shared by the query benchmark and its floor, so both run in the same engine with the same loop
// and differ only in the body text.
void RunLuaLoop(benchmark::State& state, const char* body)
{
    Road& road = TheRoad();
    road.Open();
    // Declared before the engine, so it is destroyed after it and is in place for every call the
    // script makes.
    CScriptParamScope scope(ScriptQueriesOf(road.Document()));
    CVRTScriptEngine engine;
    engine.Open();
    lua_State* L = engine.GetLuaState();
    // Returns no results; Lua discards the arguments itself, so what remains is the bare cost of a
    // call from Lua into C.
    lua_pushcfunction(L, [](lua_State*) { return 0; });
    lua_setglobal(L, "trivial");
    const std::string chunk = "for i = 1, " + std::to_string(kQueries / 2) + " do " + body + " end";
    luaL_loadstring(L, chunk.c_str());
    // luaL_ref pops the compiled chunk and keeps it in the registry, which leaves parsing outside
    // the timing. lua_pcall consumes the function it calls, so each iteration pushes it again from
    // there.
    const int function = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, function);
        if (lua_pcall(L, 0, 0, 0) != 0)
            state.SkipWithError(lua_tostring(L, -1));
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}

void BM_LuaQueries(benchmark::State& state)
{
    RunLuaLoop(state, "VRTGetParamInteger('CFG_LPC18_UART_INTLVL', 2) VRTGetParamString('CFG_CPU_TARGET', 0)");
}
BENCHMARK(BM_LuaQueries)->Unit(benchmark::kMillisecond);

// Passes the same arguments as BM_LuaQueries, so the cost of pushing them is in the floor too and
// the ratio shows what the queries add.
void BM_LuaTrivialCallFloor(benchmark::State& state)
{
    RunLuaLoop(state, "trivial('CFG_LPC18_UART_INTLVL', 2) trivial('CFG_CPU_TARGET', 0)");
}
BENCHMARK(BM_LuaTrivialCallFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Constructed before any benchmark can build the Road, and alive until the ratios are printed.
    OrvMessageBoxRecorder boxes;
    // Pairs are matched by the exact reported name. Giving a benchmark an Arg() adds a suffix to
    // that name, and its row then disappears from the ratios without a message.
    return RunWithRatios(argc, argv,
                         {{"BM_DescriptionLoad", "BM_ReadXmlDescriptionsFloor"},
                          {"BM_Open", "BM_ReadXmlOpenFloor"},
                          {"BM_Save", "BM_ReadXmlSaveFloor"},
                          {"BM_Validate", "BM_ReadXmlSaveFloor"},
                          {"BM_Generate", "BM_LuaTrivialCallFloor"},
                          {"BM_CppQueries", "BM_LuaTrivialCallFloor"},
                          {"BM_LuaQueries", "BM_LuaTrivialCallFloor"}});
}
