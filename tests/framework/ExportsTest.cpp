/*
 * Drives the plug-in's exported functions as a host would: fetch the function table, start, call
 * through it, start again and finish. The table exists before any start and stays the same
 * pointer, while its answers depend on whether the global thePlugin is set. The fixed answers are
 * therefore checked both before the first start and after the finish.
 */
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "platform/headless/Hooks.h"

#include <gtest/gtest.h>

namespace {

// The table's fixed answers without an application object.
void ExpectFixedAnswers(PluginApiTable& api)
{
    EXPECT_EQ(api.GetInterfaceVersion(), 0);
    // Filled with markers so the checks below show that GetInfo leaves the structure untouched
    // when no object exists.
    PluginInfo info{"a", "b", "c", "d", "e", "f"};
    api.GetInfo(&info);
    EXPECT_STREQ(info.displayName, "a");
    EXPECT_STREQ(info.guid, "f");
    EXPECT_EQ(api.GetIconId(), 0);
    EXPECT_EQ(api.GetBitmapId(), 0);
    EXPECT_EQ(api.LoadIcon(), nullptr);
    EXPECT_EQ(api.LoadBitmap(), nullptr);
    // 5 is a marker: without an object the count must not be written. After a start the same call
    // sets it to 0.
    int count = 5;
    EXPECT_EQ(api.HandleMessage(HostCommand::GetFormCount, 0, &count), 0);
    EXPECT_EQ(count, 5);
    api.ReservedEntry7(0);
    EXPECT_EQ(api.NewProject(nullptr), -1);
    EXPECT_EQ(api.OpenProject("D:\\p.tqp"), -1);
    EXPECT_EQ(api.ResetProject(0), -1);
    EXPECT_EQ(api.SaveProject("D:\\p.tqp"), -1);
    EXPECT_EQ(api.Generate("D:\\out"), -1);
    EXPECT_EQ(api.ReservedEntry13(0), -1);
    EXPECT_FALSE(api.Validate());
    EXPECT_FALSE(api.ReservedEntry15(0));
    EXPECT_EQ(api.ReservedEntry16(0, 0), -1);
}

TEST(Exports, TableAnswersFixedValuesOutsideStartAndFinish)
{
    // Created before the first start so that the message boxes of both starts are counted.
    OrvMessageBoxRecorder boxes;
    PluginApiTable* api = GetPluginApi();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(GetPluginApi(), api);
    // The test needs a clean beginning; an object left by another test would change the answers.
    ASSERT_EQ(thePlugin, nullptr);
    ExpectFixedAnswers(*api);

    VRTpFinishPlugin(); // without a start: nothing happens
    EXPECT_EQ(thePlugin, nullptr);

    const HostStartInfo host{nullptr, 1041, "", ""};
    const ChipSelection chip{"NXP", "LPC1857", "-"};
    ASSERT_EQ(VRTpStartPlugin(&host, &chip, ""), 0);
    CORVTrlCpuLPC18* first = thePlugin;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(api->GetInterfaceVersion(), 110);
    EXPECT_EQ(api->GetIconId(), 6001);
    EXPECT_EQ(api->GetBitmapId(), 6002);
    int count = 5;
    EXPECT_EQ(api->HandleMessage(HostCommand::GetFormCount, 0, &count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(api->SaveProject("D:\\p.tqp"), 0);
    EXPECT_TRUE(api->Validate());

    // A second start reuses the object and runs Start again.
    const ChipSelection other{"NXP", "LPC1837", "board"};
    ASSERT_EQ(VRTpStartPlugin(&host, &other, ""), 0);
    EXPECT_EQ(thePlugin, first);
    PluginInfo info{};
    api->GetInfo(&info);
    EXPECT_STREQ(info.displayName, "LPC1837(board)");
    // Message 6004 once per start: the description path is empty.
    int fileErrors = 0;
    // The comparison adds 1 for a text that begins with the prefix and 0 otherwise.
    for (const OrvMessageBoxCall& call : boxes.Calls())
        fileErrors += call.text.rfind("Error: File ", 0) == 0;
    EXPECT_EQ(fileErrors, 2);

    VRTpFinishPlugin();
    EXPECT_EQ(thePlugin, nullptr);
    // The pointer fetched before the start is still usable and gives the fixed answers again.
    ExpectFixedAnswers(*api);
}

} // namespace
