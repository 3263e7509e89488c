#include "platform/rc/ResourceCompiler.h"
#include "tests/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(PLATFORM_TEST_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct BadInput {
    const char* name;
    const char* manifest;
    const char* file;     // written as "input" beside the manifest
    const char* message;  // part of the error text
};

class ResourceCompilerRefuses : public ::testing::TestWithParam<BadInput> {};

TEST_P(ResourceCompilerRefuses, WithFileLineAndReason)
{
    const BadInput& c = GetParam();
    TempFolder folder;
    folder.Write("manifest.rc", c.manifest);
    std::string file = c.file;
    if (file == "@icon")
        file = ReadFixture("icon.bmp");
    if (file == "@bitmap")
        file = ReadFixture("bitmap.bmp");
    if (file == "@cut")
        file = ReadFixture("bitmap.bmp").substr(0, 70);
    folder.Write("input", file);

    orv::ResourceCompiler compiler;
    std::string error;
    EXPECT_FALSE(compiler.Read(folder.SystemPath("manifest.rc"), &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ResourceCompilerRefuses,
    ::testing::Values(
        BadInput{"UnknownEntry", "# comment\nMENU input\n", "", "manifest.rc:2: unknown entry \"MENU\""},
        BadInput{"MissingId", "ICON input\n", "", "ICON needs an id and a file"},
        BadInput{"IdZero", "BITMAP 0 input\n", "", "bad resource id \"0\""},
        BadInput{"IdTooLarge", "BITMAP 65536 input\n", "", "bad resource id \"65536\""},
        BadInput{"MissingFile", "STRINGTABLE absent.txt\n", "", "absent.txt: cannot open file"},
        BadInput{"StringWithoutTab", "STRINGTABLE input\n", "1 text\n", "input:1: expected <id><TAB><text>"},
        BadInput{"UnknownEscape", "STRINGTABLE input\n", "1\ta\\q\n", "unknown escape"},
        BadInput{"NotInCodePage932", "STRINGTABLE input\n", "1\t\xF0\x9F\x98\x80\n", "code page 932"},
        BadInput{"InvalidUtf8", "STRINGTABLE input\n", "1\t\xff\xfe\n", "code page 932"},
        BadInput{"StringTwice", "STRINGTABLE input\n", "1\ta\n1\tb\n", "input:2: string 1 defined twice"},
        BadInput{"IconOf24Bits", "ICON 1 input\n", "@bitmap", "an icon needs 32 bits per pixel"},
        BadInput{"BitmapOf32Bits", "BITMAP 1 input\n", "@icon", "a bitmap needs 24 bits per pixel"},
        BadInput{"NotABmp", "BITMAP 1 input\n", "GIF89a", "not a Windows BMP file"},
        BadInput{"PixelsCutShort", "BITMAP 1 input\n", "@cut", "pixel data cut short"},
        BadInput{"ImageTwice", "ICON 1 input\nICON 1 input\n", "@icon", "icon 1 defined twice"},
        BadInput{"VersionWithoutBlock", "VERSION input\n", "ProductName\tx\n", "Block<TAB><8 hex digits>"},
        BadInput{"VersionKeyTwice", "VERSION input\n", "Block\t041104b0\nA\tx\nA\ty\n", "key A given twice"},
        BadInput{"SecondVersion", "VERSION input\nVERSION input\n", "Block\t041104b0\n", "a second VERSION entry"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(ResourceCompiler, GeneratesTheTableWithEscapedCodePage932Text)
{
    TempFolder folder;
    folder.Write("manifest.rc", "STRINGTABLE strings.txt\nVERSION version.txt\n");
    folder.Write("strings.txt", "# comment\n\n7\t表\\t\"q\"?\\\\\r\n");
    folder.Write("version.txt", "Block\t041104b0\nProductName\tP\n");
    orv::ResourceCompiler compiler;
    std::string error;
    ASSERT_TRUE(compiler.Read(folder.SystemPath("manifest.rc"), &error)) << error;
    EXPECT_EQ(compiler.Inputs().size(), 3u);
    const std::string source = compiler.Generate();
    // 表 is 0x95 0x5C in code page 932; the tab, quotes, "?" and the
    // backslash are escaped; the length counts bytes.
    EXPECT_NE(source.find("{7u, \"\\225\\134\\011\\042q\\042\\077\\134\", 8u}"), std::string::npos) << source;
    EXPECT_NE(source.find("ORV_VERSION_SECTION"), std::string::npos);
    EXPECT_NE(source.find("OrvResourceRegistration kRegistration(&kTable)"), std::string::npos);
}

} // namespace
