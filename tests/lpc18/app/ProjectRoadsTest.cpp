/*
 * Follows the ways a project is created, reset or opened, from the application's entry down to the
 * document and on to the list of forms. RoadDocument replaces the real document and logs its calls
 * in order, so a test compares the complete sequence of Reset, LoadDescription and Open. The chip
 * list written in SetUp links a chip name to its description file, and the peripheral counts set
 * by that load decide which forms are built. NetStackFrame plays the host and answers whether the
 * network stack is available.
 */
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Document.h"
#include "platform/headless/Hooks.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A document that records the roads' calls; a description load gives the
// chip the peripheral counts the test chose.
class RoadDocument : public CLpc18Document {
public:
    void Reset() override
    {
        calls.push_back("Reset");
        // Clearing here and filling in LoadDescription makes the order count: forms built before
        // the load would find no peripherals.
        Settings().chip.peripherals.clear();
    }
    bool LoadDescription(const char* path) override
    {
        calls.push_back(std::string("LoadDescription ") + path);
        Settings().chip.peripherals = counts;
        return true;
    }
    bool Open(const char* path) override
    {
        calls.push_back(std::string("Open ") + path);
        // The open is reported as failed, yet OpenProject and NewProject still answer 0 in the
        // tests below.
        return false;
    }
    std::vector<std::string> calls;
    std::map<std::string, int> counts;
};

// A host frame whose network-stack plug-in answers CFG_PYLO_AVAILABLE.
class NetStackFrame : public CFrameWnd {
public:
    int available = 0;
    int asked = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The plug-in kind travels in wParam, so requests meant for other plug-ins fall through to
        // the base class.
        if (message == HostMessage::RequestParameter && wParam == PluginNetStack) {
            const ParamRequest* request = reinterpret_cast<const ParamRequest*>(lParam);
            if (std::string(request->name) == "CFG_PYLO_AVAILABLE" && request->type == 0 && request->mode == 0) {
                ++asked;
                *reinterpret_cast<int*>(request->value) = available;
                // 1 tells the sender that the request was answered. The value itself goes back
                // through the pointer in the request.
                return 1;
            }
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class ProjectRoadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.Create(nullptr, "host"));
        thePlugin = &m_app;
        auto document = std::make_unique<RoadDocument>();
        // The application owns the document. This plain pointer is for looking at it and is valid
        // while the application keeps that document.
        m_document = document.get();
        m_app.m_pDocument = std::move(document);
        // The description paths are relative, one of them with a subfolder, so the tests can see
        // that they are completed with the folder of the chip list.
        const std::string chips = m_folder.Write(
            "chips.xml", "<chips core=\"Cortex-M3\">"
                         "<chip name=\"LPC1857\" wemel_file=\"LPC1857.wemel\"/>"
                         "<chip name=\"LPC1837\" wemel_file=\"sub\\LPC1837.wemel\"/>"
                         "</chips>");
        const std::string plugin = m_folder.Write("plugin.xml", "<p><ChipFile>" + chips + "</ChipFile></p>");
        // The frame reaches the application through the start record here, instead of being
        // assigned to m_pMainWnd.
        const HostStartInfo host{&m_frame, 1041, "", ""};
        const ChipSelection chip{"NXP", "LPC1857", "-"};
        ASSERT_EQ(m_app.Start(&host, &chip, plugin.c_str()), 0);
    }
    void TearDown() override { thePlugin = nullptr; }

    // Builds the log entry expected for a description file. For "LPC1857.wemel" it is the call's
    // name, a space and the full path in the test folder.
    std::string Description(const std::string& file) const
    {
        return "LoadDescription " + m_folder.WinFolder() + "\\" + file;
    }

    std::string DisplayName()
    {
        PluginInfo info{};
        m_app.GetInfo(&info);
        return info.displayName;
    }

    std::vector<std::string> FormNames() const
    {
        std::vector<std::string> names;
        // The dispatch-trace form's Japanese name is checked as text 6036.
        CString trace;
        trace.LoadString(6036);
        for (const FormSpec& form : m_app.GetBuiltForms()) {
            // Both kind and name must match. A trace form with a wrong name therefore appears
            // under that name and fails the comparison.
            const bool isTrace = form.kind == FormKind::DspLog && form.name == trace;
            names.push_back(isTrace ? "trace" : static_cast<const char*>(form.name));
        }
        return names;
    }

    NetStackFrame m_frame;
    CORVTrlCpuLPC18 m_app;
    RoadDocument* m_document = nullptr;
    TempFolder m_folder;
};

TEST_F(ProjectRoadsTest, NewAndResetLoadTheSelectedChipsDescription)
{
    EXPECT_EQ(m_app.NewProject(nullptr), 0);
    // With a null path the sequence ends after the description, and no Open is logged.
    EXPECT_EQ(m_document->calls, (std::vector<std::string>{"Reset", Description("LPC1857.wemel")}));

    m_document->calls.clear();
    EXPECT_EQ(m_app.NewProject("D:\\p\\x.tqp"), 0);
    // The description is loaded before the project is opened, and Reset comes before both because
    // it would wipe the loaded counts.
    EXPECT_EQ(m_document->calls,
              (std::vector<std::string>{"Reset", Description("LPC1857.wemel"), "Open D:\\p\\x.tqp"}));

    m_document->calls.clear();
    EXPECT_EQ(m_app.ResetProject(0), 0);
    EXPECT_EQ(m_document->calls, (std::vector<std::string>{"Reset", Description("LPC1857.wemel")}));
    // The name comes from the core attribute of the chip list and not from the document.
    EXPECT_EQ(m_app.GetCurrentCoreName(), "Cortex-M3");
}

TEST_F(ProjectRoadsTest, OpenTakesTheChipOfTheProjectFile)
{
    // The second CPU element names another listed chip, so the test would notice if the last
    // element won instead of the first.
    const std::string project = m_folder.Write(
        "p.tqp", "<OrvProject><Kernel/><CPU><chip vendor=\"NXP\" name=\"LPC1837\" target=\"board\"/></CPU>"
                 "<CPU><chip vendor=\"X\" name=\"LPC1857\" target=\"-\"/></CPU></OrvProject>");
    EXPECT_EQ(m_app.OpenProject(project.c_str()), 0);
    // The chip from the file has already replaced the selection LPC1857 when the description is
    // chosen, so the project file is read for its chip before the document opens it.
    EXPECT_EQ(m_document->calls,
              (std::vector<std::string>{"Reset", Description("sub\\LPC1837.wemel"), "Open " + project}));
    EXPECT_EQ(m_app.GetChipName(), "LPC1837");
    EXPECT_EQ(m_app.GetTargetName(), "board");
    EXPECT_EQ(DisplayName(), "LPC1837(board)");

    // No target attribute: an empty target, and a chip not listed loads nothing.
    const std::string bare =
        m_folder.Write("bare.tqp", "<OrvProject><CPU><chip name=\"LPC4357\"/></CPU></OrvProject>");
    m_document->calls.clear();
    m_app.OpenProject(bare.c_str());
    // There is no LoadDescription between the two calls, because the list has no file for LPC4357.
    // The document is still reset and opened.
    EXPECT_EQ(m_document->calls, (std::vector<std::string>{"Reset", "Open " + bare}));
    // The missing attribute gives an empty vendor, and "NXP" from the project opened before is not
    // kept.
    EXPECT_EQ(m_app.GetVendor(), "");
    EXPECT_EQ(DisplayName(), "LPC4357()");
    // The core belongs to the chip list, so an unlisted chip has none.
    EXPECT_EQ(m_app.GetCurrentCoreName(), "");
}

TEST_F(ProjectRoadsTest, OpenOfAnUnreadableFileKeepsTheSelection)
{
    OrvMessageBoxRecorder boxes;
    // The elements are never closed, which makes the XML parser fail after the file itself was
    // opened.
    const std::string broken = m_folder.Write("broken.tqp", "<OrvProject><CPU>");
    EXPECT_EQ(m_app.OpenProject(broken.c_str()), 0);
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(m_app.GetChipName(), "LPC1857");
    EXPECT_EQ(DisplayName(), "LPC1857");
    // Since no chip could be read, the description of the earlier selection is loaded. The
    // document is nevertheless asked to open the broken file.
    EXPECT_EQ(m_document->calls,
              (std::vector<std::string>{"Reset", Description("LPC1857.wemel"), "Open " + broken}));

    // A null path reads nothing and opens nothing readable.
    m_document->calls.clear();
    EXPECT_EQ(m_app.OpenProject(nullptr), 0);
    EXPECT_EQ(m_document->calls, (std::vector<std::string>{"Reset", Description("LPC1857.wemel"), "Open "}));
}

struct FormsCase {
    const char* name;
    int uart;
    int ether;
    int tmr;
    int netStack;
    std::vector<std::string> forms;   // from the UART form on
};

// Takes the parameter through WithParamInterface because ProjectRoadsTest already derives from
// testing::Test, and TestWithParam would bring in that base a second time.
class BuildFormsTest : public ProjectRoadsTest, public ::testing::WithParamInterface<FormsCase> {};

TEST_P(BuildFormsTest, AddsTheFormsInTheFixedOrder)
{
    const FormsCase& c = GetParam();
    // The counts must be set before ResetProject, as the document hands them out during the
    // description load.
    m_document->counts = {{"uart", c.uart}, {"ether", c.ether}, {"tmr", c.tmr}};
    m_frame.available = c.netStack;
    m_app.ResetProject(0);
    // One question for each build, even when no Ethernet is counted. The start in SetUp asks
    // nothing, or this would be higher.
    EXPECT_EQ(m_frame.asked, 1);

    const std::vector<FormSpec>& forms = m_app.GetBuiltForms();
    // Four forms are always there, and the case lists the rest. "TraceLast" has four more, which
    // makes 8.
    ASSERT_EQ(forms.size(), 4 + c.forms.size());
    const FormKind fixed[] = {FormKind::Core, FormKind::Clock, FormKind::PinConfig, FormKind::Gpio};
    const int fixedImages[] = {0, 1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(forms[i].kind, fixed[i]);
        EXPECT_EQ(forms[i].image, fixedImages[i]);
        EXPECT_EQ(forms[i].selectedImage, fixedImages[i]);
        EXPECT_EQ(forms[i].index, 0);
    }
    EXPECT_EQ(FormNames()[3], "GPIO");
    const std::vector<std::string> names = FormNames();
    EXPECT_EQ(std::vector<std::string>(names.begin() + 4, names.end()), c.forms);
    for (std::size_t i = 4; i < forms.size(); ++i) {
        const std::string& name = c.forms[i - 4];
        // rfind with position 0 tests for a prefix. The digits behind it are the peripheral's
        // number, so "UART1" must have index 1.
        if (name.rfind("UART", 0) == 0) {
            EXPECT_EQ(forms[i].kind, FormKind::Uart);
            EXPECT_EQ(forms[i].image, 2);
            EXPECT_EQ(forms[i].index, std::stoi(name.substr(4)));
        } else if (name.rfind("Ethernet", 0) == 0) {
            EXPECT_EQ(forms[i].kind, FormKind::Ether);
            EXPECT_EQ(forms[i].image, 5);
            EXPECT_EQ(forms[i].index, std::stoi(name.substr(8)));
        } else {
            EXPECT_EQ(forms[i].kind, FormKind::DspLog);
            EXPECT_EQ(forms[i].image, 8);
        }
    }
}

// Ethernet forms need the answer 1 exactly, and 2 counts as unavailable. A trace form appears with
// a tmr count of 1 and comes last, while negative counts act like zero. The lambda makes the case
// name part of the test name, so the names must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Counts, BuildFormsTest,
    ::testing::Values(FormsCase{"UartsAndEthernet", 2, 1, 0, 1, {"UART0", "UART1", "Ethernet0"}},
                      FormsCase{"NetStackAnswers2", 2, 1, 0, 2, {"UART0", "UART1"}},
                      FormsCase{"TraceLast", 1, 2, 1, 1, {"UART0", "Ethernet0", "Ethernet1", "trace"}},
                      FormsCase{"NegativeCounts", -1, -3, -2, 1, {}},
                      FormsCase{"NothingCounted", 0, 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<FormsCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectRoadsTest, NetStackIsUnavailableWithoutAHostFrame)
{
    m_app.m_pMainWnd = nullptr;
    EXPECT_FALSE(m_app.IsNetStackAvailable());
    // With the frame back the same call answers true, so the earlier false was not remembered.
    m_app.m_pMainWnd = &m_frame;
    m_frame.available = 1;
    EXPECT_TRUE(m_app.IsNetStackAvailable());
}

} // namespace
