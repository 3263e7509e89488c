/*
 * Checks the version calls: asking for the size of a file's version block, copying the block into
 * a buffer and looking up a value by its path inside that buffer. VersionBlock makes the first two
 * calls in that order, because the size found decides the buffer, and Ask makes the third on the
 * result. The file is read by path without being loaded; other tests use files without a block and
 * a buffer that holds only part of one.
 */
#include "platform/win32/Text.h"
#include "platform/win32/Win32.h"
#include "tests/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The version block of a file; empty when it has none.
std::vector<char> VersionBlock(const std::string& winPath)
{
    // Starts at a value other than 0, so the check below shows that the call wrote it, even for a
    // file without a block.
    DWORD handle = 99;
    const DWORD size = GetFileVersionInfoSizeA(winPath.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<char> block(size);
    if (size != 0 && !GetFileVersionInfoA(winPath.c_str(), 0, size, block.data()))
        block.clear();
    return block;
}

// Result of one lookup. When found is false, text and length are just empty and 0.
struct Query {
    bool found;
    std::string text;
    UINT length;
};

Query Ask(const std::vector<char>& block, const char* subBlock)
{
    LPVOID value = nullptr;
    UINT length = 12345;
    if (!VerQueryValueA(block.data(), subBlock, &value, &length))
        return Query{false, std::string(), 0};
    // The value points into the block, so the text is copied up to its terminator and the Query
    // can outlive the block. A value of length 0 must still point to a terminator.
    return Query{true, static_cast<const char*>(value), length};
}

TEST(VersionInfo, ReadsTheBlockFromTheFileWithoutLoadingIt)
{
    // The record of entry calls is shared between tests, so it must be emptied before it can show
    // that reading the block caused none.
    EntryCalls().clear();
    const std::vector<char> block = VersionBlock(EntryOkPath());
    ASSERT_FALSE(block.empty());
    EXPECT_TRUE(EntryCalls().empty());
    EXPECT_FALSE(IsMapped(PLATFORM_TEST_ENTRY_OK));

    Query q = Ask(block, "\\StringFileInfo\\041104b0\\ProductName");
    EXPECT_TRUE(q.found);
    EXPECT_EQ(q.text, "Platform test module");
    EXPECT_EQ(q.length, 21u);  // with the terminator
    EXPECT_EQ(Ask(block, "\\StringFileInfo\\041104b0\\FileVersion").text, "9.8.7.6");
    // Texts are code page 932.
    EXPECT_EQ(Ask(block, "\\StringFileInfo\\041104b0\\FileDescription").text, OrvUtf8ToCp932("表示テスト"));
    // The path is formatted with %04X: upper-case hex names the same block.
    EXPECT_EQ(Ask(block, "\\StringFileInfo\\041104B0\\FileVersion").text, "9.8.7.6");

    // An empty value is found with length 0; a missing key is not found.
    q = Ask(block, "\\StringFileInfo\\041104b0\\SpecialBuild");
    EXPECT_TRUE(q.found);
    EXPECT_EQ(q.text, "");
    EXPECT_EQ(q.length, 0u);
    EXPECT_FALSE(Ask(block, "\\StringFileInfo\\041104b0\\LegalCopyright").found);
}

TEST(VersionInfo, OtherBlocksAndMalformedQueriesFindNothing)
{
    const std::vector<char> block = VersionBlock(EntryOkPath());
    ASSERT_FALSE(block.empty());
    // The first path names a block that the file lacks; others stop before a value name or do not
    // start at the root.
    for (const char* subBlock :
         {"\\StringFileInfo\\040904b0\\ProductName", "\\StringFileInfo\\041104b0\\", "\\StringFileInfo\\041104b0",
          "\\StringFileInfo\\", "\\VarFileInfo\\Translation", "", "ProductName"})
        EXPECT_FALSE(Ask(block, subBlock).found) << subBlock;
    LPVOID value = nullptr;
    EXPECT_FALSE(VerQueryValueA(nullptr, "\\StringFileInfo\\041104b0\\ProductName", &value, nullptr));
    EXPECT_FALSE(VerQueryValueA(block.data(), nullptr, &value, nullptr));
    // A buffer that holds no block.
    const std::vector<char> zeros(64, '\0');
    EXPECT_FALSE(Ask(zeros, "\\StringFileInfo\\041104b0\\ProductName").found);
}

TEST(VersionInfo, FilesWithoutABlockHaveSizeZero)
{
    TempFolder folder;
    folder.Write("text.dll", "MZ but not a module at all");
    folder.Write("empty.dll", "");
    // The module cut short: the section table lies beyond the end.
    std::string whole;
    {
        std::FILE* file = std::fopen(PLATFORM_TEST_ENTRY_OK, "rb");
        ASSERT_NE(file, nullptr);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            whole.append(buffer, n);
        std::fclose(file);
    }
    // Offsets read from the start of such a file can point past its end. Both pieces must then
    // count as files without a block.
    folder.Write("head.so", whole.substr(0, 64));
    folder.Write("half.so", whole.substr(0, whole.size() / 2));

    for (const std::string& path :
         {SatellitePath(), WinPathFromSystem(PLATFORM_TEST_ENTRY_FAILS), folder.WinPath("absent.dll"),
          folder.WinPath("text.dll"), folder.WinPath("empty.dll"), folder.WinPath("head.so"),
          folder.WinPath("half.so"), folder.WinPath("")}) {
        DWORD handle = 7;
        EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), &handle), 0u) << path;
        char data[64];
        // Must fail by itself, since a caller may skip the size query.
        EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, sizeof data, data)) << path;
    }
    EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
}

TEST(VersionInfo, CutCopyStaysWithinItsSize)
{
    const std::string path = EntryOkPath();
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
    // Makes sure that the 36 bytes used below really cut the block.
    ASSERT_GT(size, 40u);
    // Room for the header, the block name and the first key only.
    std::vector<char> cut(36, '\x7f');
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(cut.size()), cut.data()));
    // VerQueryValueA is given no buffer size, so the lookup depends on the copied data to tell it
    // where to stop. A value beyond the cut counts as missing.
    EXPECT_FALSE(Ask(cut, "\\StringFileInfo\\041104b0\\ProductName").found);
    EXPECT_FALSE(Ask(cut, "\\StringFileInfo\\041104b0\\FileVersion").found);
    char tiny[4];
    // Four bytes are too few even for a cut copy, so the call fails.
    EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, sizeof tiny, tiny));
}

} // namespace
