/*
 * Reads version strings from module files and compares them field by field. The module paths come
 * from build macros as system paths and become Windows paths before Read gets them. Only the
 * module with the Japanese block yields text here; another language, no version block, an absent
 * file, a text file and a null path must give five empty strings.
 */
#include "util/FileVersion.h"

#include "platform/win32/Files.h"
#include "tests/util/TempFolder.h"
#include "util/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Module files built for these tests (system paths, given by the build).
std::string ModulePath(const char* systemPath)
{
    return WinPathFromSystem(systemPath);
}

void ExpectEmpty(const CKVXFileVersion& version)
{
    EXPECT_EQ(version.ProductName, "");
    EXPECT_EQ(version.FileVersion, "");
    EXPECT_EQ(version.LegalCopyright, "");
    EXPECT_EQ(version.SpecialBuild, "");
    EXPECT_EQ(version.FileDescription, "");
}

TEST(FileVersion, ReadsTheJapaneseBlock)
{
    const CKVXFileVersion version = CKVXFileVersion::Read(ModulePath(UTIL_TEST_MODULE_VERSION_JA).c_str());
    // The product name comes back in CP932, so the expected text is converted too; the other
    // fields are plain ASCII.
    EXPECT_EQ(version.ProductName, Utf8ToCp932("テスト製品"));
    EXPECT_EQ(version.FileVersion, "2.3.4.5");
    EXPECT_EQ(version.LegalCopyright, "(C) nobody");
    EXPECT_EQ(version.SpecialBuild, "");
    EXPECT_EQ(version.FileDescription, "Test module");

    CKVXFileVersion copy;
    copy = version;
    EXPECT_EQ(copy.ProductName, version.ProductName);
    EXPECT_EQ(copy.FileDescription, "Test module");
}

TEST(FileVersion, OnlyAnotherLanguageBlockGivesEmptyStrings)
{
    ExpectEmpty(CKVXFileVersion::Read(ModulePath(UTIL_TEST_MODULE_VERSION_EN).c_str()));
}

TEST(FileVersion, NoVersionBlockGivesEmptyStrings)
{
    ExpectEmpty(CKVXFileVersion::Read(ModulePath(UTIL_TEST_MODULE_NO_VERSION).c_str()));
}

TEST(FileVersion, MissingOrForeignFileGivesEmptyStrings)
{
    TempFolder folder;
    ExpectEmpty(CKVXFileVersion::Read(folder.WinPath("absent.dll").c_str()));
    ExpectEmpty(CKVXFileVersion::Read(folder.Write("text.dll", "not a module").c_str()));
    ExpectEmpty(CKVXFileVersion::Read(nullptr));
}

} // namespace
