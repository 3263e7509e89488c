/*
 * Feeds small XML snippets to the peripheral description classes and checks what comes out. A
 * parsing test builds an element on the stack, reads it through ReadElementFrom with a null
 * parent, then looks in two places: the typed fields that special child tags fill, and the
 * children list that holds the generic elements. Tags are matched by exact case, and a second
 * child of the same name is dropped from children, so the expected counts rest on both rules.
 * Clear() is then checked for what it empties and what it leaves.
 */
#include "WemelTestUtil.h"

#include "model/wemel/VRTWemelCortexM.h"
#include "model/wemel/VRTWemelEther.h"
#include "model/wemel/VRTWemelSystick.h"
#include "model/wemel/VRTWemelUart.h"
#include "model/wemel/WemelDspLog.h"
#include "model/wemel/WemelSfs.h"

#include <gtest/gtest.h>

namespace {

using namespace WEMEL;
using modeltest::ReadElementFrom;

TEST(WemelCortexM, SystickSpecialTagIsExact)
{
    CVRTWemelCortexM core;
    ReadElementFrom(core,
             "<Category name=\"Core\" CoreName=\"Cortex-M3\" CoreID=\"0x3\" Dir=\"cm3\">"
             "  <Other name=\"Systick\"><Isr name=\"first\"/></Other>"
             "  <Other name=\"Systick\"><Isr name=\"second\"/></Other>"
             "  <Other name=\"Plain\"/>"
             "  <Parameter symbol=\"CFG_PREEMPTION\"><SpinBox name=\"IDC_ED_PREEMP_BIT\" pos=\"3\"/></Parameter>"
             "</Category>");
    EXPECT_EQ(core.name, "Core");
    EXPECT_EQ(core.CoreName, "Cortex-M3");
    // The text 0x3 gives 0, so this attribute is not taken as hexadecimal, unlike the pin offset
    // 0x10 in the Sfs test, which gives 16.
    EXPECT_EQ(core.CoreID, 0);
    EXPECT_EQ(core.Dir, "cm3");
    EXPECT_NE(core.AsCategory(), nullptr);
    EXPECT_EQ(core.AsOther(), nullptr);

    CVRTWemelElement* systick = core.FindChild("Systick");
    ASSERT_NE(systick, nullptr);
    EXPECT_NE(systick->AsOther(), nullptr);
    auto* typed = dynamic_cast<CVRTWemelSystick*>(systick);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->isr.name, "first"); // the second Systick was dropped
    EXPECT_EQ(typed->parent, &core);
    // A plain "Other" keeps an empty name.
    ASSERT_NE(core.FindChild(""), nullptr);
    EXPECT_EQ(dynamic_cast<CVRTWemelSystick*>(core.FindChild("")), nullptr);
    // Five child elements went in, but the name attribute decides duplicates: one Systick, the
    // unnamed Other and CFG_PREEMPTION remain.
    EXPECT_EQ(core.children.size(), 3u);

    CVRTWemelCortexM lower;
    ReadElementFrom(lower, "<Category name=\"Core\"><other name=\"Systick\"/><OTHER name=\"Systick\"/></Category>");
    // Neither spelling matches the special tag, so no Systick is made. What is left is one plain
    // child with an empty name, because the plain element does not take over the name attribute.
    EXPECT_EQ(lower.FindChild("Systick"), nullptr);
    ASSERT_NE(lower.FindChild(""), nullptr);
    EXPECT_EQ(dynamic_cast<CVRTWemelSystick*>(lower.FindChild("")), nullptr);
    EXPECT_EQ(lower.children.size(), 1u);

    core.uiContainer.Add("a", 1);
    // Clear() drops the children and the container's values but not the attributes: CoreName keeps
    // its text until another read sets it.
    core.Clear();
    EXPECT_TRUE(core.children.empty());
    EXPECT_TRUE(core.uiContainer.values.empty());
    EXPECT_EQ(core.CoreName, "Cortex-M3");
}

TEST(Systick, IsrReadTwiceAndLastDriverWins)
{
    CVRTWemelSystick systick;
    ReadElementFrom(systick,
             "<Other name=\"Systick\">"
             "  <Isr name=\"SysTick\"><CFG_ISR>systick_isr</CFG_ISR><CFG_ISRINTNO>15</CFG_ISRINTNO></Isr>"
             "  <Isr><CFG_ISRATR>1</CFG_ISRATR></Isr>"
             "  <Driver><init>first_init</init></Driver>"
             "  <Driver><init>tick_init</init><operation>tick</operation></Driver>"
             "  <Parameter symbol=\"CFG_SYSTICK_INTLVL\"><SpinBox name=\"IDC_ED_INTLVL\" pos=\"7\"/></Parameter>"
             "</Other>");
    EXPECT_EQ(systick.name, "Systick");
    // Both Isr children went into the one object; the second has no name.
    EXPECT_EQ(systick.isr.name, "");
    // The second Isr lacks these tags, and a missing child tag leaves the earlier value alone. A
    // missing name attribute does not: it resets the name to empty.
    EXPECT_EQ(systick.isr.isr, "systick_isr");
    EXPECT_EQ(systick.isr.intno, 15);
    EXPECT_EQ(systick.isr.isratr, 1);
    // A later Driver overwrites init, so first_init is gone.
    EXPECT_EQ(systick.driver.init, "tick_init");
    EXPECT_EQ(systick.driver.operations, std::vector<std::string>{"tick"});
    // FindDescriptor goes two levels down: first the parameter with the symbol, then the control
    // with the name inside it.
    EXPECT_NE(FindDescriptor(&systick, "CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL"), nullptr);

    systick.Clear();
    // The cleared routine name is the default isr_func, not an empty string, so an empty check
    // would not detect an unset routine.
    EXPECT_EQ(systick.isr.isr, "isr_func");
    EXPECT_TRUE(systick.driver.init.empty());
    EXPECT_TRUE(systick.children.empty());
}

TEST(Ether, KernelObjectListsInDocumentOrder)
{
    CVRTWemelEther ether;
    ReadElementFrom(ether,
             "<Category name=\"Ethernet0\">"
             "  <Mailbox CFG_MBXID=\"ID_MBX_A\"/><Semaphore/><Mailbox CFG_MBXID=\"ID_MBX_B\"/>"
             "  <Task/><EventFlag/><Isr/><Isr/>"
             "  <Driver><init>eth_init</init></Driver>"
             "  <mailbox/>"
             "  <Parameter symbol=\"CFG_MAC\">00:11</Parameter>"
             "</Category>");
    // Each kernel object tag appends to its own list, so the two mailboxes keep their order
    // although a semaphore stands between them.
    ASSERT_EQ(ether.mailboxes.size(), 2u);
    EXPECT_EQ(ether.mailboxes[0].id, "ID_MBX_A");
    EXPECT_EQ(ether.mailboxes[1].id, "ID_MBX_B");
    EXPECT_EQ(ether.semaphores.size(), 1u);
    EXPECT_EQ(ether.tasks.size(), 1u);
    EXPECT_EQ(ether.eventFlags.size(), 1u);
    EXPECT_EQ(ether.isrs.size(), 2u);
    EXPECT_EQ(ether.driver.init, "eth_init");
    // The one child is the CFG_MAC parameter. The lower-case mailbox matches no special tag and
    // yields no generic child either, so it vanishes without an error.
    EXPECT_EQ(ether.children.size(), 1u);
    ether.Clear();
    EXPECT_TRUE(ether.mailboxes.empty());
    EXPECT_TRUE(ether.isrs.empty());
    EXPECT_TRUE(ether.driver.init.empty());
    EXPECT_TRUE(ether.children.empty());
}

TEST(Uart, SpecialTagsAndCommonDriver)
{
    CVRTWemelUart uart;
    ReadElementFrom(uart, "<Category name=\"UART0\"><Semaphore/><Isr/><Semaphore/><Driver><init>x</init></Driver>"
                   "<Parameter symbol=\"CFG_DEVID\">1</Parameter></Category>");
    EXPECT_EQ(uart.semaphores.size(), 2u);
    EXPECT_EQ(uart.isrs.size(), 1u);
    // "Driver" is not special here and the factory does not make it.
    EXPECT_EQ(uart.children.size(), 1u);
    EXPECT_NE(uart.FindChild("CFG_DEVID"), nullptr);

    CVRTWemelUartCommon common;
    ReadElementFrom(common, "<Category name=\"UART-COMMON\"><Parameter symbol=\"CFG_X\"/>"
                     "<Driver><init>uart_init</init><ScriptFiles><file>u.lua</file></ScriptFiles></Driver>"
                     "</Category>");
    EXPECT_EQ(common.name, "UART-COMMON");
    // The common class reads its Driver and makes no generic children, so the CFG_X parameter is
    // left out, whereas the channel class above keeps CFG_DEVID.
    EXPECT_TRUE(common.children.empty());
    EXPECT_EQ(common.driver.init, "uart_init");
    EXPECT_EQ(common.driver.scriptFiles, std::vector<std::string>{"u.lua"});
}

TEST(DspLog, OneRoutinePerTimer)
{
    CWemelDspLog log;
    ReadElementFrom(log, "<Category name=\"DispatchTrace\">"
                  "<NonKnlIsr name=\"TIM0\"/><NonKnlIsr name=\"TIM1\"/>"
                  "<Driver><init>trace_init</init></Driver><CheckBox name=\"IDC_CHK\"/></Category>");
    ASSERT_EQ(log.nonKnlIsrs.size(), 2u);
    EXPECT_EQ(log.nonKnlIsrs[1].name, "TIM1");
    EXPECT_EQ(log.driver.init, "trace_init");
    // The check box is no special tag here; it lands in children and is found by its name
    // attribute.
    EXPECT_NE(log.FindChild("IDC_CHK"), nullptr);
    log.Clear();
    EXPECT_TRUE(log.nonKnlIsrs.empty());
}

TEST(Sfs, PinCountIncludesDuplicates)
{
    CWemelSfs port;
    ReadElementFrom(port, "<Category name=\"P0\">"
                   "<Pin symbol=\"CFG_P_0\" offset=\"0x10\" type=\"A\"/>"
                   "<Pin symbol=\"CFG_P_1\" offset=\"0x1G\"/>"
                   "<Pin symbol=\"CFG_P_1\" offset=\"8\"/>"
                   "<Parameter symbol=\"CFG_P_3\"/>"
                   "<Pin/><Pin/>"
                   "</Category>");
    // The count goes by Pin tags, not by stored pins: CFG_P_0, CFG_P_1 twice and two unnamed ones
    // make 5. The parameter does not count.
    EXPECT_EQ(port.pinCount, 5);
    EXPECT_EQ(port.children.size(), 4u); // pins 0, 1, the parameter 3 and one unnamed pin
    ASSERT_NE(FindPin(&port, 0), nullptr);
    EXPECT_EQ(FindPin(&port, 0)->offset, 16u);
    EXPECT_EQ(FindPin(&port, 0)->type, "A");
    EXPECT_EQ(FindPin(&port, 0)->parent, &port);
    ASSERT_NE(FindPin(&port, 1), nullptr);
    // The text 0x1G is no valid number and gives 0. If the later duplicate had replaced this pin,
    // the offset would be 8.
    EXPECT_EQ(FindPin(&port, 1)->offset, 0u); // the first pin 1 stays
    EXPECT_EQ(FindPin(&port, 2), nullptr);
    EXPECT_EQ(FindPin(&port, 3), nullptr);    // a plain parameter, not a pin
    EXPECT_NE(FindPin(&port, 0)->AsParameter(), nullptr);
    // Lookup by key compares the whole symbol with its case, and for this symbol reaches the same
    // object as lookup by number.
    EXPECT_EQ(FindPinByKey("CFG_P_1", &port), FindPin(&port, 1));
    EXPECT_EQ(FindPinByKey("cfg_p_1", &port), nullptr);
    EXPECT_EQ(FindPin(nullptr, 0), nullptr);
    EXPECT_EQ(FindPin(&port, -1), nullptr);

    // A new read counts afresh.
    ReadElementFrom(port, "<Category name=\"P0\"><Pin symbol=\"CFG_P_7\"/></Category>");
    // No Clear() comes before this read, yet the count is 1 and not 6, so Read() itself resets it.
    EXPECT_EQ(port.pinCount, 1);
}

TEST(UIContainer, FirstValueOfANameKept)
{
    CVRTWemelUIContainer container;
    EXPECT_TRUE(container.Add("a", 1));
    // Add and Insert share one rule: a name already present is refused with false and the stored
    // value 1 stays.
    EXPECT_FALSE(container.Add("a", 2));
    EXPECT_FALSE(container.Insert({"a", 3}));
    EXPECT_EQ(container.values.at("a"), 1u);
    container.Clear();
    EXPECT_TRUE(container.values.empty());
}

} // namespace
