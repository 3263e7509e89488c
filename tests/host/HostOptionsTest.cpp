#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(HostOptions, ReadsEveryOptionThenTheActions)
{
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions({"--module", "m.so", "--plugin-file", "p.xml", "--root=r", "--cfg", "c",
                                  "--lang", "1033", "--vendor", "NXP", "--chip", "LPC1857", "--target", "",
                                  "--kernel-mask-level", "-3", "--netstack-available=1", "--log", "l.txt",
                                  "info", "info"},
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
    EXPECT_EQ(options.actions, (std::vector<std::string>{"info", "info"}));
}

TEST(HostOptions, Defaults)
{
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions({"--help"}, options, error));
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.language, 1041);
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
        UsageErrorCase{{"frobnicate"}, "unknown action frobnicate"}));

} // namespace
