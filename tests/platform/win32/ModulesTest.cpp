/*
 * Tests how modules are loaded, looked up and freed, using real shared libraries: one whose entry
 * accepts the attach and one whose entry refuses it. Their entries add each attach and detach to a
 * list that the tests share, so a test clears it before loading and compares it afterwards. A
 * library stays mapped until its last reference is gone, and only a fresh load attaches, so each
 * test has to free what it loaded or the next one would see no attach. The PLATFORM_TEST_ macros
 * give system paths, the Path functions the Z form.
 */
#include "platform/mfc/Afx.h"
#include "platform/win32/Files.h"
#include "platform/win32/Module.h"
#include "tests/platform/PlatformTestSupport.h"

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Must be kept equal to the exported function's signature by hand, since the compiler can't check
// a function that is found by name.
typedef AFX_EXTENSION_MODULE* (*ExtensionFn)();

// Builds the string from the returned length, so an unknown module, with length 0, gives an empty
// string and the unset buffer is not read.
std::string ModuleFileName(HMODULE module)
{
    char buffer[PATH_MAX];
    const DWORD length = GetModuleFileNameA(module, buffer, sizeof buffer);
    return std::string(buffer, length);
}

// "/a/b/x.so" gives "/a/b"; a path without a slash comes back whole.
std::string SystemFolderOf(const std::string& systemPath) { return systemPath.substr(0, systemPath.rfind('/')); }

// Without a slash, rfind returns npos and adding 1 wraps to 0, so a bare name comes back whole.
std::string FileNameOf(const std::string& systemPath) { return systemPath.substr(systemPath.rfind('/') + 1); }

TEST(ModuleEntry, AttachKeepsTheInstanceAndDetachRunsWithTheLastFree)
{
    EntryCalls().clear();
    const HMODULE module = LoadLibraryA(EntryOkPath().c_str());
    ASSERT_NE(module, nullptr);
    // The entry runs inside LoadLibraryA, so the attach is already listed when the call returns.
    EXPECT_EQ(EntryCalls(), (std::vector<EntryCall>{{"entry_ok", module, DLL_PROCESS_ATTACH}}));

    // The attach initialised the extension-module record with the instance.
    const auto extension = ProcAddress<ExtensionFn>(module, "EntryModuleExtension");
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension()->bInitialized);
    EXPECT_EQ(extension()->hModule, module);
    EXPECT_EQ(extension()->hResource, module);
    EXPECT_EQ(ModuleFileName(module), EntryOkPath());

    // A second load counts a reference; the module attaches once.
    EXPECT_EQ(LoadLibraryA(EntryOkPath().c_str()), module);
    // Two loads need two frees. The first only drops a reference: nothing is added to the list and
    // the library stays mapped.
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(EntryCalls().size(), 1u);
    EXPECT_TRUE(IsMapped(PLATFORM_TEST_ENTRY_OK));

    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(EntryCalls(), (std::vector<EntryCall>{{"entry_ok", module, DLL_PROCESS_ATTACH},
                                                    {"entry_ok", module, DLL_PROCESS_DETACH}}));
    EXPECT_FALSE(IsMapped(PLATFORM_TEST_ENTRY_OK));
    // The handle is stale now and must be refused, by the free as well as by the name lookup.
    EXPECT_FALSE(FreeLibrary(module));
    EXPECT_EQ(GetModuleFileNameA(module, nullptr, 0), 0u);
}

TEST(ModuleEntry, RefusedAttachFailsTheLoadAndUnloadsTheModule)
{
    // Both loaders must behave alike; the list compiles only while their signatures are identical.
    for (auto load : {&LoadLibraryA, &AfxLoadLibrary}) {
        EntryCalls().clear();
        // Clears the code left by the previous round, so that the one read below comes from this
        // load.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(load(EntryFailsPath().c_str()), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
        ASSERT_EQ(EntryCalls().size(), 2u);
        EXPECT_EQ(EntryCalls()[0].reason, static_cast<DWORD>(DLL_PROCESS_ATTACH));
        // A refused attach is still followed by a detach with the same instance, and then the
        // library is unmapped.
        EXPECT_EQ(EntryCalls()[1].reason, static_cast<DWORD>(DLL_PROCESS_DETACH));
        EXPECT_EQ(EntryCalls()[0].instance, EntryCalls()[1].instance);
        EXPECT_FALSE(IsMapped(PLATFORM_TEST_ENTRY_FAILS));
        EXPECT_EQ(GetModuleHandleA("entry_fails.so"), nullptr);
    }
}

TEST(ModuleEntry, ModuleOpenedByTheHostKnowsItsFile)
{
    // The host loads the plug-in with dlopen, not through the platform.
    EntryCalls().clear();
    // dlopen takes the system path and bypasses LoadLibraryA. The attach must therefore happen as
    // the library is opened, and the platform must know the module from that alone.
    void* dl = dlopen(PLATFORM_TEST_ENTRY_OK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(dl, nullptr);
    ASSERT_EQ(EntryCalls().size(), 1u);
    const HINSTANCE instance = EntryCalls()[0].instance;
    EXPECT_EQ(ModuleFileName(instance), EntryOkPath());
    EXPECT_EQ(GetModuleHandleA(EntryOkPath().c_str()), instance);
    const auto instanceFn = reinterpret_cast<HINSTANCE (*)()>(dlsym(dl, "EntryModuleInstance"));
    ASSERT_NE(instanceFn, nullptr);
    EXPECT_EQ(instanceFn(), instance);
    EXPECT_EQ(OrvModuleFromAddress(reinterpret_cast<const void*>(instanceFn)), instance);

    // LoadLibraryA of the same file shares the module.
    const HMODULE again = LoadLibraryA(EntryOkPath().c_str());
    EXPECT_EQ(again, instance);
    // The reference held by dlopen keeps the module attached, so this free adds no detach; the
    // dlclose below does.
    EXPECT_TRUE(FreeLibrary(again));
    EXPECT_EQ(EntryCalls().size(), 1u);

    dlclose(dl);
    ASSERT_EQ(EntryCalls().size(), 2u);
    EXPECT_EQ(EntryCalls()[1].reason, static_cast<DWORD>(DLL_PROCESS_DETACH));
    // The old instance serves just as a key here, and no module answers to it any more.
    EXPECT_EQ(ModuleFileName(instance), "");
}

// The path is a function because each form is derived from the place where the module was built.
struct PathForm {
    const char* name;
    // The path to load the module with, given its system path; the current
    // folder is the module's folder.
    std::function<std::string(const std::string&)> path;
};

class LoadLibraryPaths : public ::testing::TestWithParam<PathForm> {};

TEST_P(LoadLibraryPaths, LoadTheSameModule)
{
    const std::string system = PLATFORM_TEST_ENTRY_OK;
    // Set before the load, because the bare and relative forms depend on the current folder. Being
    // declared first, it is also destroyed last, after the library.
    ScopedCurrentFolder here(SystemFolderOf(system));
    ScopedLibrary module(GetParam().path(system));
    ASSERT_NE(module.get(), nullptr) << GetParam().path(system);
    EXPECT_EQ(module.get(), GetModuleHandleA(FileNameOf(system).c_str()));
    // The lookup must accept the same form as the load, and the reported name is the full Z form
    // for each of them.
    EXPECT_EQ(module.get(), GetModuleHandleA(GetParam().path(system).c_str()));
    EXPECT_EQ(ModuleFileName(module.get()), EntryOkPath());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LoadLibraryPaths,
    ::testing::Values(
        PathForm{"ZDrive", [](const std::string& s) { return WinPathFromSystem(s.c_str()); }},
        PathForm{"OtherDriveLetter",
                 [](const std::string& s) { return "d:" + WinPathFromSystem(s.c_str()).substr(2); }},
        PathForm{"LeadingBackslash", [](const std::string& s) { return WinPathFromSystem(s.c_str()).substr(2); }},
        PathForm{"BareFileName", [](const std::string& s) { return FileNameOf(s); }},
        PathForm{"RelativeWithFolder",
                 [](const std::string& s) {
                     // For "/b/mods/x.so" this makes "..\mods\x.so", which leaves the current
                     // folder and comes back into it.
                     const std::string folder = SystemFolderOf(s);
                     return "..\\" + FileNameOf(folder) + "\\" + FileNameOf(s);
                 }}),
    [](const ::testing::TestParamInfo<PathForm>& info) { return std::string(info.param.name); });

TEST(LoadLibrary, UnloadableFilesFail)
{
    TempFolder folder;
    folder.Write("text.so", "not a module");
    // A missing file, a file that is no library, a folder and an empty path must each fail and set
    // some error; which one is left open.
    for (const std::string& path :
         {folder.WinPath("absent.so"), folder.WinPath("text.so"), folder.WinPath(""), std::string()}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr) << path;
        EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << path;
    }
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
    // The address of a local is a handle that is not null yet belongs to no module.
    int notAModule = 0;
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(&notAModule)));
}

TEST(AfxLoadLibrary, LoadsAndFreesAsLoadLibrary)
{
    EntryCalls().clear();
    const HINSTANCE module = AfxLoadLibrary(EntryOkPath().c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleA("entry_ok.so"), module);
    EXPECT_EQ(GetModuleHandleA(EntryOkPath().c_str()), module);
    EXPECT_TRUE(AfxFreeLibrary(module));
    EXPECT_FALSE(IsMapped(PLATFORM_TEST_ENTRY_OK));
    EXPECT_EQ(GetModuleHandleA("entry_ok.so"), nullptr);
    // One attach and one detach: the Afx pair runs the entry just as the plain pair does.
    EXPECT_EQ(EntryCalls().size(), 2u);
    EXPECT_FALSE(AfxFreeLibrary(module));
}

TEST(GetModuleFileName, ExecutableInTheZForm)
{
    char self[PATH_MAX] = {};
    // readlink writes no terminator, so the buffer starts zeroed and its last byte is held back.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string expected = WinPathFromSystem(self);
    EXPECT_EQ(expected.compare(0, 3, "Z:\\"), 0);
    EXPECT_EQ(ModuleFileName(nullptr), expected);
    EXPECT_EQ(GetModuleHandleA(nullptr), AfxGetInstanceHandle());
    EXPECT_EQ(ModuleFileName(AfxGetInstanceHandle()), expected);
    // Any address inside a module identifies it; this function lies in the executable.
    EXPECT_EQ(OrvModuleFromAddress(reinterpret_cast<const void*>(&ModuleFileName)), AfxGetInstanceHandle());

    // The platform library is a module of its own.
    const HINSTANCE platform = OrvModuleFromAddress(reinterpret_cast<const void*>(&LoadLibraryA));
    ASSERT_NE(platform, nullptr);
    EXPECT_NE(platform, AfxGetInstanceHandle());
    // The leading backslash makes the match start at the beginning of the file name.
    EXPECT_NE(ModuleFileName(platform).find("\\liborvplatform.so"), std::string::npos);
}

TEST(GetModuleFileName, SmallBufferAndUnknownModule)
{
    const std::string full = ModuleFileName(nullptr);
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // A short buffer returns its own size, not the size needed: 8 here, with 7 characters and a
    // terminator in it. The fill with 'x' would show a missing terminator.
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, sizeof buffer), static_cast<DWORD>(sizeof buffer));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(buffer), full.substr(0, sizeof buffer - 1));

    int notAModule = 0;
    buffer[0] = 'x';
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(&notAModule), buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(GetModuleHandleA("no_such_module.so"), nullptr);
}

TEST(GetProcAddress, FindsExportsOnly)
{
    ScopedLibrary module(EntryOkPath());
    ASSERT_NE(module.get(), nullptr);
    EXPECT_NE(GetProcAddress(module.get(), "EntryModuleInstance"), nullptr);
    // The entry is hidden in the module.
    EXPECT_EQ(GetProcAddress(module.get(), "EntryMain"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetProcAddress(module.get(), nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "EntryModuleInstance"), nullptr);
}

} // namespace
