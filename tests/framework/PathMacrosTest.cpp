/*
 * Checks how a folder macro at the start of a path is replaced and how the path's backslashes are
 * tidied. The table passes both folders to the three-argument overload, while the last test uses
 * the one-argument overload, whose folders are empty when no plug-in has been started.
 */
#include "framework/PathMacros.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct MacroCase {
    const char* path;
    const char* root;
    // Serves three macros: $(ORV_CFG) itself and the two that add a sub-folder to it.
    const char* cfg;
    const char* expanded;
};

class ExpandPathMacrosTest : public ::testing::TestWithParam<MacroCase> {};

TEST_P(ExpandPathMacrosTest, ExpandsOnlyALeadingMacro)
{
    const MacroCase& c = GetParam();
    EXPECT_EQ(ExpandPathMacros(c.path, c.root, c.cfg), c.expanded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExpandPathMacrosTest,
    ::testing::Values(
        MacroCase{"$(ORV_ROOT)\\lib\\x.lua", "D:\\orv", "E:\\cfg", "D:\\orv\\lib\\x.lua"},
        MacroCase{"$(ORV_CFG)\\chips.xml", "D:\\orv", "E:\\cfg", "E:\\cfg\\chips.xml"},
        MacroCase{"$(ORV_CFG_TRL)\\N.wemel", "D:\\orv", "E:\\cfg", "E:\\cfg\\Tersa\\N.wemel"},
        MacroCase{"$(ORV_CFG_PLN)\\N", "D:\\orv", "E:\\cfg", "E:\\cfg\\Plenu\\N"},
        MacroCase{"$(ORV_CFG)", "D:\\orv", "E:\\cfg", "E:\\cfg"},
        // Only the first component, only in exact case.
        MacroCase{"D:\\$(ORV_ROOT)\\x", "D:\\orv", "E:\\cfg", "D:\\$(ORV_ROOT)\\x"},
        MacroCase{"$(orv_root)\\x", "D:\\orv", "E:\\cfg", "$(orv_root)\\x"},
        MacroCase{"$(ORV_ROOTS)\\x", "D:\\orv", "E:\\cfg", "$(ORV_ROOTS)\\x"},
        // Separators collapse; no leading or trailing backslash.
        MacroCase{"\\\\a\\\\b\\", "", "", "a\\b"},
        MacroCase{"\\$(ORV_CFG)\\\\x\\", "D:\\orv", "E:\\cfg", "E:\\cfg\\x"},
        MacroCase{"", "D:\\orv", "E:\\cfg", ""},
        MacroCase{"\\\\", "D:\\orv", "E:\\cfg", ""},
        // Empty folders: the plain macros stay, the sub-folder ones lose their folder.
        MacroCase{"$(ORV_ROOT)\\x", "", "", "$(ORV_ROOT)\\x"},
        MacroCase{"$(ORV_CFG)\\x", "", "", "$(ORV_CFG)\\x"},
        MacroCase{"$(ORV_CFG_TRL)\\x", "", "", "\\Tersa\\x"},
        MacroCase{"$(ORV_CFG_PLN)", "", "", "\\Plenu"}),
    [](const ::testing::TestParamInfo<MacroCase>& info) {
        // Test names must be unique and hold only letters, digits and underscores. The index
        // separates rows that share a path; "$(ORV_CFG)" in row 4 becomes Row4___ORV_CFG_.
        std::string name = "Row" + std::to_string(info.index) + "_";
        // The cast matters because isalnum is undefined for negative char values.
        for (const char* p = info.param.path; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name + (*info.param.cfg ? "" : "_NoFolders");
    });

TEST(ExpandPathMacros, WithoutAStartedPluginTheFoldersAreEmpty)
{
    // The macro stays as written, but the doubled backslash behind it still collapses.
    EXPECT_EQ(ExpandPathMacros("$(ORV_CFG)\\x\\\\y"), "$(ORV_CFG)\\x\\y");
}

} // namespace
