// The small test description of fixtures/configs, loaded for a chip of the
// application's chip selection.
#pragma once

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"
#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

class ConfigsFixture : public ::testing::Test {
protected:
    void TearDown() override { thePlugin = nullptr; }

    // Selects chip (TESTCHIP, BARECHIP or WIDECHIP) and loads the description
    // with its further files, as the document does.
    void LoadDescription(const char* chip, const char* target = "Board")
    {
        const HostStartInfo host{nullptr, 1041, "", ""};
        const ChipSelection selection{"NXP", chip, target};
        app.Start(&host, &selection, "");
        thePlugin = &app;
        const std::string path = FixturePath("Chip.wemel");
        ASSERT_TRUE(settings.Load(path));
        LoadSubDescriptions(path, settings);
        boxes.Clear();
    }

    static std::string FixtureSystemPath(const std::string& name)
    {
        return std::string(ORV_CONFIGS_FIXTURES) + "/" + name;
    }
    static std::string FixturePath(const std::string& name)
    {
        return WinPathFromSystem(FixtureSystemPath(name).c_str());
    }

    OrvMessageBoxRecorder boxes;
    CORVTrlCpuLPC18 app;
    CLpc18Settings settings;
    TempFolder folder;
};
