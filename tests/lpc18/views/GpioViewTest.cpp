// The GPIO form on the example description: one page per GPIO port, the
// direction combos and level radios worked as a person would, and the Dir
// and Port words the pages write.
#include "lpc18/views/GPIOView.h"

#include "model/wemel/VRTWemelComboBox.h"
#include "tests/lpc18/views/PinFormTest.h"

namespace {

// Drives the GPIO form with simulated clicks and compares the port records it writes. A test first
// sets the port count, the records or a combo item, then adds the form, which loads them into the
// page it shows. Tab moves on to another port's page, and Store has the pages shown so far write
// their controls back. The id helpers carry no port number, so they reach the controls of
// whichever page is active.
class GpioViewTest : public PinFormTest {
protected:
    CGPIOView* AddGpioForm() { return AddForm<CGPIOView>(RUNTIME_CLASS(CGPIOView)); }
    GpioPortRecord& Port(int port) { return Configs().io.gpio[port]; }

    static int Direction(int pin) { return IDC_CMB_DIR0 + pin; }
    // Each pin has two radios with neighbouring ids, level 0 before level 1: Level(5, 1) is
    // IDC_RAD_LEVEL0 + 11.
    static int Level(int pin, int level) { return IDC_RAD_LEVEL0 + 2 * pin + level; }
};

TEST_F(GpioViewTest, OneTabPerDescribedPortUpToTheEightTheRecordHolds)
{
    struct Case {
        int ports;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        {6, {"GPIO0", "GPIO1", "GPIO2", "GPIO3", "GPIO4", "GPIO5"}},
        {12, {"GPIO0", "GPIO1", "GPIO2", "GPIO3", "GPIO4", "GPIO5", "GPIO6", "GPIO7"}},
    };
    for (const Case& c : cases) {
        // The count has to be in place before the form is added, since the first show builds the
        // tabs from it.
        Settings().chip.peripherals["gpio_port"] = c.ports;
        CGPIOView* view = AddGpioForm();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TabTitles(), c.tabs) << c.ports << " ports";
        // Each case adds a form of its own, so the last one goes before the next count is set.
        m_app.GetFormManager().DestroyAllForms();
    }
}

TEST_F(GpioViewTest, WithoutPortsTheFormHasNoSheetUntilTheDescriptionHasSome)
{
    Settings().chip.peripherals["gpio_port"] = 0;
    CGPIOView* view = AddGpioForm();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Sheet(), nullptr);
    // With no page to load or store it, the record must come through both a store and a show
    // untouched.
    Port(0).dir = 0x55;
    Store();
    Show();
    EXPECT_EQ(Port(0).dir, 0x55u);

    Settings().chip.peripherals["gpio_port"] = 2;
    Show();
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{"GPIO0", "GPIO1"}));
}

// A road whose description counts other GPIO ports: the form's next show
// builds its sheet anew, as a form created on that road has it.
TEST_F(GpioViewTest, RoadWithAnotherPortCountRebuildsTheSheet)
{
    CGPIOView* view = AddGpioForm();
    ASSERT_NE(view, nullptr);
    // Leaves the last of eight tabs active, an index that the first rebuild, with six ports, no
    // longer has.
    Tab(7);
    const unsigned earlier = m_formIndex;
    // Shrinks the sheet, removes it, then brings it back from nothing.
    for (const int ports : {6, 0, 8}) {
        SCOPED_TRACE(ports);
        m_document->Reset();
        m_app.LoadCurrentDescription();
        // Set after the description is loaded, so that the load cannot put its own count back.
        Settings().chip.peripherals["gpio_port"] = ports;
        // Adds a second form as the reference. This moves m_view and m_formIndex to it, so both
        // are set back to the earlier form before Show.
        AddGpioForm();
        // TabTitles needs a sheet, which a form without ports lacks, so zero ports stand for an
        // empty list.
        const std::vector<std::string> tabs = ports ? TabTitles() : std::vector<std::string>{};
        const std::string current = OrvDumpControls(m_view->GetSafeHwnd());
        m_view = view;
        m_formIndex = earlier;
        Show();
        EXPECT_EQ(ports ? TabTitles() : std::vector<std::string>{}, tabs);
        EXPECT_EQ(OrvDumpControls(view->GetSafeHwnd()), current);
    }
}

TEST_F(GpioViewTest, DirectionAndLevelLoadWithTheirEnables)
{
    Port(0).dir = 0x1;
    Port(0).port = 0x1;
    ASSERT_NE(AddGpioForm(), nullptr);
    EXPECT_EQ(Text(IDC_ST_PIN0 + 20), "20");
    // The pin labels have a second run of ids starting at pin 21, so offset 10 in it is pin 31.
    EXPECT_EQ(Text(IDC_ST_PIN21 + 10), "31");
    // Pin 0: output at level 1, its radios usable.
    EXPECT_EQ(Selection(Direction(0)), 1);
    EXPECT_FALSE(Checked(Level(0, 0)));
    EXPECT_TRUE(Checked(Level(0, 1)));
    EXPECT_TRUE(Enabled(Level(0, 0)));
    EXPECT_TRUE(Enabled(Level(0, 1)));
    // Pin 1: input at level 0, its radios not usable.
    EXPECT_EQ(Selection(Direction(1)), 0);
    EXPECT_TRUE(Checked(Level(1, 0)));
    EXPECT_FALSE(Checked(Level(1, 1)));
    EXPECT_FALSE(Enabled(Level(1, 0)));
    EXPECT_FALSE(Enabled(Level(1, 1)));
}

TEST_F(GpioViewTest, SwitchingDirectionEnablesTheLevelAtOnceAndTheLevelIsAlwaysStored)
{
    ASSERT_NE(AddGpioForm(), nullptr);
    Tab(3);
    Pick(Direction(5), 1);
    EXPECT_TRUE(Enabled(Level(5, 1)));
    Click(Level(5, 1));
    EXPECT_FALSE(Checked(Level(5, 0)));
    // Going back to input disables the radios but leaves level 1 checked, which is why Store below
    // still writes bit 5 (0x20) to the port word while bit 5 of dir is clear.
    Pick(Direction(5), 0);
    EXPECT_FALSE(Enabled(Level(5, 1)));
    Pick(Direction(31), 1);
    Store();
    EXPECT_EQ(Port(3).dir, 0x80000000u);
    EXPECT_EQ(Port(3).port, 0x20u);
}

TEST_F(GpioViewTest, AnOutputItemOfAnotherValueSetsOnlyItsPinsBit)
{
    auto* direction = dynamic_cast<WEMEL::CVRTWemelComboBox*>(
        WEMEL::FindDescriptor(Settings().ioSettings.FindGpio(), "CFG_PIN_DIR", "IDC_CMB_DIR"));
    ASSERT_NE(direction, nullptr);
    ASSERT_EQ(direction->items.size(), 2u);
    direction->items[1].data = "2";
    ASSERT_NE(AddGpioForm(), nullptr);
    Pick(Direction(3), 1);
    EXPECT_TRUE(Enabled(Level(3, 1)));
    Store();
    // Pin 3 gives 1 << 3 = 0x8. Shifting the item's value 2 unreduced would give 0x10, the bit of
    // pin 4.
    EXPECT_EQ(Port(0).dir, 0x8u);
}

TEST_F(GpioViewTest, PagesStoreTheirOwnPortOnly)
{
    Port(1).dir = 0xF0F0F0F0;
    Port(1).port = 0x0F0F0F0F;
    Port(2).dir = 0x12345678;
    ASSERT_NE(AddGpioForm(), nullptr);
    Tab(1);
    // Page 1 is now loaded but no longer active. It still takes part in the store, while page 2
    // was never shown and leaves its record alone.
    Tab(0);
    Port(1).dir = 0;   // the page writes what its controls show
    Store();
    EXPECT_EQ(Port(0).dir, 0u);
    EXPECT_EQ(Port(0).port, 0u);
    EXPECT_EQ(Port(1).dir, 0xF0F0F0F0u);
    EXPECT_EQ(Port(1).port, 0x0F0F0F0Fu);
    EXPECT_EQ(Port(2).dir, 0x12345678u);
}

} // namespace
