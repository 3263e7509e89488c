/*
 * Feeds argument lists to ParseHostOptions and action requests to ParseParamQuery, then compares
 * the filled structures, or the one-line error, for equality. Options come first and actions
 * follow them, so the accepted lists check both halves, while a table of refused lists pins the
 * wording of the messages. The NAME[:INDEX][:s] form has a table of its own, and a refused get
 * shows that the same form is already checked while the command line is parsed. The tests share no
 * state: they begin with a new options object, which lets the defaults test see the structure's
 * own initial values after a lone --help.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(HostOptions, ReadsEveryOptionThenTheActions)
{
    HostOptions options;
    std::string error;
    // Mixes both spellings, the value as the next word and after an equals sign. The empty word
    // after --target counts as a value, not as a missing one, and -3 is taken as a value although
    // it begins with a dash.
    ASSERT_TRUE(ParseHostOptions({"--module", "m.so", "--plugin-file", "p.xml", "--root=r", "--cfg", "c",
                                  "--lang", "1033", "--vendor", "NXP", "--chip", "LPC1857", "--target", "",
                                  "--kernel-mask-level", "-3", "--netstack-available=1", "--log", "l.txt",
                                  "--param", "CFG_A=1", "--param=CFG_B=x=y", "info", "info"},
                                 options, error))
        << error;
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.module, "m.so");
    EXPECT_EQ(options.pluginFile, "p.xml");
    EXPECT_EQ(options.root, "r");
    EXPECT_EQ(options.cfg, "c");
    EXPECT_EQ(options.language, 1033);
    EXPECT_EQ(options.vendor, "NXP");
    EXPECT_EQ(options.chip, "LPC1857");
    EXPECT_EQ(options.target, "");
    EXPECT_EQ(options.kernelMaskLevel, -3);
    EXPECT_EQ(options.netstackAvailable, 1);
    EXPECT_EQ(options.log, "l.txt");
    // Only the first equals sign divides a parameter, so CFG_B=x=y gives the name CFG_B and the
    // value x=y.
    EXPECT_EQ(options.params, (std::vector<std::pair<std::string, std::string>>{{"CFG_A", "1"}, {"CFG_B", "x=y"}}));
    EXPECT_EQ(options.actions, (std::vector<HostAction>{{"info", ""}, {"info", ""}}));
}

TEST(HostOptions, ActionsTakeTheirArguments)
{
    HostOptions options;
    std::string error;
    // The argument of new is optional. Before the action word open it stays empty, before init.tqp
    // it takes that word, and at the end of the list it stays empty again.
    ASSERT_TRUE(ParseHostOptions({"new", "open", "p.tqp", "new", "init.tqp", "reset", "get", "CFG_X:3:s",
                                  "validate", "save", "out.xml", "generate", "out", "kernel-objects",
                                  "memusage", "new"},
                                 options, error))
        << error;
    const std::vector<HostAction> expected{
        {"new", ""},      {"open", "p.tqp"},  {"new", "init.tqp"}, {"reset", ""},
        {"get", "CFG_X:3:s"}, {"validate", ""}, {"save", "out.xml"}, {"generate", "out"},
        {"kernel-objects", ""}, {"memusage", ""}, {"new", ""}};
    EXPECT_EQ(options.actions, expected);
}

TEST(HostOptions, FormsUiScriptsAndTheObjectRecord)
{
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions({"--objects", "o.txt", "forms", "ui", "s.ui", "forms", "ui", "forms"}, options,
                                 error))
        << error;
    EXPECT_EQ(options.objects, "o.txt");
    // The script's name is the next word, even one that names an action.
    EXPECT_EQ(options.actions,
              (std::vector<HostAction>{{"forms", ""}, {"ui", "s.ui"}, {"forms", ""}, {"ui", "forms"}}));
    EXPECT_FALSE(ParseHostOptions({"open", "p.tqp", "ui"}, options, error));
    EXPECT_EQ(error, "action ui needs an argument");
}

// A request and the split expected from it. When valid is false the test returns before it reads
// the last three fields, so they are mere fillers.
struct QueryCase {
    const char* request;
    bool valid;
    const char* name;
    int index;
    bool text;
};

class ParamQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ParamQueryTest, SplitsNameIndexAndKind)
{
    const QueryCase& c = GetParam();
    ParamQuery query;
    ASSERT_EQ(ParseParamQuery(c.request, query), c.valid);
    if (!c.valid)
        return;
    EXPECT_EQ(query.name, c.name);
    EXPECT_EQ(query.index, c.index);
    EXPECT_EQ(query.text, c.text);
}

// The index is 0 when left out and may be negative: CFG_X:s gives 0 with text set, CFG_X:-2:s
// gives -2. The order is fixed, so CFG_X:s:3 is refused, and so are an empty name, an empty part
// after a colon and 9999999999, which does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Table, ParamQueryTest,
    ::testing::Values(QueryCase{"CFG_X", true, "CFG_X", 0, false}, QueryCase{"CFG_X:3", true, "CFG_X", 3, false},
                      QueryCase{"CFG_X:s", true, "CFG_X", 0, true}, QueryCase{"CFG_X:-2:s", true, "CFG_X", -2, true},
                      QueryCase{"CFG_X:s:3", false, "", 0, false}, QueryCase{"CFG_X:", false, "", 0, false},
                      QueryCase{":3", false, "", 0, false}, QueryCase{"", false, "", 0, false},
                      QueryCase{"CFG_X:9999999999", false, "", 0, false}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return "Case" + std::to_string(info.index); });

TEST(HostOptions, Defaults)
{
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions({"--help"}, options, error));
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.language, 1041);
    // The default is a dash and not an empty string, so a target given as empty, as in the first
    // test, stays distinct from one not given.
    EXPECT_EQ(options.target, "-");
    EXPECT_FALSE(options.kernelMaskLevel);
    EXPECT_FALSE(options.netstackAvailable);
    EXPECT_TRUE(options.actions.empty());
}

struct UsageErrorCase {
    std::vector<std::string> args;
    const char* error;
};

class HostOptionsUsageError : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(HostOptionsUsageError, IsRefusedWithOneLine)
{
    HostOptions options;
    std::string error;
    EXPECT_FALSE(ParseHostOptions(GetParam().args, options, error));
    EXPECT_EQ(error, GetParam().error);
}

// A language id must fit 16 bits and be a number to its last character, so 70000, 10x and the
// empty value of --lang= are refused with the text quoted back. In info --chip x the value is
// present; the option is refused for its place.
INSTANTIATE_TEST_SUITE_P(
    Table, HostOptionsUsageError,
    ::testing::Values(
        UsageErrorCase{{"--bogus", "x"}, "unknown option --bogus"},
        UsageErrorCase{{"--chip"}, "option --chip needs a value"},
        UsageErrorCase{{"--lang", "70000"}, "--lang needs a language id from 0 to 65535, not \"70000\""},
        UsageErrorCase{{"--lang", "10x"}, "--lang needs a language id from 0 to 65535, not \"10x\""},
        UsageErrorCase{{"--lang="}, "--lang needs a language id from 0 to 65535, not \"\""},
        UsageErrorCase{{"--kernel-mask-level", "99999999999"},
                       "--kernel-mask-level needs an integer, not \"99999999999\""},
        UsageErrorCase{{"--netstack-available", "yes"}, "--netstack-available needs an integer, not \"yes\""},
        UsageErrorCase{{"info", "--chip", "x"}, "option --chip after the actions"},
        UsageErrorCase{{"frobnicate"}, "unknown action frobnicate"},
        UsageErrorCase{{"open"}, "action open needs an argument"},
        UsageErrorCase{{"get", "CFG_X:y"}, "get needs NAME[:INDEX][:s], not \"CFG_X:y\""},
        UsageErrorCase{{"--param", "=1"}, "--param needs NAME=VALUE, not \"=1\""},
        UsageErrorCase{{"--param", "CFG_X"}, "--param needs NAME=VALUE, not \"CFG_X\""}),
    [](const ::testing::TestParamInfo<UsageErrorCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
