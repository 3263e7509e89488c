/*
 * Checks that each resource guard makes the plug-in's handle current for its scope and then puts
 * back the handle it found, and that the satellite loader answers null when it has no file. The
 * fixture gives the host and the plug-in two different made-up handles, so an expectation shows
 * whose handle is current. The current handle and PluginExtensionModule are both process-wide, so
 * the fixture saves them before a test and puts them back after it.
 */
#include "framework/ModuleResource.h"
#include "framework/PluginModule.h"

#include <gtest/gtest.h>

namespace {

HINSTANCE Handle(std::uintptr_t value)
{
    // The tests only compare these handles, so any distinct numbers serve.
    return reinterpret_cast<HINSTANCE>(value);
}

// The host's resource handle is current around every test; the plug-in
// resource module is a handle of the test's choosing.
class ModuleResourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = AfxGetResourceHandle();
        m_savedModule = PluginExtensionModule;
        AfxSetResourceHandle(kHost);
        PluginExtensionModule.hResource = kPlugin;
    }
    void TearDown() override
    {
        PluginExtensionModule = m_savedModule;
        AfxSetResourceHandle(m_saved);
    }

    const HINSTANCE kHost = Handle(0x1000);
    const HINSTANCE kPlugin = Handle(0x2000);
    HINSTANCE m_saved = nullptr;
    AFX_EXTENSION_MODULE m_savedModule;
};

TEST_F(ModuleResourceTest, NestedGuardsRestoreWhatEachSaved)
{
    {
        CVRTpStaticModuleResource outer;
        EXPECT_EQ(AfxGetResourceHandle(), kPlugin);
        // Changed between the two constructors: the inner guard must give back 0x3000, which shows
        // that it saved at its own construction.
        AfxSetResourceHandle(Handle(0x3000));
        {
            CVRTpModuleResource inner;
            EXPECT_EQ(AfxGetResourceHandle(), kPlugin);
        }
        EXPECT_EQ(AfxGetResourceHandle(), Handle(0x3000));
    }
    EXPECT_EQ(AfxGetResourceHandle(), kHost);
}

TEST_F(ModuleResourceTest, EarlyRestoreChangesTheHandleOnce)
{
    {
        CVRTpModuleResource guard;
        EXPECT_EQ(AfxGetResourceHandle(), kPlugin);
        guard.Restore();
        EXPECT_EQ(AfxGetResourceHandle(), kHost);
        AfxSetResourceHandle(Handle(0x4000));
        // The saved handle was given back by the first call, so neither this one nor the
        // destructor may overwrite 0x4000.
        guard.Restore();
        EXPECT_EQ(AfxGetResourceHandle(), Handle(0x4000));
    }
    EXPECT_EQ(AfxGetResourceHandle(), Handle(0x4000));
}

// With no handle set, the executable's is current: that is what the guard
// saves and gives back.
TEST_F(ModuleResourceTest, RestoresTheExecutablesHandleWhenNoneWasSet)
{
    AfxSetResourceHandle(nullptr);
    ASSERT_NE(AfxGetInstanceHandle(), nullptr);
    {
        CVRTpModuleResource guard;
        EXPECT_EQ(AfxGetResourceHandle(), kPlugin);
    }
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
}

TEST(LoadSatelliteResources, AnswersNullWithoutASatelliteFile)
{
    EXPECT_EQ(LoadSatelliteResources(1033), nullptr);
    EXPECT_EQ(LoadSatelliteResources(0), nullptr);
}

} // namespace
