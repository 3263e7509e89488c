/*
 * Checks the path and file functions of the platform layer against real files. Two string
 * conversions, between the drive-letter form and the system form, come first; the file tests then
 * build their own temporary folder, pass drive-letter paths to the functions, and look at the
 * outcome by system paths or with the system's own calls. A path that was converted wrongly
 * therefore shows up as a missing or different file. Failures are checked by return value, and in
 * places by errno or GetLastError, which are read right after the call that sets them.
 */
#include "platform/win32/Files.h"
#include "tests/platform/PlatformTestSupport.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The name becomes the last part of the generated test's name, so it must be unique in the list
// and hold nothing but letters, digits and underscores.
struct Conversion {
    const char* name;
    const char* win;
    const char* system;
};

class WinToSystem : public ::testing::TestWithParam<Conversion> {};

TEST_P(WinToSystem, Converts)
{
    EXPECT_EQ(SystemPathFromWin(GetParam().win), GetParam().system) << GetParam().win;
}

// The drive letter is dropped whatever it is, then backslashes turn into slashes: "d:\cfg\x.xml"
// gives "/cfg/x.xml". "Z:" has nothing left after the letter and still means the root, while an
// empty path stays empty. In UTF-8 no byte of a multi-byte character equals the backslash, so the
// Japanese name comes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, WinToSystem,
    ::testing::Values(Conversion{"ZDrive", "Z:\\tmp\\out\\x.xml", "/tmp/out/x.xml"},
                      Conversion{"AnyDrive", "d:\\cfg\\x.xml", "/cfg/x.xml"},
                      Conversion{"DriveRoot", "Z:\\", "/"},
                      Conversion{"DriveOnly", "Z:", "/"},
                      Conversion{"LeadingBackslashIsTheRoot", "\\tmp\\x", "/tmp/x"},
                      Conversion{"Relative", "cfg\\x.xml", "cfg/x.xml"},
                      Conversion{"RelativeUp", "..\\x", "../x"},
                      Conversion{"ForwardSlashesStay", "Z:\\a/b", "/a/b"},
                      Conversion{"Utf8NamesStay", "Z:\\データ\\x", "/データ/x"},
                      Conversion{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

// An absolute path gains the drive, a relative one just has its slashes turned, and null counts as
// empty in both directions. The last check goes there and back and must end at the starting path.
TEST(SystemToWin, PathsFromTheSystemGetTheZForm)
{
    EXPECT_EQ(WinPathFromSystem("/tmp/out/x.xml"), "Z:\\tmp\\out\\x.xml");
    EXPECT_EQ(WinPathFromSystem("/"), "Z:\\");
    EXPECT_EQ(WinPathFromSystem("cfg/x.xml"), "cfg\\x.xml");
    EXPECT_EQ(WinPathFromSystem(""), "");
    EXPECT_EQ(WinPathFromSystem(nullptr), "");
    EXPECT_EQ(SystemPathFromWin(nullptr), "");
    EXPECT_EQ(SystemPathFromWin(WinPathFromSystem("/a/b c/d").c_str()), "/a/b c/d");
}

TEST(Files, OpenOnEveryPathForm)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.SystemPath("sub"));
    // To the system this is one file in the top folder, next to "sub". A relative open that forgot
    // to convert the backslash would find it instead of failing. Both texts are 10 bytes long, so
    // only the comparison of the contents tells the two files apart.
    folder.Write("sub\\name.txt", "wrong file");  // a system name with a backslash in it
    folder.Write("sub/name.txt", "right file");
    const std::string rootless = folder.WinPath("sub\\name.txt").substr(2);  // "\tmp\..."

    for (const std::string& path : {folder.WinPath("sub\\name.txt"), rootless}) {
        std::FILE* file = OrvOpenFile(path.c_str(), "rb");
        ASSERT_NE(file, nullptr) << path;
        // The zero fill and the byte held back from fread keep the text terminated for the string
        // comparison.
        char buffer[16] = {};
        EXPECT_EQ(std::fread(buffer, 1, sizeof buffer - 1, file), 10u);
        std::fclose(file);
        EXPECT_STREQ(buffer, "right file") << path;
    }
    {
        // Relative paths resolve against the process's current folder. The block also ends the
        // life of the output stream, which flushes and closes it before the file is read back
        // below.
        ScopedCurrentFolder here(folder.System());
        std::ifstream in;
        ASSERT_TRUE(OrvOpenInput(in, "sub\\name.txt"));
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "right file");

        std::ofstream out;
        ASSERT_TRUE(OrvOpenOutput(out, "sub\\new.txt", std::ios::out | std::ios::binary));
        out << "written";
    }
    EXPECT_EQ(folder.Read("sub/new.txt"), "written");

    std::ifstream in;
    EXPECT_FALSE(OrvOpenInput(in, folder.WinPath("absent.txt").c_str()));
    EXPECT_FALSE(OrvOpenInput(in, nullptr));
    EXPECT_EQ(OrvOpenFile(folder.WinPath("absent.txt").c_str(), "rb"), nullptr);
    EXPECT_EQ(OrvOpenFile(nullptr, "rb"), nullptr);
}

TEST(Files, ExistsAndAttributes)
{
    TempFolder folder;
    folder.Write("file.txt", "x");
    EXPECT_TRUE(OrvFileExists(folder.WinPath("file.txt").c_str()));
    // An empty name stands for the temporary folder itself; folders count as existing too.
    EXPECT_TRUE(OrvFileExists(folder.WinPath("").c_str()));
    EXPECT_FALSE(OrvFileExists(folder.WinPath("absent.txt").c_str()));
    EXPECT_FALSE(OrvFileExists(nullptr));

    // Mode 6 asks for read (4) and write (2) access together, mode 0 just for existence.
    EXPECT_EQ(_access(folder.WinPath("file.txt").c_str(), 6), 0);
    EXPECT_EQ(_access(folder.WinPath("absent.txt").c_str(), 0), -1);

    // FILE_ATTRIBUTE_NORMAL is valid only when no other attribute is set, hence the test for
    // equality.
    EXPECT_EQ(GetFileAttributesA(folder.WinPath("file.txt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_NE(GetFileAttributesA(folder.WinPath("").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(GetFileAttributesA(folder.WinPath("absent.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(Files, StatAndTimesAre64Bit)
{
    TempFolder folder;
    folder.Write("file.txt", "12345");
    const std::string path = folder.WinPath("file.txt");
    // Both times lie beyond 2038.
    __utimbuf64 times{4102444800, 4102531200};
    // The access time comes first in the structure, the modification time second. They differ by
    // 86400 seconds, so swapped fields would fail the checks below, as would a value cut to 32
    // bits.
    ASSERT_EQ(_utime64(path.c_str(), &times), 0);
    struct __stat64 status;
    ASSERT_EQ(_stat64(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 5);
    EXPECT_EQ(status.st_atime, 4102444800);
    EXPECT_EQ(status.st_mtime, 4102531200);
    EXPECT_TRUE(S_ISREG(status.st_mode));

    // Null times are now.
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    ASSERT_EQ(_utime64(path.c_str(), nullptr), 0);
    ASSERT_EQ(_stat64(path.c_str(), &status), 0);
    // The upper bound also proves that the null call changed the file: the time set before it lies
    // far beyond the minute allowed here.
    EXPECT_GE(status.st_mtime, before);
    EXPECT_LE(status.st_mtime, before + 60);

    ASSERT_EQ(_stat64(folder.WinPath("").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));

    EXPECT_EQ(_stat64(folder.WinPath("absent.txt").c_str(), &status), -1);
    EXPECT_EQ(_utime64(folder.WinPath("absent.txt").c_str(), &times), -1);
    EXPECT_EQ(_stat64(nullptr, &status), -1);
    EXPECT_EQ(_utime64(nullptr, &times), -1);
}

TEST(Files, ReplaceKeepsTheTargetsPermissionsOrLeavesBothFiles)
{
    TempFolder folder;
    const std::string source = folder.Write("new.tqp", "new");
    const std::string target = folder.Write("project.tqp", "old");
    // The two modes differ on purpose. A bare rename would bring the source's 0600 along, so
    // finding 0640 afterwards shows that the target's mode was carried over to the new contents.
    ASSERT_EQ(::chmod(folder.SystemPath("new.tqp").c_str(), 0600), 0);
    ASSERT_EQ(::chmod(folder.SystemPath("project.tqp").c_str(), 0640), 0);
    ASSERT_EQ(OrvReplaceFile(source.c_str(), target.c_str()), 0);
    EXPECT_EQ(folder.Read("project.tqp"), "new");
    EXPECT_FALSE(folder.Exists("new.tqp"));
    struct stat status {};
    ASSERT_EQ(::stat(folder.SystemPath("project.tqp").c_str(), &status), 0);
    // The mask removes the file type bits, which st_mode holds together with the permissions.
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    // A folder that is not empty cannot be replaced by a file.
    std::filesystem::create_directories(folder.SystemPath("dir/inside"));
    folder.Write("other.tqp", "other");
    ASSERT_EQ(::chmod(folder.SystemPath("other.tqp").c_str(), 0600), 0);
    // The failed replacement must leave both sides as they were: the source with its contents, the
    // folder with its subfolder.
    EXPECT_EQ(OrvReplaceFile(folder.WinPath("other.tqp").c_str(), folder.WinPath("dir").c_str()), -1);
    EXPECT_EQ(folder.Read("other.tqp"), "other");
    EXPECT_TRUE(std::filesystem::is_directory(folder.SystemPath("dir/inside")));
    // A missing source must be noticed before the target is touched, so the target still reads
    // "new".
    EXPECT_EQ(OrvReplaceFile(folder.WinPath("absent.tqp").c_str(), target.c_str()), -1);
    EXPECT_EQ(folder.Read("project.tqp"), "new");

    EXPECT_EQ(OrvRemoveFile(target.c_str()), 0);
    EXPECT_FALSE(folder.Exists("project.tqp"));
    EXPECT_EQ(OrvRemoveFile(target.c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(OrvReplaceFile(nullptr, target.c_str()), -1);
    EXPECT_EQ(OrvRemoveFile(nullptr), -1);
}

TEST(Files, CloseSyncedReportsWhatTheDeviceRefused)
{
    TempFolder folder;
    std::FILE* file = OrvOpenFile(folder.WinPath("file.txt").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("kept", file);
    // No fclose follows, whether the call succeeds or fails: the stream belongs to OrvCloseSynced
    // from here on.
    EXPECT_EQ(OrvCloseSynced(file), 0);
    EXPECT_EQ(folder.Read("file.txt"), "kept");

    // The buffered bytes reach a full device only at the flush.
    std::FILE* full = OrvOpenFile("Z:\\dev\\full", "wb");
    // Linux's /dev/full refuses each write with ENOSPC. Where it is absent the rest is skipped,
    // after the checks above have run.
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    std::fputs("lost", full);
    // The error must outlast the closing of the stream, since errno is read only after the call
    // has returned.
    EXPECT_EQ(OrvCloseSynced(full), -1);
    EXPECT_EQ(errno, ENOSPC);
}

TEST(Files, CurrentFolderInTheZForm)
{
    TempFolder folder;
    ScopedCurrentFolder here(folder.System());
    // Taken from the system after the change of folder, not from the folder's own path, because
    // the system reports the path with symbolic links resolved.
    const std::string expected = WinPathFromSystem(std::filesystem::current_path().string().c_str());
    char buffer[4096];
    // Success returns the length without the terminator, a short buffer the size with it: for
    // "Z:\tmp\a" that is 8 and 9.
    EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), expected.size());
    EXPECT_EQ(std::string(buffer), expected);
    // Too small a buffer: the size needed, terminator included.
    EXPECT_EQ(GetCurrentDirectoryA(4, buffer), expected.size() + 1);
    EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), expected.size() + 1);
}

} // namespace
