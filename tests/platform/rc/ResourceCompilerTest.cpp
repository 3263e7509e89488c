/*
 * Feeds small resource scripts to orv::ResourceCompiler and checks the error text for bad input,
 * and the parsed values and generated source for good input. Inputs are written to a temporary
 * folder first, then Read parses the manifest and whatever it names, and then the results are
 * queried. Refusals form a table run by one parameterised test, while valid scripts have tests of
 * their own. The last test looks at a template already built into the test program and compares it
 * with the header constants.
 */
#include "platform/rc/ResourceCompiler.h"
#include "platform/mfc/Afx.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/platform/fixtures/dialog_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

std::string ReadFixture(const std::string& name)
{
    // Binary mode keeps the image bytes unchanged on each platform. A file that cannot be opened
    // reads as an empty string.
    std::ifstream in(std::string(PLATFORM_TEST_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct BadInput {
    const char* name;
    const char* manifest;
    // "@icon", "@bitmap" and "@cut" are markers that the test replaces with image data; other text
    // is written as it stands.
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
    // Images come from fixture files because a BMP contains zero bytes, at which a const char* in
    // the table would end.
    if (file == "@icon")
        file = ReadFixture("icon.bmp");
    if (file == "@bitmap")
        file = ReadFixture("bitmap.bmp");
    // With the usual 14-byte file header and 40-byte info header, 70 bytes keep both headers whole
    // and leave 16 bytes of pixels, so the refusal comes from the pixel data and not from the
    // header.
    if (file == "@cut")
        file = ReadFixture("bitmap.bmp").substr(0, 70);
    // Written for each row, even where the manifest does not name it.
    folder.Write("input", file);

    orv::ResourceCompiler compiler;
    std::string error;
    EXPECT_FALSE(compiler.Read(folder.SystemPath("manifest.rc"), &error));
    // Only a part is compared, because the full text may also hold the path of the temporary
    // folder. The whole error is printed when the part is not found.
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
        BadInput{"SecondVersion", "VERSION input\nVERSION input\n", "Block\t041104b0\n", "a second VERSION entry"},
        BadInput{"DialogWithoutEnd", "# x\nDIALOG 5 0 0 1 1 0 0 \"\"\nCONTROL 1 \"Edit\" \"\" 0 0 1 1 0 0\n", "",
                 "manifest.rc:2: DIALOG 5 has no END"},
        BadInput{"ControlOutsideDialog", "CONTROL 1 \"Edit\" \"\" 0 0 1 1 0 0\n", "",
                 "manifest.rc:1: CONTROL outside a DIALOG"},
        BadInput{"EndOutsideDialog", "END\n", "", "manifest.rc:1: END outside a DIALOG"},
        BadInput{"EntryInsideDialog", "DIALOG 5 0 0 1 1 0 0 \"\"\nSTRINGTABLE input\nEND\n", "",
                 "manifest.rc:2: STRINGTABLE inside DIALOG 5 (END missing)"},
        BadInput{"DialogFieldMissing", "DIALOG 5 0 0 1 1 0 \"caption\"\n", "", "manifest.rc:1: expected DIALOG <id>"},
        BadInput{"CaptionNotQuoted", "DIALOG 5 0 0 1 1 0 0 caption\n", "", "expected DIALOG <id>"},
        BadInput{"ClassNotQuoted", "DIALOG 5 0 0 1 1 0 0 \"\"\nCONTROL 1 Edit \"\" 0 0 1 1 0 0\nEND\n", "",
                 "manifest.rc:2: expected CONTROL <id>"},
        BadInput{"DialogTwice", "DIALOG 5 0 0 1 1 0 0 \"\"\nEND\nDIALOG 5 0 0 1 1 0 0 \"\"\nEND\n", "",
                 "manifest.rc:3: dialog 5 defined twice"},
        BadInput{"DialogIdZero", "DIALOG 0 0 0 1 1 0 0 \"\"\nEND\n", "", "bad resource id \"0\" (1 to 65535)"},
        BadInput{"ControlIdBelowMinusOne", "DIALOG 5 0 0 1 1 0 0 \"\"\nCONTROL -2 \"Edit\" \"\" 0 0 1 1 0 0\nEND\n",
                 "", "bad control id \"-2\" (-1 to 65535)"},
        BadInput{"StyleOutOfRange", "DIALOG 5 0 0 1 1 0x100000000 0 \"\"\nEND\n", "",
                 "bad style \"0x100000000\" (out of range)"},
        BadInput{"UndefinedName", "ICON IDI_NONE input\n", "", "bad resource id \"IDI_NONE\": IDI_NONE is not defined"},
        BadInput{"NameDefinedByItself", "#define A (B+1)\n#define B A\nBITMAP A input\n", "",
                 "A is defined in terms of itself"},
        BadInput{"BadNumber", "BITMAP 12z input\n", "", "bad number \"12z\""},
        BadInput{"OperatorWithoutOperand", "BITMAP 1| input\n", "", "\"1|\" ends early"},
        BadInput{"UnclosedParenthesis", "BITMAP (1 input\n", "", "\")\" missing"},
        BadInput{"HeaderValueUnreadable", "#include \"input\"\nBITMAP ID input\n", "#define ID ((LPSTR)-1L)\n",
                 "manifest.rc:2: bad resource id \"ID\": ID: LPSTR is not defined"},
        BadInput{"UnclosedString", "DIALOG 5 0 0 1 1 0 0 \"caption\nEND\n", "",
                 "manifest.rc:1: string without its closing quote"},
        BadInput{"StringRunsOn", "DIALOG 5 0 0 1 1 0 0 \"a\"b\nEND\n", "", "a blank must follow the closing quote"},
        BadInput{"UnknownStringEscape", "DIALOG 5 0 0 1 1 0 0 \"a\\qb\"\nEND\n", "", "unknown escape in a string"},
        BadInput{"CaptionNotInCodePage932", "DIALOG 5 0 0 1 1 0 0 \"\xF0\x9F\x98\x80\"\nEND\n", "",
                 "caption is not UTF-8 that code page 932 can hold"},
        BadInput{"IncludeNotFound", "#include \"absent.h\"\n", "", "manifest.rc:1: cannot find \"absent.h\""},
        BadInput{"IncludeWithoutQuotes", "#include input\n", "", "manifest.rc:1: expected #include \"<path>\""},
        BadInput{"IncludesItself", "\n#include \"manifest.rc\"\n", "", "includes itself"},
        BadInput{"SymbolicStringIdUndefined", "STRINGTABLE input\n", "IDS_NONE\tx\n",
                 "input:1: bad resource id \"IDS_NONE\""}),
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
    // The manifest counts as an input beside the two files it names.
    EXPECT_EQ(compiler.Inputs().size(), 3u);
    // The decoded text of string 7 has 2 bytes for 表, 1 for the tab, 3 for "q" with its quotes, 1
    // for the question mark and 1 for the backslash, 8 in all. The second byte of 表 is the code of
    // a backslash, so left unescaped it would swallow the character after it in the generated
    // source.
    const std::string source = compiler.Generate();
    // 表 is 0x95 0x5C in code page 932; the tab, quotes, "?" and the
    // backslash are escaped; the length counts bytes.
    EXPECT_NE(source.find("{7u, \"\\225\\134\\011\\042q\\042\\077\\134\", 8u}"), std::string::npos) << source;
    EXPECT_NE(source.find("ORV_VERSION_SECTION"), std::string::npos);
    EXPECT_NE(source.find("OrvResourceRegistration kRegistration(&kTable)"), std::string::npos);
}

TEST(ResourceCompiler, DialogTemplatesWithHeadersIncludedScriptsAndExpressions)
{
    TempFolder folder;
    // A folder of its own, so that shared.h can be found only through AddIncludeFolder and not
    // beside the manifest.
    TempFolder shared;
    // Only the #define lines of a header count; comments after a value are
    // dropped, function-like macros skipped.
    folder.Write("ids.h",
                 "// ids\n#pragma once\n#include <windows.h>\nstruct Ignored { int x; };\nextern \"C\" {\n"
                 "#define IDD_A 7 // the dialog\n#define BASE (0x400 + 1)   /* block */\n"
                 "#define ID_EDIT (BASE + 2)\n#define STYLE_A (0x10000000L | 0x40000000L)\n"
                 "#define MACRO(x) ((x) + 1)\n  #  define IDS_NAME 12u\n}\n");
    shared.Write("shared.h", "#define IDS_OTHER 13\n");
    std::filesystem::create_directory(folder.SystemPath("sub"));
    // The script uses names from ids.h, which the manifest includes before it. Its strings.txt is
    // looked for beside this script in sub, not beside the manifest.
    folder.Write("sub/dialogs.rc",
                 "#define LOCAL_STYLE (STYLE_A|0x1)\n"
                 "STRINGTABLE strings.txt   # beside this script\n"
                 "DIALOG IDD_A 1 2 300 200 LOCAL_STYLE 0x00000200L \"Caption \\\"q\\\" \\\\ 表\"\n"
                 "CONTROL ID_EDIT \"Edit\" \"表示\" -1 +2 (10+5) 12 (STYLE_A&~0x10000000L) 0\n"
                 "CONTROL -1 \"Static\" \"# not a comment\" 0 0 1 1 0 0\n"
                 "CONTROL 0xFFFF \"Button\" \"\" 0 0 1 1 ~0 (1<<9)\n"
                 "END\n"
                 "DIALOG 8 0 0 10 10 0 0 \"\"\nEND\n");
    // The first two ids come from different headers, ids.h with 12 and shared.h with 13; the third
    // is a plain number.
    folder.Write("sub/strings.txt", "IDS_NAME\tname\nIDS_OTHER\tother\n14\tplain\n");
    folder.Write("manifest.rc", "#include \"ids.h\"\n#include \"shared.h\"\n#include \"sub/dialogs.rc\"  # comment\n");

    orv::ResourceCompiler compiler;
    // Has to be called before Read, which resolves the includes.
    compiler.AddIncludeFolder(shared.System());
    std::string error;
    ASSERT_TRUE(compiler.Read(folder.SystemPath("manifest.rc"), &error)) << error;
    EXPECT_EQ(compiler.Strings(),
              (std::map<unsigned, std::string>{{12, "name"}, {13, "other"}, {14, "plain"}}));
    // The manifest, ids.h, shared.h, sub/dialogs.rc and sub/strings.txt. The windows.h named
    // inside ids.h is not followed.
    EXPECT_EQ(compiler.Inputs().size(), 5u);

    ASSERT_EQ(compiler.Dialogs().size(), 2u);
    // Dialogs are keyed by id, and IDD_A is 7; the comment behind its value in the header is not
    // part of it.
    const orv::ResourceCompiler::Dialog& dialog = compiler.Dialogs().at(7);
    EXPECT_EQ(dialog.x, 1);
    EXPECT_EQ(dialog.y, 2);
    EXPECT_EQ(dialog.cx, 300);
    EXPECT_EQ(dialog.cy, 200);
    // STYLE_A is 0x10000000 | 0x40000000 = 0x50000000, and LOCAL_STYLE adds 0x1. The L suffixes do
    // not affect the value.
    EXPECT_EQ(dialog.style, 0x50000001u);
    EXPECT_EQ(dialog.exStyle, 0x200u);
    EXPECT_EQ(dialog.caption, "Caption \"q\" \\ \x95\x5C");  // code page 932
    ASSERT_EQ(dialog.controls.size(), 3u);
    const orv::ResourceCompiler::Control& edit = dialog.controls[0];
    // BASE is 0x400 + 1 = 0x401, and ID_EDIT adds 2.
    EXPECT_EQ(edit.id, 0x403);
    EXPECT_EQ(edit.className, "Edit");
    EXPECT_EQ(edit.text, "\x95\x5C\x8E\xA6");
    EXPECT_EQ(edit.x, -1);
    EXPECT_EQ(edit.y, 2);
    // The width was given as (10+5); the signs of -1 and +2 before it belong to the single numbers
    // and do not join the fields into one expression.
    EXPECT_EQ(edit.cx, 15);
    EXPECT_EQ(edit.cy, 12);
    // STYLE_A without its 0x10000000 bit: 0x50000000 & ~0x10000000 = 0x40000000.
    EXPECT_EQ(edit.style, 0x40000000u);
    EXPECT_EQ(dialog.controls[1].id, -1);
    // A # inside quotes does not start a comment.
    EXPECT_EQ(dialog.controls[1].text, "# not a comment");
    // 0xFFFF stays 65535 and is not folded into -1, although the two are equal in 16 bits.
    EXPECT_EQ(dialog.controls[2].id, 0xFFFF);
    // ~0 has to give a full 32-bit style and not be refused as negative or out of range.
    EXPECT_EQ(dialog.controls[2].style, 0xFFFFFFFFu);
    EXPECT_EQ(dialog.controls[2].exStyle, 0x200u);
    // A DIALOG followed directly by END is valid and has no controls.
    EXPECT_TRUE(compiler.Dialogs().at(8).controls.empty());

    const std::string source = compiler.Generate();
    // Ids and positions are written in decimal, so 0x403 appears as 1027, while styles are written
    // in hex. The text bytes 95 5C 8E A6 become the octal escapes 225 134 216 246.
    EXPECT_NE(source.find("{1027, \"Edit\", \"\\225\\134\\216\\246\", -1, 2, 15, 12, 0x40000000u, 0x0u}"),
              std::string::npos)
        << source;
    EXPECT_NE(source.find("{7u, 1, 2, 300, 200, 0x50000001u, 0x200u, "), std::string::npos);
    // A dialog without controls gets a null pointer and a count of 0 in place of an array.
    EXPECT_NE(source.find("{8u, 0, 0, 10, 10, 0x0u, 0x0u, \"\", nullptr, 0}"), std::string::npos);
}

// The test program's own templates (fixtures/dialogs.rc) went through the
// platform's headers.
TEST(ResourceCompiler, TheProgramsTemplatesHoldTheHeadersValues)
{
    const OrvResourceDialog* modal = AfxFindDialogTemplate(IDD_TEST_MODAL);
    ASSERT_NE(modal, nullptr);
    // The right-hand side is evaluated by the C++ compiler from the same headers, so a difference
    // would mean that the resource compiler read a constant wrongly.
    EXPECT_EQ(modal->style, static_cast<DWORD>(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    EXPECT_STREQ(modal->caption, "Modal \"1\"");
    // Stops the test on a wrong count, since the lines below index the array directly.
    ASSERT_EQ(modal->controlCount, 5u);
    // Controls keep their template order: index 1 is the edit and index 3 the OK button.
    EXPECT_EQ(modal->controls[1].exStyle, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(modal->controls[3].id, IDOK);
    EXPECT_EQ(modal->controls[3].style, static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON));
}

} // namespace
