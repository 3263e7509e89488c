/*
 * Loads whole description files through Load() and checks the tree from the chip data down to
 * single controls. SampleSettings stands in for a derived root: on success Load() calls Clear()
 * and then passes the root element to Read(), which sends its parts to the chip member, to a
 * peripheral class picked by category name, or to the factory. The counters clears and rootRead
 * let the tests see which of these steps ran. Later tests repeat the load, make it fail, and use
 * documents with another root or no element.
 */
#include "model/cpu/VRTDeviceDriver.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelChip.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelCortexM.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/VRTWemelRange.h"
#include "model/wemel/VRTWemelSettings.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "model/wemel/VRTWemelSystick.h"
#include "model/wemel/VRTWemelUart.h"
#include "model/wemel/WemelAttributes.h"
#include "model/wemel/WemelFactory.h"
#include "util/Numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace WEMEL;
using boost::property_tree::ptree;

std::string Fixture(const char* name)
{
    return std::string(ORV_MODEL_FIXTURES) + "/" + name;
}

// A root in the shape of the chip settings: the chip of one name, the
// "Configurations" elements with the core and UART categories made by name.
class SampleSettings : public CVRTWemelSettings {
public:
    void Clear() override
    {
        ++clears;
        // The chip is a member and not an entry in children, so the base Clear() cannot reach it.
        // Without this call, values from an earlier load could mix with the new ones.
        chip.Clear();
        CVRTWemelSettings::Clear();
    }

    void Read(const ptree& node, CVRTWemelElement* parent) override
    {
        // The parameter hides the member of the same name, so the member needs the explicit this.
        this->parent = parent;
        rootRead = true;
        // Tags other than these two are passed over in silence, and the comparison is exact in
        // case.
        for (const auto& child : node) {
            if (child.first == "chips") {
                for (const auto& c : child.second) {
                    // The other chips in the file are skipped. A second chip of this name would be
                    // read into the same object.
                    if (c.first == "chip" && ReadTextAttribute(c.second, "name", "") == "LPC1857")
                        chip.Read(c.second, this);
                }
            } else if (child.first == "Configurations") {
                for (const auto& c : child.second)
                    ReadConfiguration(c.first, c.second);
            }
        }
    }

    CVRTWemelChip chip;
    int clears = 0;
    bool rootRead = false;

private:
    void ReadConfiguration(const std::string& tag, const ptree& node)
    {
        // The match is exact, so a lower-case category tag also goes to the factory and becomes a
        // plain category, whatever its name is.
        if (tag != "Category") {
            ReadFactoryChild(tag, node);
            return;
        }
        const std::string name = ReadTextAttribute(node, "name", "");
        // The four-character comparisons test a prefix, so UART0 becomes a channel. UART-COMMON
        // starts with UART too, so its full-name test has to come before the UART prefix test, or
        // it would be read as a channel. A shorter or empty name simply fails to match.
        if (name.compare(0, 4, "Core") == 0)
            ReadAndAddChild(std::make_unique<CVRTWemelCortexM>(), node);
        else if (name == "UART-COMMON")
            ReadAndAddChild(std::make_unique<CVRTWemelUartCommon>(), node);
        else if (name.compare(0, 4, "UART") == 0)
            ReadAndAddChild(std::make_unique<CVRTWemelUart>(), node);
        else
            ReadFactoryChild(tag, node);
    }
};

TEST(WemelSettings, LoadsARealisticDescription)
{
    SampleSettings settings;
    ASSERT_TRUE(settings.Load(Fixture("lpc18_sample.wemel")));
    EXPECT_EQ(settings.clears, 1);
    EXPECT_EQ(settings.GetName(), "1.2.0.3");
    EXPECT_NE(settings.AsSettings(), nullptr);

    EXPECT_EQ(settings.chip.name, "LPC1857");
    EXPECT_EQ(settings.chip.peripherals.at("uart"), 2);
    EXPECT_EQ(settings.chip.peripherals.at("mpu"), 1);
    EXPECT_EQ(settings.chip.flashLocation, 0x1A000000u);
    EXPECT_EQ(settings.chip.sramSize, 32768u);
    EXPECT_EQ(settings.chip.GetTarget("Flash").copyFiles,
              (std::vector<std::string>{"startup_flash.s", "flash.ld"}));
    // The $(ORV_CFG_TRL) variable and the backslash are kept as written; reading does not expand
    // or convert paths.
    EXPECT_EQ(settings.chip.ScriptFiles, std::vector<std::string>{"$(ORV_CFG_TRL)\\lpc18\\chip.lua"});

    // Core defaults as the settings take them.
    auto* core = dynamic_cast<CVRTWemelCortexM*>(settings.FindChild("Core"));
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->CoreName, "Cortex-M3");
    CVRTWemelElement* preempt = FindDescriptor(core, "CFG_PREEMPTION", "IDC_ED_PREEMP_BIT");
    ASSERT_NE(preempt, nullptr);
    ASSERT_NE(preempt->AsSpinBox(), nullptr);
    EXPECT_EQ(preempt->AsSpinBox()->pos, 3);
    EXPECT_EQ(preempt->AsSpinBox()->accelerators[0].sec, 0u);
    CVRTWemelCheckBox* sleep = FindDescriptor(core, "CFG_SLEEP_MODE", "IDC_CHK_SLEEP")->AsCheckBox();
    ASSERT_NE(sleep, nullptr);
    EXPECT_TRUE(sleep->check);
    EXPECT_EQ(sleep->text, "\xE3\x82\xB9\xE3\x83\xAA\xE3\x83\xBC\xE3\x83\x97"); // stays UTF-8
    // Integer data accepts the hexadecimal form, in contrast to the CoreID attribute.
    EXPECT_EQ(core->FindChild("CFG_INTNOMAX")->GetDataAsInteger(), 0x34);

    auto* systick = dynamic_cast<CVRTWemelSystick*>(core->FindChild("Systick"));
    ASSERT_NE(systick, nullptr);
    EXPECT_EQ(systick->isr.isr, "systick_isr");
    EXPECT_EQ(systick->isr.intno, 15);
    EXPECT_EQ(systick->isr.objname, "systick");
    EXPECT_EQ(systick->driver.init, "systick_init");
    EXPECT_EQ(systick->driver.copyFiles, std::vector<std::string>{"systick.c"});
    EXPECT_EQ(FindDescriptor(systick, "CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL")->AsSpinBox()->pos, 224);

    // Clock: a range directly in the category, a combo with converted items.
    CVRTWemelElement* clock = settings.FindChild("Clock");
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(clock->AsCategory(), nullptr);
    EXPECT_EQ(clock->FindChild("CFG_LPC18_IRC_RANGE")->AsRange()->upper, 12000000);
    EXPECT_EQ(clock->FindChild("CFG_LPC18_CLOCK_PLLCLKSEL0")->AsParameter()->GetAlias(),
              "PLL0 \xE5\x85\xA5\xE5\x8A\x9B");
    CVRTWemelComboBox* pllSource =
        FindDescriptor(clock, "CFG_LPC18_CLOCK_PLLCLKSEL0", "IDC_CMB_PLLCLKSEL0")->AsComboBox();
    ASSERT_NE(pllSource, nullptr);
    ASSERT_EQ(pllSource->items.size(), 2u);
    // Item texts are converted while reading, but the alias above stays UTF-8, so the two kinds of
    // text must not be compared with each other directly.
    EXPECT_EQ(pllSource->items[1].text, "\x90\x85\x8F\xBB\x94\xAD\x90\x55");
    EXPECT_EQ(pllSource->items[0].text, "\x93\xE0\x95\x94\x94\xAD\x90\x55 (IRC)");
    // The selected index picks the item whose data is then parsed. Item 0 parses to 1, so the 6
    // can only come from item 1.
    EXPECT_EQ(ParseItemData(pllSource->items[pllSource->selectedindex]), 6);
    EXPECT_EQ(ParseItemData(pllSource->items[0]), 1);

    // UART channels and their common driver.
    auto* common = dynamic_cast<CVRTWemelUartCommon*>(settings.FindChild("UART-COMMON"));
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->driver.operations, (std::vector<std::string>{"uart_putc", "uart_getc"}));
    auto* uart0 = dynamic_cast<CVRTWemelUart*>(settings.FindChild("UART0"));
    ASSERT_NE(uart0, nullptr);
    ASSERT_EQ(uart0->semaphores.size(), 2u);
    EXPECT_EQ(uart0->semaphores[0].id, "ID_SEM_UART0_TX");
    EXPECT_EQ(uart0->semaphores[0].maxsem, 1);
    ASSERT_EQ(uart0->isrs.size(), 1u);
    EXPECT_EQ(uart0->isrs[0].intno, 40);
    EXPECT_EQ(uart0->FindChild("CFG_DEVID")->data, "0");
    // A lower-case tag goes to the factory: a plain category.
    CVRTWemelElement* uart1 = settings.FindChild("UART1");
    ASSERT_NE(uart1, nullptr);
    EXPECT_EQ(dynamic_cast<CVRTWemelUart*>(uart1), nullptr);
    // Lookup by name is exact in case: uart0 finds nothing although UART0 is there.
    EXPECT_EQ(settings.FindChild("skipped"), nullptr);
    EXPECT_EQ(settings.FindChild("uart0"), nullptr);
    // The five are Core, Clock, UART-COMMON, UART0 and UART1. The chip is not among them, since it
    // is held as a member.
    EXPECT_EQ(settings.children.size(), 5u);

    // Loading the same file again gives the same tree.
    ASSERT_TRUE(settings.Load(Fixture("lpc18_sample.wemel")));
    // The count of children alone would not prove a fresh tree, because duplicate names are
    // dropped anyway. The targets and the uart value staying at 2 show that nothing piled up in
    // the chip.
    EXPECT_EQ(settings.clears, 2);
    EXPECT_EQ(settings.children.size(), 5u);
    EXPECT_EQ(settings.chip.targets.size(), 2u);
    EXPECT_EQ(settings.chip.peripherals.at("uart"), 2);
}

TEST(WemelSettings, FailedLoadKeepsTheTree)
{
    SampleSettings settings;
    ASSERT_TRUE(settings.Load(Fixture("lpc18_sample.wemel")));
    // A file that cannot be opened and one that cannot be parsed both have to fail before Clear()
    // is called. The count therefore stays at 1 from the first load, and the old name and children
    // survive.
    for (const char* name : {"missing.wemel", "malformed.wemel"}) {
        EXPECT_FALSE(settings.Load(Fixture(name))) << name;
        EXPECT_EQ(settings.clears, 1) << name;
        EXPECT_EQ(settings.GetName(), "1.2.0.3") << name;
        EXPECT_NE(settings.FindChild("Core"), nullptr) << name;
    }
}

TEST(WemelSettings, OtherRootAndEmptyDocument)
{
    SampleSettings settings;
    ASSERT_TRUE(settings.Load(Fixture("other_root.wemel")));
    // The name depends on the root tag, but reading does not: Read() still gets the root element
    // and fills the tree.
    EXPECT_EQ(settings.GetName(), ""); // not under "Settings"
    EXPECT_TRUE(settings.rootRead);
    EXPECT_NE(settings.FindChild("Only"), nullptr);

    SampleSettings empty;
    // The first load gives the second one something to remove. Clear() does not touch rootRead, so
    // it is reset by hand to show whether Read() runs again.
    ASSERT_TRUE(empty.Load(Fixture("other_root.wemel")));
    empty.rootRead = false;
    // A document without an element counts as a successful load: the old tree is cleared, but
    // there is no root to pass to Read().
    EXPECT_TRUE(empty.Load(Fixture("no_element.wemel")));
    EXPECT_FALSE(empty.rootRead);
    EXPECT_TRUE(empty.children.empty());
    EXPECT_EQ(empty.GetName(), "");

    // The base root reads nothing but its parent.
    CVRTWemelSettings base;
    EXPECT_TRUE(base.Load(Fixture("lpc18_sample.wemel")));
    // SampleSettings::Read() never sets the name and the base root has it as well, so it comes
    // from Load(). A root is its own parent, so a walk up the parents must not wait for null.
    EXPECT_EQ(base.GetName(), "1.2.0.3");
    EXPECT_TRUE(base.children.empty());
    EXPECT_EQ(base.parent, &base);
}

} // namespace
