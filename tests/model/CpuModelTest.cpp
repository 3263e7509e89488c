/*
 * Checks the settings model of a Cortex-M core and of the device driver entry it holds for its
 * system tick. XML fragments go through Doc, whose root element is handed to the reader under
 * test, and the resulting fields are compared one by one. The core tests work on plain objects
 * instead: they change fields away from their defaults, then reset, copy or assign, and look at
 * what survives. Both halves hold the model to one rule, that loading or resetting replaces the
 * old content and does not merge with it.
 */
#include "WemelTestUtil.h"

#include "model/cpu/VRTCpuCortexM.h"
#include "model/cpu/VRTDeviceDriver.h"

#include <gtest/gtest.h>

namespace {

using CPU::CVRTDeviceDriver;
using CPU::Tersa::CVRTCpuCortexM;
using modeltest::Doc;

using Strings = std::vector<std::string>;

// A repeated init keeps the last text, so b_init wins, while repeated operation elements and
// repeated file groups append in document order. Tag names are case-sensitive, and a file counts
// only inside its group: Init, x and the file directly under Driver leave no trace.
TEST(DeviceDriver, ListsAddUpAndReReadReplaces)
{
    const Doc doc("<Driver><init>a_init</init><operation>a</operation>"
                  "<ScriptFiles><file>s1</file></ScriptFiles><operation>b</operation>"
                  "<ScriptFiles><file>s2</file><x>no</x></ScriptFiles>"
                  "<CopyFiles><file>c1</file></CopyFiles><CopyFiles><file>c2</file></CopyFiles>"
                  "<init>b_init</init><Init>no</Init><file>no</file></Driver>");
    CVRTDeviceDriver driver;
    driver.Read(doc.Root());
    EXPECT_EQ(driver.init, "b_init");
    EXPECT_EQ(driver.operations, (Strings{"a", "b"}));
    EXPECT_EQ(driver.scriptFiles, (Strings{"s1", "s2"}));
    EXPECT_EQ(driver.copyFiles, (Strings{"c1", "c2"}));

    // This document lacks init and both file groups, so the empty results below can only come from
    // Read clearing the object first.
    const Doc other("<Driver><operation>c</operation></Driver>");
    driver.Read(other.Root());
    EXPECT_EQ(driver.init, "");
    EXPECT_EQ(driver.operations, Strings{"c"});
    EXPECT_TRUE(driver.scriptFiles.empty());
    EXPECT_TRUE(driver.copyFiles.empty());

    CVRTDeviceDriver copy;
    copy.Copy(driver);
    EXPECT_EQ(copy.operations, Strings{"c"});
    copy.Clear();
    EXPECT_TRUE(copy.operations.empty());
}

// Used for a fresh core and for one after Reset. The entries are compared by position, so their
// order is part of the contract, not just their content.
void ExpectDefaultExceptions(const CVRTCpuCortexM& core)
{
    const struct {
        int no;
        const char* type;
        const char* def;
    } table[] = {
        {2, "NMI", "except_nmi"},
        {3, "Hard fault", "except_hard_fault"},
        {4, "Memory management fault", "except_memory_management"},
        {5, "Bus fault", "except_bus_fault"},
        {6, "Usage fault", "except_usage_fault"},
        {12, "Debug monitor", "except_debug_monitor"},
    };
    // Must be a fatal check, because the loop indexes six entries. It leaves only this helper; the
    // calling test carries on.
    ASSERT_EQ(core.exceptions.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(core.exceptions[i].no, table[i].no);
        EXPECT_EQ(core.exceptions[i].type, table[i].type);
        EXPECT_EQ(core.exceptions[i].hdr, "");
        EXPECT_EQ(core.exceptions[i].defaultHdr, table[i].def);
    }
}

TEST(CortexM, DefaultsAndReset)
{
    CVRTCpuCortexM core;
    EXPECT_EQ(core.preemptionBits, 8);
    ExpectDefaultExceptions(core);
    EXPECT_TRUE(core.systickUse);
    EXPECT_EQ(core.systickLevel, 255);
    EXPECT_EQ(core.systickIsr.isr, "isr_func");
    EXPECT_TRUE(core.systickDriver.init.empty());
    EXPECT_FALSE(core.sleepMode);
    EXPECT_EQ(core.intNoMax, 255);

    core.name = "M3";
    core.preemptionBits = 3;
    // Number 11 is not a default entry, and NMI now stands second with its own handler. A Reset
    // that appended to this list would end with eight entries instead of six.
    core.exceptions.clear();
    core.exceptions.emplace_back(11, "SVCall", "my_svc", "except_svc");
    core.exceptions.emplace_back(2, "NMI", "my_nmi", "except_nmi");
    core.systickUse = false;
    core.systickIsr.isr = "tick";
    core.systickDriver.init = "init";
    core.sleepMode = true;
    core.intNoMax = 52;
    core.Reset();
    // The name is the one field here that Reset leaves alone.
    EXPECT_EQ(core.name, "M3");
    EXPECT_EQ(core.preemptionBits, 8);
    ExpectDefaultExceptions(core);
    EXPECT_TRUE(core.systickUse);
    EXPECT_EQ(core.systickIsr.isr, "isr_func");
    EXPECT_TRUE(core.systickDriver.init.empty());
    EXPECT_FALSE(core.sleepMode);
    EXPECT_EQ(core.intNoMax, 255);
}

TEST(CortexM, CopyAlsoOntoItself)
{
    CVRTCpuCortexM source;
    source.name = "M3";
    source.preemptionBits = 3;
    // With a handler set on NMI and the last entry removed, five entries remain. A copy that kept
    // its own default list would show six and an empty handler.
    source.exceptions[0].hdr = "my_nmi";
    source.exceptions.pop_back();
    source.systickLevel = 7;
    source.systickIsr.isr = "tick_isr";
    source.systickIsr.externaluse = true;
    source.systickDriver.operations = {"op"};
    source.sleepMode = true;
    source.intNoMax = 52;

    const CVRTCpuCortexM copy(source);
    EXPECT_EQ(copy.name, "M3");
    EXPECT_EQ(copy.preemptionBits, 3);
    ASSERT_EQ(copy.exceptions.size(), 5u);
    EXPECT_EQ(copy.exceptions[0].hdr, "my_nmi");
    EXPECT_EQ(copy.systickLevel, 7);
    EXPECT_EQ(copy.systickIsr.isr, "tick_isr");
    EXPECT_TRUE(copy.systickIsr.externaluse);
    EXPECT_EQ(copy.systickDriver.operations, Strings{"op"});
    EXPECT_TRUE(copy.sleepMode);
    EXPECT_EQ(copy.intNoMax, 52);

    // Source and target are the same object here, so a Copy that emptied its lists before reading
    // them would lose the five exceptions and the tick operation.
    source.Copy(source);
    EXPECT_EQ(source.name, "M3");
    ASSERT_EQ(source.exceptions.size(), 5u);
    EXPECT_EQ(source.exceptions[0].hdr, "my_nmi");
    EXPECT_EQ(source.systickIsr.isr, "tick_isr");
    EXPECT_EQ(source.systickDriver.operations, Strings{"op"});
    EXPECT_EQ(source.intNoMax, 52);

    CVRTCpuCortexM assigned;
    assigned = copy;
    EXPECT_EQ(assigned.systickIsr.isr, "tick_isr");
}

TEST(CortexM, ReadCoreException)
{
    // Numbers are read as decimal: 0x0C gives 0, not 12, while blanks around 12 do no harm.
    // Missing attributes give 0 and empty texts.
    struct Case {
        const char* xml;
        int no;
        const char* type;
        const char* hdr;
        const char* def;
    } const cases[] = {
        {"<Exception/>", 0, "", "", ""},
        {"<Exception no=\"0x0C\"/>", 0, "", "", ""},
        {"<Exception no=\" 12 \" type=\"Debug monitor\" hdr=\"my\" default=\"except_debug_monitor\"/>", 12,
         "Debug monitor", "my", "except_debug_monitor"},
    };
    for (const Case& c : cases) {
        const Doc doc(c.xml);
        // Starts with every field filled, so an attribute that is absent must overwrite the old
        // value: for the bare element, 9 has to become 0 and x, y and z have to become empty.
        CVRTCpuCortexM::Exception e(9, "x", "y", "z");
        CPU::Tersa::ReadCoreException(doc.Root(), e);
        EXPECT_EQ(e.no, c.no) << c.xml;
        EXPECT_EQ(e.type, c.type) << c.xml;
        EXPECT_EQ(e.hdr, c.hdr) << c.xml;
        EXPECT_EQ(e.defaultHdr, c.def) << c.xml;
    }
    const CVRTCpuCortexM::Exception fresh;
    EXPECT_EQ(fresh.no, 0);
    EXPECT_TRUE(fresh.type.empty() && fresh.hdr.empty() && fresh.defaultHdr.empty());
}

} // namespace
