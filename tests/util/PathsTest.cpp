/*
 * Checks functions on path strings first, then file operations on real files in a temporary
 * folder, then the paths of modules. The copy and replacement tests share one rule: a target keeps
 * its old contents until the new ones are complete, and a failure leaves no extra file behind.
 * They prove it by reading the target back or listing the folder. The functions under test take
 * Windows paths, while the std::filesystem calls get system paths.
 */
#include "util/Paths.h"

#include "platform/win32/Files.h"
#include "tests/util/FileSizeLimit.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

TEST(SplitPath, DropsEmptyComponents)
{
    // Leading, doubled and trailing backslashes leave no empty strings, so joining the parts again
    // does not restore such a path: this one would come back as "a\b".
    EXPECT_EQ(SplitPath("\\a\\\\b\\"), (Strings{"a", "b"}));
    EXPECT_EQ(SplitPath("D:\\cfg\\x.xml"), (Strings{"D:", "cfg", "x.xml"}));
    EXPECT_EQ(SplitPath("name"), (Strings{"name"}));
    EXPECT_TRUE(SplitPath("").empty());
    EXPECT_TRUE(SplitPath("\\\\\\").empty());
    // Only the backslash separates.
    EXPECT_EQ(SplitPath("a/b\\c"), (Strings{"a/b", "c"}));
}

TEST(JoinPath, JoinsWithBackslash)
{
    EXPECT_EQ(JoinPath(Strings{}), "");
    EXPECT_EQ(JoinPath(Strings{"a"}), "a");
    EXPECT_EQ(JoinPath(Strings{"D:", "cfg", "x.xml"}), "D:\\cfg\\x.xml");
    const Strings parts{"x", "y", "z"};
    // The iterator form joins part of a list, here from "y" on; an empty range gives an empty
    // string, as an empty list does.
    EXPECT_EQ(JoinPath(parts.begin() + 1, parts.end()), "y\\z");
    EXPECT_EQ(JoinPath(parts.begin(), parts.begin()), "");
}

// One path with its four expected results. The parts do not always rebuild the path: "\a\\b\" has
// the parent "\a" and an empty file name, so "b" is in neither.
struct PathCase {
    const char* path;
    const char* parent;
    const char* fileName;
    const char* extension;
    const char* withoutExtension;
};

class PathParts : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathParts, Decomposes)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(GetParentPath(c.path), c.parent) << c.path;
    EXPECT_EQ(GetFileName(c.path), c.fileName) << c.path;
    EXPECT_EQ(GetExtension(c.path), c.extension) << c.path;
    // This is not the counterpart of GetExtension. "D:\dir\.hidden" has no extension yet loses its
    // whole file name here, whereas ".hidden" alone stays as it is.
    EXPECT_EQ(RemoveExtension(c.path), c.withoutExtension) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathParts,
    ::testing::Values(
        //        path                    parent          file name     ext    without extension
        PathCase{"D:\\cfg\\x.xml",        "D:\\cfg",      "x.xml",      "xml", "D:\\cfg\\x"},
        PathCase{"name",                  "",             "name",       "",    "name"},
        PathCase{"\\name",                "\\",           "name",       "",    "\\name"},
        PathCase{"\\a\\\\b\\",            "\\a",          "",           "",    "\\a\\\\b\\"},
        PathCase{"",                      "",             "",           "",    ""},
        PathCase{"\\",                    "\\",           "",           "",    "\\"},
        // Only dot in a folder name: no extension, but RemoveExtension cuts
        // at the last dot of the whole path.
        PathCase{"D:\\v1.2\\readme",      "D:\\v1.2",     "readme",     "",    "D:\\v1"},
        PathCase{"D:\\dir\\file.",        "D:\\dir",      "file.",      "",    "D:\\dir\\file."},
        PathCase{"D:\\dir\\.hidden",      "D:\\dir",      ".hidden",    "",    "D:\\dir\\"},
        PathCase{".hidden",               "",             ".hidden",    "",    ".hidden"},
        PathCase{"a\\b.tar.gz",           "a",            "b.tar.gz",   "gz",  "a\\b.tar"},
        PathCase{"\\\\srv\\share\\f.c",   "\\srv\\share", "f.c",        "c",   "\\\\srv\\share\\f"}),
    [](const ::testing::TestParamInfo<PathCase>& info) {
        // gtest accepts only letters, digits and underscores in these names and wants them unique.
        // Paths that differ only in punctuation could end up alike, so the row index goes in
        // front: the empty path becomes "Row4_" and the single backslash "Row5__".
        std::string name = "Row" + std::to_string(info.index) + "_";
        for (const char* p = info.param.path; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(CopyBinaryFile, CopiesEveryByteOverAnExistingFile)
{
    TempFolder folder;
    // NUL, CR LF, 0xFF and ^Z must all come through, past one read buffer.
    const std::string bytes = std::string("a\0b\r\n\xff\x1a", 7) + std::string(200000, 'z');
    const std::string source = folder.Write("src.bin", bytes);
    // Longer than the source, 300000 bytes against 200007, so old bytes left at the end would
    // show.
    const std::string destination = folder.Write("dst.bin", std::string(300000, 'q'));
    // The marker shows that a successful copy does not touch the caller's error text.
    std::string error = "kept";
    EXPECT_TRUE(CopyBinaryFile(source, destination, &error));
    EXPECT_EQ(error, "kept");
    EXPECT_EQ(folder.Read("dst.bin"), bytes);

    // An empty source is no failure: it must empty the destination, which holds 200007 bytes by
    // now.
    folder.Write("empty.bin", "");
    EXPECT_TRUE(CopyBinaryFile(folder.WinPath("empty.bin"), destination, nullptr));
    EXPECT_EQ(folder.Read("dst.bin"), "");
}

TEST(CopyBinaryFile, MissingSourceFailsAndLeavesTheDestinationAlone)
{
    TempFolder folder;
    const std::string destination = folder.Write("dst.txt", "old contents");
    std::string error;
    EXPECT_FALSE(CopyBinaryFile(folder.WinPath("absent.txt"), destination, &error));
    EXPECT_NE(error.find(folder.WinPath("absent.txt")), std::string::npos) << error;
    EXPECT_EQ(folder.Read("dst.txt"), "old contents");

    // Without an error pointer the result alone reports the failure. Opening the destination
    // before the source would leave an empty new.txt here.
    EXPECT_FALSE(CopyBinaryFile(folder.WinPath("absent.txt"), folder.WinPath("new.txt"), nullptr));
    EXPECT_FALSE(folder.Exists("new.txt"));
}

TEST(CopyBinaryFile, FolderSourceFailsAndLeavesTheDestinationAlone)
{
    TempFolder folder;
    // On Linux a folder can be opened for reading and only the read fails, so a copy that checked
    // just the open would go on to harm the destination.
    std::filesystem::create_directory(folder.SystemPath("dir"));
    const std::string destination = folder.Write("dst.txt", "old contents");
    std::string error;
    EXPECT_FALSE(CopyBinaryFile(folder.WinPath("dir"), destination, &error));
    EXPECT_NE(error.find(folder.WinPath("dir")), std::string::npos) << error;
    EXPECT_EQ(folder.Read("dst.txt"), "old contents");
}

TEST(CopyBinaryFile, UncreatableDestinationFails)
{
    TempFolder folder;
    const std::string source = folder.Write("src.txt", "x");
    std::string error;
    EXPECT_FALSE(CopyBinaryFile(source, folder.WinPath("no\\such\\dst.txt"), &error));
    EXPECT_NE(error.find("dst.txt"), std::string::npos) << error;
}

// The names in the folder, sorted.
Strings Entries(const TempFolder& folder)
{
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.System()))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, and the callers compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CopyBinaryFile, AWriteThatFailsPartWayLeavesTheDestinationAsItWas)
{
    TempFolder folder;
    // Written before the limit applies, since this file is itself larger than the child may write.
    const std::string source = folder.Write("src.bin", std::string(300000, 's'));
    const std::string existing = folder.Write("old.bin", "old contents");
    // The step runs in a forked child, where a failed EXPECT would not reach the parent's results,
    // so problems are collected as text and returned. At most 100000 of the 300000 bytes fit, so
    // the write fails after the file was opened.
    const std::string problems = RunWithFileSizeLimit(100000, [&] {
        std::string found, error;
        // Requiring find to return 0 means that the message must begin with this text and name the
        // destination as the caller gave it.
        if (CopyBinaryFile(source, existing, &error))
            found += "the copy over old.bin succeeded; ";
        else if (error.find("cannot write \"" + existing + "\"") != 0)
            found += "error text: " + error + "; ";
        if (CopyBinaryFile(source, folder.WinPath("new.bin"), nullptr))
            found += "the copy to new.bin succeeded; ";
        return found;
    });
    EXPECT_EQ(problems, "");
    EXPECT_EQ(folder.Read("old.bin"), "old contents");
    // A third name would be a partial copy left behind, under new.bin or any other name.
    EXPECT_EQ(Entries(folder), (Strings{"old.bin", "src.bin"}));
}

TEST(ReplacementFile, TakesTheTargetsPlaceOnlyWhenCommitted)
{
    TempFolder folder;
    const std::string target = folder.Write("project.tqp", "old");
    {
        // The order is Create, write to Stream, Close, Commit. Each step can fail, hence the
        // asserts on the way.
        CReplacementFile file(target);
        ASSERT_TRUE(file.Create());
        // The same folder normally means the same file system, which a rename needs to swap the
        // file in as one step.
        EXPECT_EQ(GetParentPath(file.Path()), GetParentPath(target));
        std::fputs("new", file.Stream());
        ASSERT_TRUE(file.Close());
        // Closing is not committing: the new file is finished, yet the target still reads "old".
        EXPECT_EQ(folder.Read("project.tqp"), "old");
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(folder.Read("project.tqp"), "new");
    EXPECT_EQ(Entries(folder), Strings{"project.tqp"});

    // Not committed: the new file goes, the target stays.
    {
        // The block ends with the stream still open and neither Close nor Commit called, so the
        // destructor has to clean up alone.
        CReplacementFile file(target);
        ASSERT_TRUE(file.Create());
        std::fputs("lost", file.Stream());
    }
    EXPECT_EQ(folder.Read("project.tqp"), "new");
    EXPECT_EQ(Entries(folder), Strings{"project.tqp"});

    // A target that does not exist yet is created by the commit.
    CReplacementFile fresh(folder.WinPath("fresh.xml"));
    // Commit works without a Close before it and with nothing written. The object is still alive
    // when the folder is listed, so the commit itself must have removed the temporary name.
    ASSERT_TRUE(fresh.Create());
    ASSERT_TRUE(fresh.Commit());
    EXPECT_EQ(Entries(folder), (Strings{"fresh.xml", "project.tqp"}));
}

TEST(ReplacementFile, TheNewNameKeepsTheTargetsExtension)
{
    TempFolder folder;
    for (const char* name : {"x.tqp", "a.b.TQP", "project", ".tqp", "x."}) {
        CReplacementFile file(folder.WinPath(name));
        ASSERT_TRUE(file.Create()) << name;
        // By GetExtension, "project", ".tqp" and "x." have no extension, so the new name may not
        // gain one either, while "a.b.TQP" must keep its capitals.
        EXPECT_EQ(GetExtension(file.Path()), GetExtension(name)) << name << " -> " << file.Path();
    }
}

TEST(ReplacementFile, AFolderIsNoTarget)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.SystemPath("dir"));
    // A folder is refused at Create, before the caller has written anything. Commit after that
    // must fail too and leave the folder in place.
    CReplacementFile file(folder.WinPath("dir"));
    EXPECT_FALSE(file.Create());
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(Entries(folder), Strings{"dir"});
}

TEST(CopyFileTimes, GivesTheDestinationTheSourceTimes)
{
    TempFolder folder;
    const std::string source = folder.Write("src.txt", "s");
    const std::string destination = folder.Write("dst.txt", "d");
    // The modification time lies beyond 2038: times are 64-bit all the way.
    __utimbuf64 times{1000000000, 4102444800};
    // The two times differ, so a copy that swaps them or uses one for both would be caught.
    ASSERT_EQ(_utime64(source.c_str(), &times), 0);

    // The destination comes first here, whereas CopyBinaryFile takes the source first.
    EXPECT_TRUE(CopyFileTimes(destination, source));
    struct __stat64 status;
    ASSERT_EQ(_stat64(destination.c_str(), &status), 0);
    EXPECT_EQ(status.st_atime, 1000000000);
    EXPECT_EQ(status.st_mtime, 4102444800);
}

TEST(CopyFileTimes, MissingSourceOrDestinationIsFalse)
{
    TempFolder folder;
    const std::string existing = folder.Write("file.txt", "f");
    EXPECT_FALSE(CopyFileTimes(existing, folder.WinPath("absent.txt")));
    EXPECT_FALSE(CopyFileTimes(folder.WinPath("absent.txt"), existing));
    EXPECT_FALSE(folder.Exists("absent.txt"));
}

TEST(ModulePaths, ExecutableAndUnknownModule)
{
    const std::string executable = GetModuleFilePath(nullptr);
    ASSERT_FALSE(executable.empty());
    EXPECT_EQ(executable.compare(0, 3, "Z:\\"), 0) << executable;
    EXPECT_EQ(GetFileName(executable), "test_util");
    // The directory has no trailing backslash: the expected text stops just before the last one.
    EXPECT_EQ(GetModuleDirectory(nullptr), executable.substr(0, executable.rfind('\\')));

    int notAModule = 0;
    // The address of a local variable is a handle that is not null but belongs to no module, so
    // the answer must be empty and not fall back to the executable.
    const HMODULE unknown = reinterpret_cast<HMODULE>(&notAModule);
    EXPECT_EQ(GetModuleFilePath(unknown), "");
    EXPECT_EQ(GetModuleDirectory(unknown), "");
}

TEST(ModulePaths, PluginPathsFollowThePluginInstance)
{
    // The instance is a global, so it is put back at the end for later tests. The checks use
    // EXPECT because a failed ASSERT would return before that.
    const HINSTANCE saved = g_hPluginInstance;
    int notAModule = 0;
    g_hPluginInstance = reinterpret_cast<HINSTANCE>(&notAModule);
    EXPECT_EQ(GetPluginFilePath(), "");
    EXPECT_EQ(GetPluginFolder(), "");
    // The same calls now give the executable's paths, so the variable must be read on each call
    // and not remembered from the first.
    g_hPluginInstance = nullptr;
    EXPECT_EQ(GetPluginFilePath(), GetModuleFilePath(nullptr));
    EXPECT_EQ(GetPluginFolder(), GetModuleDirectory(nullptr));
    g_hPluginInstance = saved;
}

} // namespace
