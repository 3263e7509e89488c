// An application object started with the examples/ plug-in description, its
// host frame the host double, and the document holding the LPC1857's
// description with its defaults.
#pragma once

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PluginModule.h"
#include "host/HostFrame.h"
#include "lpc18/document/Lpc18Document.h"
#include "platform/win32/Files.h"
#include "platform/win32/Module.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// One kernel-object announcement as the host copied it.
struct KernelEvent {
    bool added;
    unsigned kind;
    std::string name;
    bool externaluse;

    bool operator==(const KernelEvent& other) const
    {
        return added == other.added && kind == other.kind && name == other.name && externaluse == other.externaluse;
    }
};

inline void PrintTo(const KernelEvent& event, std::ostream* os)
{
    *os << (event.added ? "add " : "remove ") << event.kind << " " << event.name
        << (event.externaluse ? " external" : "");
}

class ExampleProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedModule = PluginExtensionModule;
        m_savedResource = AfxGetResourceHandle();
        // The plug-in's string table is compiled into this executable.
        PluginExtensionModule.hResource = OrvModuleFromAddress(reinterpret_cast<const void*>(&ExampleFolder));
        ASSERT_NE(PluginExtensionModule.hResource, nullptr);
        AfxSetResourceHandle(nullptr);

        ASSERT_TRUE(m_frame.CreateFrame());
        const std::string cfgDir = WinPathFromSystem((ExampleFolder() + "/cfg").c_str());
        const std::string pluginFile = WinPathFromSystem((ExampleFolder() + "/OrvTrlCpuLPC18.xml").c_str());
        const HostStartInfo host{&m_frame, 1041, "D:\\orv", cfgDir.c_str()};
        const ChipSelection chip{"NXP", "LPC1857", "LPC1857-EVB"};
        thePlugin = &m_app;   // the path macros expand with the started plug-in's folders
        ASSERT_EQ(m_app.Start(&host, &chip, pluginFile.c_str()), 0);
        m_document = dynamic_cast<CLpc18Document*>(m_app.m_pDocument.get());
        ASSERT_NE(m_document, nullptr);
        m_document->Reset();
        m_app.LoadCurrentDescription();
        ASSERT_GT(m_document->Settings().GetPeriphCount("uart"), 0);
        m_frame.ClearRecords();
    }

    void TearDown() override
    {
        thePlugin = nullptr;
        PluginExtensionModule = m_savedModule;
        AfxSetResourceHandle(m_savedResource);
    }

    static std::string ExampleFolder() { return ORV_EXAMPLES; }
    // The Windows path of a file of examples/.
    static std::string ExamplePath(const std::string& relative)
    {
        return WinPathFromSystem((ExampleFolder() + "/" + relative).c_str());
    }

    CLpc18Settings& Settings() { return m_document->Settings(); }
    CLpc18Configs& Configs() { return m_document->Configs(); }

    // The announcements since the last call, as the host copied them.
    std::vector<KernelEvent> TakeEvents()
    {
        std::vector<KernelEvent> events;
        for (const HostKernelEvent& event : m_frame.KernelEvents()) {
            EXPECT_NE(event.copy, nullptr) << "kind " << event.kind;
            if (event.copy)
                events.push_back({event.added, event.kind, event.copy->name, event.copy->externaluse});
        }
        m_frame.ClearRecords();
        return events;
    }

    AFX_EXTENSION_MODULE m_savedModule;
    HINSTANCE m_savedResource = nullptr;
    CHostFrame m_frame;
    CORVTrlCpuLPC18 m_app;
    CLpc18Document* m_document = nullptr;
};
