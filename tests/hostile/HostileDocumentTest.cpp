// Hostile inputs for the readers of the project document: a description file
// of the examples' set replaced in a copy of the set and loaded as the
// document loads it (chip description, then its port, Ethernet and
// dispatch-trace files), and a project file read into the project values
// after that load. A file the parser refuses answers false with the reader's
// message box and leaves the loaded tree as it was; anything it accepts is
// read as far as it goes, unreadable values taking their defaults.
#include "tests/hostile/HostileDocument.h"
#include "tests/hostile/HostileText.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/VRTWemelRange.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "model/wemel/WemelPin.h"
#include "model/wemel/WemelSfs.h"
#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"
#include "tests/util/TempFolder.h"
#include "util/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using hostile::BinaryBytes;
using hostile::Repeat;

using WEMEL::CVRTWemelElement;

// The description files of the set, in the order of the fuzzer's selector.
enum class DescriptionFile { Chip, Port, Ether, DspLog };

// Indexed by DescriptionFile and by the first byte of a settings_ fixture modulo 4, so the order
// must match the enum. Reordering the names would also change which file a kept fixture replaces.
const char* const kDescriptionFiles[] = {"LPC18xx.wemel", "LPC18xx_Port.wemel", "Ethernet.wemel",
                                         "DispatchTrace.wemel"};
const char kChipFile[] = "LPC18xx.wemel";
const char kSampleProject[] = "sample.tqp";

std::string FileName(DescriptionFile file)
{
    return kDescriptionFiles[static_cast<int>(file)];
}

// A file that cannot be opened reads as empty, just like an empty one.
std::string ReadSystemFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads the original example and not the copy in ExampleSet, so the text handed to an input's make
// function is unchanged.
std::string Example(const std::string& name)
{
    return ReadSystemFile(std::string(ORV_EXAMPLE_CFG) + "/" + name);
}

// text with insert placed right after the first occurrence of marker.
std::string InsertAfter(std::string text, const std::string& marker, const std::string& insert)
{
    // A marker that is no longer in the examples counts as a test failure. Otherwise the unchanged
    // text would go on as if it were the hostile input, and the case would test nothing.
    const std::string::size_type at = text.find(marker);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << marker;
        return text;
    }
    return text.insert(at + marker.size(), insert);
}

// Makes the examples' chip the application's chip selection; message boxes
// are recorded.
class ExampleChip {
public:
    ExampleChip()
    {
        const HostStartInfo host{nullptr, 1041, "", ""};
        const ChipSelection chip{"NXP", "LPC1857", "-"};
        // The application is started before the global pointer is set to it. The recorder is
        // cleared last, so that boxes shown during the start do not count against a test.
        m_app.Start(&host, &chip, "");
        thePlugin = &m_app;
        boxes.Clear();
    }
    // The pointer leads to m_app, which is destroyed together with this object. Because the
    // pointer is shared by the whole program, two of these objects must not be alive at once: the
    // end of one would take the application from the other.
    ~ExampleChip() { thePlugin = nullptr; }

    // Declared before m_app, so recording begins before the application is built and lasts until
    // it is gone.
    OrvMessageBoxRecorder boxes;

private:
    CORVTrlCpuLPC18 m_app;
};

// A copy of the examples' description set and sample project.
class ExampleSet {
public:
    ExampleSet()
    {
        // The copy is flat. The example folder must hold plain files only, since copy_file throws
        // on a directory.
        for (const auto& entry : std::filesystem::directory_iterator(ORV_EXAMPLE_CFG))
            std::filesystem::copy_file(entry.path(), folder.SystemPath(entry.path().filename().string()));
        std::filesystem::copy_file(ORV_EXAMPLE_PROJECT, folder.SystemPath(kSampleProject));
    }

    // The result is the path of the written file, which the tests pass to Load and expect in the
    // text of a message box.
    std::string Replace(const std::string& name, const std::string& content) const
    {
        return folder.Write(name, content);
    }
    std::string Path(const std::string& name) const { return folder.WinPath(name); }

    // The document's description load: the chip description, then, when
    // it loaded, its further files.
    bool LoadDescription(CLpc18Settings& settings) const
    {
        // The answer speaks for the chip description alone. LoadSubDescriptions gives nothing back
        // here, so a port, Ethernet or dispatch-trace file that is refused still leads to true and
        // shows itself by a message box.
        const std::string path = Path(kChipFile);
        if (!settings.Load(path))
            return false;
        LoadSubDescriptions(path, settings);
        return true;
    }

    TempFolder folder;
};

// Finds the tree that a file is read into. The settings object is itself the tree of the chip
// description, so that case leaves the switch and reaches the last return; the other three trees
// are members of it.
WEMEL::CVRTWemelSettings& Root(CLpc18Settings& settings, DescriptionFile file)
{
    switch (file) {
    case DescriptionFile::Port:
        return settings.ioSettings;
    case DescriptionFile::Ether:
        return settings.etherSettings;
    case DescriptionFile::DspLog:
        return settings.dspLogSettings;
    case DescriptionFile::Chip:
        break;
    }
    return settings;
}

// What a load of the unchanged set holds, in a few marks.
void ExpectExampleTree(CLpc18Settings& settings)
{
    // The marks come from the chip description and the pin ports. They therefore also hold after a
    // refused Ethernet or dispatch-trace file, whose own trees are empty by then.
    EXPECT_EQ(settings.GetPeriphCount("uart"), 4);
    EXPECT_NE(settings.FindChild("Core"), nullptr);
    EXPECT_NE(settings.FindChild("Clock"), nullptr);
    EXPECT_EQ(settings.ScriptFiles.size(), 3u);
    EXPECT_NE(settings.ioSettings.FindSfsPort(0), nullptr);
    EXPECT_NE(settings.ioSettings.FindSfsClk(), nullptr);
}

// The Configurations element holds the inserted markup in every file.
const char kConfigurations[] = "<Configurations>";

// ------------------------------------------------------------ descriptions

struct DescriptionInput {
    const char* name;
    // The hostile file, made from the example file it replaces.
    std::function<std::string(const std::string& example)> make;
    // This is the parser's answer about one file, not the result of LoadDescription, which turns
    // false only when the file is the chip description. Inputs with false here carry no check.
    bool parses; // the property-tree reader's answer
    // Checks of a load that was answered true; root is the description
    // the file was read into.
    std::function<void(CLpc18Settings& settings, WEMEL::CVRTWemelSettings& root, DescriptionFile file)> check;
};

// 8 << 20 is 8388608 characters, used both in the descriptions and in the project file.
const std::string kHugeText(8 << 20, 'x');

// The levels share the name N, so a check can go down one level for each FindChild("N").
std::string Nested(int depth)
{
    return Repeat("<Category name=\"N\">", depth) + Repeat("</Category>", depth);
}

// The value of a parameter repeats the number in its symbol, so reading CFG_99999 as 99999 shows
// that the last name still belongs to the last value.
std::string ManySiblings()
{
    std::string markup = "<Category name=\"Many\">";
    for (int i = 0; i < 100000; ++i)
        markup += "<Parameter symbol=\"CFG_" + std::to_string(i) + "\">" + std::to_string(i) + "</Parameter>";
    return markup + "</Category>";
}

// Five items are broken in different ways and the sixth is sound, to show that the damage stays
// within an item. The selected index 1 points at a broken text with readable data, 0x2.
const char kBadUtf8Combo[] =
    "<Category name=\"Bad\"><Parameter symbol=\"CFG_BAD\"><ComboBox name=\"IDC_BAD\" selectedindex=\"1\">"
    "<Item text=\"\xFF\" data=\"1\"/>"              // not a lead byte
    "<Item text=\"a\xC3(\" data=\"0x2\"/>"          // lead byte without its continuation
    "<Item text=\"\xE3\x81\" data=\"3\"/>"          // sequence cut by the end
    "<Item text=\"\xED\xA0\x80\" data=\"4\"/>"      // a surrogate
    "<Item text=\"\xC0\xAF\" data=\"5\"/>"          // an overlong form
    "<Item text=\"\xE3\x81\x82\" data=\"6\"/>"      // U+3042, CP932 82 A0
    "</ComboBox></Parameter></Category>";

// The numbers lie on a 32-bit limit, signed or unsigned, or one step past it, so that a reader
// which wraps or clamps gives itself away. The block goes into all four files; the offsets in its
// SFS element are checked for the port file only.
const char kLimits[] =
    "<Category name=\"Limits\">"
    "<Parameter symbol=\"CFG_SPIN\"><SpinBox name=\"IDC_SPIN\" pos=\"2147483647\" lower=\"-2147483648\""
    " upper=\"2147483648\" base=\"-2147483649\"/></Parameter>"
    "<Range name=\"CFG_RANGE\" lower=\"-2147483648\" upper=\"2147483647\"/>"
    "<Range name=\"CFG_RANGE_PAST\" lower=\"-2147483649\" upper=\"4294967296\"/>"
    "<Parameter symbol=\"CFG_COMBO\"><ComboBox name=\"IDC_COMBO\" selectedindex=\"2147483647\">"
    "<Item text=\"a\" data=\"0x7FFFFFFF\"/><Item text=\"b\" data=\"0x80000000\"/>"
    "<Item text=\"c\" data=\"-2147483649\"/><Item text=\"d\" data=\"2147483647\"/></ComboBox></Parameter>"
    "<Parameter symbol=\"CFG_VALUE\">2147483648</Parameter><Parameter symbol=\"CFG_VALUE_PAST\">4294967296</Parameter>"
    "</Category>"
    "<SFS name=\"SFSLIM\"><Pin symbol=\"CFG_P_0\" offset=\"0xFFFFFFFF\"/><Pin symbol=\"CFG_P_1\" offset=\"0x100000000\"/>"
    "<Pin symbol=\"CFG_P_2\" offset=\"4294967295\"/><Pin symbol=\"CFG_P_3\" offset=\"4294967296\"/></SFS>";

// The examples' LPC1857 counts and memory map at and past the 32-bit limits.
std::string ChipAtTheLimits(const std::string& example)
{
    // The common block goes in first, and the chip is searched for in the result, because the
    // insertion may move it.
    std::string text = InsertAfter(example, kConfigurations, kLimits);
    const std::string chip = "<chip name=\"LPC1857\">";
    const std::string::size_type at = text.find(chip);
    // The search starts at the opening tag, so it finds the end of this chip and not that of an
    // earlier one in the list.
    const std::string::size_type end = text.find("</chip>", at);
    // This text takes the place of the chip's whole content, which is why the port element is
    // given again: without it the chip would name no port file. The blanks around the 7 are
    // deliberate.
    const std::string limits =
        "<peripheral uart=\"2147483647\" ether=\"1\" vlan=\"-2147483648\" tmr=\"2147483648\""
        " gpio_port=\"-2147483649\" sfsp_port=\"16\" mpu=\"99999999999\" fpu=\" 7 \"/>"
        "<flash location=\"0xFFFFFFFF\" size=\"0x100000000\"/><sram location=\"4294967295\" size=\"4294967296\"/>"
        "<port>LPC18xx_Port.wemel</port>";
    // Replaces what stands between the two tags and keeps the tags: the start is moved by the
    // length of the opening tag, and the same length is taken off the count.
    return text.replace(at + chip.size(), end - at - chip.size(), limits);
}

void CheckLimits(CLpc18Settings& settings, WEMEL::CVRTWemelSettings& root, DescriptionFile file)
{
    CVRTWemelElement* limits = root.FindChild("Limits");
    ASSERT_NE(limits, nullptr);
    auto* spin = WEMEL::FindDescriptor(limits, "CFG_SPIN", "IDC_SPIN")->AsSpinBox();
    ASSERT_NE(spin, nullptr);
    // A number on the limit is kept exactly. One past it is not clamped to the limit but dropped
    // for the default, so 2147483648 gives an upper bound of 100 and not INT_MAX.
    EXPECT_EQ(spin->pos, INT_MAX);
    EXPECT_EQ(spin->lower, INT_MIN);
    EXPECT_EQ(spin->upper, 100); // past the limit: the default
    EXPECT_EQ(spin->base, 10);
    auto* range = limits->FindChild("CFG_RANGE")->AsRange();
    auto* past = limits->FindChild("CFG_RANGE_PAST")->AsRange();
    ASSERT_TRUE(range && past);
    EXPECT_EQ(range->lower, INT_MIN);
    EXPECT_EQ(range->upper, INT_MAX);
    // For a range the default of both bounds is 0, so the two values past the limits leave an
    // empty range and not a wrapped one.
    EXPECT_EQ(past->lower, 0);
    EXPECT_EQ(past->upper, 0);
    auto* combo = WEMEL::FindDescriptor(limits, "CFG_COMBO", "IDC_COMBO")->AsComboBox();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->selectedindex, INT_MAX);
    int value = -1;
    EXPECT_FALSE(TakeComboBox(combo, value)); // the index names no item
    ASSERT_EQ(combo->items.size(), 4u);
    // Item data is read as a signed int in hexadecimal as in decimal. 0x7FFFFFFF fits; 0x80000000
    // is one too many and gives 0, not a negative number.
    EXPECT_EQ(ParseItemData(combo->items[0]), INT_MAX);
    EXPECT_EQ(ParseItemData(combo->items[1]), 0);
    EXPECT_EQ(ParseItemData(combo->items[2]), 0);
    EXPECT_EQ(ParseItemData(combo->items[3]), INT_MAX);
    // A text value is read as unsigned 32-bit and answered as int.
    EXPECT_EQ(limits->FindChild("CFG_VALUE")->GetDataAsInteger(), INT_MIN);
    // 4294967296 needs a 33rd bit and reads as 0, while 2147483648 above still fits the unsigned
    // read and turns negative in the conversion to int.
    EXPECT_EQ(limits->FindChild("CFG_VALUE_PAST")->GetDataAsInteger(), 0);

    if (file == DescriptionFile::Port) {
        WEMEL::CWemelSfs* port = dynamic_cast<WEMEL::CWemelSfs*>(root.FindChild("SFSLIM"));
        ASSERT_NE(port, nullptr);
        // Pin offsets are unsigned 32-bit: 0xFFFFFFFF and 4294967295 are the same largest value in
        // two notations, and one more gives 0 in either.
        EXPECT_EQ(WEMEL::FindPin(port, 0)->offset, 0xFFFFFFFFu);
        EXPECT_EQ(WEMEL::FindPin(port, 1)->offset, 0u);
        EXPECT_EQ(WEMEL::FindPin(port, 2)->offset, 0xFFFFFFFFu);
        EXPECT_EQ(WEMEL::FindPin(port, 3)->offset, 0u);
    }
    // The checks from here on concern the chip element, which ChipAtTheLimits rewrites in the chip
    // description alone.
    if (file != DescriptionFile::Chip)
        return;
    // Counts are signed ints, so INT_MAX and INT_MIN are kept as written, the three that do not
    // fit become 0, and blanks around a number do no harm. A negative count can therefore come out
    // of GetPeriphCount, and callers have to expect it.
    EXPECT_EQ(settings.GetPeriphCount("uart"), INT_MAX);
    EXPECT_EQ(settings.GetPeriphCount("ether"), 1);
    EXPECT_EQ(settings.GetPeriphCount("vlan"), INT_MIN);
    EXPECT_EQ(settings.GetPeriphCount("tmr"), 0);
    EXPECT_EQ(settings.GetPeriphCount("gpio_port"), 0);
    EXPECT_EQ(settings.GetPeriphCount("mpu"), 0);
    EXPECT_EQ(settings.GetPeriphCount("fpu"), 7);
    // Addresses and sizes are unsigned, unlike the counts: 0xFFFFFFFF is kept, and a size of 2 to
    // the power 32 reads as 0.
    EXPECT_EQ(settings.chip.flashLocation, 0xFFFFFFFFu);
    EXPECT_EQ(settings.chip.flashSize, 0u);
    EXPECT_EQ(settings.chip.sramLocation, 0xFFFFFFFFu);
    EXPECT_EQ(settings.chip.sramSize, 0u);
    // The last channel that a count of INT_MAX allows. No such channel is described, so it gets
    // the interrupt level of a new UartRecord.
    EXPECT_EQ(settings.GetUartDefaults(INT_MAX - 1).intLevel, UartRecord().intLevel);

    // A count past any real chip makes no more channel records than the
    // plug-in keeps.
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    EXPECT_EQ(configs.uarts.size(), static_cast<std::size_t>(CLpc18Settings::kMaxChannels));
    EXPECT_EQ(configs.ethers.size(), 1u);
    // The vlan count is INT_MIN here, and a negative count does not switch the unit on.
    EXPECT_FALSE(configs.vlan);
}

// A file read as empty: its description is empty; an empty chip description
// counts no peripherals and names no generation files.
void CheckEmpty(CLpc18Settings& settings, WEMEL::CVRTWemelSettings& root, DescriptionFile file)
{
    EXPECT_TRUE(root.children.empty());
    if (file == DescriptionFile::Chip) {
        EXPECT_TRUE(settings.chip.peripherals.empty());
        EXPECT_TRUE(settings.ScriptFiles.empty());
        EXPECT_TRUE(settings.CopyFiles.empty());
        EXPECT_TRUE(settings.chip.port.empty());
    }
    if (file == DescriptionFile::Ether) {
        // With no Ethernet description to ask, the interrupt level is the one a new record starts
        // with.
        EXPECT_EQ(settings.GetEtherDefaults(0).intLevel, EtherRecord().intLevel);
    }
}

const std::vector<DescriptionInput>& DescriptionInputs()
{
    // Built once and not changed afterwards, which DescriptionCases relies on: it keeps pointers
    // to these elements. Most inputs put their markup right after the Configurations tag, so the
    // rest of the example file stays around it and is loaded too.
    static const std::vector<DescriptionInput> inputs = {
        {"empty", [](const std::string&) { return std::string(); }, true, CheckEmpty},
        {"binary", [](const std::string&) { return BinaryBytes(); }, true, CheckEmpty},
        {"truncated", [](const std::string& e) { return e.substr(0, e.size() / 2); }, false, nullptr},
        {"deep_nesting", [](const std::string& e) { return InsertAfter(e, kConfigurations, Nested(100000)); },
         false, nullptr},
        {"nesting_200",
         [](const std::string& e) { return InsertAfter(e, kConfigurations, Nested(200)); }, true,
         [](CLpc18Settings&, WEMEL::CVRTWemelSettings& root, DescriptionFile) {
             // Goes down one level per step and stops early with a null pointer when a level is
             // missing, so the assertion below catches a tree that was cut short. After 200 steps
             // the innermost category is reached, which has no children.
             const CVRTWemelElement* element = &root;
             for (int depth = 0; depth < 200 && element; ++depth)
                 element = element->FindChild("N");
             ASSERT_NE(element, nullptr);
             EXPECT_TRUE(element->children.empty());
         }},
        {"huge_attribute",
         [](const std::string& e) {
             // The same long text serves as an alias, an item's text and an item's data. The first
             // two must keep their full length, while the third is no number and reads as 0.
             return InsertAfter(e, kConfigurations,
                                "<Category name=\"Huge\"><Parameter symbol=\"CFG_HUGE\" alias=\"" + kHugeText +
                                    "\"><ComboBox name=\"IDC_HUGE\"><Item text=\"" + kHugeText +
                                    "\" data=\"" + kHugeText + "\"/></ComboBox></Parameter></Category>");
         },
         true,
         [](CLpc18Settings&, WEMEL::CVRTWemelSettings& root, DescriptionFile) {
             CVRTWemelElement* huge = root.FindChild("Huge");
             ASSERT_NE(huge, nullptr);
             CVRTWemelElement* parameter = huge->FindChild("CFG_HUGE");
             ASSERT_TRUE(parameter && parameter->AsParameter());
             EXPECT_EQ(parameter->AsParameter()->GetAlias().size(), kHugeText.size());
             auto* combo = WEMEL::FindDescriptor(huge, "CFG_HUGE", "IDC_HUGE")->AsComboBox();
             ASSERT_NE(combo, nullptr);
             EXPECT_EQ(combo->items.at(0).text.size(), kHugeText.size());
             EXPECT_EQ(ParseItemData(combo->items.at(0)), 0);
         }},
        {"siblings_100000", [](const std::string& e) { return InsertAfter(e, kConfigurations, ManySiblings()); },
         true,
         [](CLpc18Settings&, WEMEL::CVRTWemelSettings& root, DescriptionFile) {
             CVRTWemelElement* many = root.FindChild("Many");
             ASSERT_NE(many, nullptr);
             EXPECT_EQ(many->children.size(), 100000u);
             ASSERT_NE(many->FindChild("CFG_99999"), nullptr);
             EXPECT_EQ(many->FindChild("CFG_99999")->GetDataAsInteger(), 99999);
         }},
        {"name_1mb",
         [](const std::string& e) {
             // 1 << 20 is 1048576 characters, in the opening tag and again in the closing one.
             const std::string name(1 << 20, 'n');
             return InsertAfter(e, kConfigurations, "<" + name + " a=\"1\"><Category name=\"Inside\"/></" + name + ">");
         },
         true,
         [](CLpc18Settings&, WEMEL::CVRTWemelSettings& root, DescriptionFile) {
             // No reader makes the element: it is skipped with its content.
             EXPECT_EQ(root.FindChild("Inside"), nullptr);
             EXPECT_EQ(root.FindChild(std::string(1 << 20, 'n')), nullptr);
         }},
        {"invalid_utf8_combo", [](const std::string& e) { return InsertAfter(e, kConfigurations, kBadUtf8Combo); },
         true,
         [](CLpc18Settings&, WEMEL::CVRTWemelSettings& root, DescriptionFile) {
             CVRTWemelElement* bad = root.FindChild("Bad");
             ASSERT_NE(bad, nullptr);
             auto* combo = WEMEL::FindDescriptor(bad, "CFG_BAD", "IDC_BAD")->AsComboBox();
             ASSERT_NE(combo, nullptr);
             std::vector<std::string> texts;
             for (const auto& item : combo->items)
                 texts.push_back(item.text);
             // A byte that cannot be converted gives one question mark, and reading goes on with
             // the next byte. So the open parenthesis after the cut lead byte survives, the
             // surrogate gives three marks and the overlong form two.
             EXPECT_EQ(texts, (std::vector<std::string>{"?", "a?(", "??", "???", "??", "\x82\xA0"}));
             int value = 0;
             // Index 1 selects the second item. Its broken text does not matter to the value,
             // which comes from its data: 0x2 is read as 2.
             EXPECT_TRUE(TakeComboBox(combo, value));
             EXPECT_EQ(value, 2);
         }},
        {"numbers_at_limits",
         [](const std::string& e) {
             // The chip description also counts and maps its chip at the limits.
             return e.find("<chip name=\"LPC1857\">") != std::string::npos ? ChipAtTheLimits(e)
                                                                          : InsertAfter(e, kConfigurations, kLimits);
         },
         true, CheckLimits},
    };
    return inputs;
}

// The input is pointed to, not copied; it lives in the static table of DescriptionInputs.
struct DescriptionCase {
    const DescriptionInput* input;
    DescriptionFile file;
};

// Pairs the inputs with the files: ten inputs and four files make 40 cases.
std::vector<DescriptionCase> DescriptionCases()
{
    std::vector<DescriptionCase> cases;
    for (const DescriptionInput& input : DescriptionInputs()) {
        for (DescriptionFile file : {DescriptionFile::Chip, DescriptionFile::Port, DescriptionFile::Ether,
                                     DescriptionFile::DspLog})
            cases.push_back({&input, file});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<DescriptionCase>& info)
{
    // The order must follow DescriptionFile, or a failure would be reported under the wrong file.
    // GoogleTest accepts letters, digits and underscores in such a name, as in port_nesting_200,
    // so an input's name has to keep to them.
    static const char* const files[] = {"chip", "port", "ether", "dsplog"};
    return std::string(files[static_cast<int>(info.param.file)]) + "_" + info.param.input->name;
}

// GoogleTest makes a new fixture for each case, so a file replaced in one case cannot reach
// another, and the recorder starts empty.
class HostileDescription : public ::testing::TestWithParam<DescriptionCase> {
protected:
    ExampleChip selection;
    ExampleSet set;
};

// The settings first hold the unchanged set, then the set with the hostile
// file, loaded into the same object as the document does on its next road.
TEST_P(HostileDescription, LoadsAsFarAsItGoesOrKeepsTheTree)
{
    const DescriptionInput& input = *GetParam().input;
    const DescriptionFile file = GetParam().file;
    CLpc18Settings settings;
    // This first load gives the settings something to lose. Without it, a refusal that empties the
    // tree would look the same as one that leaves it alone. No box may have been shown yet, since
    // the boxes are counted below.
    ASSERT_TRUE(set.LoadDescription(settings));
    ASSERT_TRUE(selection.boxes.Calls().empty());

    const std::string name = FileName(file);
    const std::string path = set.Replace(name, input.make(Example(name)));
    const bool loaded = set.LoadDescription(settings);
    EXPECT_EQ(loaded, input.parses || file != DescriptionFile::Chip);

    if (!input.parses) {
        // One refused file must give exactly one box. This is an assertion because the next line
        // takes the first entry.
        ASSERT_EQ(selection.boxes.Calls().size(), 1u);
        const OrvMessageBoxCall& box = selection.boxes.Calls()[0];
        // rfind with position 0 can match at the start only, so this tests how the text begins.
        // The line number that follows is left open.
        EXPECT_EQ(box.text.rfind("XMLException Error at file \"" + path + "\", line ", 0), 0u)
            << box.text.substr(0, 300);
        EXPECT_NE(box.text.find("\n  Message: "), std::string::npos);
        // The type combines several flags, so the icon's bits are masked out before the
        // comparison.
        EXPECT_EQ(box.type & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
        // The chip description and the port description keep what they
        // held; the Ethernet and dispatch-trace descriptions were emptied
        // by the chip description's load and stay empty.
        if (file == DescriptionFile::Ether || file == DescriptionFile::DspLog) {
            EXPECT_TRUE(Root(settings, file).children.empty());
        }
        ExpectExampleTree(settings);
    } else {
        EXPECT_TRUE(selection.boxes.Calls().empty());
        // A further file, whatever it holds, must not change the counts that came from the chip
        // description.
        if (file != DescriptionFile::Chip) {
            EXPECT_EQ(settings.GetPeriphCount("uart"), 4);
        }
        if (input.check)
            input.check(settings, Root(settings, file), file);
    }

    // The project values take the description's defaults from whatever was
    // loaded.
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    EXPECT_LE(configs.uarts.size(), static_cast<std::size_t>(CLpc18Settings::kMaxChannels));
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileDescription, ::testing::ValuesIn(DescriptionCases()), CaseName);

// -------------------------------------------------------------- project file

struct ProjectInput {
    const char* name;
    std::function<std::string(const std::string& sample)> make;
    // Kept apart from box because the two do not go together: empty and binary contents make Load
    // answer false without a box, while truncated or too deeply nested text answers false and
    // shows one.
    bool reads; // the answer of the project file's Load
    bool box;   // whether the reader shows its message box
    std::function<void(CLpc18Configs& configs, const ExampleSet& set)> check;
};

// The spelling must be that of the sample project. Text put right after this tag comes before the
// project's own elements, so an inserted UART becomes entry 0 and the sample's four follow it.
const char kCpuStart[] = "<CPU fileversion=\"301\" pluginversion=\"100\">";
const char kCoreStart[] = "<Core processor=\"Cortex-M3\">";

std::string ManyUarts(int count)
{
    std::string markup;
    // The remainder keeps the interrupt level within 0 to 255; number 9999, for example, gets 15,
    // since 39 times 256 is 9984.
    for (int i = 0; i < count; ++i)
        markup += "<UART name=\"UART" + std::to_string(i) + "\" enable=\"true\"><CFG_LPC18_UARTID>DID_" +
                  std::to_string(i) + "</CFG_LPC18_UARTID><CFG_LPC18_UART_INTLVL>" + std::to_string(i % 256) +
                  "</CFG_LPC18_UART_INTLVL></UART>";
    return markup;
}

// The UART fields are read as signed ints and the GPIO fields as unsigned ones, so the limits
// differ: 2147483648 is too large for the first, while 0xFFFFFFFF still fits the second.
const char kProjectLimits[] =
    "<UART name=\"UARTX\" enable=\"1\"><CFG_LPC18_UART_INTLVL>2147483647</CFG_LPC18_UART_INTLVL>"
    "<CFG_LPC18_UART_TXBUFSZ>2147483648</CFG_LPC18_UART_TXBUFSZ>"
    "<CFG_LPC18_UART_RXBUFSZ>-2147483648</CFG_LPC18_UART_RXBUFSZ>"
    "<CFG_LPC18_UART_XOFF>-2147483649</CFG_LPC18_UART_XOFF>"
    "<CFG_LPC18_UART_XON>99999999999999999999</CFG_LPC18_UART_XON></UART>"
    "<GPIO><Dir>0xFFFFFFFF</Dir><Port>0x100000000</Port></GPIO>";

const std::vector<ProjectInput>& ProjectInputs()
{
    static const std::vector<ProjectInput> inputs = {
        {"empty", [](const std::string&) { return std::string(); }, false, false, nullptr},
        {"binary", [](const std::string&) { return BinaryBytes(); }, false, false, nullptr},
        {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }, false, true, nullptr},
        {"deep_nesting",
         [](const std::string& s) { return InsertAfter(s, kCpuStart, Repeat("<a>", 100000) + Repeat("</a>", 100000)); },
         false, true, nullptr},
        {"huge_attribute",
         [](const std::string& s) {
             return InsertAfter(s, kCpuStart,
                                "<UART name=\"" + kHugeText + "\" enable=\"" + kHugeText +
                                    "\"><CFG_LPC18_UARTID>" + kHugeText + "</CFG_LPC18_UARTID></UART>");
         },
         true, false,
         [](CLpc18Configs& configs, const ExampleSet&) {
             // The inserted UART and the sample's four.
             ASSERT_EQ(configs.uarts.size(), 5u);
             // The long text in enable is no word for yes, so the UART counts as not in use,
             // though it is still kept and its device id is not shortened.
             EXPECT_FALSE(configs.uarts[0].use);
             EXPECT_EQ(configs.uarts[0].deviceId.size(), kHugeText.size());
         }},
        {"siblings_100000",
         [](const std::string& s) {
             // Three lists are flooded at once: the exceptions, which grow with the file, and the
             // pins and GPIO elements, which go into arrays of fixed size.
             std::string text = InsertAfter(s, kCoreStart,
                                            Repeat("<Exception no=\"15\" type=\"SysTick\" hdr=\"h\" default=\"d\"/>", 100000));
             text = InsertAfter(text, "<Pins name=\"P0_n\">", Repeat("<Pin>0x00000011</Pin>", 100000));
             return InsertAfter(text, kCpuStart, Repeat("<GPIO><Dir>0x1</Dir></GPIO>", 100000));
         },
         true, false,
         [](CLpc18Configs& configs, const ExampleSet&) {
             // At least, because the sample may bring exceptions of its own besides the inserted
             // ones.
             EXPECT_GE(configs.core.exceptions.size(), 100000u);
             // The block has kPinsPerPort places for 100000 values. The last place holds an
             // inserted value, so the block was filled to its end, and the surplus is passed over.
             EXPECT_EQ(configs.io.sfs.pins[0][SfsPinBlock::kPinsPerPort - 1], 0x11u);
             for (int i = 0; i < IoRecord::kGpioPorts; ++i)
                 EXPECT_EQ(configs.io.gpio[i].dir, 1u) << i; // the first 8 GPIO elements
             EXPECT_EQ(configs.uarts.size(), 4u);
         }},
        {"name_1mb",
         [](const std::string& s) {
             const std::string name(1 << 20, 'n');
             // The UART inside the unknown element must not be counted, which is why the check
             // finds the sample's four and no fifth.
             return InsertAfter(s, kCpuStart, "<" + name + "><UART/></" + name + ">");
         },
         true, false, [](CLpc18Configs& configs, const ExampleSet&) { EXPECT_EQ(configs.uarts.size(), 4u); }},
        {"invalid_utf8",
         [](const std::string& s) {
             return InsertAfter(s, kCpuStart,
                                "<UART name=\"\xFF\" enable=\"true\"><CFG_LPC18_UARTID>\xFF\xC3(\xE3\x81</CFG_LPC18_UARTID></UART>");
         },
         true, false,
         [](CLpc18Configs& configs, const ExampleSet&) {
             ASSERT_EQ(configs.uarts.size(), 5u);
             EXPECT_EQ(configs.uarts[0].deviceId, "\xFF\xC3(\xE3\x81"); // project texts are taken as they stand
         }},
        {"numbers_at_limits",
         [](const std::string& s) {
             std::string text = InsertAfter(s, kCpuStart, kProjectLimits);
             // Two exceptions are placed in front of the sample's own, so the check finds them as
             // entries 0 and 1.
             text = InsertAfter(text, kCoreStart,
                                "<CFG_PREEMPTION>4294967295</CFG_PREEMPTION><Exception no=\"2147483648\"/>"
                                "<Exception no=\"-2147483648\"/>");
             return InsertAfter(text, "<Input>",
                                "<CFG_LPC18_CLOCK_EXT_CLK>4294967295</CFG_LPC18_CLOCK_EXT_CLK>"
                                "<CFG_LPC18_CLOCK_ENET_RX_CLK>4294967296</CFG_LPC18_CLOCK_ENET_RX_CLK>"
                                "<CFG_LPC18_CLOCK_ENET_TX_CLK>-1</CFG_LPC18_CLOCK_ENET_TX_CLK>");
         },
         true, false,
         [](CLpc18Configs& configs, const ExampleSet&) {
             ASSERT_EQ(configs.uarts.size(), 5u);
             const UartRecord& uart = configs.uarts[0];
             EXPECT_TRUE(uart.use);
             EXPECT_EQ(uart.intLevel, INT_MAX);
             // 2147483648 does not fit an int, so the buffer size falls back to its default of
             // 256. XOFF and XON below do likewise with 192 and 64, while the receive size is
             // exactly INT_MIN and is kept, although it makes no sense as a size.
             EXPECT_EQ(uart.txBufSize, 256);
             EXPECT_EQ(uart.rxBufSize, INT_MIN);
             EXPECT_EQ(uart.xoff, 192);
             EXPECT_EQ(uart.xon, 64);
             EXPECT_EQ(configs.io.gpio[0].dir, 0xFFFFFFFFu);
             EXPECT_EQ(configs.io.gpio[0].port, 0u);
             // 4294967295 is past a signed int, so the default of 3 is used; the first exception's
             // number has no such value to fall back on and reads as 0.
             EXPECT_EQ(configs.core.preemptionBits, 3);
             ASSERT_GE(configs.core.exceptions.size(), 2u);
             EXPECT_EQ(configs.core.exceptions[0].no, 0);
             EXPECT_EQ(configs.core.exceptions[1].no, INT_MIN);
             // Frequencies are unsigned, so the same 4294967295 is accepted here. One more is
             // refused, and so is -1, which is not wrapped round to the largest value: both leave
             // 75000000.
             EXPECT_EQ(configs.clock.extFreq, 4294967295u);
             EXPECT_EQ(configs.clock.enetRxFreq, 75000000u);
             EXPECT_EQ(configs.clock.enetTxFreq, 75000000u);
         }},
        {"uart_10000",
         [](const std::string& s) {
             // Cuts from the first UART's opening tag to the end of the last closing tag, whose 7
             // characters are added to its position. What stands between them goes as well, so the
             // new list is the only one in the file.
             const std::string::size_type first = s.find("<UART ");
             const std::string::size_type last = s.rfind("</UART>") + 7;
             return std::string(s).replace(first, last - first, ManyUarts(10000));
         },
         true, false,
         [](CLpc18Configs& configs, const ExampleSet& set) {
             ASSERT_EQ(configs.uarts.size(), 10000u);
             EXPECT_EQ(configs.uarts[9999].deviceId, "DID_9999");
             EXPECT_EQ(configs.uarts[9999].intLevel, 9999 % 256);
             // Written back and read again, the list stays whole.
             const std::string path = set.Path(kSampleProject);
             ASSERT_TRUE(configs.Save(path.c_str(), nullptr));
             // A new object with the same description, so that what it holds after Load comes from
             // the saved file and not from the first object.
             CLpc18Configs again(configs.settings);
             ASSERT_TRUE(again.Load(path.c_str(), nullptr));
             EXPECT_EQ(again.uarts.size(), 10000u);
             EXPECT_EQ(again.uarts[1234].deviceId, "DID_1234");
         }},
    };
    return inputs;
}

class HostileProjectFile : public ::testing::TestWithParam<ProjectInput> {
protected:
    ExampleChip selection;
    ExampleSet set;
};

TEST_P(HostileProjectFile, ReadsAsFarAsItGoesOrKeepsTheValues)
{
    const ProjectInput& input = GetParam();
    CLpc18Settings settings;
    ASSERT_TRUE(set.LoadDescription(settings));
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    // Two marks set by hand. A refused project must leave them alone, and a Load that fell back to
    // the description's defaults before it failed would show here.
    configs.uarts[0].deviceId = "KEPT";
    configs.clock.extFreq = 12345;
    selection.boxes.Clear();

    const std::string path = set.Replace(kSampleProject, input.make(ReadSystemFile(ORV_EXAMPLE_PROJECT)));
    EXPECT_EQ(configs.Load(path.c_str(), nullptr), input.reads);
    EXPECT_EQ(selection.boxes.Calls().size(), input.box ? 1u : 0u);
    // The count above is checked with EXPECT, which does not stop the test, so an empty list has
    // to be ruled out before the first entry is read.
    if (input.box && !selection.boxes.Calls().empty()) {
        EXPECT_EQ(selection.boxes.Calls()[0].text.rfind("XMLException Error at file \"" + path + "\", line ", 0),
                  0u);
    }
    if (!input.reads) {
        // The four UARTs and the one Ethernet channel are those ApplyDescription made before the
        // load.
        ASSERT_EQ(configs.uarts.size(), 4u);
        EXPECT_EQ(configs.uarts[0].deviceId, "KEPT");
        EXPECT_EQ(configs.clock.extFreq, 12345u);
        EXPECT_EQ(configs.ethers.size(), 1u);
        return;
    }
    EXPECT_EQ(configs.ethers.size(), 1u);
    if (input.check)
        input.check(configs, set);
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileProjectFile, ::testing::ValuesIn(ProjectInputs()),
                         [](const ::testing::TestParamInfo<ProjectInput>& info) { return info.param.name; });

} // namespace

// ------------------------------------------------------- kept fuzzer inputs

void ReadSettingsFixture(const std::string& systemPath)
{
    const std::string input = ReadSystemFile(systemPath);
    // Without a first byte there is nothing to pick the file by.
    if (input.empty())
        return;
    ExampleChip selection;
    ExampleSet set;
    // The cast matters where char is signed: the byte 0xFF would be -1, and -1 % 4 is -1, outside
    // the array. As 255 it gives 3, the last name.
    set.Replace(kDescriptionFiles[static_cast<unsigned char>(input[0]) % 4], input.substr(1));
    CLpc18Settings settings;
    // The answer is left unused because a fixture may be refused or accepted. The steps below have
    // to cope with either, and the channel limits must hold in both cases.
    set.LoadDescription(settings);
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    EXPECT_LE(configs.uarts.size(), static_cast<std::size_t>(CLpc18Settings::kMaxChannels));
    EXPECT_LE(configs.ethers.size(), static_cast<std::size_t>(CLpc18Settings::kMaxChannels));
    // These two calls are made for the reading they do; their results are not looked at. The
    // argument is the tmr count as the fixture gave it, so it can be negative or very large.
    settings.GetDspLogDefaults(settings.GetPeriphCount("tmr"));
    settings.GetUartCommonDriver();
}

void ReadProjectFileFixture(const std::string& systemPath)
{
    ExampleChip selection;
    ExampleSet set;
    CLpc18Settings settings;
    // The description here is the unchanged one, so a failure points to the examples and not to
    // the fixture.
    ASSERT_TRUE(set.LoadDescription(settings));
    CLpc18Configs configs(&settings);
    configs.ApplyDescription(&settings);
    const std::string path = set.Replace(kSampleProject, ReadSystemFile(systemPath));
    // Both answers are allowed. Values that were read must also be writable, over the same file;
    // what is written is not compared.
    if (configs.Load(path.c_str(), nullptr)) {
        EXPECT_TRUE(configs.Save(path.c_str(), nullptr));
    }
}
